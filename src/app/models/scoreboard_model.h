#pragma once

#include <QtQml/qqmlregistration.h>
#include <array>
#include <string>

#include "trail_model.h"
#include "view_model.h"

namespace courtmark {

// The scoreboard as its view reads it (`Scoreboard` in QML): the match session's state as
// typed values, the clocks as whole seconds, and each set's point trail as rows. The labels
// the layout names still carry their texts; this is what a view computes with.
class ScoreboardModel : public ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scoreboard)
    Q_PROPERTY(int scoreA READ scoreA NOTIFY scoreChanged)
    Q_PROPERTY(int scoreB READ scoreB NOTIFY scoreChanged)
    Q_PROPERTY(int setsWonA READ setsWonA NOTIFY setsWonChanged)
    Q_PROPERTY(int setsWonB READ setsWonB NOTIFY setsWonChanged)
    Q_PROPERTY(int setNumber READ setNumber NOTIFY setNumberChanged)
    Q_PROPERTY(Side server READ server NOTIFY serveChanged)
    // The server stands in the left service court (an odd score), else in the right.
    Q_PROPERTY(bool serverOnLeft READ serverOnLeft NOTIFY serveChanged)
    Q_PROPERTY(bool endsChanged READ endsChanged NOTIFY endsChangedChanged)
    Q_PROPERTY(bool takeBackA READ takeBackA NOTIFY takeBackChanged)
    Q_PROPERTY(bool takeBackB READ takeBackB NOTIFY takeBackChanged)
    // The set clock's whole seconds.
    Q_PROPERTY(int clockSeconds READ clockSeconds NOTIFY clockSecondsChanged)
    // The whole seconds left of the break between games and of the interval; 0 when none runs.
    Q_PROPERTY(int breakSecondsLeft READ breakSecondsLeft NOTIFY breakSecondsLeftChanged)
    Q_PROPERTY(int intervalSecondsLeft READ intervalSecondsLeft NOTIFY intervalSecondsLeftChanged)
    // New shuttles taken in the match.
    Q_PROPERTY(int shuttles READ shuttles NOTIFY shuttlesChanged)

  public:
    enum Side { NoSide, SideA, SideB };
    Q_ENUM(Side)

    explicit ScoreboardModel(QObject* parent = nullptr);

    int scoreA() const { return score_[0]; }
    int scoreB() const { return score_[1]; }
    int setsWonA() const { return setsWon_[0]; }
    int setsWonB() const { return setsWon_[1]; }
    int setNumber() const { return setNumber_; }
    Side server() const { return server_; }
    bool serverOnLeft() const { return serverOnLeft_; }
    bool endsChanged() const { return endsChanged_; }
    bool takeBackA() const { return takeBack_[0]; }
    bool takeBackB() const { return takeBack_[1]; }
    int clockSeconds() const { return clockSeconds_; }
    int breakSecondsLeft() const { return breakSecondsLeft_; }
    int intervalSecondsLeft() const { return intervalSecondsLeft_; }
    int shuttles() const { return shuttles_; }

    // The point trail of set `slot` (1 to 3) of the match; the set in play grows by a row a
    // rally. Null for another slot.
    Q_INVOKABLE courtmark::TrailModel* trail(int slot);

  signals:
    void scoreChanged();
    void shuttlesChanged();
    void setsWonChanged();
    void setNumberChanged();
    void serveChanged();
    void endsChangedChanged();
    void takeBackChanged();
    void clockSecondsChanged();
    void breakSecondsLeftChanged();
    void intervalSecondsLeftChanged();

  protected:
    void read() override;

  private:
    void readTrails();
    void readClocks();

    std::array<int, 2> score_{0, 0};
    std::array<int, 2> setsWon_{0, 0};
    int setNumber_ = 0;
    Side server_ = NoSide;
    bool serverOnLeft_ = false;
    bool endsChanged_ = false;
    std::array<bool, 2> takeBack_{false, false};
    int clockSeconds_ = 0;
    int breakSecondsLeft_ = 0;
    int intervalSecondsLeft_ = 0;
    int shuttles_ = 0;
    // Sets 1 to 3, and the trail texts of a finished set as last read from the record: a set
    // that is over is parsed once, not at every sync.
    std::array<TrailModel, 3> trails_;
    std::array<std::array<std::string, 2>, 3> recordTrails_;
};

}  // namespace courtmark

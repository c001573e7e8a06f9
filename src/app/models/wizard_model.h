#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <array>

#include "view_model.h"

namespace courtmark {

// The set-up wizard as its view reads it (`SetupWizard` in QML): the card that is up and where
// it stands in the wizard, the format and the names as chosen and typed so far, the toss and
// the two choices, whether the card offers its way on, and whether a card move waits. The
// wizard's cards, options and buttons stay the elements the layout names, and every press goes
// through them; this is what a view computes with.
class WizardModel : public ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SetupWizard)
    Q_PROPERTY(Step step READ step NOTIFY stepChanged)
    // The card's place in the wizard, from 0, and the wizard's number of cards: a single match
    // skips the partners and the positions. The resume card is no card of the wizard (0).
    Q_PROPERTY(int stepIndex READ stepIndex NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY stepChanged)
    Q_PROPERTY(bool resuming READ resuming NOTIFY stepChanged)
    // Double is chosen on the match card; the sets and points the match is to be played with.
    Q_PROPERTY(bool doubles READ doubles NOTIFY formatChanged)
    Q_PROPERTY(int sets READ sets NOTIFY formatChanged)
    Q_PROPERTY(int points READ points NOTIFY formatChanged)
    // The names as the fields hold them (empty where none is typed yet).
    Q_PROPERTY(QString team1Name READ team1Name NOTIFY namesChanged)
    Q_PROPERTY(QString team2Name READ team2Name NOTIFY namesChanged)
    Q_PROPERTY(QString partner1Name READ partner1Name NOTIFY namesChanged)
    Q_PROPERTY(QString partner2Name READ partner2Name NOTIFY namesChanged)
    // The side that won the toss on its card (1 or 2; 0 while none is marked), and what each
    // side chose.
    Q_PROPERTY(int tossWinner READ tossWinner NOTIFY tossChanged)
    Q_PROPERTY(Choice firstChoice READ firstChoice NOTIFY tossChanged)
    Q_PROPERTY(Choice secondChoice READ secondChoice NOTIFY tossChanged)
    // The card that is up offers its way on (its OK shows).
    Q_PROPERTY(bool canGoOn READ canGoOn NOTIFY canGoOnChanged)
    // A press has moved the card on and the move waits: the card takes no more presses.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)

  public:
    enum Step {
        NoStep,
        Resume,
        Names,
        Match,
        Partners,
        Team1Position,
        Team2Position,
        Toss,
        FirstChoice,
        SecondChoice
    };
    Q_ENUM(Step)
    enum Choice { NoChoice, Serve, Receive, Court };
    Q_ENUM(Choice)

    explicit WizardModel(QObject* parent = nullptr);

    Step step() const { return step_; }
    int stepIndex() const { return stepIndex_; }
    int stepCount() const { return doubles_ ? 8 : 5; }
    bool resuming() const { return step_ == Resume; }
    bool doubles() const { return doubles_; }
    int sets() const { return sets_; }
    int points() const { return points_; }
    QString team1Name() const { return names_[0]; }
    QString team2Name() const { return names_[1]; }
    QString partner1Name() const { return names_[2]; }
    QString partner2Name() const { return names_[3]; }
    int tossWinner() const { return tossWinner_; }
    Choice firstChoice() const { return choices_[0]; }
    Choice secondChoice() const { return choices_[1]; }
    bool canGoOn() const { return canGoOn_; }
    bool moving() const { return moving_; }

  signals:
    void stepChanged();
    void formatChanged();
    void namesChanged();
    void tossChanged();
    void canGoOnChanged();
    void movingChanged();

  protected:
    void read() override;

  private:
    Step step_ = NoStep;
    int stepIndex_ = 0;
    bool doubles_ = false;
    int sets_ = 0;
    int points_ = 0;
    std::array<QString, 4> names_;
    int tossWinner_ = 0;
    std::array<Choice, 2> choices_{NoChoice, NoChoice};
    bool canGoOn_ = false;
    bool moving_ = false;
};

}  // namespace courtmark

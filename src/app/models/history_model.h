#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

#include "view_model.h"

namespace courtmark {

// The history's list as rows, one a kept match, newest first: its id in the log, when it began,
// the sides, the score of each set played, the sets won, how it ended and how long it took,
// each as a value and as the words the row's labels show. A page of older matches adds its
// rows and a delete takes one out; only what changed otherwise is told again.
class HistoryRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the match history")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        MatchIdRole = Qt::UserRole + 1,  // the match's id in the log
        StartedRole,                     // when it began, at the offset of local time then
        DateRole,                        // "24-12-2026 18:05"
        SidesRole,                       // "ANN / BEA v/s CID / DOT"
        Team1Role,                       // "ANN / BEA"
        Team2Role,
        ScoresRole,   // "21 : 15  18 : 21"
        ScoresARole,  // side A's score in each set played, in order
        ScoresBRole,
        SetsWonARole,
        SetsWonBRole,
        ResultRole,    // Result
        DurationRole,  // "01:02:03"
        SecondsRole,   // the sets' durations together, in whole seconds
    };
    enum Result { Team1Won, Team2Won, NoWinner, Abandoned };
    Q_ENUM(Result)

    struct Row {
        qint64 matchId = 0;
        QDateTime started;
        QString date;
        QString sides;
        QString team1;
        QString team2;
        QString scores;
        QList<int> scoresA;
        QList<int> scoresB;
        int setsWonA = 0;
        int setsWonB = 0;
        Result result = NoWinner;
        QString duration;
        int seconds = 0;
        bool operator==(const Row&) const = default;
    };

    explicit HistoryRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    // The rows now: the rows both lists begin and end with stay as they are, those between are
    // changed where the counts agree, else taken out and put in.
    void show(std::vector<Row> rows);

  signals:
    void countChanged();

  private:
    std::vector<Row> rows_;
};

// The match history's list as its view reads it (`MatchHistory` in QML): a row a kept match,
// and whether older ones are still to come. It reads the history again only when the history
// wrote its rows afresh (a page more, a delete, an import) or the language changed.
class HistoryModel : public ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchHistory)
    Q_PROPERTY(courtmark::HistoryRowsModel* rows READ rows CONSTANT)
    // Older matches than the rows hold are kept: the list offers them.
    Q_PROPERTY(bool more READ more NOTIFY moreChanged)
    // How far an export or import under way has come, from 0 to 1.
    Q_PROPERTY(double workDone READ workDone NOTIFY workDoneChanged)

  public:
    explicit HistoryModel(QObject* parent = nullptr);

    HistoryRowsModel* rows() { return &rows_; }
    bool more() const { return more_; }
    double workDone() const { return workDone_; }

  signals:
    void moreChanged();
    void workDoneChanged();

  protected:
    void read() override;

  private:
    HistoryRowsModel rows_;
    bool more_ = false;
    double workDone_ = 0;
    // The history whose rows these are, its revision of them and the language they were
    // written in.
    const void* source_ = nullptr;
    std::uint64_t shown_ = 0;
    std::uint64_t shownLanguage_ = 0;
};

}  // namespace courtmark

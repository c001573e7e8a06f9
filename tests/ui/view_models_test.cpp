// The screens' view models: a set's trail rows follow the set a rally at a time (one row in,
// one row out, a reset only for another history), the scoreboard's typed values are what the
// core holds after every press, the summary's model exists only while its panel is up, with
// each set's rows as the record keeps its trails and the statistics of the match's log, and
// the players' records are a row a player followed by a row an opponent, and the history's
// list is a row a kept match with its values, a delete taking out its row alone, and the
// set-up wizard's model is the card that is up and the choices made on the cards before it.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <string_view>

#include "journeys.h"
#include "models/history_model.h"
#include "models/players_model.h"
#include "models/scoreboard_model.h"
#include "models/statistics_model.h"
#include "models/summary_model.h"
#include "models/trail_model.h"
#include "models/wizard_model.h"
#include "record/match_record.h"
#include "rules/rules.h"
#include "scene/element_path.h"
#include "session/host_session.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::TrailModel;
using courtmark::rules::TrailStep;
using courtmark::ui::UiHarness;
namespace key = courtmark::key;
namespace rules = courtmark::rules;

Q_DECLARE_METATYPE(std::vector<TrailStep>)

namespace {

std::vector<TrailStep> steps(const std::string& a, const std::string& b) {
    return rules::trailSteps(a, b);
}

// A best-of-three single match to 11.
courtmark::ui::HarnessOptions bestOfThreeTo11() {
    courtmark::ui::HarnessOptions options = courtmark::ui::singleOfOneSet();
    for (auto& [name, value] : options.record)
        if (name == "Set") value = 3;
    return options;
}

template <class T>
T* model(UiHarness& ui) {
    return ui.window()->findChild<T*>();
}

// A statistics row as "label: team 1 | team 2" or "label: match".
QString statisticsRow(const courtmark::StatisticsModel& rows, int row) {
    const auto at = [&](courtmark::StatisticsModel::Role role) {
        return rows.data(rows.index(row), role).toString();
    };
    const QString match = at(courtmark::StatisticsModel::MatchRole);
    return at(courtmark::StatisticsModel::LabelRole) + ": " +
           (match.isEmpty() ? at(courtmark::StatisticsModel::Team1Role) + " | " +
                                  at(courtmark::StatisticsModel::Team2Role)
                            : match);
}

int stateNamed(std::string_view name, int& path) {
    const auto& paths = courtmark::ui::paths();
    for (int p = 0; p < static_cast<int>(paths.size()); ++p)
        for (int s = 0; s < static_cast<int>(paths[p].states.size()); ++s)
            if (std::string_view(paths[p].states[s].name) == name) {
                path = p;
                return s;
            }
    return -1;
}

}  // namespace

class ViewModelsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { courtmark::ui::animationClock(); }
    void trailRowsFollowTheSet_data();
    void trailRowsFollowTheSet();
    void rowsSayWhatTheTrailSays();
    void scoreboardIsWhatTheCoreHolds();
    void summaryIsMadeOnlyWhenShown();
    void historySummaryReadsTheOpenedMatch();
    void playersAreARowAPlayerThenTheirOpponents();
    void historyIsARowAKeptMatch();
    void wizardIsTheCardUpAndTheChoicesMade();
    void cleanupTestCase() { journey_.reset(); }

  private:
    courtmark::ui::Journey journey_;
};

void ViewModelsTest::trailRowsFollowTheSet_data() {
    QTest::addColumn<std::vector<TrailStep>>("before");
    QTest::addColumn<std::vector<TrailStep>>("after");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("reset");
    QTest::newRow("a rally adds its row")
        << steps(" 1 2", " - -") << steps(" 1 2 -", " - - 1") << 1 << 0 << false;
    QTest::newRow("a take-back removes its row")
        << steps(" 1 2 -", " - - 1") << steps(" 1 2", " - -") << 0 << 1 << false;
    QTest::newRow("the first rally") << steps("", "") << steps(" 1", " -") << 1 << 0 << false;
    QTest::newRow("nothing new") << steps(" 1 2", " - -") << steps(" 1 2", " - -") << 0 << 0
                                 << false;
    QTest::newRow("a resumed set of several rallies")
        << steps("", "") << steps(" 1 2 3", " - - -") << 3 << 0 << false;
    QTest::newRow("another history")
        << steps(" 1 2", " - -") << steps(" - -", " 1 2") << 0 << 0 << true;
    QTest::newRow("the next set") << steps(" 1 2", " - -") << steps("", "") << 0 << 2 << false;
    // The board's head holds whole blocks of ten rallies: the eleventh starts the next.
    const char* tenA = " 1 2 3 4 5 6 7 8 9 10";
    const char* tenB = " - - - - - - - - - -";
    QTest::newRow("a rally past a block")
        << steps(tenA, tenB) << steps(std::string(tenA) + " -", std::string(tenB) + " 1") << 1 << 0
        << false;
    QTest::newRow("a take-back into a block")
        << steps(std::string(tenA) + " -", std::string(tenB) + " 1") << steps(tenA, tenB) << 0 << 1
        << false;
    QTest::newRow("a rally after a block")
        << steps(std::string(tenA) + " -", std::string(tenB) + " 1")
        << steps(std::string(tenA) + " - -", std::string(tenB) + " 1 2") << 1 << 0 << false;
}

void ViewModelsTest::trailRowsFollowTheSet() {
    QFETCH(std::vector<TrailStep>, before);
    QFETCH(std::vector<TrailStep>, after);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(bool, reset);
    TrailModel trail;
    QAbstractItemModelTester tester(&trail, QAbstractItemModelTester::FailureReportingMode::QtTest);
    trail.show(before, nullptr);
    const QString headA = trail.headA(), headB = trail.headB();
    QSignalSpy heads(&trail, &TrailModel::headChanged);
    QSignalSpy insertedRows(&trail, &QAbstractItemModel::rowsInserted);
    QSignalSpy removedRows(&trail, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&trail, &QAbstractItemModel::modelReset);
    trail.show(after, nullptr);
    const auto rowsIn = [](const QSignalSpy& spy) {
        int rows = 0;
        for (const QList<QVariant>& call : spy) rows += call[2].toInt() - call[1].toInt() + 1;
        return rows;
    };
    QCOMPARE(rowsIn(insertedRows), inserted);
    QCOMPARE(rowsIn(removedRows), removed);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    // The head signals when its text changed (and may on a reset), else never.
    const bool headMoved = trail.headA() != headA || trail.headB() != headB;
    QVERIFY2(heads.count() == (headMoved ? 1 : 0) || (reset && heads.count() == 1),
             qPrintable(QString::number(heads.count())));
    QCOMPARE(trail.count(), static_cast<int>(after.size()));
    for (int row = 0; row < trail.count(); ++row) {
        const QModelIndex index = trail.index(row);
        QCOMPARE(trail.data(index, TrailModel::ScoreARole).toInt(), after[row].score[0]);
        QCOMPARE(trail.data(index, TrailModel::ScoreBRole).toInt(), after[row].score[1]);
    }
}

void ViewModelsTest::rowsSayWhatTheTrailSays() {
    const rules::Format format = *rules::formatFor(21, 3);
    // B leads 10-9, A levels, B reaches the interval point first, A wins the next.
    const std::vector<TrailStep> set = steps(" 1 2 3 4 5 6 7 8 9 - - - - - - - - - - 10 - 11",
                                             " - - - - - - - - - 1 2 3 4 5 6 7 8 9 10 - 11 -");
    TrailModel trail;
    trail.show(set, &format);
    QCOMPARE(trail.count(), 22);
    QCOMPARE(trail.highest(), 11);
    QCOMPARE(trail.intervalEntry(), 21);
    QCOMPARE(trail.finalA(), 11);
    QCOMPARE(trail.finalB(), 11);
    const auto at = [&](int row, TrailModel::Role role) {
        return trail.data(trail.index(row), role);
    };
    // A's tenth point: its entry is its score, B's a dash, the column two characters wide,
    // and the step starts from the score before it.
    QCOMPARE(at(19, TrailModel::EntryARole).toString(), QStringLiteral("10"));
    QCOMPARE(at(19, TrailModel::EntryBRole).toString(), QStringLiteral("-"));
    QCOMPARE(at(19, TrailModel::CharsRole).toInt(), 2);
    QCOMPARE(at(19, TrailModel::BeforeARole).toInt(), 9);
    QCOMPARE(at(19, TrailModel::BeforeBRole).toInt(), 10);
    QCOMPARE(at(19, TrailModel::WinnerRole).toInt(), static_cast<int>(TrailModel::WinnerA));
    QCOMPARE(at(0, TrailModel::CharsRole).toInt(), 1);
    // The board's lines: whole blocks of ten rallies in the head, the rest in the tail; each
    // rally a column as wide as its wider entry and a space, both sides' entries ending at its
    // right edge, so that the two lines stand in columns in a fixed-pitch type.
    QCOMPARE(trail.headA().size(), trail.headB().size());
    QCOMPARE(trail.tailA().size(), trail.tailB().size());
    const QString lineA = trail.headA() + trail.tailA();
    const QString lineB = trail.headB() + trail.tailB();
    QCOMPARE(trail.headA().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 20);
    QCOMPARE(trail.tailA().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 2);
    qsizetype end = 0;
    for (int row = 0; row < trail.count(); ++row) {
        end += at(row, TrailModel::CharsRole).toInt() + 1;
        const QString a = at(row, TrailModel::EntryARole).toString();
        const QString b = at(row, TrailModel::EntryBRole).toString();
        QCOMPARE(lineA.mid(end - a.size(), a.size()), a);
        QCOMPARE(lineB.mid(end - b.size(), b.size()), b);
        QCOMPARE(lineA.at(end - qMax(a.size(), b.size()) - 1), QLatin1Char(' '));
    }
    QCOMPARE(lineA.size(), end);
    // Without a format there is no interval to mark.
    trail.show(set, nullptr);
    QCOMPARE(trail.intervalEntry(), 0);
}

void ViewModelsTest::scoreboardIsWhatTheCoreHolds() {
    UiHarness ui(bestOfThreeTo11());
    QVERIFY(ui.start());
    ui.advance(0.1);
    auto* board = model<courtmark::ScoreboardModel>(ui);
    QVERIFY(board != nullptr);
    courtmark::MatchRecord& record = ui.host().record();
    const auto matchesCore = [&] {
        QCOMPARE(board->scoreA(), record.get(key::teamAScore));
        QCOMPARE(board->scoreB(), record.get(key::teamBScore));
        const int serve = record.get(key::serve);
        QCOMPARE(static_cast<int>(board->server()), serve);
        const int served = serve == 1 ? board->scoreA() : board->scoreB();
        QCOMPARE(board->serverOnLeft(), served % 2 == 1);
        QCOMPARE(board->takeBackA(), ui.item("gamePlayManager.team1Minus")->isEnabled());
        QCOMPARE(board->takeBackB(), ui.item("gamePlayManager.team2Minus")->isEnabled());
    };
    TrailModel* first = board->trail(1);
    QVERIFY(first != nullptr);
    QCOMPARE(board->trail(4), nullptr);
    QSignalSpy resets(first, &QAbstractItemModel::modelReset);

    const char* sides[] = {"team1Plus", "team2Plus", "team2Plus", "team1Plus", "team1Plus"};
    int played = 0;
    for (const char* side : sides) {
        QVERIFY(courtmark::ui::rally(ui, side));
        ++played;
        matchesCore();
        QCOMPARE(first->count(), played);
    }
    // A take-back takes its row with it, and nothing is drawn afresh.
    QSignalSpy removed(first, &QAbstractItemModel::rowsRemoved);
    QVERIFY(courtmark::ui::press(ui, "gamePlayManager.team1Minus"));
    matchesCore();
    QCOMPARE(first->count(), played - 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(resets.count(), 0);

    // Set 1 to side A, then the break before set 2 counts down in whole seconds.
    QVERIFY(courtmark::ui::rallies(ui, "team1Plus", 11 - board->scoreA()));
    QVERIFY(courtmark::ui::press(ui, "gamePlayManager.resultOk"));
    QVERIFY(ui.isShown("gamePlayManager.gameBreakScreen"));
    board = model<courtmark::ScoreboardModel>(ui);
    QVERIFY(board != nullptr);
    QCOMPARE(board->setNumber(), 2);
    QCOMPARE(board->setsWonA(), 1);
    QCOMPARE(board->trail(1)->finalA(), 11);
    QCOMPARE(board->trail(2)->count(), 0);
    ui.advance(3.0);
    const QString label = ui.item("gameBreak.timeLeftTxt")->property("text").toString();
    QVERIFY(board->breakSecondsLeft() > 100 && board->breakSecondsLeft() < 120);
    QCOMPARE(QString::number(board->breakSecondsLeft()), label);
    // The first rally ends the break.
    QVERIFY(courtmark::ui::rally(ui, "team2Plus"));
    QCOMPARE(board->breakSecondsLeft(), 0);
    QCOMPARE(board->trail(2)->count(), 1);
    matchesCore();

    // A new shuttle from the umpire's desk: counted, and said on the board.
    QCOMPARE(board->shuttles(), 0);
    QVERIFY(!ui.isShown("umpireDesk.shuttleCountTxt"));
    QVERIFY(courtmark::ui::press(ui, "scoreMenuButton"));
    QVERIFY(courtmark::ui::press(ui, "umpireDesk.umpireMenuBtn"));
    QVERIFY(courtmark::ui::press(ui, "umpirePart2"));
    QVERIFY(courtmark::ui::press(ui, "umpireDesk.shuttleAddBtn"));
    QCOMPARE(board->shuttles(), 1);
    QCOMPARE(ui.item("umpireDesk.shuttleCountTxt")->property("text").toString(),
             QStringLiteral("Shuttles 1"));
}

void ViewModelsTest::summaryIsMadeOnlyWhenShown() {
    UiHarness ui(courtmark::ui::singleOfOneSet());
    QVERIFY(ui.start());
    ui.advance(0.1);
    QVERIFY(courtmark::ui::rallies(ui, "team2Plus", 4));
    QVERIFY(courtmark::ui::rallies(ui, "team1Plus", 11));
    // The set is decided and its result is up: still no summary, nor its graphs.
    QCOMPARE(model<courtmark::SummaryModel>(ui), nullptr);
    QVERIFY(ui.item("scoreGraphs") == nullptr);
    QVERIFY(courtmark::ui::press(ui, "gamePlayManager.resultOk"));
    QVERIFY(ui.isShown("gamePlayManager.shareScreen"));
    auto* summary = model<courtmark::SummaryModel>(ui);
    QVERIFY(summary != nullptr);
    QVERIFY(ui.isShown("scoreGraphs"));
    // The rows are the trails the set's labels read.
    const auto label = [&](const char* name) {
        return courtmark::findElement(ui.host().scene(), name)->text();
    };
    const std::vector<TrailStep> kept = rules::trailSteps(label("gamePlayManager.finalSet1AScore"),
                                                          label("gamePlayManager.finalSet1BScore"));
    QCOMPARE(summary->trail(1)->count(), static_cast<int>(kept.size()));
    QCOMPARE(summary->trail(1)->count(), 15);
    QCOMPARE(summary->trail(1)->finalA(), 11);
    QCOMPARE(summary->trail(1)->intervalEntry(),
             rules::intervalEntry(*rules::formatFor(11, 1), kept));
    QCOMPARE(summary->trail(2)->count(), 0);
    // The statistics of the match's log: REDS take the serve back at 0-4 and keep it.
    const courtmark::StatisticsModel& rows = *summary->statistics();
    QCOMPARE(rows.count(), 9);
    QCOMPARE(statisticsRow(rows, 0), QStringLiteral("Points won on serve: 10 | 3"));
    QCOMPARE(statisticsRow(rows, 1), QStringLiteral("Points won on receive: 1 | 1"));
    QCOMPARE(statisticsRow(rows, 2), QStringLiteral("Longest run: 11 | 4"));
    QCOMPARE(statisticsRow(rows, 3), QStringLiteral("Largest lead: 7 | 4"));
    QCOMPARE(statisticsRow(rows, 5), QStringLiteral("Rallies: 15"));
}

void ViewModelsTest::historySummaryReadsTheOpenedMatch() {
    int path = -1;
    const int state = stateNamed("history-summary", path);
    UiHarness* ui = journey_.reach(path, state);
    QVERIFY(ui != nullptr);
    auto* summary = model<courtmark::SummaryModel>(*ui);
    QVERIFY(summary != nullptr);
    // The kept double: 21-15, 18-21, 21-19, each to 21 with its interval at 11.
    const int finals[3][2] = {{21, 15}, {18, 21}, {21, 19}};
    for (int set = 1; set <= 3; ++set) {
        TrailModel* trail = summary->trail(set);
        QCOMPARE(trail->finalA(), finals[set - 1][0]);
        QCOMPARE(trail->finalB(), finals[set - 1][1]);
        QCOMPARE(trail->count(), finals[set - 1][0] + finals[set - 1][1]);
        const auto label = [&](char side) {
            const std::string name = "matchHistory.finalSet" + std::to_string(set) + side + "Score";
            return courtmark::findElement(ui->host().scene(), name)->text();
        };
        const std::vector<TrailStep> kept = rules::trailSteps(label('A'), label('B'));
        QCOMPARE(trail->intervalEntry(), rules::intervalEntry(*rules::formatFor(21, 3), kept));
        QVERIFY(trail->intervalEntry() > 0);
    }
    // Every game served first by ANN / BEA: 15 points to CID / DOT and then 21, 18 and then
    // 21 to the other, 19 and then 21; a rally a second, but the first of each game untimed.
    const courtmark::StatisticsModel& rows = *summary->statistics();
    const QStringList expected = {"Points won on serve: 58 | 52",  "Points won on receive: 2 | 3",
                                  "Longest run: 21 | 21",          "Largest lead: 18 | 19",
                                  "Game points saved: 0 | 0",      "Rallies: 115",
                                  "Shortest rally: 1 s",           "Longest rally: 1 s",
                                  "Mean time between rallies: 1 s"};
    QCOMPARE(rows.count(), expected.size());
    for (int row = 0; row < rows.count(); ++row) QCOMPARE(statisticsRow(rows, row), expected[row]);
    // Closed, the summary and its model are gone again.
    courtmark::ui::back(*ui);
    ui->advance(0.6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ui->isShown("matchHistory.summaryScreen"));
    QCOMPARE(model<courtmark::SummaryModel>(*ui), nullptr);
}

void ViewModelsTest::playersAreARowAPlayerThenTheirOpponents() {
    int path = -1;
    const int state = stateNamed("history-players", path);
    // The test before left the journey's summary by itself: start afresh.
    journey_.reset();
    UiHarness* ui = journey_.reach(path, state);
    QVERIFY(ui != nullptr);
    auto* players = model<courtmark::PlayersModel>(*ui);
    QVERIFY(players != nullptr);
    // Only the finished double counts: its winners first, each of the four meeting both of
    // the other side; the abandoned single is nobody's.
    const QStringList expected = {
        "ANN: 1 match, 1 won", "v/s CID: 1 match, 1 won", "v/s DOT: 1 match, 1 won",
        "BEA: 1 match, 1 won", "v/s CID: 1 match, 1 won", "v/s DOT: 1 match, 1 won",
        "CID: 1 match, 0 won", "v/s ANN: 1 match, 0 won", "v/s BEA: 1 match, 0 won",
        "DOT: 1 match, 0 won", "v/s ANN: 1 match, 0 won", "v/s BEA: 1 match, 0 won"};
    courtmark::PlayerRowsModel& rows = *players->rows();
    QCOMPARE(rows.count(), expected.size());
    for (int row = 0; row < rows.count(); ++row) {
        const QModelIndex at = rows.index(row);
        QCOMPARE(rows.data(at, courtmark::PlayerRowsModel::NameRole).toString() + ": " +
                     rows.data(at, courtmark::PlayerRowsModel::DetailRole).toString(),
                 expected[row]);
        const bool player = !expected[row].startsWith(QStringLiteral("v/s"));
        QCOMPARE(rows.data(at, courtmark::PlayerRowsModel::KindRole).toInt(),
                 static_cast<int>(player ? courtmark::PlayerRowsModel::Player
                                         : courtmark::PlayerRowsModel::Opponent));
    }
    QVERIFY(ui->isShown("playersListView"));
    QVERIFY(!ui->isShown("matchHistory.playersEmpty"));
    // Back to the list: the panel and its model are gone.
    courtmark::ui::back(*ui);
    ui->advance(0.6);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!ui->isShown("matchHistory.playersScreen"));
    QCOMPARE(model<courtmark::PlayersModel>(*ui), nullptr);
}

void ViewModelsTest::historyIsARowAKeptMatch() {
    using Rows = courtmark::HistoryRowsModel;
    journey_.reset();
    courtmark::ui::HarnessOptions options;
    options.startScreen = "History";
    UiHarness ui(options);
    courtmark::MatchLog& log = courtmark::matchLog(ui.host());
    courtmark::ui::keepTwoMatches(log);
    QVERIFY(ui.start());
    ui.advance(0.1);
    auto* history = model<courtmark::HistoryModel>(ui);
    QVERIFY(history != nullptr);
    Rows& rows = *history->rows();
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(rows.count(), 2);
    QVERIFY(!history->more());
    const auto at = [&](int row, Rows::Role role) { return rows.data(rows.index(row), role); };
    const std::vector<courtmark::MatchLog::StoredMatch> kept = log.matches();
    // The newest first: the abandoned single, then the double ANN / BEA won 2-1.
    struct Expected {
        const char* team1;
        const char* team2;
        QList<int> scoresA;
        QList<int> scoresB;
        int setsWonA;
        int setsWonB;
        Rows::Result result;
        int seconds;
    };
    const Expected expected[] = {
        {"LEE", "KIM", {2}, {1}, 0, 0, Rows::Abandoned, 3},
        {"ANN / BEA", "CID / DOT", {21, 18, 21}, {15, 21, 19}, 2, 1, Rows::Team1Won, 115},
    };
    for (int row = 0; row < 2; ++row) {
        const Expected& e = expected[row];
        QCOMPARE(at(row, Rows::MatchIdRole).toLongLong(), kept[static_cast<std::size_t>(row)].id);
        QCOMPARE(at(row, Rows::Team1Role).toString(), QString::fromLatin1(e.team1));
        QCOMPARE(at(row, Rows::Team2Role).toString(), QString::fromLatin1(e.team2));
        QCOMPARE(at(row, Rows::ScoresARole).value<QList<int>>(), e.scoresA);
        QCOMPARE(at(row, Rows::ScoresBRole).value<QList<int>>(), e.scoresB);
        QCOMPARE(at(row, Rows::SetsWonARole).toInt(), e.setsWonA);
        QCOMPARE(at(row, Rows::SetsWonBRole).toInt(), e.setsWonB);
        QCOMPARE(at(row, Rows::ResultRole).toInt(), static_cast<int>(e.result));
        QCOMPARE(at(row, Rows::SecondsRole).toInt(), e.seconds);
        QCOMPARE(at(row, Rows::StartedRole).toDateTime().toMSecsSinceEpoch(),
                 kept[static_cast<std::size_t>(row)].setup.startedAt);
        // The words are the row's labels'.
        const std::string path = "matchHistory.historyList/" + std::to_string(row) + "/";
        const auto label = [&](int part) {
            return QString::fromStdString(
                courtmark::findElement(ui.host().scene(), path + std::to_string(part))->text());
        };
        QCOMPARE(at(row, Rows::DateRole).toString(), label(0));
        QCOMPARE(at(row, Rows::SidesRole).toString(), label(1));
        QCOMPARE(at(row, Rows::ScoresRole).toString(), label(2));
        QCOMPARE(at(row, Rows::DurationRole).toString(), label(3));
    }
    // Deleted, the abandoned match takes its row out, and the other row stays as it was.
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("matchHistory.historyList/0/6")));
    QVERIFY(courtmark::ui::press(ui, QStringLiteral("matchHistory.deleteYesBtn")));
    QCOMPARE(rows.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(removed[0][2].toInt(), 0);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(at(0, Rows::ResultRole).toInt(), static_cast<int>(Rows::Team1Won));
}

void ViewModelsTest::wizardIsTheCardUpAndTheChoicesMade() {
    using Wizard = courtmark::WizardModel;
    const auto check = [](courtmark::ui::UiHarness& ui, Wizard::Step step, int index, int count) {
        auto* wizard = model<Wizard>(ui);
        QVERIFY(wizard != nullptr);
        QCOMPARE(wizard->step(), step);
        QCOMPARE(wizard->resuming(), step == Wizard::Resume);
        QCOMPARE(wizard->stepIndex(), index);
        QCOMPARE(wizard->stepCount(), count);
        QCOMPARE(wizard->doubles(), count == 8);
        QCOMPARE(wizard->moving(), false);
    };
    // The double the journey sets up, card by card: what each card shows is what the cards
    // before it chose.
    struct Card {
        const char* state;
        Wizard::Step step;
        int index;
        int count;
        const char* ok;  // the card's OK, whose showing is its way on
    };
    const Card cards[] = {
        {"wizard-names", Wizard::Names, 0, 5, "readyBtn"},
        {"wizard-match", Wizard::Match, 1, 8, "matchOkBtn"},
        {"wizard-partners", Wizard::Partners, 2, 8, "doublePlayerOkBtn"},
        {"wizard-team1-position", Wizard::Team1Position, 3, 8, "team1PositionOkbtn"},
        {"wizard-team2-position", Wizard::Team2Position, 4, 8, "team2PositionOkbtn"},
        {"wizard-toss", Wizard::Toss, 5, 8, "tossOkBtn"},
        {"wizard-choice1", Wizard::FirstChoice, 6, 8, "choice1OkBtn"},
        {"wizard-choice2", Wizard::SecondChoice, 7, 8, "choice2OkBtn"},
    };
    journey_.reset();
    UiHarness* ui = nullptr;
    for (const Card& card : cards) {
        int path = -1;
        const int state = stateNamed(card.state, path);
        ui = journey_.reach(path, state);
        QVERIFY2(ui != nullptr, card.state);
        check(*ui, card.step, card.index, card.count);
        Wizard& wizard = *model<Wizard>(*ui);
        const courtmark::MatchRecord& record = ui->host().record();
        QCOMPARE(wizard.sets(), record.get(key::set));
        QCOMPARE(wizard.points(), record.get(key::noOfPoints));
        QCOMPARE(wizard.canGoOn(),
                 ui->isShown(QStringLiteral("manager_mainMenu.") + QLatin1String(card.ok)));
        QVERIFY2(wizard.canGoOn(), card.state);
    }
    Wizard& wizard = *model<Wizard>(*ui);
    QCOMPARE(wizard.team1Name(), QStringLiteral("MARGARETHE"));
    QCOMPARE(wizard.team2Name(), QStringLiteral("CHRISTOPHER"));
    QCOMPARE(wizard.partner1Name(), QStringLiteral("BEA"));
    QCOMPARE(wizard.partner2Name(), QStringLiteral("DANIELSSON"));
    QCOMPARE(wizard.tossWinner(), 2);
    QCOMPARE(wizard.firstChoice(), Wizard::Court);
    QCOMPARE(wizard.secondChoice(), Wizard::Receive);
    // The OK's move waits: the card stays, and says so.
    QVERIFY(ui->tap(QStringLiteral("manager_mainMenu.choice2OkBtn")));
    ui->advance(0.1);
    QCOMPARE(wizard.moving(), true);
    QCOMPARE(wizard.step(), Wizard::SecondChoice);
    journey_.reset();

    // The resume card comes before the wizard.
    int path = -1;
    const int state = stateNamed("wizard-resume", path);
    ui = journey_.reach(path, state);
    QVERIFY(ui != nullptr);
    check(*ui, Wizard::Resume, 0, 5);
    journey_.reset();
}

CM_UI_TEST_MAIN(ViewModelsTest)
#include "view_models_test.moc"

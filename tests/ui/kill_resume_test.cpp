// The real app killed at random instants while it scores: a child process plays rallies and
// says after each one that the board showed it; it is killed with SIGKILL at a random moment,
// fifty times. Each time the app is started again on the same folder, offers the match, and
// resumes it with every rally the child had shown (and at most the one in flight). The rounds
// are independent, each in a folder of its own: a few of them run at once, each played and
// resumed in processes of its own, and the test checks every round's report.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "app.h"
#include "frame_driver.h"
#include "record/match_record.h"
#include "scene/controller.h"
#include "scene/element.h"
#include "shell/host.h"
#include "ui_harness.h"

using courtmark::App;
using courtmark::AppOptions;

namespace {

AppOptions kept(const QString& dir) {
    AppOptions options;
    options.manualFrames = true;
    options.recordFile = dir + QStringLiteral("/match-record.ini");
    options.matchDatabase = dir + QStringLiteral("/matches.sqlite");
    options.preferencesFile = dir + QStringLiteral("/preferences.ini");
    return options;
}

courtmark::Element* field(courtmark::Host& host, const char* controller, const char* name) {
    courtmark::Controller* c = host.scene().findController(controller);
    return c != nullptr ? c->field(name) : nullptr;
}

// The child: a single match from 0-0, the sides winning in turn, the interval dismissed; after
// every rally the board shows, one line "A B" on standard output. It runs until it is killed.
int playUntilKilled(const QString& dir) {
    AppOptions options = kept(dir);
    options.startScreen = "GamePlay";
    options.preparedRecord = {{"match", 1},
                              {"Set", 3},
                              {"Team1Name", std::string("REDS")},
                              {"Team2Name", std::string("BLUES")},
                              {"serve", 1}};
    App app(options);
    if (!app.start()) return 2;
    courtmark::Host& host = app.host();
    const auto frame = [&] {
        app.frames().step(courtmark::FrameDriver::kTestStep);
        QCoreApplication::processEvents();
        // Real time passes too, so that a kill can fall anywhere in a rally's half second.
        QThread::usleep(500);
    };
    for (int rally = 0; rally < 36; ++rally) {
        if (field(host, "gamePlayManager", "intervalScreen")->visible()) {
            host.tap(*field(host, "intervalScript", "intervalCancel"));
            for (int f = 0; f < 20; ++f) frame();
        }
        const courtmark::IntKey score =
            rally % 2 == 0 ? courtmark::key::teamAScore : courtmark::key::teamBScore;
        const int before = host.record().get(score);
        host.tap(*field(host, "gamePlayManager", rally % 2 == 0 ? "team1Plus" : "team2Plus"));
        while (host.record().get(score) == before) frame();
        std::printf("%d %d\n", host.record().get(courtmark::key::teamAScore),
                    host.record().get(courtmark::key::teamBScore));
        std::fflush(stdout);
    }
    for (;;) frame();
}

// The second child: the app started again on the killed one's folder. It reports the screen
// after the splash and whether the match is offered; when it is, it takes it up and reports
// the screen, the record's score and the board's score for team 1. One line each.
int resumeAndReport(const QString& dir) {
    App app(kept(dir));
    if (!app.start()) return 2;
    courtmark::Host& host = app.host();
    for (int f = 0; f < 320 && host.scene().name() == "Splash"; ++f)
        app.frames().step(courtmark::FrameDriver::kTestStep);
    courtmark::Element* card = field(host, "manager_mainMenu", "resumeScreen");
    std::printf("started %s %d\n", host.scene().name().c_str(),
                card != nullptr && card->visible() ? 1 : 0);
    if (card == nullptr || !card->visible()) return 0;
    host.tap(*field(host, "manager_mainMenu", "resumeBtn"));
    for (int f = 0; f < 30 && host.scene().name() != "GamePlay"; ++f)
        app.frames().step(courtmark::FrameDriver::kTestStep);
    const courtmark::Element* shown = field(host, "gamePlayManager", "team1ScoreText");
    std::printf("resumed %s %d %d %s\n", host.scene().name().c_str(),
                host.record().get(courtmark::key::teamAScore),
                host.record().get(courtmark::key::teamBScore),
                shown != nullptr ? shown->text().c_str() : "-");
    std::fflush(stdout);
    return 0;
}

// One round: its folder, the child killed in it and what the children reported.
struct Round {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    int killAfterMs = 0;
    std::unique_ptr<QProcess> child = std::make_unique<QProcess>();
    QByteArray played;
    QByteArray resumed;
};

// Runs the rounds, a few at once: each plays in one child, killed at its round's instant from
// its start, then resumes in another; a round that is over makes room for the next.
bool runRounds(std::vector<Round>& rounds, std::size_t atOnce) {
    std::size_t next = 0, over = 0;
    bool failed = false;
    QEventLoop loop;
    std::function<void()> startNext;
    const auto resume = [&](Round& round) {
        round.played = round.child->readAllStandardOutput();
        round.child = std::make_unique<QProcess>();
        QProcess* child = round.child.get();
        QObject::connect(child, &QProcess::finished, &loop,
                         [&, child, r = &round](int code, QProcess::ExitStatus status) {
                             r->resumed = child->readAllStandardOutput();
                             if (status != QProcess::NormalExit || code != 0) failed = true;
                             ++over;
                             startNext();
                         });
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--resume-and-report"), round.dir->path()});
    };
    startNext = [&] {
        if (over == rounds.size()) {
            loop.quit();
            return;
        }
        if (next == rounds.size()) return;
        Round& round = rounds[next++];
        QProcess* child = round.child.get();
        QObject::connect(child, &QProcess::finished, &loop, [&, r = &round] { resume(*r); });
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--play-until-killed"), round.dir->path()});
        QTimer::singleShot(round.killAfterMs, child, [child] { child->kill(); });
    };
    for (std::size_t i = 0; i < std::min(atOnce, rounds.size()); ++i) startNext();
    QTimer::singleShot(120000, &loop, [&] {
        failed = true;
        loop.quit();
    });
    loop.exec();
    return !failed && over == rounds.size();
}

}  // namespace

class KillResumeTest : public QObject {
    Q_OBJECT

  private slots:
    void everyShownRallyComesBack();
};

void KillResumeTest::everyShownRallyComesBack() {
    std::mt19937 random(20261224);
    std::vector<Round> rounds(50);
    for (Round& round : rounds) round.killAfterMs = static_cast<int>(100 + random() % 450);
    // As many at once as the machine has cores, so that a kill still falls anywhere between
    // the start and a few rallies in.
    const std::size_t atOnce =
        static_cast<std::size_t>(std::clamp(QThread::idealThreadCount(), 2, 10));
    QVERIFY(runRounds(rounds, atOnce));

    int beforeAnyRally = 0, mostShown = 0;
    for (std::size_t n = 0; n < rounds.size(); ++n) {
        const Round& round = rounds[n];
        int a = 0, b = 0, shown = 0;
        for (const QByteArray& line : round.played.split('\n')) {
            if (std::sscanf(line.constData(), "%d %d", &a, &b) == 2) ++shown;
        }
        beforeAnyRally += shown == 0 ? 1 : 0;
        mostShown = std::max(mostShown, shown);
        const QString at = QStringLiteral("round %1, %2 rallies shown").arg(n).arg(shown);
        const QList<QByteArray> report = round.resumed.split('\n');
        char screen[32] = {};
        int offered = 0;
        QVERIFY2(!report.isEmpty() &&
                     std::sscanf(report[0].constData(), "started %31s %d", screen, &offered) == 2,
                 qPrintable(at + QStringLiteral(": ") + QString::fromUtf8(round.resumed)));
        QCOMPARE(std::string(screen), std::string("MainMenu"));
        if (offered == 0) {
            // Killed before the scoreboard had begun the match.
            QVERIFY2(shown == 0, qPrintable(at));
            continue;
        }
        int ra = 0, rb = 0;
        char board[32] = {};
        QVERIFY2(report.size() > 1 && std::sscanf(report[1].constData(), "resumed %31s %d %d %31s",
                                                  screen, &ra, &rb, board) == 4,
                 qPrintable(at + QStringLiteral(": ") + QString::fromUtf8(round.resumed)));
        QCOMPARE(std::string(screen), std::string("GamePlay"));
        // The rally in flight at the kill may have been kept without being reported.
        const bool same = ra == a && rb == b;
        const bool oneMore = shown % 2 == 0 ? (ra == a + 1 && rb == b) : (ra == a && rb == b + 1);
        QVERIFY2(
            same || oneMore,
            qPrintable(
                at +
                QStringLiteral(": resumed at %1-%2, shown %3-%4").arg(ra).arg(rb).arg(a).arg(b)));
        QCOMPARE(QString::fromLatin1(board), QString::number(ra));
    }
    qInfo("%d of %zu rounds killed before their first rally; at most %d rallies shown",
          beforeAnyRally, rounds.size(), mostShown);
}

int main(int argc, char** argv) {
    courtmark::ui::TestEnvironment environment;
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    if (argc == 3 && QByteArray(argv[1]) == "--play-until-killed")
        return playUntilKilled(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--resume-and-report")
        return resumeAndReport(QString::fromLocal8Bit(argv[2]));
    KillResumeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "kill_resume_test.moc"

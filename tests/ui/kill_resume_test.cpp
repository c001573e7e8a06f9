// The real app killed at random instants while it scores: a child process plays rallies and
// says after each one that the board showed it; it is killed with SIGKILL at a random moment,
// fifty times. Each time the app is started again on the same folder, offers the match, and
// resumes it with every rally the child had shown (and at most the one in flight).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <random>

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

}  // namespace

class KillResumeTest : public QObject {
    Q_OBJECT

  private slots:
    void everyShownRallyComesBack();
};

void KillResumeTest::everyShownRallyComesBack() {
    std::mt19937 random(20261224);
    for (int round = 0; round < 50; ++round) {
        QTemporaryDir dir;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--play-until-killed"), dir.path()});
        QVERIFY(child.waitForStarted());
        QTest::qWait(static_cast<int>(100 + random() % 450));
        child.kill();
        QVERIFY(child.waitForFinished());
        int a = 0, b = 0, shown = 0;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (std::sscanf(line.constData(), "%d %d", &a, &b) == 2) ++shown;
        }
        const QString at = QStringLiteral("round %1, %2 rallies shown").arg(round).arg(shown);

        App app(kept(dir.path()));
        QVERIFY2(app.start(), qPrintable(at));
        courtmark::Host& host = app.host();
        for (int f = 0; f < 320 && host.scene().name() == "Splash"; ++f)
            app.frames().step(courtmark::FrameDriver::kTestStep);
        QCOMPARE(host.scene().name(), std::string("MainMenu"));
        courtmark::Element* card = field(host, "manager_mainMenu", "resumeScreen");
        if (!card->visible()) {
            // Killed before the scoreboard had begun the match.
            QVERIFY2(shown == 0, qPrintable(at));
            continue;
        }
        host.tap(*field(host, "manager_mainMenu", "resumeBtn"));
        for (int f = 0; f < 30 && host.scene().name() != "GamePlay"; ++f)
            app.frames().step(courtmark::FrameDriver::kTestStep);
        QCOMPARE(host.scene().name(), std::string("GamePlay"));
        const int ra = host.record().get(courtmark::key::teamAScore);
        const int rb = host.record().get(courtmark::key::teamBScore);
        // The rally in flight at the kill may have been kept without being reported.
        const bool same = ra == a && rb == b;
        const bool oneMore = shown % 2 == 0 ? (ra == a + 1 && rb == b) : (ra == a && rb == b + 1);
        QVERIFY2(
            same || oneMore,
            qPrintable(
                at +
                QStringLiteral(": resumed at %1-%2, shown %3-%4").arg(ra).arg(rb).arg(a).arg(b)));
        QCOMPARE(QString::fromStdString(field(host, "gamePlayManager", "team1ScoreText")->text()),
                 QString::number(ra));
    }
}

int main(int argc, char** argv) {
    courtmark::ui::TestEnvironment environment;
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    if (argc == 3 && QByteArray(argv[1]) == "--play-until-killed")
        return playUntilKilled(QString::fromLocal8Bit(argv[2]));
    KillResumeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "kill_resume_test.moc"

// The app left alone on the scoreboard in real time, on whatever platform it is started on
// (the budget runs it under Xvfb): how much processor time it takes, and how many frames the
// core runs, while nobody touches it. Three states: a game in play with its clock running
// ("rest"), the interval's countdown ("interval") and the countdown of the break between games
// ("break"). The state is reached by taps through the views' own path, then left to settle
// for two seconds before the measured stretch begins.
//
//   idle_bench STATE [SECONDS]      prints one line of figures

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app.h"
#include "core_mirror.h"
#include "element_view.h"
#include "shell/host.h"

namespace {

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) {
        return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool tap(courtmark::App& app, const char* name) {
    courtmark::ElementView* view = app.mirror().element(QString::fromLatin1(name));
    return view != nullptr && view->visible() && app.mirror().tap(*view);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    const std::string state = argc > 1 ? argv[1] : "rest";
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    if (state != "rest" && state != "interval" && state != "break") {
        std::fprintf(stderr, "usage: idle_bench rest|interval|break [SECONDS]\n");
        return 2;
    }

    QTemporaryDir data;
    courtmark::AppOptions options;
    options.recordFile = data.filePath(QStringLiteral("match-record.ini"));
    options.matchDatabase = data.filePath(QStringLiteral("matches.sqlite"));
    options.preferencesFile = data.filePath(QStringLiteral("preferences.ini"));
    options.startScreen = "GamePlay";
    // Team 1 a rally short of the interval, or of the first game.
    const int teamA = state == "rest" ? 3 : state == "interval" ? 10 : 20;
    options.preparedRecord = {{"match", 1},
                              {"Set", 3},
                              {"Team1Name", std::string("REDS")},
                              {"Team2Name", std::string("BLUES")},
                              {"serve", 1},
                              {"TeamAScore", teamA},
                              {"TeamBScore", 2}};
    courtmark::App app(options);
    if (!app.start()) return 1;
    runFor(1500);
    if (state != "rest") {
        if (!tap(app, "gamePlayManager.team1Plus")) return 3;
        runFor(1500);
    }
    if (state == "break") {
        if (!tap(app, "gamePlayManager.resultOk")) return 4;
        runFor(1500);
    }
    const char* shown = state == "interval" ? "gamePlayManager.intervalScreen"
                        : state == "break"  ? "gamePlayManager.gameBreakScreen"
                                            : "gamePlayManager.team1Plus";
    if (!app.mirror().element(QString::fromLatin1(shown))->visible()) {
        std::fprintf(stderr, "the %s state was not reached\n", state.c_str());
        return 5;
    }
    runFor(2000);

    courtmark::Host& host = app.host();
    const std::uint64_t framesBefore = host.frameCount();
    const double cpuBefore = cpuMs();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const double cpu = cpuMs() - cpuBefore;
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const std::uint64_t frames = host.frameCount() - framesBefore;
    std::printf("idle %s seconds %.1f frames %llu cpu_ms %.1f cpu_percent %.3f\n", state.c_str(),
                wallMs / 1e3, static_cast<unsigned long long>(frames), cpu, 100.0 * cpu / wallMs);
    return 0;
}

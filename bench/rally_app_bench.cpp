// A rally through the whole app offscreen: the views loaded, the record file and the rally
// log on disk, over every rally of whole best-of-three matches (21-17, 18-21, 21-19, each set
// level to its last points), the breaks and the interval dismissed as a user would. For each
// rally it times, on the UI thread, the frame in which the point lands (the press's work, the
// log's transaction, the view sync and the redraw it causes); beside it, as the baseline of
// the same run, the frames in which nothing lands. The growth compares a set's first ten
// rallies with its 37th and later: a view that redraws what it already showed grows with the
// set, one that adds a step a rally stays flat.
//
//   rally_app_bench [--draw] [MATCHES]   prints medians and 99th percentiles in milliseconds

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app.h"
#include "frame_driver.h"
#include "record/match_record.h"
#include "scene/element_path.h"
#include "shell/host.h"

namespace {

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// A set's winners rally by rally: level to `level` all, then `winner` takes the rest.
std::vector<bool> setRallies(int level, bool firstWins, int winnerPoints) {
    std::vector<bool> firstSide;
    for (int i = 0; i < level; ++i) {
        firstSide.push_back(i % 2 == 0);
        firstSide.push_back(i % 2 != 0);
    }
    for (int i = level; i < winnerPoints; ++i) firstSide.push_back(firstWins);
    return firstSide;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // --draw: the window draws in the frame that changed it. Without it, as on a phone whose
    // scene graph draws on a thread of its own, a redraw waits for Qt's few idle milliseconds,
    // and since the bench's frames follow each other at once it mostly falls outside them:
    // the figures are then the work of the core and the views, without the software renderer.
    const bool draw = argc > 1 && std::string_view(argv[1]) == "--draw";
    if (draw) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const int matchArg = draw ? 2 : 1;
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    const int matches = argc > matchArg ? std::max(1, std::atoi(argv[matchArg])) : 3;
    const std::vector<std::vector<bool>> match = {
        setRallies(17, true, 21), setRallies(18, false, 21), setRallies(19, true, 21)};

    QTemporaryDir data;
    courtmark::AppOptions options;
    options.manualFrames = true;
    options.recordFile = data.filePath(QStringLiteral("match-record.ini"));
    options.matchDatabase = data.filePath(QStringLiteral("matches.sqlite"));
    options.startScreen = "GamePlay";
    options.preparedRecord = {{"match", 1},
                              {"Set", 3},
                              {"noOfPoints", 21},
                              {"Team1Name", std::string("REDS")},
                              {"Team2Name", std::string("BLUES")},
                              {"serve", 1}};
    courtmark::App app(options);
    if (!app.start()) return 1;
    courtmark::Host& host = app.host();
    const auto element = [&](const char* name) {
        return courtmark::findElement(host.scene(), name);
    };

    std::vector<double> rallyFrames, idleFrames, firstRallies, lateRallies;
    QElapsedTimer timer;
    const auto frame = [&] {
        timer.start();
        app.frames().step(courtmark::FrameDriver::kTestStep);
        QCoreApplication::processEvents();
        // What the event loop does once a pass: the views of a screen left are deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        app.flushRecord();
        return ms;
    };
    const auto tapAndSettle = [&](const char* name) {
        courtmark::Element* e = element(name);
        if (e == nullptr || !e->visible()) return false;
        host.tap(*e);
        for (int f = 0; f < 40; ++f) frame();
        return true;
    };
    for (int i = 0; i < 50; ++i) frame();  // warm up

    for (int m = 0; m < matches; ++m) {
        if (m > 0) {
            // The same match again from its start.
            host.record().reset();
            for (const auto& [key, value] : options.preparedRecord) {
                if (const int* number = std::get_if<int>(&value))
                    app.store().writeInt(key, *number);
                else
                    app.store().writeText(key, std::get<std::string>(value));
            }
            host.switchNow("GamePlay");
            for (int f = 0; f < 20; ++f) frame();
        }
        for (std::size_t set = 0; set < match.size(); ++set) {
            const std::vector<bool>& rallies = match[set];
            for (std::size_t r = 0; r < rallies.size(); ++r) {
                // The interval lies over the plus buttons: it is dismissed as a user would.
                tapAndSettle("intervalScript.intervalCancel");
                const bool first = rallies[r];
                const courtmark::IntKey score =
                    first ? courtmark::key::teamAScore : courtmark::key::teamBScore;
                const int before = host.record().get(score);
                timer.start();
                host.tap(
                    *element(first ? "gamePlayManager.team1Plus" : "gamePlayManager.team2Plus"));
                const double press = static_cast<double>(timer.nsecsElapsed()) / 1e6;
                for (int f = 0; f < 40; ++f) {
                    const double ms = frame();
                    if (host.record().get(score) != before) {
                        rallyFrames.push_back(press + ms);
                        if (r < 10) firstRallies.push_back(press + ms);
                        if (r >= 36) lateRallies.push_back(press + ms);
                        break;
                    }
                    idleFrames.push_back(ms);
                }
            }
            // The set's result, then the next set's board (or the summary).
            for (int f = 0; f < 60; ++f) frame();
            tapAndSettle("gamePlayManager.resultOk");
        }
        if (!element("gamePlayManager.shareScreen")->visible()) {
            std::fprintf(stderr, "match %d did not reach its summary\n", m + 1);
            return 1;
        }
    }
    const double idle = percentile(idleFrames, 0.5);
    std::printf("rallies %zu over %d whole matches, %s\n", rallyFrames.size(), matches,
                draw ? "each redrawn in its frame" : "redraws left to the idle time");
    std::printf("rally frame      median %.3f ms  p99 %.3f ms\n", percentile(rallyFrames, 0.5),
                percentile(rallyFrames, 0.99));
    std::printf("idle frame       median %.3f ms  p99 %.3f ms   (the baseline)\n", idle,
                percentile(idleFrames, 0.99));
    std::printf("rally / idle     %.2f at the median\n",
                idle > 0 ? percentile(rallyFrames, 0.5) / idle : 0.0);
    std::printf("growth           rallies 1-10 %.3f ms, 37th and later %.3f ms (median), %.2fx\n",
                percentile(firstRallies, 0.5), percentile(lateRallies, 0.5),
                percentile(firstRallies, 0.5) > 0
                    ? percentile(lateRallies, 0.5) / percentile(firstRallies, 0.5)
                    : 0.0);
    return 0;
}

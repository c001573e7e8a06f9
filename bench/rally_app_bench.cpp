// A rally through the whole app offscreen: the views loaded, the record file and the rally
// log on disk. For each rally it times, on the UI thread, the frame in which the point lands
// (the press's work, the log's transaction, the view sync and the redraw it causes) beside a
// frame in which nothing happens, and every hand-over of the record to its file.
//
//   rally_app_bench [RALLIES]     prints medians and 99th percentiles in milliseconds

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app.h"
#include "frame_driver.h"
#include "record/match_record.h"
#include "scene/controller.h"
#include "shell/host.h"

namespace {

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    const int rallies = argc > 1 ? std::atoi(argv[1]) : 400;

    QTemporaryDir data;
    courtmark::AppOptions options;
    options.manualFrames = true;
    options.recordFile = data.filePath(QStringLiteral("match-record.ini"));
    options.matchDatabase = data.filePath(QStringLiteral("matches.sqlite"));
    options.startScreen = "GamePlay";
    options.preparedRecord = {{"match", 1},
                              {"Set", 3},
                              {"Team1Name", std::string("REDS")},
                              {"Team2Name", std::string("BLUES")},
                              {"serve", 1}};
    courtmark::App app(options);
    if (!app.start()) return 1;
    courtmark::Host& host = app.host();

    std::vector<double> rallyFrames, idleFrames, flushes;
    QElapsedTimer timer;
    const auto frame = [&] {
        timer.start();
        app.frames().step(courtmark::FrameDriver::kTestStep);
        QCoreApplication::processEvents();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The old app handed its record to the file after every frame that wrote; the bench
        // does the same, so that both are timed alike.
        timer.start();
        app.flushRecord();
        flushes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return ms;
    };
    for (int i = 0; i < 50; ++i) frame();  // warm up

    for (int r = 0; r < rallies; ++r) {
        courtmark::Controller* gp = host.scene().findController("gamePlayManager");
        // Alternate the sides up to 19-19, then start the set afresh: no set ever ends.
        if (host.record().get(courtmark::key::teamAScore) >= 19 &&
            host.record().get(courtmark::key::teamBScore) >= 19) {
            host.record().set(courtmark::key::teamAScore, 0);
            host.record().set(courtmark::key::teamBScore, 0);
            host.switchNow("GamePlay");
            gp = host.scene().findController("gamePlayManager");
            frame();
        }
        // The interval panel lies over the plus buttons: it is dismissed as a user would.
        courtmark::Controller* interval = host.scene().findController("intervalScript");
        if (gp->field("intervalScreen")->visible()) {
            host.tap(*interval->field("intervalCancel"));
            for (int f = 0; f < 20; ++f) frame();
        }
        const bool first = r % 2 == 0;
        const courtmark::IntKey score =
            first ? courtmark::key::teamAScore : courtmark::key::teamBScore;
        const int before = host.record().get(score);
        timer.start();
        host.tap(*gp->field(first ? "team1Plus" : "team2Plus"));
        const double press = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        for (int f = 0; f < 40; ++f) {
            const double ms = frame();
            if (host.record().get(score) != before) {
                rallyFrames.push_back(press + ms);
                break;
            }
            idleFrames.push_back(ms);
        }
    }
    std::printf("rallies %zu\n", rallyFrames.size());
    std::printf("rally frame   median %.3f ms  p99 %.3f ms\n", percentile(rallyFrames, 0.5),
                percentile(rallyFrames, 0.99));
    std::printf("idle frame    median %.3f ms  p99 %.3f ms\n", percentile(idleFrames, 0.5),
                percentile(idleFrames, 0.99));
    std::printf("record flush  median %.3f ms  p99 %.3f ms  max %.3f ms\n",
                percentile(flushes, 0.5), percentile(flushes, 0.99), percentile(flushes, 1.0));
    return 0;
}

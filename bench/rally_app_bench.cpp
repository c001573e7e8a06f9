// Rallies through the whole app offscreen: the views loaded, the record file and the rally log
// on disk, a whole match of three games played as a person would (21-19, 17-21, 22-20: the
// intervals dismissed, each game's result taken, the break between games ended by the first
// rally). For each rally it times, on the UI thread, the press and the frames up to the one
// in which the point lands (the press's work, the log's transaction, the view sync and the
// redraw it causes), beside the frames in which nothing happens, and every hand-over of the
// record to its file. The cost must not grow with the game: the rallies late in each game
// are set beside the early ones.
//
//   rally_app_bench [MATCHES]     prints medians and 99th percentiles in milliseconds

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// The winner of each rally of a game: the sides in turn up to `level` all, then `closing`.
std::vector<bool> game(int level, std::vector<bool> closing) {
    std::vector<bool> rallies;
    for (int i = 0; i < 2 * level; ++i) rallies.push_back(i % 2 == 0);
    rallies.insert(rallies.end(), closing.begin(), closing.end());
    return rallies;
}

struct Timings {
    std::vector<double> rallies, idle, flushes;
    // By the rally's place in its game: the first ten and the last ten.
    std::vector<double> early, late;
};

// One match on a fresh app; false when the match could not be played through.
bool playMatch(Timings& t) {
    QTemporaryDir data;
    courtmark::AppOptions options;
    options.manualFrames = true;
    options.recordFile = data.filePath(QStringLiteral("match-record.ini"));
    options.matchDatabase = data.filePath(QStringLiteral("matches.sqlite"));
    options.preferencesFile = data.filePath(QStringLiteral("preferences.ini"));
    options.startScreen = "GamePlay";
    options.preparedRecord = {{"match", 1},
                              {"Set", 3},
                              {"Team1Name", std::string("REDS")},
                              {"Team2Name", std::string("BLUES")},
                              {"serve", 1}};
    courtmark::App app(options);
    if (!app.start()) return false;
    courtmark::Host& host = app.host();

    QElapsedTimer timer;
    const auto frame = [&] {
        timer.start();
        app.frames().step(courtmark::FrameDriver::kTestStep);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        // The old app handed its record to the file after every frame that wrote; the bench
        // does the same, so that both are timed alike.
        timer.start();
        app.flushRecord();
        t.flushes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        return ms;
    };
    const auto field = [&](const char* controller, const char* name) -> courtmark::Element* {
        courtmark::Controller* c = host.scene().findController(controller);
        return c != nullptr ? c->field(name) : nullptr;
    };
    const auto tapAndSettle = [&](courtmark::Element* button) {
        if (button == nullptr || !button->visible()) return false;
        host.tap(*button);
        for (int f = 0; f < 40; ++f) frame();
        return true;
    };
    for (int i = 0; i < 50; ++i) frame();  // warm up

    const std::vector<std::vector<bool>> games = {
        game(19, {true, true}), game(17, {false, false, false, false}), game(20, {true, true})};
    for (std::size_t g = 0; g < games.size(); ++g) {
        const std::vector<bool>& rallies = games[g];
        for (std::size_t r = 0; r < rallies.size(); ++r) {
            // The interval panel lies over the plus buttons: it is dismissed as a user would.
            courtmark::Element* interval = field("gamePlayManager", "intervalScreen");
            if (interval != nullptr && interval->visible() &&
                !tapAndSettle(field("intervalScript", "intervalCancel")))
                return false;
            const courtmark::IntKey score =
                rallies[r] ? courtmark::key::teamAScore : courtmark::key::teamBScore;
            const int before = host.record().get(score);
            courtmark::Element* plus =
                field("gamePlayManager", rallies[r] ? "team1Plus" : "team2Plus");
            if (plus == nullptr || !plus->visible()) return false;
            timer.start();
            host.tap(*plus);
            const double press = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            bool landed = false;
            for (int f = 0; f < 40 && !landed; ++f) {
                const double ms = frame();
                landed = host.record().get(score) != before;
                if (!landed) t.idle.push_back(ms);
                if (landed) {
                    t.rallies.push_back(press + ms);
                    if (r < 10) t.early.push_back(press + ms);
                    if (r + 10 >= rallies.size()) t.late.push_back(press + ms);
                }
            }
            if (!landed) return false;
        }
        // The game's result, then the next game's screen.
        for (int f = 0; f < 40; ++f) frame();
        if (!tapAndSettle(field("gamePlayManager", "resultOk"))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    const int matches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    Timings t;
    for (int m = 0; m < matches; ++m) {
        if (!playMatch(t)) {
            std::fprintf(stderr, "match %d could not be played through\n", m + 1);
            return 1;
        }
    }
    std::printf("rallies %zu in %d matches of three games\n", t.rallies.size(), matches);
    std::printf("rally frame   median %.3f ms  p99 %.3f ms\n", percentile(t.rallies, 0.5),
                percentile(t.rallies, 0.99));
    std::printf("idle frame    median %.3f ms  p99 %.3f ms\n", percentile(t.idle, 0.5),
                percentile(t.idle, 0.99));
    std::printf("record flush  median %.3f ms  p99 %.3f ms  max %.3f ms\n",
                percentile(t.flushes, 0.5), percentile(t.flushes, 0.99),
                percentile(t.flushes, 1.0));
    const double early = percentile(t.early, 0.5), late = percentile(t.late, 0.5);
    std::printf(
        "growth        median of each game's first 10 rallies %.3f ms, last 10 %.3f ms,"
        " last / first %.2f\n",
        early, late, early > 0 ? late / early : 0.0);
    return 0;
}

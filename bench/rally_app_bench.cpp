// Rallies through the whole app offscreen: the views loaded, the record file and the rally log
// on disk, a whole match of three games played as a person would (21-19, 17-21, 22-20: the
// intervals dismissed, each game's result taken, the break between games ended by the first
// rally). For each rally it times, on the UI thread, the press and the frame in which the point
// lands: the press's work, the log's transaction, the view sync, the bindings, the items'
// polish and the scene graph's sync; beside it, the frames in which nothing happens, and every
// hand-over of the record to its file. The cost must not grow with the game: the rallies late
// in each game are set beside the early ones.
//
// Every frame that changes the window draws in that frame (Qt's idle wait before a redraw is
// set to none), so that each rally carries the same work. The software renderer paints on the
// UI thread here, where a phone's scene graph paints on a thread of its own: its painting is
// timed on its own (from the scene graph's render to the frame's hand-over) and set apart.
// Each figure is the UI thread's processor time (work, whatever else the machine runs) and
// the time by the clock.
//
//   rally_app_bench [RALLIES]     plays whole matches until at least RALLIES rallies (360)
//                                 and prints medians and 99th percentiles in milliseconds
//
// Under valgrind --tool=callgrind --collect-atstart=no, only the rallies (the press and the
// frames up to the one it lands in, less the painting) are counted: instruction counts that
// repeat from run to run.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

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

double nowMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A span of the UI thread, by its processor time and by the clock.
struct Span {
    double cpu = 0, wall = 0;
    Span& operator+=(const Span& o) {
        cpu += o.cpu;
        wall += o.wall;
        return *this;
    }
    Span operator-(const Span& o) const { return {cpu - o.cpu, wall - o.wall}; }
};

struct Stopwatch {
    double cpu0 = nowMs(CLOCK_THREAD_CPUTIME_ID), wall0 = nowMs(CLOCK_MONOTONIC);
    Span elapsed() const {
        return {nowMs(CLOCK_THREAD_CPUTIME_ID) - cpu0, nowMs(CLOCK_MONOTONIC) - wall0};
    }
};

struct Rally {
    std::size_t game, index;
    Span work, draw;
};

struct Timings {
    std::vector<Rally> rallies;
    std::vector<double> idle, flushes;
    std::size_t gameRallies[3] = {};
};

// Whether callgrind counts now: during a rally, its painting left out.
bool counting = false;
void count(bool on) {
    if (on != counting) CALLGRIND_TOGGLE_COLLECT;
    counting = on;
}

// The software renderer's painting, from the scene graph's render to the frame's hand-over.
struct DrawClock {
    Span total;
    Stopwatch started;
    bool inRally = false;
    void connect(QQuickWindow* window) {
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [this] {
                count(false);
                started = Stopwatch();
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                total += started.elapsed();
                count(inRally);
            },
            Qt::DirectConnection);
    }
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
    DrawClock draw;
    draw.connect(app.window());

    // One frame: its work and, within it, the painting.
    const auto frame = [&](Span* drawn = nullptr) {
        const Span drawBefore = draw.total;
        const Stopwatch watch;
        app.frames().step(courtmark::FrameDriver::kTestStep);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const Span all = watch.elapsed();
        const Span painting = draw.total - drawBefore;
        if (drawn != nullptr) *drawn = painting;
        // The old app handed its record to the file after every frame that wrote; the bench
        // does the same, so that both are timed alike.
        const Stopwatch flush;
        app.flushRecord();
        t.flushes.push_back(flush.elapsed().wall);
        return all - painting;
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
        t.gameRallies[g] = rallies.size();
        for (std::size_t r = 0; r < rallies.size(); ++r) {
            // The interval panel lies over the plus buttons: it is dismissed as a user would.
            courtmark::Element* interval = field("gamePlayManager", "intervalScreen");
            if (interval != nullptr && interval->visible() &&
                !tapAndSettle(field("intervalScript", "intervalCancel")))
                return false;
            // In the deciding game the way out of the interval tells the players to change
            // ends: its OK, as a user would.
            courtmark::Element* changeEnds = field("intervalScript", "interChangeScreen");
            if (changeEnds != nullptr && changeEnds->visible() &&
                !tapAndSettle(field("intervalScript", "interchangeOk")))
                return false;
            const courtmark::IntKey score =
                rallies[r] ? courtmark::key::teamAScore : courtmark::key::teamBScore;
            const int before = host.record().get(score);
            courtmark::Element* plus =
                field("gamePlayManager", rallies[r] ? "team1Plus" : "team2Plus");
            if (plus == nullptr || !plus->visible()) return false;
            // Under callgrind (--collect-atstart=no) only the rallies' work is counted.
            draw.inRally = true;
            count(true);
            const Stopwatch watch;
            host.tap(*plus);
            const Span press = watch.elapsed();
            bool landed = false;
            for (int f = 0; f < 40 && !landed; ++f) {
                Span drawn;
                Span work = frame(&drawn);
                landed = host.record().get(score) != before;
                if (!landed) {
                    t.idle.push_back(work.cpu);
                    continue;
                }
                work += press;
                t.rallies.push_back({g, r, work, drawn});
            }
            draw.inRally = false;
            count(false);
            if (!landed) return false;
        }
        // The game's result, then the next game's screen.
        for (int f = 0; f < 40; ++f) frame();
        if (!tapAndSettle(field("gamePlayManager", "resultOk"))) return false;
    }
    return true;
}

template <typename Pick>
std::vector<double> figures(const std::vector<Rally>& rallies, Pick pick) {
    std::vector<double> out;
    for (const Rally& r : rallies) out.push_back(pick(r));
    return out;
}

void line(const char* what, const std::vector<double>& v) {
    std::printf("%-13s median %.3f ms  p99 %.3f ms  max %.3f ms\n", what, percentile(v, 0.5),
                percentile(v, 0.99), percentile(v, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication application(argc, argv);
    courtmark::prepareApplication();
    // Whole matches, as many as the rallies asked for take.
    const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : 360;

    Timings t;
    int matches = 0;
    for (int m = 0; t.rallies.size() < static_cast<std::size_t>(wanted); ++m) {
        ++matches;
        if (!playMatch(t)) {
            std::fprintf(stderr, "match %d could not be played through\n", m + 1);
            return 1;
        }
    }
    const std::vector<Rally>& rs = t.rallies;
    std::printf("rallies %zu in %d matches of three games\n", rs.size(), matches);
    line("rally frame", figures(rs, [](const Rally& r) { return r.work.cpu; }));
    line("  by clock", figures(rs, [](const Rally& r) { return r.work.wall; }));
    line("rally paint", figures(rs, [](const Rally& r) { return r.draw.cpu; }));
    line("idle frame", t.idle);
    line("record flush", t.flushes);
    std::vector<double> early, late;
    for (const Rally& r : rs) {
        if (r.index < 10) early.push_back(r.work.cpu);
        if (r.index + 10 >= t.gameRallies[r.game]) late.push_back(r.work.cpu);
    }
    const double e = percentile(early, 0.5), l = percentile(late, 0.5);
    std::printf(
        "growth        median of each game's first 10 rallies %.3f ms, last 10 %.3f ms,"
        " last / first %.2f\n",
        e, l, e > 0 ? l / e : 0.0);
    // Where the slowest were, to look into.
    std::vector<Rally> slow = rs;
    std::sort(slow.begin(), slow.end(),
              [](const Rally& a, const Rally& b) { return a.work.cpu > b.work.cpu; });
    std::printf("slowest      ");
    for (std::size_t i = 0; i < std::min<std::size_t>(slow.size(), 6); ++i)
        std::printf(" game %zu rally %zu %.2f ms;", slow[i].game + 1, slow[i].index + 1,
                    slow[i].work.cpu);
    std::printf("\n");
    return 0;
}

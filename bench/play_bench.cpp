// The scoreboard's costs: one frame in play, and whole matches played headless.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <vector>

#include "matchlog/match_log.h"
#include "platform/scripted_platform.h"
#include "play/game_play_layout.h"
#include "play/game_play_manager.h"
#include "record/match_record.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// A single match's scoreboard with team 1 serving at the given score (by default in the
// middle of a set, the clock running).
struct Scoreboard {
    explicit Scoreboard(int scoreA = 7, int scoreB = 5)
        : host(platform.platform(), {{"GamePlay", buildGamePlay}}, platform.matches()) {
        MatchRecord& r = host.record();
        r.reset();
        r.set(key::match, 1);
        r.set(key::team1Name, "REDS");
        r.set(key::team2Name, "BLUES");
        r.set(key::serve, 1);
        r.set(key::trackServeA, 1);
        r.set(key::teamAScore, scoreA);
        r.set(key::teamBScore, scoreB);
        host.start("GamePlay");
    }
    gamePlayManager& manager() { return *static_cast<gamePlayManager*>(controller()); }
    Controller* controller() { return host.scene().findController("gamePlayManager"); }
    Element& field(const char* name) { return *controller()->field(name); }

    ScriptedPlatform platform;
    Host host;
};

// The frame work alone: back key, serve-choice OK, the clock's three labels, the record reads
// behind the minus buttons and the deuce test.
void BM_ScoreboardFrameWork(benchmark::State& state) {
    Scoreboard board;
    gamePlayManager& gp = board.manager();
    for (auto _ : state) gp.onFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(gp.clock.stopped);
}
BENCHMARK(BM_ScoreboardFrameWork);

// A whole frame of the scoreboard screen through the host, its own overhead included.
void BM_ScoreboardFrame(benchmark::State& state) {
    Scoreboard board;
    for (auto _ : state) board.host.frame(16667);
    benchmark::DoNotOptimize(board.host.time());
}
BENCHMARK(BM_ScoreboardFrame);

// One rally and its take-back through the scoreboard as the app runs it at 60 frames a
// second: the press, the half second of frames, the work landing on the log (in memory here),
// the state derived and shown.
void BM_RallyAndTakeBackAt60Fps(benchmark::State& state) {
    Scoreboard board;
    Element& plus = board.field("team1Plus");
    Element& minus = board.field("team1Minus");
    for (auto _ : state) {
        board.host.tap(plus);
        for (int f = 0; f < 31; ++f) board.host.frame(16667);
        board.host.tap(minus);
        for (int f = 0; f < 31; ++f) board.host.frame(16667);
    }
    if (board.host.record().get(key::teamAScore) != 7) state.SkipWithError("score drifted");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_RallyAndTakeBackAt60Fps);

// The rally log's cost of one entry on a real file: one transaction, write-ahead log, no sync
// of the disk per commit.
void BM_RallyLogEntryOnDisk(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path().string() + "/courtmark-bench-" +
                             std::to_string(getpid()) + ".sqlite";
    {
        MatchLog log(path);
        log.beginMatch({});
        rules::SetStart start;
        start.server = rules::Side::A;
        log.beginSet(1, start, 21, {0, 0}, 0);
        const rules::Format format = *rules::formatFor(21, 3);
        Micros clock = 0;
        for (auto _ : state) {
            log.rally(format, rules::Side::A, ++clock);
            log.takeBack(rules::Side::A, ++clock);
        }
        state.SetItemsProcessed(2 * state.iterations());
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}
BENCHMARK(BM_RallyLogEntryOnDisk);

enum Winner { A, B };

// Rallies alternating from 0-0 to n-n, then the given tail.
std::vector<Winner> deuceSet(int level, std::vector<Winner> tail) {
    std::vector<Winner> rallies;
    for (int i = 0; i < level; ++i) {
        rallies.push_back(A);
        rallies.push_back(B);
    }
    rallies.insert(rallies.end(), tail.begin(), tail.end());
    return rallies;
}

// A three-set match with a deuce in every set: 23-21, 29-30 at the cap, 21-19.
const std::vector<std::vector<Winner>>& threeSetMatch() {
    static const std::vector<std::vector<Winner>> sets = {
        deuceSet(20, {A, B, A, A}),
        deuceSet(29, {B}),
        deuceSet(19, {A, A}),
    };
    return sets;
}

// The match played as a user would, press by press, with frames of 0.5 s: every rally's work
// runs in the frame after its press, the interval is cancelled, each set's result confirmed.
void BM_ThreeSetMatch(benchmark::State& state) {
    std::int64_t rallies = 0;
    for (auto _ : state) {
        // Each match on a fresh platform, made outside the timing, so that the platform's
        // record of requests does not grow from match to match.
        state.PauseTiming();
        auto board = std::make_unique<Scoreboard>(0, 0);
        Host& host = board->host;
        state.ResumeTiming();

        host.switchNow("GamePlay");
        for (const std::vector<Winner>& rallyWinners : threeSetMatch()) {
            // Each set is a fresh screen: its elements are looked up once.
            Element* plus[] = {&board->field("team1Plus"), &board->field("team2Plus")};
            Element& interval = board->field("intervalScreen");
            Element& cancel =
                *host.scene().findController("intervalScript")->field("intervalCancel");
            for (Winner w : rallyWinners) {
                host.tap(*plus[w]);
                host.frame(500000);
                if (interval.visible()) {
                    host.tap(cancel);
                    host.frame(500000);
                }
            }
            rallies += static_cast<std::int64_t>(rallyWinners.size());
            // The deuce test's frame, then the close-out's.
            host.frame(500000);
            host.frame(500000);
            host.tap(board->field("resultOk"));
            host.frame(500000);
        }

        state.PauseTiming();
        const bool summary = board->field("shareScreen").visible();
        const bool won =
            host.record().get(key::ownTeamA) == 2 && host.record().get(key::ownTeamB) == 1;
        board.reset();
        state.ResumeTiming();
        if (!summary || !won) {
            state.SkipWithError("the match did not end in the summary, 2-1");
            break;
        }
    }
    state.counters["rallies"] =
        benchmark::Counter(static_cast<double>(rallies), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThreeSetMatch);

}  // namespace
}  // namespace courtmark

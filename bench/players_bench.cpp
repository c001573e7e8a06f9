// The statistics' costs on a large history: each player's record drawn up from 10^4 matches,
// and the history's players' panel opened over them, each beside the same on an empty history;
// the per-match read both stand on (the history's list); and one match's statistics, as its
// summary opens, beside the replay of its log alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "history/history_layout.h"
#include "matchlog/match_history.h"
#include "platform/memory_store.h"
#include "platform/scripted_platform.h"
#include "scene/element_path.h"
#include "shell/host.h"
#include "stats/match_stats.h"
#include "stats/player_records.h"

namespace courtmark {
namespace {

constexpr int kPlayers = 48;

std::string player(int n) {
    return "PLAYER " + std::to_string(n % kPlayers);
}

// A match of two games to 21 (21-15 and 21-18, or the other way round), 77 entries with its
// two game starts, each rally 12 s after the one before.
MatchLog::StoredLog oneMatch(int m) {
    MatchLog::StoredLog stored;
    const bool doubles = m % 2 == 1;
    stored.match.setup = {
        .kind = doubles ? 2 : 1,
        .sets = 3,
        .points = 21,
        .name = {player(m), player(m * 7 + 3)},
        .partner = {doubles ? player(m * 5 + 1) : "", doubles ? player(m * 3 + 2) : ""},
        .firstServer = 1,
        .startedAt = 1798000000000 + m * 3600000LL};
    stored.match.outcome = m % 10 == 9 ? MatchOutcome::Abandoned : MatchOutcome::Finished;
    const rules::Side winner = m % 3 == 0 ? rules::Side::B : rules::Side::A;
    const std::array<int, 2> losses = {15, 18};
    for (int set = 1; set <= 2; ++set) {
        LogEntry start{.kind = LogEntry::Kind::SetStart, .set = set, .points = 21, .start = {}};
        start.start.server = rules::Side::A;
        start.setsWon = {winner == rules::Side::A ? set - 1 : 0,
                         winner == rules::Side::B ? set - 1 : 0};
        stored.entries.push_back(start);
        Micros clock = 0;
        const int lost = losses[static_cast<std::size_t>(set - 1)];
        for (int r = 0; r < 21 + lost; ++r) {
            // The loser's points come every other rally until they run out.
            const bool toLoser = r % 2 == 1 && r / 2 < lost;
            stored.entries.push_back({.kind = LogEntry::Kind::Rally,
                                      .set = set,
                                      .side = toLoser ? rules::otherSide(winner) : winner,
                                      .clock = clock,
                                      .start = {}});
            clock += 12000000;
        }
    }
    return stored;
}

// A history of `count` matches on disk, made once for each count.
const std::string& historyOf(int count) {
    static std::map<int, std::string> made;
    static struct Cleanup {
        ~Cleanup() {
            for (const auto& [count, path] : made)
                for (const char* suffix : {"", "-wal", "-shm"})
                    std::filesystem::remove(path + suffix);
        }
    } cleanup;
    auto& path = made[count];
    if (!path.empty()) return path;
    path = std::filesystem::temp_directory_path().string() + "/courtmark-players-" +
           std::to_string(getpid()) + "-" + std::to_string(count) + ".sqlite";
    std::filesystem::remove(path);
    MatchLog log(path);
    std::vector<MatchLog::StoredLog> logs;
    for (int m = 0; m < count; ++m) logs.push_back(oneMatch(m));
    log.insert(logs);
    return path;
}

void BM_HistoryRead(benchmark::State& state) {
    const MatchLog log(historyOf(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(history(log));
    state.counters["matches"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HistoryRead)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlayerRecords(benchmark::State& state) {
    const MatchLog log(historyOf(static_cast<int>(state.range(0))));
    const std::vector<HistoryEntry> entries = history(log);
    std::size_t players = 0;
    for (auto _ : state) {
        const std::vector<stats::PlayerRecord> records = stats::playerRecords(entries);
        players = records.size();
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["matches"] = static_cast<double>(entries.size());
    state.counters["players"] = static_cast<double>(players);
}
BENCHMARK(BM_PlayerRecords)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// The history screen up on the history; each run taps "Players" and runs frames until the
// panel is up with the records (the press's half second is frame time), then closes it
// untimed.
void BM_OpenPlayersView(benchmark::State& state) {
    MatchLog log(historyOf(static_cast<int>(state.range(0))));
    MemoryStore store;
    ScriptedPlatform platform(store, log);
    Host host(platform.platform(), {{"History", buildHistory}}, platform.matches());
    host.record().reset();
    host.start("History");
    Element& open = *findElement(host.scene(), "matchHistory.playersBtn");
    Element& panel = *findElement(host.scene(), "matchHistory.playersScreen");
    Element& close = *findElement(host.scene(), "matchHistory.playersBackBtn");
    for (auto _ : state) {
        host.tap(open);
        while (!panel.visible()) host.frame(20000);
        state.PauseTiming();
        host.tap(close);
        while (panel.visible()) host.frame(20000);
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OpenPlayersView)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

// One match as its summary opens: its log read from a history of 10^4 matches, replayed and
// its statistics drawn up, beside the same read and replay without the statistics.
void BM_MatchStatistics(benchmark::State& state) {
    const MatchLog log(historyOf(10000));
    const MatchLog::StoredMatch match = log.matches()[5000];
    for (auto _ : state)
        benchmark::DoNotOptimize(stats::matchStats(match.setup, log.entries(match.id)));
}
BENCHMARK(BM_MatchStatistics)->Unit(benchmark::kMicrosecond);

void BM_MatchReplayOnly(benchmark::State& state) {
    const MatchLog log(historyOf(10000));
    const MatchLog::StoredMatch match = log.matches()[5000];
    for (auto _ : state) benchmark::DoNotOptimize(replay(match.setup, log.entries(match.id)));
}
BENCHMARK(BM_MatchReplayOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace courtmark

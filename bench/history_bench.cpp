// Opening the match history: every match of a database holding a hundred thousand rallies
// read and derived into its list (names, set scores, durations). Goal: under 100 ms. Beside
// it, reading the same rows without deriving anything, the floor the database sets; and the
// whole history screen started on that database (its layout, a row of texts a match), whose
// cost beyond the derived list is the screen's own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "history/history_layout.h"
#include "matchlog/match_history.h"
#include "platform/memory_store.h"
#include "platform/scripted_platform.h"
#include "shell/host.h"

namespace courtmark {
namespace {

// 2000 three-set matches of 50 rallies each (21-15, 15-21, a third set in play), with a few
// take-backs, on disk.
struct BigHistory {
    BigHistory() {
        path = std::filesystem::temp_directory_path().string() + "/courtmark-history-" +
               std::to_string(getpid()) + ".sqlite";
        std::filesystem::remove(path);
        MatchLog log(path);
        std::vector<MatchLog::StoredLog> logs;
        for (int m = 0; m < 2000; ++m) {
            MatchLog::StoredLog stored;
            stored.match.setup = {.kind = 1 + m % 2,
                                  .sets = 3,
                                  .points = 21,
                                  .name = {"PLAYER " + std::to_string(m), "RIVAL"},
                                  .partner = {"", ""},
                                  .firstServer = 1,
                                  .startedAt = 1798000000000 + m * 3600000LL};
            stored.match.outcome = MatchOutcome::Abandoned;
            Micros clock = 0;
            for (int set = 1; set <= 3; ++set) {
                LogEntry start;
                start.kind = LogEntry::Kind::SetStart;
                start.set = set;
                start.points = 21;
                start.start.server = rules::Side::A;
                stored.entries.push_back(start);
                for (int r = 0; r < (set < 3 ? 18 : 14); ++r) {
                    const auto side = (r % 3 == 0) == (set == 2) ? rules::Side::A : rules::Side::B;
                    stored.entries.push_back({.kind = LogEntry::Kind::Rally,
                                              .set = set,
                                              .side = side,
                                              .clock = clock += 20000000,
                                              .start = {}});
                }
            }
            logs.push_back(std::move(stored));
        }
        log.insert(logs);
    }
    ~BigHistory() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    }
    std::string path;
};

BigHistory& big() {
    static BigHistory h;
    return h;
}

void BM_OpenHistory(benchmark::State& state) {
    const MatchLog log(big().path);
    std::size_t sets = 0;
    for (auto _ : state) {
        const std::vector<HistoryEntry> list = history(log);
        sets = 0;
        for (const HistoryEntry& e : list) sets += e.sets.size();
        benchmark::DoNotOptimize(sets);
    }
    state.counters["rallies"] = static_cast<double>(log.entryCount());
    state.counters["sets"] = static_cast<double>(sets);
}
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

void BM_ReadRowsOnly(benchmark::State& state) {
    const MatchLog log(big().path);
    for (auto _ : state) benchmark::DoNotOptimize(log.everything());
}
BENCHMARK(BM_ReadRowsOnly)->Unit(benchmark::kMillisecond);

void BM_StartHistoryScreen(benchmark::State& state) {
    MatchLog log(big().path);
    MemoryStore store;
    ScriptedPlatform platform(store, log);
    Host host(platform.platform(), {{"History", buildHistory}});
    host.record().reset();
    for (auto _ : state) {
        host.start("History");
        benchmark::DoNotOptimize(host.scene().revision());
    }
    state.counters["rallies"] = static_cast<double>(log.entryCount());
    const Controller* screen = host.scene().findController("matchHistory");
    state.counters["rows"] = static_cast<double>(screen->field("historyList")->children().size());
}
BENCHMARK(BM_StartHistoryScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace courtmark

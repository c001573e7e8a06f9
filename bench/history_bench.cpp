// Opening the match history, against its budget: the list in at most 20 ms at 10^5 rallies
// and 50 ms at 10^6, a summary in at most 20 ms. The list reads one summary row a match; a
// summary reads its own match's log. Each beside the empty database in the same run (rallies
// 0), the floor of the database itself; and the whole history screen started on each, its
// rows built as the views see them.

#include <benchmark/benchmark.h>

#include "big_history.h"
#include "history/history_layout.h"
#include "matchlog/match_history.h"
#include "platform/memory_store.h"
#include "platform/scripted_platform.h"
#include "shell/host.h"

namespace courtmark {
namespace {

using bench::BigHistory;

void BM_OpenHistoryList(benchmark::State& state) {
    const MatchLog log(BigHistory::path(static_cast<int>(state.range(0))));
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<HistoryEntry> list = history(log);
        rows = list.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rallies"] = static_cast<double>(log.entryCount());
    state.counters["matches"] = static_cast<double>(rows);
}
BENCHMARK(BM_OpenHistoryList)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OpenSummary(benchmark::State& state) {
    const MatchLog log(BigHistory::path(static_cast<int>(state.range(0))));
    const std::int64_t newest = log.matches().front().id;
    for (auto _ : state) benchmark::DoNotOptimize(summarize(log, newest));
    state.counters["rallies"] = static_cast<double>(log.entryCount());
}
BENCHMARK(BM_OpenSummary)->Arg(50)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_StartHistoryScreen(benchmark::State& state) {
    MatchLog log(BigHistory::path(static_cast<int>(state.range(0))));
    MemoryStore store;
    ScriptedPlatform platform(store, log);
    Host host(platform.platform(), {{"History", buildHistory}}, platform.matches());
    host.record().reset();
    for (auto _ : state) {
        host.start("History");
        benchmark::DoNotOptimize(host.scene().revision());
    }
    state.counters["rallies"] = static_cast<double>(log.entryCount());
    const Controller* screen = host.scene().findController("matchHistory");
    state.counters["rows"] = static_cast<double>(screen->field("historyList")->children().size());
}
BENCHMARK(BM_StartHistoryScreen)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace courtmark

// The rally log's start-up, export and import, against their budgets, each beside its
// baseline in the same run:
// - opening the log (what the app does before its first frame) with 10^6 rallies is no
//   slower than with none;
// - a JSON export of 10^6 rallies, and its import (a file of about 90 MB) into a new
//   history, use at most 50 MB above the memory the process had before; the import takes at
//   most 3 s.
// Memory is the peak resident set, reset before each run (clear_refs), less what was resident
// at that moment.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "big_history.h"
#include "matchlog/match_history.h"

namespace courtmark {
namespace {

using bench::BigHistory;

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

// The peak from here on, in MB above what is resident now.
struct PeakAbove {
    PeakAbove() {
        std::ofstream("/proc/self/clear_refs") << "5";
        baseline = statusKb("VmRSS:");
    }
    double megabytes() const { return static_cast<double>(statusKb("VmHWM:") - baseline) / 1024; }
    long baseline;
};

void BM_OpenLog(benchmark::State& state) {
    const std::string& path = BigHistory::path(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MatchLog log(path);
        benchmark::DoNotOptimize(log.resumable());
    }
    state.counters["rallies"] = static_cast<double>(MatchLog(path).entryCount());
}
BENCHMARK(BM_OpenLog)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

std::string exportPath() {
    return std::filesystem::temp_directory_path().string() + "/courtmark-bench-" +
           std::to_string(getpid()) + "-export.json";
}

void BM_ExportJson(benchmark::State& state) {
    const MatchLog log(BigHistory::path(static_cast<int>(state.range(0))));
    double peak = 0;
    for (auto _ : state) {
        const PeakAbove above;
        std::ofstream out(exportPath(), std::ios::binary | std::ios::trunc);
        benchmark::DoNotOptimize(exportJson(log, out));
        out.close();
        peak = std::max(peak, above.megabytes());
    }
    state.counters["rallies"] = static_cast<double>(log.entryCount());
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(exportPath())) / (1 << 20);
    state.counters["peak_above_MB"] = peak;
}
BENCHMARK(BM_ExportJson)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportJson(benchmark::State& state) {
    {
        const MatchLog source(BigHistory::path(static_cast<int>(state.range(0))));
        std::ofstream out(exportPath(), std::ios::binary | std::ios::trunc);
        exportJson(source, out);
    }
    const std::string target = exportPath() + ".sqlite";
    double peak = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm", "-open"})
            std::filesystem::remove(target + suffix);
        MatchLog log(target);
        std::ifstream in(exportPath(), std::ios::binary);
        const auto size = std::filesystem::file_size(exportPath());
        const PeakAbove above;
        state.ResumeTiming();
        const ImportResult result = importJson(log, in, nullptr, size);
        state.PauseTiming();
        added = result.added;
        peak = std::max(peak, above.megabytes());
        state.ResumeTiming();
    }
    state.counters["matches"] = added;
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(exportPath())) / (1 << 20);
    state.counters["peak_above_MB"] = peak;
    for (const char* suffix : {"", "-wal", "-shm", "-open"})
        std::filesystem::remove(target + suffix);
    std::filesystem::remove(exportPath());
}
BENCHMARK(BM_ImportJson)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace courtmark

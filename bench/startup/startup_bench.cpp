// Start-up of the app against a bare Qt Quick window built with the same Qt, side by side in
// one run: each is started as a whole process offscreen, in turn (app, window, app, ...), and
// timed from its start to the first frame it reports, on the clock and in the processor time
// it used by then (which a busy machine disturbs less). Peak memory twice: as the process saw
// it at its first frame, and the kernel's account of the whole finished process (which, with
// LINGER_MS, includes what the app loads once it is on screen). Ratios are taken run by run, so a
// drift of the machine's speed during the run moves both sides alike.
//
//   startup_bench [RUNS] [LINGER_MS] [APP]
//
// RUNS (default 15) pairs after one warm-up pair. LINGER_MS (default 0): how long each process
// stays up after its first frame before it quits. APP: another build's startup_app to time
// instead of this build's (a baseline). Offscreen unless QT_QPA_PLATFORM says otherwise (xcb
// under Xvfb).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double firstFrameMs = 0;
    double firstFrameCpuMs = 0;
    double firstFramePeakMb = 0;
    double peakMb = 0;
    int sharedObjects = 0;
};

// Starts `program` with the environment of an offscreen run and waits for its report.
bool runOnce(const std::string& program, const std::string& lingerMs, Run& run) {
    int out[2];
    if (pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(lingerMs.c_str()),
                            nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    const auto firstFrame = std::chrono::steady_clock::now();
    // Whatever else it prints is read and dropped, so that it never blocks on a full pipe.
    char rest[256];
    while (read(out[0], rest, sizeof rest) > 0) {
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return false;
    if (line.rfind("first-frame ", 0) != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    run.firstFrameMs = std::chrono::duration<double, std::milli>(firstFrame - start).count();
    run.peakMb = double(usage.ru_maxrss) / 1024.0;
    char* next = nullptr;
    run.sharedObjects = int(std::strtol(line.c_str() + 12, &next, 10));
    run.firstFramePeakMb = double(std::strtol(next, &next, 10)) / 1024.0;
    run.firstFrameCpuMs = double(std::strtoll(next, nullptr, 10)) / 1000.0;
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

void printRow(const char* what, const std::vector<double>& values, const char* unit) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-30s median %8.2f %-3s  (min %.2f, max %.2f)\n", what, median(values), unit,
                *low, *high);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string lingerMs = argc > 2 ? argv[2] : "0";

    // Offscreen, with the data, cache and runtime folders of a first start in a fresh place.
    std::string root =
        (std::filesystem::temp_directory_path() / "courtmark-startup-XXXXXX").string();
    if (mkdtemp(root.data()) == nullptr) return 1;
    for (const char* folder : {"runtime", "config", "data", "cache"})
        std::filesystem::create_directory(std::filesystem::path(root) / folder);
    std::filesystem::permissions(std::filesystem::path(root) / "runtime",
                                 std::filesystem::perms::owner_all);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);

    const std::string app = argc > 3 ? argv[3] : COURTMARK_APP_PROGRAM;
    const std::string bare = COURTMARK_BARE_WINDOW_PROGRAM;
    std::vector<double> appCpu, bareCpu, cpuRatio;
    std::vector<double> appMs, bareMs, appFirstMb, bareFirstMb, appMb, bareMb, msRatio,
        firstMbRatio, mbRatio, appSo, bareSo;
    for (int i = -1; i < runs; ++i) {
        Run a, b;
        if (!runOnce(app, lingerMs, a) || !runOnce(bare, lingerMs, b)) {
            std::fprintf(stderr, "a program did not report its first frame\n");
            std::filesystem::remove_all(root);
            return 1;
        }
        if (i < 0) continue;  // the warm-up pair fills the file cache
        appMs.push_back(a.firstFrameMs);
        bareMs.push_back(b.firstFrameMs);
        appCpu.push_back(a.firstFrameCpuMs);
        bareCpu.push_back(b.firstFrameCpuMs);
        cpuRatio.push_back(a.firstFrameCpuMs / b.firstFrameCpuMs);
        appFirstMb.push_back(a.firstFramePeakMb);
        bareFirstMb.push_back(b.firstFramePeakMb);
        firstMbRatio.push_back(a.firstFramePeakMb / b.firstFramePeakMb);
        appMb.push_back(a.peakMb);
        bareMb.push_back(b.peakMb);
        msRatio.push_back(a.firstFrameMs / b.firstFrameMs);
        mbRatio.push_back(a.peakMb / b.peakMb);
        appSo.push_back(a.sharedObjects);
        bareSo.push_back(b.sharedObjects);
    }
    std::filesystem::remove_all(root);

    std::printf("Start-up on %s, %d runs of each in turn, %s ms up after the first frame\n",
                std::getenv("QT_QPA_PLATFORM"), runs, lingerMs.c_str());
    std::printf("app:\n");
    printRow("time to first frame", appMs, "ms");
    printRow("processor time to first frame", appCpu, "ms");
    printRow("peak memory at first frame", appFirstMb, "MB");
    printRow("peak memory of the process", appMb, "MB");
    printRow("shared objects at 1st frame", appSo, "");
    std::printf("bare Qt Quick window:\n");
    printRow("time to first frame", bareMs, "ms");
    printRow("processor time to first frame", bareCpu, "ms");
    printRow("peak memory at first frame", bareFirstMb, "MB");
    printRow("peak memory of the process", bareMb, "MB");
    printRow("shared objects at 1st frame", bareSo, "");
    std::printf("app / bare window, run by run:\n");
    printRow("time to first frame", msRatio, "x");
    printRow("processor time to first frame", cpuRatio, "x");
    printRow("peak memory at first frame", firstMbRatio, "x");
    printRow("peak memory of the process", mbRatio, "x");
    return 0;
}

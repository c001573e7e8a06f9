#pragma once

// A history on disk of a given number of rallies, built once a run: three-set matches of 50
// rallies each (21-15, 15-21, a third set in play), of singles and doubles by turns, every
// match kept with its summary row as the app keeps it.

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "matchlog/match_log.h"

namespace courtmark::bench {

inline MatchLog::StoredLog benchMatch(int m) {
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
    return stored;
}

class BigHistory {
  public:
    // The database of `rallies` rallies (50 a match), made on first use and removed at exit.
    static const std::string& path(int rallies) {
        static std::map<int, BigHistory> made;
        auto it = made.find(rallies);
        if (it == made.end()) it = made.try_emplace(rallies, rallies).first;
        return it->second.path_;
    }
    explicit BigHistory(int rallies) {
        path_ = std::filesystem::temp_directory_path().string() + "/courtmark-bench-" +
                std::to_string(getpid()) + "-" + std::to_string(rallies) + ".sqlite";
        remove();
        MatchLog log(path_);
        std::vector<MatchLog::StoredLog> logs;
        for (int m = 0; m < rallies / 50; ++m) logs.push_back(benchMatch(m));
        log.insert(logs);
    }
    BigHistory(const BigHistory&) = delete;
    BigHistory& operator=(const BigHistory&) = delete;
    ~BigHistory() { remove(); }

  private:
    void remove() {
        for (const char* suffix : {"", "-wal", "-shm", "-open"})
            std::filesystem::remove(path_ + suffix);
    }
    std::string path_;
};

}  // namespace courtmark::bench

#include "stats/player_records.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace courtmark::stats {

namespace {

// A side's players as the log names them: one in a single match, two in a double; a blank
// name is nobody, and a name given twice is one player.
std::vector<const std::string*> playersOf(const MatchSetup& setup, int side) {
    std::vector<const std::string*> out;
    const std::string* names[] = {&setup.name[side], &setup.partner[side]};
    const int count = setup.kind == 2 ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        if (names[i]->empty()) continue;
        if (i == 1 && *names[1] == *names[0]) continue;
        out.push_back(names[i]);
    }
    return out;
}

struct Tally {
    PlayerRecord record;
    std::unordered_map<std::string, std::size_t> opponentAt;
};

}  // namespace

std::vector<PlayerRecord> playerRecords(std::span<const HistoryEntry> matches) {
    std::vector<Tally> tallies;
    std::unordered_map<std::string, std::size_t> playerAt;
    const auto tallyOf = [&](const std::string& name) -> Tally& {
        const auto [it, added] = playerAt.try_emplace(name, tallies.size());
        if (added)
            tallies.push_back({{.name = name, .matches = 0, .wins = 0, .opponents = {}}, {}});
        return tallies[it->second];
    };
    for (const HistoryEntry& match : matches) {
        if (match.match.outcome != MatchOutcome::Finished || !match.winner) continue;
        const int winner = rules::index(*match.winner);
        const MatchSetup& setup = match.match.setup;
        const std::vector<const std::string*> sides[] = {playersOf(setup, 0), playersOf(setup, 1)};
        for (int side = 0; side < 2; ++side) {
            const bool won = side == winner;
            for (const std::string* name : sides[side]) {
                Tally& tally = tallyOf(*name);
                ++tally.record.matches;
                if (won) ++tally.record.wins;
                for (const std::string* other : sides[1 - side]) {
                    // One who stood on both sides meets nobody in themself.
                    if (*other == *name) continue;
                    const auto [at, added] =
                        tally.opponentAt.try_emplace(*other, tally.record.opponents.size());
                    if (added) tally.record.opponents.push_back({.opponent = *other});
                    HeadToHead& h2h = tally.record.opponents[at->second];
                    ++h2h.matches;
                    if (won) ++h2h.wins;
                }
            }
        }
    }
    std::vector<PlayerRecord> out;
    out.reserve(tallies.size());
    for (Tally& tally : tallies) {
        std::sort(tally.record.opponents.begin(), tally.record.opponents.end(),
                  [](const HeadToHead& a, const HeadToHead& b) {
                      return std::tie(b.matches, a.opponent) < std::tie(a.matches, b.opponent);
                  });
        out.push_back(std::move(tally.record));
    }
    std::sort(out.begin(), out.end(), [](const PlayerRecord& a, const PlayerRecord& b) {
        return std::tie(b.matches, b.wins, a.name) < std::tie(a.matches, a.wins, b.name);
    });
    return out;
}

}  // namespace courtmark::stats

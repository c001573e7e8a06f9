#include "stats/match_stats.h"

#include <algorithm>
#include <vector>

namespace courtmark::stats {

namespace {

using rules::Side;

// What an entry of the log gave once replayed.
enum class Gave : unsigned char { Nothing, Rally, FaultPoint };

void addTime(RallyTimes& times, Micros& total, Micros time) {
    times.shortest = times.measured == 0 ? time : std::min(times.shortest, time);
    times.longest = std::max(times.longest, time);
    ++times.measured;
    total += time;
}

}  // namespace

MatchStats matchStats(const MatchSetup& setup, std::span<const LogEntry> entries) {
    MatchStats out;
    const MatchReplay play = replay(setup, entries);
    std::vector<Gave> gave(entries.size(), Gave::Nothing);

    for (const SetReplay& set : play.sets) {
        const rules::Format format = rules::playableFormat(set.points, setup.sets);
        // A run goes on over a start written anew within the game, not into the next game.
        std::array<int, 2> run{0, 0};
        const auto playPart = [&](const auto& part) {
            rules::SetState state = rules::playSet(format, part.start, {});
            for (std::size_t k = 0; k < part.rallies.size(); ++k) {
                const Side w = part.rallies[k];
                const Side o = rules::otherSide(w);
                SideStats& side = out.sides[rules::index(w)];
                if (state.server) ++(*state.server == w ? side.wonOnServe : side.wonOnReceive);
                const bool facing = rules::gamePoint(format, state.score, o);
                rules::playRally(format, part.start, state, w);
                if (facing && state.winner != w) ++side.gamePointsSaved;
                run[rules::index(o)] = 0;
                side.longestRun = std::max(side.longestRun, ++run[rules::index(w)]);
                side.largestLead = std::max(
                    side.largestLead, state.score[rules::index(w)] - state.score[rules::index(o)]);
                const bool byFault = k < part.byFault.size() && part.byFault[k];
                if (!byFault) ++out.rallies;
                if (k < part.entries.size() && part.entries[k] < gave.size())
                    gave[part.entries[k]] = byFault ? Gave::FaultPoint : Gave::Rally;
            }
        };
        for (const SetReplay::Stretch& part : set.before) playPart(part);
        playPart(set);
    }

    // The game's clock when the rally now in play began: at the point before, or at the end
    // of the interval's break; none before a game's first point.
    bool timing = false;
    Micros since = 0;
    int game = 0;
    Micros total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LogEntry& e = entries[i];
        if (e.kind == LogEntry::Kind::SetStart) {
            if (e.set != game) timing = false;
            game = e.set;
            continue;
        }
        if (e.kind == LogEntry::Kind::BreakOver) {
            if (timing) since = e.clock;
            continue;
        }
        if (gave[i] == Gave::Nothing) continue;
        if (gave[i] == Gave::Rally && timing && e.clock >= since)
            addTime(out.times, total, e.clock - since);
        timing = true;
        since = e.clock;
    }
    if (out.times.measured > 0) out.times.mean = total / out.times.measured;
    return out;
}

}  // namespace courtmark::stats

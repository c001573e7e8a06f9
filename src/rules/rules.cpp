#include "rules/rules.h"

#include <algorithm>

namespace courtmark::rules {

namespace {

// The three games to 15 are capped at 21 and break at 8; the older formats cap at 30 and
// break at 11 whatever the points per set.
constexpr Format kFormats[] = {
    {.target = 21, .cap = 30, .intervalAt = 11},
    {.target = 11, .cap = 30, .intervalAt = 11},
    {.target = 15, .cap = 21, .intervalAt = 8},
};

void changeCourts(Courts& courts, const std::string& first, const std::string& partner) {
    for (std::string* name : {&courts.left, &courts.right}) {
        if (*name == partner)
            *name = first;
        else if (*name == first)
            *name = partner;
    }
}

// A start that already stands won (a score written from outside) is a decided set: no rally
// follows it.
SetState stateAt(const Format& format, const SetStart& start) {
    SetState state;
    state.score = start.score;
    state.server = start.server;
    state.run = start.run;
    state.courts = start.courts;
    state.trail = start.trail;
    state.steps = trailSteps(start.trail[0], start.trail[1]);
    for (Side side : {Side::A, Side::B})
        if (wins(format, start.score[index(side)], start.score[index(otherSide(side))]))
            state.winner = side;
    return state;
}

}  // namespace

const std::string& SetState::serverName() const {
    const Courts& c = courts[index(server.value_or(Side::A))];
    return serverOnLeft() ? c.left : c.right;
}

const std::string& SetState::receiverName() const {
    const Courts& c = courts[index(otherSide(server.value_or(Side::A)))];
    return serverOnLeft() ? c.left : c.right;
}

std::optional<Format> formatFor(int points, int sets) {
    if (sets != 1 && sets != 3) return std::nullopt;
    for (Format f : kFormats) {
        if (f.target == points) {
            f.sets = sets;
            return f;
        }
    }
    return std::nullopt;
}

Format playableFormat(int points, int sets) {
    if (auto known = formatFor(points, sets == 1 ? 1 : 3)) {
        known->sets = sets;
        return *known;
    }
    constexpr int kNeverEnds = 1 << 30;
    return {.target = kNeverEnds, .cap = kNeverEnds, .intervalAt = 11, .sets = sets};
}

bool takeBackOffered(const SetState& state, Side side) {
    return state.score[index(side)] >= 1 && state.server != otherSide(side);
}

Side closeOutWinner(const SetState& state) {
    if (state.winner) return *state.winner;
    return state.score[0] > state.score[1] ? Side::A : Side::B;
}

bool gamePoint(const Format& format, std::array<int, 2> score, Side side) {
    return wins(format, score[index(side)] + 1, score[index(otherSide(side))]);
}

bool decidesMatch(const Format& format, std::array<int, 2> setsWon, Side winner) {
    return setsWon[index(winner)] + 1 >= format.setsToWin();
}

bool wins(const Format& format, int score, int other) {
    return score >= format.cap || (score >= format.target && score - other >= 2);
}

void playRally(const Format& format, const SetStart& start, SetState& state, Side winner) {
    if (state.winner) return;
    const int w = index(winner);
    const int o = index(otherSide(winner));
    // A side that wins on its own serve changes service courts; one that wins the serve back
    // stays where it is.
    if (state.server == winner)
        changeCourts(state.courts[w], start.firstName[w], start.partnerName[w]);
    state.score[w] += 1;
    state.run[o] = 0;
    state.run[w] += 1;
    state.trail[w] += " " + std::to_string(state.score[w]);
    state.trail[o] += " -";
    state.steps.push_back({winner, state.score});
    state.server = winner;
    state.lastWinner = winner;
    state.rallies += 1;
    if (wins(format, state.score[w], state.score[o])) state.winner = winner;
    state.intervalDue =
        !state.winner && state.score[w] == format.intervalAt && state.score[o] < format.intervalAt;
}

bool decidingSet(const Format& format, int setNumber) {
    return setNumber == format.sets;
}

bool endsChanged(const Format& format, int setNumber, const SetState& state) {
    const bool afterGames = (setNumber - 1) % 2 == 1;
    const bool deciding = decidingSet(format, setNumber);
    const bool pastInterval = std::max(state.score[0], state.score[1]) >= format.intervalAt;
    return deciding && pastInterval ? !afterGames : afterGames;
}

namespace {

// The entries of a point trail, split at its spaces; an empty entry is never one.
std::vector<std::string_view> trailEntries(std::string_view trail) {
    std::vector<std::string_view> entries;
    std::size_t at = 0;
    while (at < trail.size()) {
        const std::size_t end = std::min(trail.find(' ', at), trail.size());
        if (end > at) entries.push_back(trail.substr(at, end - at));
        at = end + 1;
    }
    return entries;
}

// A trail entry's score, or none for a rally the side lost ("-") or an entry that is no score.
std::optional<int> entryScore(std::string_view entry) {
    if (entry.empty() || entry.size() > 3) return std::nullopt;
    int value = 0;
    for (const char c : entry) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::vector<TrailStep> trailSteps(std::string_view trailA, std::string_view trailB) {
    const std::vector<std::string_view> entries[2] = {trailEntries(trailA), trailEntries(trailB)};
    const std::size_t count = std::max(entries[0].size(), entries[1].size());
    std::vector<TrailStep> steps;
    steps.reserve(count);
    std::array<int, 2> score{0, 0};
    for (std::size_t i = 0; i < count; ++i) {
        TrailStep step;
        for (Side side : {Side::A, Side::B}) {
            const auto& list = entries[index(side)];
            if (i >= list.size()) continue;
            if (const auto value = entryScore(list[i])) {
                score[index(side)] = *value;
                step.winner = side;
            }
        }
        step.score = score;
        steps.push_back(step);
    }
    return steps;
}

int intervalEntry(const Format& format, std::span<const TrailStep> steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TrailStep& step = steps[i];
        if (!step.winner) continue;
        const int w = index(*step.winner);
        const int o = 1 - w;
        if (step.score[w] == format.intervalAt && step.score[o] < format.intervalAt &&
            !wins(format, step.score[w], step.score[o]))
            return static_cast<int>(i) + 1;
        // Only the first reach counts: past it, no later entry brings the interval.
        if (std::max(step.score[0], step.score[1]) >= format.intervalAt) return 0;
    }
    return 0;
}

int intervalEntry(const Format& format, std::string_view trailA, std::string_view trailB) {
    return intervalEntry(format, trailSteps(trailA, trailB));
}

SetState playSet(const Format& format, const SetStart& start, std::span<const Side> rallies) {
    SetState state = stateAt(format, start);
    for (Side winner : rallies) playRally(format, start, state, winner);
    return state;
}

bool faultScores(const SetStart& start, std::size_t counted, Opening opening) {
    return !(opening.firstSet && counted == 0 && start.score == std::array<int, 2>{0, 0});
}

std::vector<std::size_t> countingStrokes(const Format& format, const SetStart& start,
                                         std::span<const Stroke> strokes, Opening opening,
                                         std::vector<std::size_t>* removed) {
    std::vector<std::size_t> counting;
    std::vector<Side> counted;
    SetState state = stateAt(format, start);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const Stroke& stroke = strokes[i];
        // The deciding rally may be taken back (a mis-tap seen on the result); nothing else
        // counts once the set is decided.
        if (state.winner && stroke.kind != Stroke::Kind::TakeBack) continue;
        if (stroke.kind == Stroke::Kind::TakeBack) {
            if (counted.empty() || counted.back() != stroke.side) continue;
            counted.pop_back();
            if (removed != nullptr) removed->push_back(counting.back());
            counting.pop_back();
            state = playSet(format, start, counted);
            continue;
        }
        if (stroke.kind == Stroke::Kind::Fault && !faultScores(start, counted.size(), opening))
            continue;
        counted.push_back(pointTo(stroke));
        counting.push_back(i);
        playRally(format, start, state, counted.back());
    }
    return counting;
}

std::vector<Side> countedRallies(const Format& format, const SetStart& start,
                                 std::span<const Stroke> strokes, Opening opening) {
    std::vector<Side> counted;
    for (std::size_t i : countingStrokes(format, start, strokes, opening))
        counted.push_back(pointTo(strokes[i]));
    return counted;
}

SetStart firstSetStart(const MatchStart& match) {
    SetStart start;
    start.server = match.firstServer;
    start.firstName = match.firstName;
    start.partnerName = match.partnerName;
    start.courts = match.courts;
    return start;
}

SetStart nextSetStart(const MatchStart& match, const SetState& previous) {
    SetStart start = firstSetStart(match);
    start.server = previous.lastWinner ? previous.lastWinner : previous.server;
    start.run = previous.run;
    return start;
}

MatchState playMatch(const Format& format, const MatchStart& match,
                     std::span<const std::vector<Stroke>> setStrokes) {
    MatchState state;
    SetStart start = firstSetStart(match);
    for (const std::vector<Stroke>& strokes : setStrokes) {
        const std::vector<Side> rallies =
            countedRallies(format, start, strokes, {.firstSet = state.sets.empty()});
        state.sets.push_back(playSet(format, start, rallies));
        const SetState& set = state.sets.back();
        if (!set.winner) break;
        if (++state.setsWon[index(*set.winner)] >= format.setsToWin()) {
            state.winner = set.winner;
            break;
        }
        start = nextSetStart(match, set);
    }
    return state;
}

}  // namespace courtmark::rules

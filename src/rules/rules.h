#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The laws of a badminton match as pure functions: a format and the rallies played give the
// whole state. Nothing here knows a controller, an element, the match record or a clock.
namespace courtmark::rules {

enum class Side : std::uint8_t { A, B };  // team 1, team 2

constexpr Side otherSide(Side s) {
    return s == Side::A ? Side::B : Side::A;
}
constexpr int index(Side s) {
    return s == Side::A ? 0 : 1;
}

// How a match is played. Every rule reads these numbers; none assumes a particular one.
struct Format {
    int target = 21;      // points that win a set with a lead of two
    int cap = 30;         // the point that wins a set whatever the lead
    int intervalAt = 11;  // the interval falls when the leading score first reaches this
    int sets = 3;         // the match length: 1, or best of 3

    int setsToWin() const { return sets / 2 + 1; }
    bool operator==(const Format&) const = default;
};

// The formats the app offers, by points per set: 21 and 11 (cap 30, interval at 11), and the
// three games to 15 (cap 21, interval at 8). Any other number of points, or a match length
// other than 1 or 3, is no format: such a set never ends.
std::optional<Format> formatFor(int points, int sets);

// The format a match is played under: a known one, or, for points per set the app does not
// know, one whose sets never end (interval at 11, as in the older formats).
Format playableFormat(int points, int sets);

// Whether the side with `score` points has won the set against `other` points.
bool wins(const Format& format, int score, int other);

// One side's pair of names as they stand on the court drawing: the player in the left and in
// the right service court. In a single match, or before the positions are known, these are
// whatever the labels held; a court change exchanges whichever of the two names are there.
struct Courts {
    std::string left;
    std::string right;
    bool operator==(const Courts&) const = default;
};

// One entry of a set's point trails as data: who won the rally (none for an entry that is no
// score), and both scores after it.
struct TrailStep {
    std::optional<Side> winner;
    std::array<int, 2> score{0, 0};
    bool operator==(const TrailStep&) const = default;
};

// The steps the two trail texts hold (" 1 2 - 3" and " - - 1 -"), one an entry: an entry that
// is a score is its side's new score, and the other side keeps its last; a side's score before
// its first entry is 0.
std::vector<TrailStep> trailSteps(std::string_view trailA, std::string_view trailB);

// A set as it stands when its rallies begin: the start of the set, or a position written
// from outside the rules (a prepared record). Take-backs never go below it.
struct SetStart {
    std::array<int, 2> score{0, 0};
    std::optional<Side> server;    // none: nobody has served yet and none is named
    std::array<int, 2> run{0, 0};  // rallies each side has won in a row since the other's last
    // The two names of each side: the first-named player and the partner, and where they
    // stand. A court change exchanges the two texts that equal these names.
    std::array<std::string, 2> firstName;
    std::array<std::string, 2> partnerName;
    std::array<Courts, 2> courts;
    // Point trails of the set as they read at its start, side A's and side B's.
    std::array<std::string, 2> trail;
};

// Everything the laws say about a set after its rallies.
struct SetState {
    std::array<int, 2> score{0, 0};
    std::optional<Side> server;
    std::array<int, 2> run{0, 0};
    std::array<Courts, 2> courts;
    std::array<std::string, 2> trail;
    // The same trails as data, one step a rally, the start's own steps first.
    std::vector<TrailStep> steps;
    int rallies = 0;  // rallies counted beyond the start
    // The side that won the last rally counted, if any.
    std::optional<Side> lastWinner;
    // The last rally took its winner to the interval point while the other side had less,
    // and did not end the set.
    bool intervalDue = false;
    std::optional<Side> winner;  // the set is decided

    // The service court the server stands in: right on an even score, left on an odd one.
    bool serverOnLeft() const { return server && score[index(*server)] % 2 != 0; }
    // In a double match, the player who serves and the one who receives: those in that court.
    const std::string& serverName() const;
    const std::string& receiverName() const;
};

// Whether `side` may take back a point: it has one, and the other side does not serve (a
// side that serves won the last rally, or was given the serve).
bool takeBackOffered(const SetState& state, Side side);

// The side a set's close-out counts it for: its winner; a set closed out undecided counts for
// the side ahead, and level scores for side B.
Side closeOutWinner(const SetState& state);

// Whether the next rally won by `side` wins it the set from `score`: its game point, and its
// match point when the set also decides the match.
bool gamePoint(const Format& format, std::array<int, 2> score, Side side);

// Whether winning a set with `setsWon` before it decides the match for `winner`.
bool decidesMatch(const Format& format, std::array<int, 2> setsWon, Side winner);

// One more rally won by `winner`, from the state the set's earlier rallies gave; not counted
// once the set is decided.
void playRally(const Format& format, const SetStart& start, SetState& state, Side winner);

// Whether set `setNumber` (from 1) is the last the match can have: there the ends change again
// at the interval.
bool decidingSet(const Format& format, int setNumber);

// Whether the sides stand at the ends they swapped to: they change ends after every game, and
// in the deciding game when the leading score first reaches the interval point. `setNumber`
// counts from 1.
bool endsChanged(const Format& format, int setNumber, const SetState& state);

// The entry of a set's point trails, counting from 1, whose rally brought the interval: the
// leading score first reaching the interval point while the other side had less, without
// winning the set. 0 when the set had none. The trails are the ones a set's rallies write
// (" 1 2 - 3" and " - - 1 -"); a side's score before its first entry is taken as 0.
int intervalEntry(const Format& format, std::string_view trailA, std::string_view trailB);
int intervalEntry(const Format& format, std::span<const TrailStep> steps);

// The set's state after `rallies` (their winners, in order) from `start`. Rallies after the
// set is decided are not counted.
SetState playSet(const Format& format, const SetStart& start, std::span<const Side> rallies);

// One rally, take-back or fault for misconduct as it happened, in order. A fault is given
// against `side`: its point goes to the other side, a rally won by it in every respect.
struct Stroke {
    enum class Kind : std::uint8_t { Rally, TakeBack, Fault };
    Kind kind = Kind::Rally;
    Side side = Side::A;
    bool operator==(const Stroke&) const = default;
};

// The side a rally or a fault gives the point to.
constexpr Side pointTo(const Stroke& stroke) {
    return stroke.kind == Stroke::Kind::Fault ? otherSide(stroke.side) : stroke.side;
}

// Whether the set's strokes begin the match: a fault before the match's first rally only
// marks, it gives no point.
struct Opening {
    bool firstSet = false;
};

// The strokes that give a point after a sequence of rallies, faults and take-backs, by their
// positions in `strokes`: a take-back by a side removes the last point only if that side won
// it (by a rally or by the other's fault) and it lies beyond the start; once the set is decided
// only the take-back of the rally that decided it counts (the set goes on as it stood before);
// a fault in the match's first set before any point stands and with the score at nil gives
// none. Everything else is a no-op.
// `removed`, if given, gets the positions of the strokes whose point a take-back removed.
std::vector<std::size_t> countingStrokes(const Format& format, const SetStart& start,
                                         std::span<const Stroke> strokes, Opening opening = {},
                                         std::vector<std::size_t>* removed = nullptr);
// The same as the sides that won those points.
std::vector<Side> countedRallies(const Format& format, const SetStart& start,
                                 std::span<const Stroke> strokes, Opening opening = {});
// Whether a fault given now gives a point: not before the match's first point.
bool faultScores(const SetStart& start, std::size_t counted, Opening opening);

// The whole match: the set-up and the strokes of each set played.
struct MatchStart {
    Side firstServer = Side::A;
    // The side's first-named player and partner; in a double match, who starts where.
    std::array<std::string, 2> firstName;
    std::array<std::string, 2> partnerName;
    std::array<Courts, 2> courts;  // where each side's players stand at the start of every set
};

struct MatchState {
    std::vector<SetState> sets;  // every set begun, the one in play last
    std::array<int, 2> setsWon{0, 0};
    std::optional<Side> winner;  // the match is decided
    // The set in play (1-based): the last set begun.
    int currentSet() const { return static_cast<int>(sets.size()); }
};

// The start of the set that follows `previous`: 0-0, the winner of its last rally serves,
// the run counts carry over, the players stand where the match start puts them.
SetStart nextSetStart(const MatchStart& match, const SetState& previous);
SetStart firstSetStart(const MatchStart& match);

// Plays the strokes of each set in turn; a set is begun only once the one before it is
// decided and the match is not.
MatchState playMatch(const Format& format, const MatchStart& match,
                     std::span<const std::vector<Stroke>> setStrokes);

}  // namespace courtmark::rules

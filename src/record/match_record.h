#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/preference_store.h"

namespace courtmark {

struct IntKey {
    std::string_view name;
    int resetValue = 0;  // what the key reads after a record reset
};

struct TextKey {
    std::string_view name;
};

// Every key of the match record. The names are the persisted format: nothing else spells one.
namespace key {

// Match format.
inline constexpr IntKey match{"match"};                // 1 single, 2 double
inline constexpr IntKey set{"Set", 3};                 // match length in sets: 1 or 3
inline constexpr IntKey noOfPoints{"noOfPoints", 21};  // points that win a set: 21 or 11

// Names.
inline constexpr TextKey team1Name{"Team1Name"};
inline constexpr TextKey team2Name{"Team2Name"};
inline constexpr TextKey teamd1Name{"Teamd1Name"};
inline constexpr TextKey teamd2Name{"Teamd2Name"};

// Toss, choices, service and positions.
inline constexpr IntKey toss{"toss"};                      // 1 or 2: who won the toss
inline constexpr IntKey choiceSelected{"choiceSelected"};  // 1 serve, 2 receive, 3 court
inline constexpr IntKey serve{"serve"};                    // 1 or 2: who serves next
inline constexpr IntKey positionTeam1{"positionTeam1"};    // 1 first-named left, 2 right
inline constexpr IntKey positionTeam2{"positionTeam2"};
// The end the side that chose "court" at the toss takes: 1 left of the umpire, 2 right; 0
// while no end is chosen. That side is the toss winner when "choiceSelected" is 3, the other
// side otherwise (its choice after the winner's serve or receive). See sideOnUmpiresLeft.
inline constexpr IntKey courtEnd{"courtEnd"};
// 1: the match was started from the names card without its toss, which the scoreboard then
// asks on its first screen for as long as "toss" is 0 and no rally has been played.
inline constexpr IntKey tossOnBoard{"tossOnBoard"};

// Progress of the match.
inline constexpr IntKey currentSet{"CurrentSet", 1};
inline constexpr IntKey teamAScore{"TeamAScore"};
inline constexpr IntKey teamBScore{"TeamBScore"};
inline constexpr IntKey trackServeA{"trackServeA"};  // run counts
inline constexpr IntKey trackServeB{"trackServeB"};
inline constexpr IntKey ownTeamA{"ownTeamA"};  // sets won
inline constexpr IntKey ownTeamB{"ownTeamB"};

// Records of finished sets, named by match length and set number ("Set32", "min32"): only
// (1, 1), (3, 1), (3, 2) and (3, 3) exist.
std::optional<TextKey> setScore(int matchLength, int setNumber);
std::optional<TextKey> setHours(int matchLength, int setNumber);
std::optional<TextKey> setMinutes(int matchLength, int setNumber);
std::optional<TextKey> setSeconds(int matchLength, int setNumber);

// The point trail of set slot 1 to 5, team 1 (A) or team 2 (B).
enum class Trail { A, B };
std::optional<TextKey> pointTrail(int slot, Trail side);

}  // namespace key

// The values the keys hold, one name each for every layer that reads or writes them.
namespace value {
inline constexpr int kSingleMatch = 1;  // "match"
inline constexpr int kDoubleMatch = 2;
inline constexpr int kOneSet = 1;  // "Set"
inline constexpr int kThreeSets = 3;
inline constexpr int kTeam1 = 1;  // "toss", "serve"
inline constexpr int kTeam2 = 2;
inline constexpr int kLeft = 1;  // "positionTeam1", "positionTeam2": the first-named player
inline constexpr int kRight = 2;
inline constexpr int kChoseServe = 1;  // "choiceSelected"
inline constexpr int kChoseReceive = 2;
inline constexpr int kChoseCourt = 3;
inline constexpr int kLeftOfUmpire = 1;  // "courtEnd"
inline constexpr int kRightOfUmpire = 2;
}  // namespace value

// The side (1 or 2) whose end is on the umpire's left when the match begins, from the record's
// "toss", "choiceSelected" and "courtEnd". Team 1 while no end was chosen.
int sideOnUmpiresLeft(int toss, int choiceSelected, int courtEnd);

// The match record: a typed view of the preference store. Reads go to the store every time;
// nothing is cached.
class MatchRecord {
  public:
    explicit MatchRecord(PreferenceStore& store) : store_(&store) {}

    int get(IntKey k) const { return store_->readInt(k.name); }
    std::string get(TextKey k) const { return store_->readText(k.name); }
    void set(IntKey k, int value) { setNamed(k.name, value); }
    void set(TextKey k, std::string_view value) { setNamed(k.name, value); }
    void add(IntKey k, int delta) { set(k, get(k) + delta); }
    // A write of a key named from outside the app (a script's prepared record).
    void setNamed(std::string_view name, int value) {
        store_->writeInt(name, value);
        ++revision_;
    }
    void setNamed(std::string_view name, std::string_view value) {
        store_->writeText(name, value);
        ++revision_;
    }

    void deleteAll() {
        store_->deleteAll();
        ++revision_;
    }
    // Counts the writes made through this record, so that whoever wrote last can tell whether
    // someone else has written since.
    std::uint64_t revision() const { return revision_; }
    // Delete every key, then write "Set" 3, "noOfPoints" 21 and "CurrentSet" 1.
    void reset();

    PreferenceStore& store() const { return *store_; }

  private:
    PreferenceStore* store_;
    std::uint64_t revision_ = 0;
};

}  // namespace courtmark

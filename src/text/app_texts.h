#pragma once

#include <string_view>

// The app's own texts, exactly as it shows or sends them. Several read oddly on purpose: they
// are the app's, not slips, and each such one says so. The screens include this file; it
// includes nothing of theirs.
namespace courtmark::texts {

// ---- Set-up wizard ----

// Stored for a side whose name field was left empty.
inline constexpr std::string_view kTeam1Default = "TEAM 1";
inline constexpr std::string_view kTeam2Default = "TEAM 2";
// The position panels' title, around the side's name: capitals, then "Player." in mixed case
// with a full stop, as the app has it ("POSITION OF ANN Player.").
inline constexpr std::string_view kPositionTitleStart = "POSITION OF ";
inline constexpr std::string_view kPositionTitleEnd = " Player.";
// The choice panels' title after the choosing side's name, in capitals without a full stop.
inline constexpr std::string_view kChoiceTitleEnd = " SELECT THE CHOICE";
// Joins a side's two names on the toss panel, with no blanks ("ANN+BEA").
inline constexpr std::string_view kPartnerJoin = "+";
// The second choice panel's three offers.
inline constexpr std::string_view kOfferServe = "Serve";
inline constexpr std::string_view kOfferReceive = "Receive";
inline constexpr std::string_view kOfferCourt = "Court";
// The names card's line of what its Start plays, before the match's format.
inline constexpr std::string_view kStartPlays = "Start: ";
inline constexpr std::string_view kLeaveQuestion = "Leave Courtmark?";

// ---- Interval panel ----
// Its countdown, in numbers, and the change of ends in the deciding set before the format's
// interval point and kPointsEnd ("… change ends at 8 points.").
inline constexpr std::string_view kChangeEndsAtStart =
    "In the deciding set the players change ends at ";

// ---- Screenshot share ----

// The file every share writes in the cache directory, with the blank in its name.
inline constexpr std::string_view kScreenshotFileName = "shared img.png";
// The subject given to the share sheet: the app's own words, not a slip.
inline constexpr std::string_view kShareSheetSubject = "Vuv uda daziza";
// The subject of the Android chooser's request.
inline constexpr std::string_view kChooserSubject = "Courtmark App";
// The share message opens with a line feed and breaks the line again before the store link,
// which follows it; "play store" in lower case.
inline constexpr std::string_view kShareMessageStart =
    "\nDownload the app 'Courtmark' on play store at \n";
inline constexpr std::string_view kChooserTitle = "Share your high score";
// Shown on the share panel when the picture could not be taken or written.
inline constexpr std::string_view kSaveFailed = "Could not save the picture";

// ---- Scoreboard ----

// The match kind: in capitals on the board, in mixed case on the summary.
inline constexpr std::string_view kBoardSingle = "SINGLE MATCH";
inline constexpr std::string_view kBoardDouble = "DOUBLE MATCH";
inline constexpr std::string_view kSummarySingle = "Single Match";
inline constexpr std::string_view kSummaryDouble = "Double Match";
// The set caption after its number and ordinal ending ("2nd Set."), with a full stop.
inline constexpr std::string_view kSetCaptionEnd = " Set.";
// The break between games tells the players to change ends.
inline constexpr std::string_view kChangeEnds = "Change ends";
// The bar that offers to undo a second rally for a side in quick succession, before the side.
inline constexpr std::string_view kQuickRallies = "Two quick rallies to ";

// ---- Result and summary sentences ----

// Joins a double side's two players ("LEE / PARK").
inline constexpr std::string_view kPartners = " / ";
// After the winner: a single player is no team. "won" mends the app's earlier misspelling.
inline constexpr std::string_view kTeamSuffix = " team";
inline constexpr std::string_view kHasWonThe = " has won the ";
inline constexpr std::string_view kTheMatch = "match.";
inline constexpr std::string_view kTheSet = "set.";
// Between the sides, and before the sets won: " v/s " with its slash, two blanks before the
// count ("LEE v/s KIM  2 - 1").
inline constexpr std::string_view kVersus = " v/s ";
inline constexpr std::string_view kBeforeSetsWon = "  ";
inline constexpr std::string_view kSetsWonJoin = " - ";
// The result panel's games so far, with no blanks around the dash: "1-1 (21-19, 17-21)".
inline constexpr std::string_view kGameScoreJoin = "-";
// The toss line after the winner's name, by the choice (serve, receive, the court).
inline constexpr std::string_view kTossServe = " had won the toss and selected to serve.";
inline constexpr std::string_view kTossReceive = " had won the toss and selected to receive.";
inline constexpr std::string_view kTossCourt = " had won the toss and selected the court.";
// After the winner's sentence, for a match that ended without its last rally, the other side's
// name before these ("BEA has won the match. ANN retired.").
inline constexpr std::string_view kRetired = " retired.";
inline constexpr std::string_view kDidNotAppear = " did not appear.";
inline constexpr std::string_view kWasDisqualified = " was disqualified.";
// The board's call of a side that would take the game, or the match, with the next rally.
inline constexpr std::string_view kGamePoint = "game point ";
inline constexpr std::string_view kMatchPoint = "match point ";

// ---- The umpire's record ----

inline constexpr std::string_view kAskDisqualify = " is disqualified, and the other side wins?";
inline constexpr std::string_view kAskRetire = " retires, and the other side wins?";
inline constexpr std::string_view kAskWalkover = " did not appear, and the other side wins?";
// Spoken after the player's or the side's name, in the umpire's words.
inline constexpr std::string_view kCallWarning = ", warning for misconduct";
inline constexpr std::string_view kCallFault = ", fault for misconduct";
inline constexpr std::string_view kCallDisqualified = ", disqualified for misconduct";
inline constexpr std::string_view kCallRetired = " retired";
inline constexpr std::string_view kCallDidNotAppear = " did not appear";
// The panel over the board while play stands.
inline constexpr std::string_view kInjuryOf = "Injury: ";
inline constexpr std::string_view kSuspended = "Play suspended";

// The match description: "1 Set of 21 points.", "3 Sets of 15 points.".
inline constexpr std::string_view kOneSetOf = "1 Set of ";
inline constexpr std::string_view kThreeSetsOf = "3 Sets of ";
inline constexpr std::string_view kPointsEnd = " points.";
// Between the match kind and its description, where one line tells both.
inline constexpr std::string_view kFormatJoin = " \u00B7 ";

}  // namespace courtmark::texts

#pragma once

#include <string_view>

#include "i18n/texts.h"

// The app's own texts, exactly as it shows or sends them in English, each marked for
// translation (i18n/texts.h): a text made of parts is one sentence with its placeholders. Several
// read oddly on purpose: they are the app's, not slips, and each such one says so. The screens
// include this file; it includes nothing of theirs.
namespace courtmark::texts {

// ---- Set-up wizard ----

// Stored for a side whose name field was left empty.
inline constexpr TextId kTeam1Default = CM_TEXT("Setup", "TEAM 1");
inline constexpr TextId kTeam2Default = CM_TEXT("Setup", "TEAM 2");
// The position panels' title around the side's name: capitals, then "Player." in mixed case
// with a full stop, as the app has it ("POSITION OF ANN Player.").
inline constexpr TextId kPositionTitle = CM_TEXT("Setup", "POSITION OF %1 Player.");
// The choice panels' title, the choosing side's name first, in capitals without a full stop.
inline constexpr TextId kChoiceTitle = CM_TEXT("Setup", "%1 SELECT THE CHOICE");
// Joins a side's two names on the toss panel, with no blanks ("ANN+BEA").
inline constexpr std::string_view kPartnerJoin = "+";
// The second choice panel's three offers.
inline constexpr TextId kOfferServe = CM_TEXT("Setup", "Serve");
inline constexpr TextId kOfferReceive = CM_TEXT("Setup", "Receive");
inline constexpr TextId kOfferCourt = CM_TEXT("Setup", "Court");
// The names card's line of what its Start plays: the match's kind and format.
inline constexpr TextId kStartPlays = CM_TEXT("Setup", "Start: %1");
inline constexpr TextId kLeaveQuestion = CM_TEXT("Setup", "Leave Courtmark?");
// The resume card: the match's kind, then its sets and points; where the set in play stands
// ("Set 2: 5 - 3"), and the sets each side has won.
inline constexpr TextId kKindAndFormat = CM_TEXT("Setup", "%1 · %2");
inline constexpr TextId kResumeScore = CM_TEXT("Setup", "Set %1: %2 - %3");
inline constexpr TextId kResumeSetsWon = CM_TEXT("Setup", "Sets won: %1 - %2");

// ---- Interval panel ----
// Its countdown, in numbers, and the change of ends in the deciding set at the format's
// interval point ("… change ends at 8 points.").
inline constexpr TextId kChangeEndsAt =
    CM_TEXT("Interval", "In the deciding set the players change ends at %1 points.");

// ---- Screenshot share ----

// The file every share writes in the cache directory, with the blank in its name.
inline constexpr std::string_view kScreenshotFileName = "shared img.png";
// The subject given to the share sheet: the app's own words, not a slip, in no language.
inline constexpr std::string_view kShareSheetSubject = "Vuv uda daziza";
// The subject of the Android chooser's request: the app's name.
inline constexpr std::string_view kChooserSubject = "Courtmark App";
// The share message opens with a line feed and breaks the line again before the store link,
// which follows it; "play store" in lower case.
inline constexpr TextId kShareMessage =
    CM_TEXT("Share", "\nDownload the app 'Courtmark' on play store at \n%1");
inline constexpr TextId kChooserTitle = CM_TEXT("Share", "Share your high score");
// Shown on the share panel when the picture could not be taken or written.
inline constexpr TextId kSaveFailed = CM_TEXT("Share", "Could not save the picture");

// ---- Scoreboard ----

// The match kind: in capitals on the board, in mixed case on the summary.
inline constexpr TextId kBoardSingle = CM_TEXT("Scoreboard", "SINGLE MATCH");
inline constexpr TextId kBoardDouble = CM_TEXT("Scoreboard", "DOUBLE MATCH");
inline constexpr TextId kSummarySingle = CM_TEXT("Result", "Single Match");
inline constexpr TextId kSummaryDouble = CM_TEXT("Result", "Double Match");
// The set in play, by its number, with a full stop ("2nd Set."), and the set slots' captions.
inline constexpr TextId kSetCaptions[] = {CM_TEXT("Scoreboard", "1st Set."),
                                          CM_TEXT("Scoreboard", "2nd Set."),
                                          CM_TEXT("Scoreboard", "3rd Set.")};
inline constexpr TextId kSetSlots[] = {CM_TEXT("Scoreboard", "1st"), CM_TEXT("Scoreboard", "2nd"),
                                       CM_TEXT("Scoreboard", "3rd")};
// The serve choice names the player who serves the first rally.
inline constexpr TextId kServesFirst = CM_TEXT("Scoreboard", "%1 serves first");
// The break between games tells the players to change ends.
inline constexpr TextId kChangeEnds = CM_TEXT("Scoreboard", "Change ends");
// The bar that offers to undo a second rally for a side in quick succession.
inline constexpr TextId kQuickRallies = CM_TEXT("Scoreboard", "Two quick rallies to %1");
// The board's call of a side that would take the game, or the match, with the next rally, and
// of both sides when both would.
inline constexpr TextId kGamePoint = CM_TEXT("Scoreboard", "game point %1");
inline constexpr TextId kMatchPoint = CM_TEXT("Scoreboard", "match point %1");
inline constexpr TextId kBothPoints = CM_TEXT("Scoreboard", "%1, %2");

// ---- Result and summary sentences ----

// Joins a double side's two players ("LEE / PARK").
inline constexpr std::string_view kPartners = " / ";
// The winner's sentence: a single player is no team. "won" mends the app's earlier misspelling.
inline constexpr TextId kPlayerWonSet = CM_TEXT("Result", "%1 has won the set.");
inline constexpr TextId kTeamWonSet = CM_TEXT("Result", "%1 team has won the set.");
inline constexpr TextId kPlayerWonMatch = CM_TEXT("Result", "%1 has won the match.");
inline constexpr TextId kTeamWonMatch = CM_TEXT("Result", "%1 team has won the match.");
// A match that ended without its last rally: the winner's sentence, then what became of the
// other side ("BEA has won the match. ANN retired."), in a single match and in a double one.
inline constexpr TextId kPlayerWonRetired = CM_TEXT("Result", "%1 has won the match. %2 retired.");
inline constexpr TextId kTeamWonRetired =
    CM_TEXT("Result", "%1 team has won the match. %2 retired.");
inline constexpr TextId kPlayerWonWalkover =
    CM_TEXT("Result", "%1 has won the match. %2 did not appear.");
inline constexpr TextId kTeamWonWalkover =
    CM_TEXT("Result", "%1 team has won the match. %2 did not appear.");
inline constexpr TextId kPlayerWonDisqualified =
    CM_TEXT("Result", "%1 has won the match. %2 was disqualified.");
inline constexpr TextId kTeamWonDisqualified =
    CM_TEXT("Result", "%1 team has won the match. %2 was disqualified.");
// The sides and the sets they won: " v/s " with its slash, two blanks before the count
// ("LEE v/s KIM  2 - 1").
inline constexpr TextId kMatchBetween = CM_TEXT("Result", "%1 v/s %2  %3 - %4");
// The sides alone, as the history lists them.
inline constexpr TextId kSides = CM_TEXT("Result", "%1 v/s %2");
// The result panel's games so far, with no blanks around the dash: "1-1 (21-19, 17-21)".
inline constexpr std::string_view kGameScoreJoin = "-";
// The toss line, by the winner's choice (serve, receive, the court).
inline constexpr TextId kTossServe =
    CM_TEXT("Result", "%1 had won the toss and selected to serve.");
inline constexpr TextId kTossReceive =
    CM_TEXT("Result", "%1 had won the toss and selected to receive.");
inline constexpr TextId kTossCourt =
    CM_TEXT("Result", "%1 had won the toss and selected the court.");
// The match description: "1 Set of 21 points.", "3 Sets of 15 points.".
inline constexpr TextId kOneSetOf = CM_TEXT("Result", "1 Set of %1 points.");
inline constexpr TextId kThreeSetsOf = CM_TEXT("Result", "3 Sets of %1 points.");

// ---- The umpire's record ----

inline constexpr TextId kAskDisqualify =
    CM_TEXT("Umpire", "%1 is disqualified, and the other side wins?");
inline constexpr TextId kAskRetire = CM_TEXT("Umpire", "%1 retires, and the other side wins?");
inline constexpr TextId kAskWalkover =
    CM_TEXT("Umpire", "%1 did not appear, and the other side wins?");
// The panel over the board while play stands.
inline constexpr TextId kInjuryOf = CM_TEXT("Umpire", "Injury: %1");
inline constexpr TextId kSuspended = CM_TEXT("Umpire", "Play suspended");

// ---- Spoken calls ----
// The umpire's words, spoken and never shown: in English, the Laws' own, unless the user has
// the calls follow the language.

inline constexpr TextId kCallWarning = CM_TEXT("Calls", "%1, warning for misconduct");
inline constexpr TextId kCallFault = CM_TEXT("Calls", "%1, fault for misconduct");
inline constexpr TextId kCallDisqualified = CM_TEXT("Calls", "%1, disqualified for misconduct");
inline constexpr TextId kCallRetired = CM_TEXT("Calls", "%1 retired");
inline constexpr TextId kCallDidNotAppear = CM_TEXT("Calls", "%1 did not appear");

}  // namespace courtmark::texts

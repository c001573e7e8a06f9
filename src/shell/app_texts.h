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
inline constexpr std::string_view kLeaveQuestion = "Leave Courtmark?";
// Said once, when the match history could not be read at start-up.
inline constexpr std::string_view kHistoryUnreadable =
    "The match history could not be read. It was set aside, and new matches will be kept.";

// ---- Interval panel ----
// It writes only its countdown, in numbers.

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
// The scoreboard's texts move here from its controller.

}  // namespace courtmark::texts

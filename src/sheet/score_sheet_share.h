#pragma once

#include <cstdint>
#include <functional>

#include "matchlog/match_log.h"
#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

// The score sheet of the match a summary shows. Its button opens a panel of the sheet's
// optional details (event, court, umpire, service judge) with a button that makes the sheet:
// a PDF handed to the share sheet on a phone, the panel saying so, or saved in the documents
// folder on a desktop, where the panel closes and the views' notice of a kept file says where.
// On the history the back key closes the panel before it leaves the summary. The details are kept
// with the match in the match database; on the scoreboard they are also the user's preferences, so
// that the next match of a tournament day starts with them, and a match begun there takes them at
// once.
class scoreSheetShare : public Controller {
  public:
    // The match shown, by its id in the log; 0 while there is none.
    using MatchOf = std::function<std::int64_t()>;
    // `today`: the scoreboard's, whose details are also the user's preferences.
    scoreSheetShare(MatchOf matchOf, bool today);

    void onActivate() override;
    // Keeps the details and closes the panel, as its Close does at once; false when it was
    // not up.
    bool closeSheet();

    // Every edit of a detail lands in its field; they are kept when the sheet is made or the
    // panel closes.
    void sheetDetailChanged() {}

    Element* btnClickSound = nullptr;
    Element* sheetScreen = nullptr;
    Element* sheetEvent = nullptr;
    Element* sheetCourt = nullptr;
    Element* sheetUmpire = nullptr;
    Element* sheetServiceJudge = nullptr;
    Element* sheetMessage = nullptr;

    // The preference keys of the details on the scoreboard.
    static constexpr std::string_view kEvent = "sheet.event";
    static constexpr std::string_view kCourt = "sheet.court";
    static constexpr std::string_view kUmpire = "sheet.umpire";
    static constexpr std::string_view kServiceJudge = "sheet.serviceJudge";
    // The longest a detail may be, in 16-bit units.
    static constexpr std::size_t kDetailUnits = 60;

  private:
    void waitForscoreSheetClick();
    void waitForsheetMakeClick();
    void waitForsheetCloseClick();
    static const DelayedAction<scoreSheetShare> kPresses[];

    MatchDetails typed() const;
    MatchDetails preferred() const;
    // The details kept with the match, and on the scoreboard as the preferences.
    void keep(std::int64_t match, const MatchDetails& details);
    // Writes the sheet of the match: what to tell the user, and whether it was kept off the
    // phone (where the views' notice of a kept file takes over from the panel).
    struct Made {
        Message message;
        bool kept = false;
    };
    Made make(std::int64_t match, const MatchDetails& details);

    MatchOf matchOf_;
    bool today_;
};

}  // namespace courtmark

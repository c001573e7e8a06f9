#pragma once

#include <optional>
#include <string>

#include "matchlog/match_log.h"
#include "rules/rules.h"
#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

class gamePlayManager;

// The umpire's record beside the rallies: cards for misconduct, a retirement, a walkover, play
// standing for an injury or a suspension, new shuttles and the umpire's other marks, each kept
// in the match's log through the match session. In a double match the card or the injury is a
// player's, chosen in the menu; without a choice it is the side's first-named player's. The
// three that end the match ask first. Its handlers are delayed actions like the board's.
class umpireDesk : public Controller {
  public:
    umpireDesk();

    void onActivate() override;
    void onFrame(float dt) override;

    // Fields the layout fills.
    Element* btnClickSound = nullptr;
    Element* umpireScreen = nullptr;
    Element* umpireConfirmation = nullptr;
    Element* umpireQuestion = nullptr;
    Element* umpirePlayer1Image = nullptr;
    Element* umpirePlayer2Image = nullptr;
    // The names the player choice shows for each side: the first-named player, the partner.
    Element* umpireTeam1PlayerTxt = nullptr;
    Element* umpireTeam1PartnerTxt = nullptr;
    Element* umpireTeam2PlayerTxt = nullptr;
    Element* umpireTeam2PartnerTxt = nullptr;
    Element* umpireNote = nullptr;
    Element* walkoverTeam1Btn = nullptr;
    Element* walkoverTeam2Btn = nullptr;
    Element* standScreen = nullptr;
    Element* standTitle = nullptr;
    Element* standClockTxt = nullptr;
    Element* shuttleCountTxt = nullptr;
    // Each side's cards of the match in order, as the score sheet marks them: "W", "F", "R",
    // a blank between two. Empty while a side has none.
    Element* cardsTeam1Txt = nullptr;
    Element* cardsTeam2Txt = nullptr;
    // The scoreboard the desk's records show on.
    gamePlayManager* board = nullptr;

  private:
    enum class Ask { Disqualify, Retire, Walkover };
    // The cards from the match's log, read again only when the umpire's entries may have
    // changed.
    void showCards();
    std::optional<std::uint64_t> cardsSeen_;
    void waitForwarnTeam1Click();
    void waitForwarnTeam2Click();
    void waitForfaultTeam1Click();
    void waitForfaultTeam2Click();
    void waitFordisqualifyTeam1Click();
    void waitFordisqualifyTeam2Click();
    void waitForretireTeam1Click();
    void waitForretireTeam2Click();
    void waitForwalkoverTeam1Click();
    void waitForwalkoverTeam2Click();
    void waitForinjuryTeam1Click();
    void waitForinjuryTeam2Click();
    void waitForsuspendMatchClick();
    void waitForresumePlayClick();
    void waitForshuttleAddClick();
    void waitForumpireYesClick();
    void waitForumpireNoClick();
    void waitForumpirePlayer1Click();
    void waitForumpirePlayer2Click();
    void waitForumpireMenuClick();
    void waitForumpireCloseClick();
    void waitFormarkServiceFaultClick();
    void waitFormarkOverruledClick();
    void waitFormarkRefereeClick();
    void waitFormarkCorrectionClick();
    void waitForcorrectServiceTeam1Click();
    void waitForcorrectServiceTeam2Click();
    void correctService(rules::Side side);

    void warn(rules::Side side);
    void fault(rules::Side side);
    void ask(Ask what, rules::Side side);
    void injury(rules::Side side);
    void mark(LogEntry::Detail detail);
    void showStand();
    void choosePlayer(int player);
    // The player chosen for the next card or injury; the choice is used once.
    int takePlayer();
    // The name of `side`'s chosen player, or the side's own name in a single match.
    std::string playerName(rules::Side side, int player) const;
    void say(const Message& words);
    void done();

    int player_ = 0;
    std::optional<Ask> asking_;
    rules::Side askedSide_ = rules::Side::A;

    static const DelayedAction<umpireDesk> kPresses[];
};

}  // namespace courtmark

#pragma once

#include <array>
#include <optional>
#include <string>

#include "matchlog/match_log.h"
#include "scene/controller.h"
#include "scene/element.h"
#include "setup/format_card.h"
#include "setup/name_cards.h"
#include "setup/position_card.h"
#include "setup/resume_card.h"
#include "setup/setup_notices.h"
#include "setup/toss_cards.h"
#include "shell/delayed_action.h"
#include "shell/sequence.h"

namespace courtmark {

// The set-up screen "MainMenu": a wizard of panels (cards), one shown at a time, that writes
// the match format, the names, the positions, the toss and the choices into the match record
// and ends on the scoreboard. It is the controller the scene knows: the elements of its parts
// are named under it, and its handlers and timed sequences are the wizard's. What a card
// shows is the card's; what goes into the record is the controller's.
//
// Its button handlers are delayed actions (one table in the source file): the click sound at
// once, the work when the handler's timed sequence has waited. While a card move waits, the
// wizard's other card presses and its back step only click.
class manager_mainMenu : public Controller {
  public:
    manager_mainMenu();

    void onActivate() override;
    void onFrame(float dt) override;

    // Name fields' change handlers: plain calls, no sound and no wait.
    void WhitePlayer();
    void BlackPlayer();
    void WhitePlayer2();
    void BlackPlayer2();
    // The internet panel's OK, with its press effect (not a plain delayed action).
    void InternetOkClick();

    // The toss panel's side labels, from the names in the record.
    void rotationDetailsdata();
    // The second choice panel offers what the toss winner left.
    void choice2list();
    // Titles of the position panels.
    void team1PositionTEXT();
    void team2PositionTEXT();

    // The parts of the screen, each with the elements of its job; the layout fills them and
    // names every element under this controller.
    Element* btnClickSound = nullptr;
    Element* inter = nullptr;
    NameCards names;
    FormatCard format;
    std::array<PositionCard, 2> positions;
    TossCard toss;
    // The toss winner's choice, then the other side's.
    std::array<ChoiceCard, 2> choices;
    ResumeCard resume;
    SetupNotices notices;
    // Shown exactly while a card move waits.
    Element* cardMove = nullptr;

  private:
    // The work of each delayed action, named after the timed sequence that runs it when the
    // handler's wait ends (OnReadyClick: waitForReadyClick).
    void waitForReadyClick();
    void waitForSingleMatchClick();
    void waitFordoubleMatchClick();
    void waitForOneSetClick();
    void waitForThreeSetClick();
    void waitForFifteenPointsClick();
    void waitForTwentyFivePointsClick();
    void waitForPoints15Click();
    // The sets or points of the match card are chosen: stored, and shown as chosen.
    void chooseSets(int sets);
    void choosePoints(int points);
    void waitForMatchOkClick();
    void waitForDoubleOkClick();
    void waitForteam1PositionLeftClick();
    void waitForteam1PositionRightClick();
    void waitForteam1PositionOkClick();
    void waitForteam2PositionLeftClick();
    void waitForteam2PositionRightClick();
    void waitForteam2PositionOkClick();
    void waitForTeam1TossClick();
    void waitForTeam2TossClick();
    void waitForTossOkClick();
    void waitForchoice1ServeClick();
    void waitForchoice1ReceiverClick();
    void waitForchoice1CourtClick();
    void waitForchoice1OkClick();
    void waitForchoice2ServeClick();
    void waitForchoice2ReceiverClick();
    void waitForchoice2CourtClick();
    void waitForchoice2OkClick();
    void waitForconfirmationYesClick();
    void waitForconfirmationNoClick();
    void waitForResumeClick();
    void waitForNewMatchClick();
    void waitForHistoryNoticeOkClick();
    void waitForSamePlayersClick();
    void waitForStartClick();
    void waitForchoice1LeftEndClick();
    void waitForchoice1RightEndClick();
    void waitForchoice2LeftEndClick();
    void waitForchoice2RightEndClick();
    // The side that chose court takes this end (left or right of the umpire), marked on its
    // card.
    void chooseEnd(ChoiceCard& card, int end);
    // No end is chosen any more (the choice that took it was changed).
    void forgetEnd();
    void offerSamePlayers();
    // The names as the fields hold them, "TEAM 1" and "TEAM 2" for empty ones.
    void storeNames();
    // What Start plays.
    struct QuickFormat {
        int kind = 0;
        int sets = 0;
        int points = 0;
        std::array<int, 2> position{0, 0};
    };
    QuickFormat quickFormat() const;
    void showStartFormat();
    void offerResume();
    void openAtToss();
    // The choice card's title names this side.
    void titleChoice(ChoiceCard& card, int side);

    // Timed sequences of the controller's own.
    Sequence waitforShow();
    Sequence waitforbackCheck();
    Sequence waitforInternetOkClick();

    void backMenu();
    // The toss winner (1 or 2), or 0 while no toss is recorded.
    int tossWinner() const;

    // A back key held on steps back again: set until a step, and again once its wait is over.
    bool backArmed_ = true;
    // The key as the last frame saw it, and the back steps taken so far.
    bool backWasHeld_ = false;
    int backSteps_ = 0;
    // The newest match in the log, for "Same players again" and Start.
    std::optional<MatchSetup> lastMatch_;
    // The card move under way, if any.
    CardGate cards;

    // Every button of the wizard but the internet panel's OK, as one table.
    static const DelayedAction<manager_mainMenu> kPresses[];
};

}  // namespace courtmark

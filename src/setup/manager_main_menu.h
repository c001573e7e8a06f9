#pragma once

#include <array>
#include <optional>
#include <string>

#include "matchlog/match_log.h"
#include "scene/controller.h"
#include "scene/element.h"
#include "shell/delayed_action.h"
#include "shell/sequence.h"

namespace courtmark {

// The set-up screen "MainMenu": a wizard of panels (cards), one shown at a time, that writes
// the match format, the names, the positions, the toss and the choices into the match record
// and ends on the scoreboard. The fields are filled by the layout; the controller only shows
// and hides them, enables and disables image toggles and sets texts and looks.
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

    // ---- Fields the layout fills, in declared order ----

    // Name fields: team 1 and team 2 on the names panel, their partners on the
    // partner-names panel.
    Element* editText1 = nullptr;
    Element* editText2 = nullptr;
    Element* editTextd1 = nullptr;
    Element* editTextd2 = nullptr;
    Element* btnClickSound = nullptr;
    // Option buttons of the match panel; set5 is never offered.
    Element* set1 = nullptr;
    Element* set3 = nullptr;
    Element* set5 = nullptr;
    Element* points15 = nullptr;
    Element* points25 = nullptr;
    // The three games to 15 points.
    Element* pointsTo15 = nullptr;
    Element* confirmationScreen = nullptr;
    Element* confirmationText = nullptr;
    Element* choice1Screentitle = nullptr;
    Element* choice2Screentitle = nullptr;
    // Wizard panels.
    Element* choice1Screen = nullptr;
    Element* choice2Screen = nullptr;
    Element* matchScreen = nullptr;
    Element* doublePlayerNameScreen = nullptr;
    Element* tossScreen = nullptr;
    Element* team1Position = nullptr;
    Element* team2Position = nullptr;
    Element* team1PositionTxt = nullptr;
    Element* team2PositionTxt = nullptr;
    // The second choice panel's options, each a name and a tick box shown or hidden together.
    Element* choice2ServeName = nullptr;
    Element* choice2ServeTick = nullptr;
    Element* choice2ReceiverName = nullptr;
    Element* choice2ReceiverTick = nullptr;
    Element* choice2CourtName = nullptr;
    Element* choice2CourtTick = nullptr;
    Element* tossTeam1 = nullptr;
    Element* tossTeam2 = nullptr;
    // Image toggles: an enabled one marks the choice made on its panel.
    Element* serve1Image = nullptr;
    Element* receive1Image = nullptr;
    Element* court1Image = nullptr;
    Element* serve2Image = nullptr;
    Element* receive2Image = nullptr;
    Element* court2Image = nullptr;
    Element* team1PositionLeft = nullptr;
    Element* team1PositionRight = nullptr;
    Element* team2PositionLeft = nullptr;
    Element* team2PositionRight = nullptr;
    // OK buttons, shown once their panel has a choice and never hidden again.
    Element* team1PositionOkbtn = nullptr;
    Element* team2PositionOkbtn = nullptr;
    Element* singleImage = nullptr;
    Element* doubleImage = nullptr;
    Element* toss1Image = nullptr;
    Element* toss2Image = nullptr;
    Element* serveOkBtn = nullptr;
    Element* matchOkBtn = nullptr;
    Element* doublePlayerOkBtn = nullptr;
    Element* tossOkBtn = nullptr;
    Element* choice1OkBtn = nullptr;
    Element* choice2OkBtn = nullptr;
    // Outline of a match-panel option that is not chosen.
    Colour colour;
    Element* inter = nullptr;
    Element* internetMenu = nullptr;
    Element* internetOk = nullptr;
    Element* nameScreen = nullptr;

    // The resume card, offered instead of the names when a match was left in play by an
    // earlier run: its names, format, set in play and sets won, and its two buttons.
    Element* resumeScreen = nullptr;
    Element* resumeNames = nullptr;
    Element* resumeFormat = nullptr;
    Element* resumeScore = nullptr;
    Element* resumeSets = nullptr;
    // Said once when the history could not be read and was set aside.
    Element* historyNotice = nullptr;
    Element* historyNoticeText = nullptr;

    // Shown exactly while a card move waits.
    Element* cardMove = nullptr;
    // "Same players again" on the names card: the last match's sides, and the panel of the
    // button that fills them in.
    Element* samePlayers = nullptr;
    Element* samePlayersText = nullptr;
    // The end a side that chose "court" takes, on each choice card: its panel and its two
    // marks (left and right of the umpire).
    Element* end1Screen = nullptr;
    Element* end1LeftImage = nullptr;
    Element* end1RightImage = nullptr;
    Element* end2Screen = nullptr;
    Element* end2LeftImage = nullptr;
    Element* end2RightImage = nullptr;
    // What the names card's Start plays: the match kind and format.
    Element* startFormat = nullptr;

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
    void choosePoints(int points, Element& chosen);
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
    void chooseEnd(Element& chosen, Element& other, int end);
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
    void fillNames(const std::array<std::string, 2>& names,
                   const std::array<std::string, 2>& partners);
    void offerResume();
    void openAtToss();

    // Timed sequences of the controller's own.
    Sequence waitforShow();
    Sequence waitforbackCheck();
    Sequence waitforInternetOkClick();

    void nameEdited(Element& field, bool& emptyFlag);
    void backMenu();
    // The toss winner (1 or 2), or 0 while no toss is recorded.
    int tossWinner() const;

    // Set while the matching name field is known to be empty.
    bool team1 = true;
    bool team2 = true;
    bool teamd1 = true;
    bool teamd2 = true;
    // A back step is under way; the back key is armed.
    bool backCheck1 = false;
    bool backCheck2 = true;
    // The key as the last frame saw it, and the back steps taken so far.
    bool backWasHeld_ = false;
    int backSteps_ = 0;
    // The newest match in the log, for "Same players again" and Start.
    std::optional<MatchSetup> lastMatch_;
    // The match card's sets or points were chosen on this screen.
    bool formatChosen_ = false;
    // The card move under way, if any.
    CardGate cards;

    // Every button of the wizard but the internet panel's OK, as one table.
    static const DelayedAction<manager_mainMenu> kPresses[];
};

}  // namespace courtmark

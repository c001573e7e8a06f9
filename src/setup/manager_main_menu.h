#pragma once

#include "scene/controller.h"
#include "scene/element.h"
#include "shell/sequence.h"

namespace courtmark {

// The set-up screen "MainMenu": a wizard of panels, one shown at a time, that writes the match
// format, the names, the positions, the toss and the choices into the match record and ends
// on the scoreboard. The fields are filled by the layout; the controller only shows and hides
// them, enables and disables image toggles and sets texts and looks.
class manager_mainMenu : public Controller {
  public:
    manager_mainMenu();

    void onActivate() override { waitforShow(); }
    void onFrame(float dt) override;

    // Name fields: team 1 and team 2 on the names panel, their partners on the
    // partner-names panel.
    Element* editText1 = nullptr;
    Element* editText2 = nullptr;
    Element* editTextd1 = nullptr;
    Element* editTextd2 = nullptr;
    Element* btnClickSound = nullptr;

  private:
    // Set while the matching name field is known to be empty.
    bool team1 = true;
    bool team2 = true;
    bool teamd1 = true;
    bool teamd2 = true;

  public:
    // Option buttons of the match panel; set5 is never offered.
    Element* set1 = nullptr;
    Element* set3 = nullptr;
    Element* set5 = nullptr;
    Element* points15 = nullptr;
    Element* points25 = nullptr;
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

  private:
    // A back step is under way; the back key is armed.
    bool backCheck1 = false;
    bool backCheck2 = true;

  public:
    // Outline of a match-panel option that is not chosen.
    Colour colour;
    Element* inter = nullptr;
    Element* internetMenu = nullptr;
    Element* internetOk = nullptr;
    Element* nameScreen = nullptr;

    // Name fields' change handlers.
    void WhitePlayer();
    void BlackPlayer();
    void WhitePlayer2();
    void BlackPlayer2();

    // Button handlers: the click sound now, the work when the sequence's wait ends.
    void OnReadyClick();
    void singleMatchClick();
    void doubleMatchClick();
    void OneSet();
    void ThreeSet();
    void FifteenPoints();
    void TwentyFivePoints();
    void MatchOkClick();
    void DoubleOkClick();
    void team1PositionLeftClick();
    void team1PositionRightClick();
    void team1PositionOkClick();
    void team2PositionLeftClick();
    void team2PositionRightClick();
    void team2PositionOkClick();
    void Team1TossClick();
    void Team2TossClick();
    void TossOkClick();
    void choice1ServeClick();
    void choice1ReceiverClick();
    void choice1CourtClick();
    void choice1OkClick();
    void choice2ServeClick();
    void choice2ReceiverClick();
    void choice2CourtClick();
    void choice2OkClick();
    void confirmationYesClick();
    void confirmationNoClick();
    void InternetOkClick();

    // The toss panel's side labels, from the names in the record.
    void rotationDetailsdata();
    // The second choice panel offers what the toss winner left.
    void choice2list();
    // Titles of the position panels.
    void team1PositionTEXT();
    void team2PositionTEXT();

  private:
    void nameEdited(Element& field, bool& emptyFlag);
    void backMenu();
    // The toss winner (1 or 2), or 0 while no toss is recorded.
    int tossWinner() const;

    Sequence waitforShow();
    Sequence waitforbackCheck();
    Sequence waitForReadyClick();
    Sequence waitForSingleMatchClick();
    Sequence waitFordoubleMatchClick();
    Sequence waitForOneSetClick();
    Sequence waitForThreeSetClick();
    Sequence waitForFifteenPointsClick();
    Sequence waitForTwentyFivePointsClick();
    Sequence waitForMatchOkClick();
    Sequence waitForDoubleOkClick();
    Sequence waitForteam1PositionLeftClick();
    Sequence waitForteam1PositionRightClick();
    Sequence waitForteam1PositionOkClick();
    Sequence waitForteam2PositionLeftClick();
    Sequence waitForteam2PositionRightClick();
    Sequence waitForteam2PositionOkClick();
    Sequence waitForTeam1TossClick();
    Sequence waitForTeam2TossClick();
    Sequence waitForTossOkClick();
    Sequence waitForchoice1ServeClick();
    Sequence waitForchoice1ReceiverClick();
    Sequence waitForchoice1CourtClick();
    Sequence waitForchoice1OkClick();
    Sequence waitForchoice2ServeClick();
    Sequence waitForchoice2ReceiverClick();
    Sequence waitForchoice2CourtClick();
    Sequence waitForchoice2OkClick();
    Sequence waitForconfirmationYesClick();
    Sequence waitForconfirmationNoClick();
    Sequence waitforInternetOkClick();
};

}  // namespace courtmark

#include "setup/manager_main_menu.h"

#include <initializer_list>
#include <string>

#include "record/match_record.h"
#include "setup/name_case.h"
#include "shell/ad_wait.h"
#include "shell/host.h"

namespace courtmark {

namespace {

// The longest name, in 16-bit units, that the name fields take; a longer text is left alone.
// It counts what is left once the characters that are no part of a name are gone.
constexpr std::size_t kNameUnits = 25;

constexpr int kSingle = 1;
constexpr int kDouble = 2;
constexpr int kLeft = 1;
constexpr int kRight = 2;

void chosenLook(Element& option) {
    option.setInteractable(false);
    option.setOutline(kOpaqueBlack);
}

void freeLook(Element& option, const Colour& colour) {
    option.setInteractable(true);
    option.setOutline(colour);
}

// Marks one choice of a panel and clears the others.
void select(Element& chosen, std::initializer_list<Element*> others) {
    chosen.setEnabled(true);
    for (Element* other : others) other->setEnabled(false);
}

bool anyEnabled(std::initializer_list<const Element*> toggles) {
    for (const Element* toggle : toggles) {
        if (toggle->enabled()) return true;
    }
    return false;
}

}  // namespace

manager_mainMenu::manager_mainMenu() : Controller("manager_mainMenu") {
    handles("WhitePlayer", &manager_mainMenu::WhitePlayer);
    handles("BlackPlayer", &manager_mainMenu::BlackPlayer);
    handles("WhitePlayer2", &manager_mainMenu::WhitePlayer2);
    handles("BlackPlayer2", &manager_mainMenu::BlackPlayer2);
    handles("OnReadyClick", &manager_mainMenu::OnReadyClick);
    handles("singleMatchClick", &manager_mainMenu::singleMatchClick);
    handles("doubleMatchClick", &manager_mainMenu::doubleMatchClick);
    handles("OneSet", &manager_mainMenu::OneSet);
    handles("ThreeSet", &manager_mainMenu::ThreeSet);
    handles("FifteenPoints", &manager_mainMenu::FifteenPoints);
    handles("TwentyFivePoints", &manager_mainMenu::TwentyFivePoints);
    handles("MatchOkClick", &manager_mainMenu::MatchOkClick);
    handles("DoubleOkClick", &manager_mainMenu::DoubleOkClick);
    handles("team1PositionLeftClick", &manager_mainMenu::team1PositionLeftClick);
    handles("team1PositionRightClick", &manager_mainMenu::team1PositionRightClick);
    handles("team1PositionOkClick", &manager_mainMenu::team1PositionOkClick);
    handles("team2PositionLeftClick", &manager_mainMenu::team2PositionLeftClick);
    handles("team2PositionRightClick", &manager_mainMenu::team2PositionRightClick);
    handles("team2PositionOkClick", &manager_mainMenu::team2PositionOkClick);
    handles("Team1TossClick", &manager_mainMenu::Team1TossClick);
    handles("Team2TossClick", &manager_mainMenu::Team2TossClick);
    handles("TossOkClick", &manager_mainMenu::TossOkClick);
    handles("choice1ServeClick", &manager_mainMenu::choice1ServeClick);
    handles("choice1ReceiverClick", &manager_mainMenu::choice1ReceiverClick);
    handles("choice1CourtClick", &manager_mainMenu::choice1CourtClick);
    handles("choice1OkClick", &manager_mainMenu::choice1OkClick);
    handles("choice2ServeClick", &manager_mainMenu::choice2ServeClick);
    handles("choice2ReceiverClick", &manager_mainMenu::choice2ReceiverClick);
    handles("choice2CourtClick", &manager_mainMenu::choice2CourtClick);
    handles("choice2OkClick", &manager_mainMenu::choice2OkClick);
    handles("confirmationYesClick", &manager_mainMenu::confirmationYesClick);
    handles("confirmationNoClick", &manager_mainMenu::confirmationNoClick);
    handles("InternetOkClick", &manager_mainMenu::InternetOkClick);
    handles("rotationDetailsdata", &manager_mainMenu::rotationDetailsdata);
    handles("choice2list", &manager_mainMenu::choice2list);
    handles("team1PositionTEXT", &manager_mainMenu::team1PositionTEXT);
    handles("team2PositionTEXT", &manager_mainMenu::team2PositionTEXT);
}

// ---- Every frame ----

void manager_mainMenu::onFrame(float) {
    Platform& platform = host().platform();
    // Only the OK hides the notice, and only for as long as the network stays away.
    if (!platform.network.reachable()) internetMenu->show();

    // The key's held state is polled; after a step the key stays ignored until
    // waitforbackCheck re-arms it, so a held key steps back once a second.
    if (platform.keys.backHeld() && backCheck2) {
        backCheck1 = true;
        backCheck2 = false;
        backMenu();
    }

    // An OK appears once its panel has a choice and stays for the life of the screen.
    if (anyEnabled({singleImage, doubleImage})) matchOkBtn->show();
    if (anyEnabled({toss1Image, toss2Image})) tossOkBtn->show();
    if (anyEnabled({serve1Image, receive1Image, court1Image})) choice1OkBtn->show();
    if (anyEnabled({serve2Image, receive2Image, court2Image})) choice2OkBtn->show();
    if (anyEnabled({team1PositionLeft, team1PositionRight})) team1PositionOkbtn->show();
    if (anyEnabled({team2PositionLeft, team2PositionRight})) team2PositionOkbtn->show();
    if (!teamd1 && !teamd2) doublePlayerOkBtn->show();
}

// The wizard walked backwards. Panels are tested in a fixed order, which decides the case of
// two panels shown at once (an OK whose wait ended after a back step).
void manager_mainMenu::backMenu() {
    if (!backCheck1) return;
    if (nameScreen->shown()) {
        confirmationScreen->show();
    } else if (matchScreen->shown()) {
        nameScreen->show();
        matchScreen->hide();
    } else if (tossScreen->shown()) {
        if (host().record().get(key::match) == kDouble)
            team2Position->show();
        else
            matchScreen->show();
        tossScreen->hide();
    } else if (choice1Screen->shown()) {
        tossScreen->show();
        choice1Screen->hide();
    } else if (choice2Screen->shown()) {
        choice1Screen->show();
        choice2Screen->hide();
    } else if (doublePlayerNameScreen->shown()) {
        matchScreen->show();
        doublePlayerNameScreen->hide();
    } else if (team1Position->shown()) {
        doublePlayerNameScreen->show();
        team1Position->hide();
    } else if (team2Position->shown()) {
        team1Position->show();
        team2Position->hide();
    }
    waitforbackCheck();
}

Sequence manager_mainMenu::waitforbackCheck() {
    co_await seconds(1.0);
    backCheck1 = false;
    backCheck2 = true;
}

Sequence manager_mainMenu::waitforShow() {
    return adWait(*this, inter, 5.0);
}

// ---- Names ----

void manager_mainMenu::nameEdited(Element& field, bool& emptyFlag) {
    // A pasted line break or direction override would follow the name into every label and
    // sentence that shows it; it goes, whatever the length.
    field.setText(cleanName(field.text()));
    if (utf16Length(field.text()) > kNameUnits) return;
    field.setText(upperCaseName(field.text()));
    emptyFlag = field.text().empty();
}

void manager_mainMenu::WhitePlayer() {
    nameEdited(*editText1, team1);
}
void manager_mainMenu::BlackPlayer() {
    nameEdited(*editText2, team2);
}
void manager_mainMenu::WhitePlayer2() {
    nameEdited(*editTextd1, teamd1);
}
void manager_mainMenu::BlackPlayer2() {
    nameEdited(*editTextd2, teamd2);
}

void manager_mainMenu::OnReadyClick() {
    playSound(*btnClickSound);
    waitForReadyClick();
}
Sequence manager_mainMenu::waitForReadyClick() {
    co_await seconds(0.5);
    MatchRecord& record = host().record();
    // Stored as typed: a name of blanks is a name. A right-to-left name goes in without its
    // isolate, which belongs to each sentence that shows the name.
    record.set(key::team1Name, team1 ? std::string("TEAM 1") : editText1->text());
    record.set(key::team2Name, team2 ? std::string("TEAM 2") : editText2->text());
    matchScreen->show();
    nameScreen->hide();
}

// ---- Match format ----

void manager_mainMenu::singleMatchClick() {
    playSound(*btnClickSound);
    waitForSingleMatchClick();
}
Sequence manager_mainMenu::waitForSingleMatchClick() {
    co_await seconds(0.5);
    select(*singleImage, {doubleImage});
    host().record().set(key::match, kSingle);
}

void manager_mainMenu::doubleMatchClick() {
    playSound(*btnClickSound);
    waitFordoubleMatchClick();
}
Sequence manager_mainMenu::waitFordoubleMatchClick() {
    co_await seconds(0.5);
    select(*doubleImage, {singleImage});
    host().record().set(key::match, kDouble);
}

void manager_mainMenu::OneSet() {
    playSound(*btnClickSound);
    waitForOneSetClick();
}
Sequence manager_mainMenu::waitForOneSetClick() {
    co_await seconds(0.5);
    host().record().set(key::set, 1);
    chosenLook(*set1);
    freeLook(*set3, colour);
}

void manager_mainMenu::ThreeSet() {
    playSound(*btnClickSound);
    waitForThreeSetClick();
}
Sequence manager_mainMenu::waitForThreeSetClick() {
    co_await seconds(0.5);
    host().record().set(key::set, 3);
    freeLook(*set1, colour);
    chosenLook(*set3);
}

void manager_mainMenu::FifteenPoints() {
    playSound(*btnClickSound);
    waitForFifteenPointsClick();
}
Sequence manager_mainMenu::waitForFifteenPointsClick() {
    co_await seconds(0.5);
    host().record().set(key::noOfPoints, 11);
    chosenLook(*points15);
    freeLook(*points25, colour);
}

void manager_mainMenu::TwentyFivePoints() {
    playSound(*btnClickSound);
    waitForTwentyFivePointsClick();
}
Sequence manager_mainMenu::waitForTwentyFivePointsClick() {
    co_await seconds(0.5);
    host().record().set(key::noOfPoints, 21);
    freeLook(*points15, colour);
    chosenLook(*points25);
}

void manager_mainMenu::MatchOkClick() {
    playSound(*btnClickSound);
    waitForMatchOkClick();
}
Sequence manager_mainMenu::waitForMatchOkClick() {
    co_await seconds(0.5);
    const int match = host().record().get(key::match);
    if (match == kSingle) {
        matchScreen->hide();
        tossScreen->show();
        rotationDetailsdata();
    } else if (match == kDouble) {
        matchScreen->hide();
        doublePlayerNameScreen->show();
    }
}

void manager_mainMenu::DoubleOkClick() {
    playSound(*btnClickSound);
    waitForDoubleOkClick();
}
Sequence manager_mainMenu::waitForDoubleOkClick() {
    co_await seconds(0.5);
    MatchRecord& record = host().record();
    // An emptied partner field keeps the partner stored before.
    if (!teamd1) record.set(key::teamd1Name, editTextd1->text());
    if (!teamd2) record.set(key::teamd2Name, editTextd2->text());
    doublePlayerNameScreen->hide();
    team1Position->show();
    team1PositionTEXT();
    rotationDetailsdata();
}

// ---- Double-match positions ----

void manager_mainMenu::team1PositionTEXT() {
    team1PositionTxt->setText("POSITION OF " + isolatedName(host().record().get(key::team1Name)) +
                              " Player.");
}

void manager_mainMenu::team2PositionTEXT() {
    team2PositionTxt->setText("POSITION OF " + isolatedName(host().record().get(key::team2Name)) +
                              " Player.");
}

void manager_mainMenu::team1PositionLeftClick() {
    playSound(*btnClickSound);
    waitForteam1PositionLeftClick();
}
Sequence manager_mainMenu::waitForteam1PositionLeftClick() {
    co_await seconds(0.5);
    select(*team1PositionLeft, {team1PositionRight});
    host().record().set(key::positionTeam1, kLeft);
}

void manager_mainMenu::team1PositionRightClick() {
    playSound(*btnClickSound);
    waitForteam1PositionRightClick();
}
Sequence manager_mainMenu::waitForteam1PositionRightClick() {
    co_await seconds(0.5);
    select(*team1PositionRight, {team1PositionLeft});
    host().record().set(key::positionTeam1, kRight);
}

void manager_mainMenu::team1PositionOkClick() {
    playSound(*btnClickSound);
    waitForteam1PositionOkClick();
}
Sequence manager_mainMenu::waitForteam1PositionOkClick() {
    co_await seconds(0.5);
    team2Position->show();
    team1Position->hide();
    team2PositionTEXT();
}

void manager_mainMenu::team2PositionLeftClick() {
    playSound(*btnClickSound);
    waitForteam2PositionLeftClick();
}
Sequence manager_mainMenu::waitForteam2PositionLeftClick() {
    co_await seconds(0.5);
    select(*team2PositionLeft, {team2PositionRight});
    host().record().set(key::positionTeam2, kLeft);
}

void manager_mainMenu::team2PositionRightClick() {
    playSound(*btnClickSound);
    waitForteam2PositionRightClick();
}
Sequence manager_mainMenu::waitForteam2PositionRightClick() {
    co_await seconds(0.5);
    select(*team2PositionRight, {team2PositionLeft});
    host().record().set(key::positionTeam2, kRight);
}

void manager_mainMenu::team2PositionOkClick() {
    playSound(*btnClickSound);
    waitForteam2PositionOkClick();
}
Sequence manager_mainMenu::waitForteam2PositionOkClick() {
    co_await seconds(0.5);
    tossScreen->show();
    team2Position->hide();
}

// ---- Toss and choices ----

int manager_mainMenu::tossWinner() const {
    const int toss = host().record().get(key::toss);
    return toss == 1 || toss == 2 ? toss : 0;
}

void manager_mainMenu::rotationDetailsdata() {
    const MatchRecord& record = host().record();
    const int match = record.get(key::match);
    if (match == kSingle) {
        tossTeam1->setText(record.get(key::team1Name));
        tossTeam2->setText(record.get(key::team2Name));
    } else if (match == kDouble) {
        // Two right-to-left names joined by "+" would read in the wrong order without
        // their isolates.
        tossTeam1->setText(isolatedName(record.get(key::team1Name)) + "+" +
                           isolatedName(record.get(key::teamd1Name)));
        tossTeam2->setText(isolatedName(record.get(key::team2Name)) + "+" +
                           isolatedName(record.get(key::teamd2Name)));
    }
}

void manager_mainMenu::Team1TossClick() {
    playSound(*btnClickSound);
    waitForTeam1TossClick();
}
Sequence manager_mainMenu::waitForTeam1TossClick() {
    co_await seconds(0.5);
    select(*toss1Image, {toss2Image});
    host().record().set(key::toss, 1);
}

void manager_mainMenu::Team2TossClick() {
    playSound(*btnClickSound);
    waitForTeam2TossClick();
}
Sequence manager_mainMenu::waitForTeam2TossClick() {
    co_await seconds(0.5);
    select(*toss2Image, {toss1Image});
    host().record().set(key::toss, 2);
}

void manager_mainMenu::TossOkClick() {
    playSound(*btnClickSound);
    waitForTossOkClick();
}
Sequence manager_mainMenu::waitForTossOkClick() {
    co_await seconds(0.5);
    tossScreen->hide();
    choice1Screen->show();
    const int winner = tossWinner();
    if (winner != 0) {
        const TextKey name = winner == 1 ? key::team1Name : key::team2Name;
        choice1Screentitle->setText(isolatedName(host().record().get(name)) + " SELECT THE CHOICE");
    }
}

void manager_mainMenu::choice1ServeClick() {
    playSound(*btnClickSound);
    waitForchoice1ServeClick();
}
Sequence manager_mainMenu::waitForchoice1ServeClick() {
    co_await seconds(0.5);
    select(*serve1Image, {receive1Image, court1Image});
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, winner);
    record.set(key::choiceSelected, 1);
}

void manager_mainMenu::choice1ReceiverClick() {
    playSound(*btnClickSound);
    waitForchoice1ReceiverClick();
}
Sequence manager_mainMenu::waitForchoice1ReceiverClick() {
    co_await seconds(0.5);
    select(*receive1Image, {serve1Image, court1Image});
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, 3 - winner);
    record.set(key::choiceSelected, 2);
}

void manager_mainMenu::choice1CourtClick() {
    playSound(*btnClickSound);
    waitForchoice1CourtClick();
}
Sequence manager_mainMenu::waitForchoice1CourtClick() {
    co_await seconds(0.5);
    select(*court1Image, {serve1Image, receive1Image});
    host().record().set(key::choiceSelected, 3);
}

void manager_mainMenu::choice1OkClick() {
    playSound(*btnClickSound);
    waitForchoice1OkClick();
}
Sequence manager_mainMenu::waitForchoice1OkClick() {
    co_await seconds(0.5);
    choice1Screen->hide();
    choice2Screen->show();
    const int winner = tossWinner();
    if (winner != 0) {
        const TextKey name = winner == 1 ? key::team2Name : key::team1Name;
        choice2Screentitle->setText(isolatedName(host().record().get(name)) + " SELECT THE CHOICE");
    }
    choice2list();
}

// The second panel's toggles are left alone: a choice from an earlier visit stays marked,
// and its OK stays offered, even when that option is now hidden.
void manager_mainMenu::choice2list() {
    const int taken = host().record().get(key::choiceSelected);
    if (taken < 1 || taken > 3) return;
    const auto offer = [](Element* name, Element* tick, bool shown) {
        name->setShown(shown);
        tick->setShown(shown);
    };
    offer(choice2ServeName, choice2ServeTick, taken != 1);
    offer(choice2ReceiverName, choice2ReceiverTick, taken != 2);
    offer(choice2CourtName, choice2CourtTick, taken != 3);
}

void manager_mainMenu::choice2ServeClick() {
    playSound(*btnClickSound);
    waitForchoice2ServeClick();
}
Sequence manager_mainMenu::waitForchoice2ServeClick() {
    co_await seconds(0.5);
    select(*serve2Image, {receive2Image, court2Image});
    if (const int winner = tossWinner()) host().record().set(key::serve, 3 - winner);
}

void manager_mainMenu::choice2ReceiverClick() {
    playSound(*btnClickSound);
    waitForchoice2ReceiverClick();
}
Sequence manager_mainMenu::waitForchoice2ReceiverClick() {
    co_await seconds(0.5);
    select(*receive2Image, {serve2Image, court2Image});
    if (const int winner = tossWinner()) host().record().set(key::serve, winner);
}

void manager_mainMenu::choice2CourtClick() {
    playSound(*btnClickSound);
    waitForchoice2CourtClick();
}
Sequence manager_mainMenu::waitForchoice2CourtClick() {
    co_await seconds(0.5);
    select(*court2Image, {serve2Image, receive2Image});
}

void manager_mainMenu::choice2OkClick() {
    playSound(*btnClickSound);
    waitForchoice2OkClick();
}
Sequence manager_mainMenu::waitForchoice2OkClick() {
    co_await seconds(0.5);
    // The first server starts with a run of one, so taking back the first rally it wins
    // leaves the serve with it.
    MatchRecord& record = host().record();
    const int serve = record.get(key::serve);
    if (serve == 1 || serve == 2) {
        record.set(key::trackServeA, serve == 1 ? 1 : 0);
        record.set(key::trackServeB, serve == 2 ? 1 : 0);
    }
    host().requestSwitch("GamePlay");
}

// ---- Leave confirmation and internet notice ----

void manager_mainMenu::confirmationYesClick() {
    playSound(*btnClickSound);
    waitForconfirmationYesClick();
}
Sequence manager_mainMenu::waitForconfirmationYesClick() {
    co_await seconds(0.5);
    host().platform().app.quit();
}

void manager_mainMenu::confirmationNoClick() {
    playSound(*btnClickSound);
    waitForconfirmationNoClick();
}
Sequence manager_mainMenu::waitForconfirmationNoClick() {
    co_await seconds(0.5);
    // A fresh screen; the record keeps what was stored.
    host().requestSwitch("MainMenu");
}

void manager_mainMenu::InternetOkClick() {
    playSound(*btnClickSound);
    internetOk->setScale(0.8f);
    waitforInternetOkClick();
}
Sequence manager_mainMenu::waitforInternetOkClick() {
    co_await seconds(0.5);
    internetOk->setScale(1.0f);
    co_await seconds(0.2);
    internetMenu->hide();
}

}  // namespace courtmark

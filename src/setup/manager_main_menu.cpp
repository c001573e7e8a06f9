#include "setup/manager_main_menu.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "history/history_texts.h"
#include "matchlog/match_log.h"
#include "matchlog/match_restore.h"
#include "record/match_record.h"
#include "rules/rules.h"
#include "session/host_session.h"
#include "setup/setup_rules.h"
#include "shell/ad_wait.h"
#include "shell/host.h"
#include "text/app_texts.h"
#include "text/name_case.h"
#include "text/summary_texts.h"

namespace courtmark {

using namespace setup;

namespace {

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

int otherSide(int side) {
    return side == kTeam1 ? kTeam2 : kTeam1;
}

std::string joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

}  // namespace

using M = manager_mainMenu;

// Handler, timed sequence, wait, work, and how the press stands to the wizard's cards.
const DelayedAction<M> M::kPresses[] = {
    {"OnReadyClick", "waitForReadyClick", kPressWait, &M::waitForReadyClick, CardStep::Moves},
    {"ResumeClick", "waitForResumeClick", kPressWait, &M::waitForResumeClick, CardStep::Moves},
    {"NewMatchClick", "waitForNewMatchClick", kPressWait, &M::waitForNewMatchClick,
     CardStep::Moves},
    {"HistoryNoticeOkClick", "waitForHistoryNoticeOkClick", kPressWait,
     &M::waitForHistoryNoticeOkClick},
    {"SamePlayersClick", "waitForSamePlayersClick", kPressWait, &M::waitForSamePlayersClick,
     CardStep::Stays},
    {"StartClick", "waitForStartClick", kPressWait, &M::waitForStartClick, CardStep::Moves},
    {"singleMatchClick", "waitForSingleMatchClick", kPressWait, &M::waitForSingleMatchClick,
     CardStep::Stays},
    {"doubleMatchClick", "waitFordoubleMatchClick", kPressWait, &M::waitFordoubleMatchClick,
     CardStep::Stays},
    {"OneSet", "waitForOneSetClick", kPressWait, &M::waitForOneSetClick, CardStep::Stays},
    {"ThreeSet", "waitForThreeSetClick", kPressWait, &M::waitForThreeSetClick, CardStep::Stays},
    {"FifteenPoints", "waitForFifteenPointsClick", kPressWait, &M::waitForFifteenPointsClick,
     CardStep::Stays},
    {"TwentyFivePoints", "waitForTwentyFivePointsClick", kPressWait,
     &M::waitForTwentyFivePointsClick, CardStep::Stays},
    {"Points15Click", "waitForPoints15Click", kPressWait, &M::waitForPoints15Click,
     CardStep::Stays},
    {"MatchOkClick", "waitForMatchOkClick", kPressWait, &M::waitForMatchOkClick, CardStep::Moves},
    {"DoubleOkClick", "waitForDoubleOkClick", kPressWait, &M::waitForDoubleOkClick,
     CardStep::Moves},
    {"team1PositionLeftClick", "waitForteam1PositionLeftClick", kPressWait,
     &M::waitForteam1PositionLeftClick, CardStep::Stays},
    {"team1PositionRightClick", "waitForteam1PositionRightClick", kPressWait,
     &M::waitForteam1PositionRightClick, CardStep::Stays},
    {"team1PositionOkClick", "waitForteam1PositionOkClick", kPressWait,
     &M::waitForteam1PositionOkClick, CardStep::Moves},
    {"team2PositionLeftClick", "waitForteam2PositionLeftClick", kPressWait,
     &M::waitForteam2PositionLeftClick, CardStep::Stays},
    {"team2PositionRightClick", "waitForteam2PositionRightClick", kPressWait,
     &M::waitForteam2PositionRightClick, CardStep::Stays},
    {"team2PositionOkClick", "waitForteam2PositionOkClick", kPressWait,
     &M::waitForteam2PositionOkClick, CardStep::Moves},
    {"Team1TossClick", "waitForTeam1TossClick", kPressWait, &M::waitForTeam1TossClick,
     CardStep::Stays},
    {"Team2TossClick", "waitForTeam2TossClick", kPressWait, &M::waitForTeam2TossClick,
     CardStep::Stays},
    {"TossOkClick", "waitForTossOkClick", kPressWait, &M::waitForTossOkClick, CardStep::Moves},
    {"choice1ServeClick", "waitForchoice1ServeClick", kPressWait, &M::waitForchoice1ServeClick,
     CardStep::Stays},
    {"choice1ReceiverClick", "waitForchoice1ReceiverClick", kPressWait,
     &M::waitForchoice1ReceiverClick, CardStep::Stays},
    {"choice1CourtClick", "waitForchoice1CourtClick", kPressWait, &M::waitForchoice1CourtClick,
     CardStep::Stays},
    {"choice1OkClick", "waitForchoice1OkClick", kPressWait, &M::waitForchoice1OkClick,
     CardStep::Moves},
    {"choice1LeftEndClick", "waitForchoice1LeftEndClick", kPressWait,
     &M::waitForchoice1LeftEndClick, CardStep::Stays},
    {"choice1RightEndClick", "waitForchoice1RightEndClick", kPressWait,
     &M::waitForchoice1RightEndClick, CardStep::Stays},
    {"choice2ServeClick", "waitForchoice2ServeClick", kPressWait, &M::waitForchoice2ServeClick,
     CardStep::Stays},
    {"choice2ReceiverClick", "waitForchoice2ReceiverClick", kPressWait,
     &M::waitForchoice2ReceiverClick, CardStep::Stays},
    {"choice2CourtClick", "waitForchoice2CourtClick", kPressWait, &M::waitForchoice2CourtClick,
     CardStep::Stays},
    {"choice2OkClick", "waitForchoice2OkClick", kPressWait, &M::waitForchoice2OkClick,
     CardStep::Moves},
    {"choice2LeftEndClick", "waitForchoice2LeftEndClick", kPressWait,
     &M::waitForchoice2LeftEndClick, CardStep::Stays},
    {"choice2RightEndClick", "waitForchoice2RightEndClick", kPressWait,
     &M::waitForchoice2RightEndClick, CardStep::Stays},
    // The leave question lies over the names card and moves no card.
    {"confirmationYesClick", "waitForconfirmationYesClick", kPressWait,
     &M::waitForconfirmationYesClick},
    {"confirmationNoClick", "waitForconfirmationNoClick", kPressWait,
     &M::waitForconfirmationNoClick},
};

manager_mainMenu::manager_mainMenu() : Controller("manager_mainMenu") {
    handles("WhitePlayer", &manager_mainMenu::WhitePlayer);
    handles("BlackPlayer", &manager_mainMenu::BlackPlayer);
    handles("WhitePlayer2", &manager_mainMenu::WhitePlayer2);
    handles("BlackPlayer2", &manager_mainMenu::BlackPlayer2);
    for (const DelayedAction<M>& press : kPresses)
        handles(press.handler, pressOf(*this, press, &cards));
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

    // Every press steps back at once; a key held on after a step is ignored until
    // waitforbackCheck re-arms it, so a held key steps back once a second.
    const bool held = platform.keys.backHeld();
    const bool pressed = held && !backWasHeld_;
    backWasHeld_ = held;
    if (held && (backCheck2 || pressed)) {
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
    // The end is asked of the side whose choice is "court", on its card.
    end1Screen->setShown(court1Image->enabled());
    end2Screen->setShown(court2Image->enabled() && choice2CourtTick->shown());
    // What Start plays follows the names card's partners and the match card's choices.
    if (nameScreen->shown()) showStartFormat();
}

// The wizard walks backwards from the first shown card in a fixed order. While a card move
// waits, the move decides the card and the step changes none; the key is still ignored for a
// second afterwards, as after any step.
void manager_mainMenu::backMenu() {
    if (!backCheck1) return;
    if (cards.pending()) {
        // Nothing to undo yet.
    } else if (nameScreen->shown() || resumeScreen->shown()) {
        confirmationScreen->show();
    } else if (matchScreen->shown()) {
        nameScreen->show();
        matchScreen->hide();
    } else if (tossScreen->shown()) {
        if (host().record().get(key::match) == kDoubleMatch)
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
    // Only the latest step re-arms the key: a press that stepped again since began its own wait.
    const int step = ++backSteps_;
    co_await seconds(kBackRearm);
    if (step != backSteps_) co_return;
    backCheck1 = false;
    backCheck2 = true;
}

void manager_mainMenu::onActivate() {
    cards.setMarker(cardMove);
    waitforShow();
    MatchLog& log = matchLog(host());
    offerSamePlayers();
    showStartFormat();
    if (log.resumable()) offerResume();
    Navigation& next = host().navigation();
    if (next.rematch) openAtToss();
    // Once a run: the log's problem is told the first time the set-up screen shows.
    if (!log.problem().empty() && !next.problemTold) {
        historyNoticeText->setText(log.problemMessage());
        historyNotice->show();
        next.problemTold = true;
    }
}

// ---- Rematch ----

// The record holds the last match's set-up: its names fill the fields as if typed, its kind
// is chosen, and the wizard opens at the toss; back walks through every card as ever.
void manager_mainMenu::openAtToss() {
    MatchRecord& record = host().record();
    fillNames({record.get(key::team1Name), record.get(key::team2Name)},
              {record.get(key::teamd1Name), record.get(key::teamd2Name)});
    // The toss is taken anew, and with it any end chosen.
    forgetEnd();
    const bool doubles = record.get(key::match) == kDoubleMatch;
    singleImage->setEnabled(!doubles);
    doubleImage->setEnabled(doubles);
    team1PositionLeft->setEnabled(record.get(key::positionTeam1) == kLeft);
    team1PositionRight->setEnabled(record.get(key::positionTeam1) == kRight);
    team2PositionLeft->setEnabled(record.get(key::positionTeam2) == kLeft);
    team2PositionRight->setEnabled(record.get(key::positionTeam2) == kRight);
    nameScreen->hide();
    tossScreen->show();
    rotationDetailsdata();
}

// The name fields hold these names as if they had been typed.
void manager_mainMenu::fillNames(const std::array<std::string, 2>& names,
                                 const std::array<std::string, 2>& partners) {
    const auto fill = [](Element& field, bool& empty, const std::string& name) {
        field.setText(name);
        empty = name.empty();
    };
    fill(*editText1, team1, names[0]);
    fill(*editText2, team2, names[1]);
    fill(*editTextd1, teamd1, partners[0]);
    fill(*editTextd2, teamd2, partners[1]);
}

// ---- Same players again ----

// The newest match in the log, whatever became of it, gives the sides.
void manager_mainMenu::offerSamePlayers() {
    const std::vector<MatchLog::StoredMatch> kept = matchLog(host()).matches();
    if (kept.empty()) return;
    lastMatch_ = kept.front().setup;
    samePlayersText->setText(sidesText(*lastMatch_));
    samePlayers->show();
}

void manager_mainMenu::waitForSamePlayersClick() {
    if (!lastMatch_) return;
    const bool doubles = lastMatch_->kind == kDoubleMatch;
    fillNames(lastMatch_->name, doubles ? lastMatch_->partner : std::array<std::string, 2>{});
}

// ---- Start: the match from the names card ----

// Start plays the sets and points chosen on the match card on this screen, or else those of
// the newest match in the log, or else the record's (after a reset, three sets of 21). It plays
// a double match where one can be played as the newest match was: that match a double, both
// partners named (as "Same players again" names them) and single not chosen on the match card;
// each side's positions are those chosen on this screen, or else that match's.
manager_mainMenu::QuickFormat manager_mainMenu::quickFormat() const {
    const MatchRecord& record = host().record();
    QuickFormat f{kSingleMatch, record.get(key::set), record.get(key::noOfPoints), {0, 0}};
    if (!lastMatch_) return f;
    const MatchSetup& last = *lastMatch_;
    if (!formatChosen_ && rules::formatFor(last.points, last.sets)) {
        f.sets = last.sets;
        f.points = last.points;
    }
    const auto position = [](const Element* left, const Element* right, int kept) {
        return left->enabled() ? kLeft : right->enabled() ? kRight : kept;
    };
    const std::array<int, 2> positions{
        position(team1PositionLeft, team1PositionRight, last.position[0]),
        position(team2PositionLeft, team2PositionRight, last.position[1])};
    const auto placed = [](int p) { return p == kLeft || p == kRight; };
    if (last.kind == kDoubleMatch && !teamd1 && !teamd2 && !singleImage->enabled() &&
        placed(positions[0]) && placed(positions[1])) {
        f.kind = kDoubleMatch;
        f.position = positions;
    }
    return f;
}

void manager_mainMenu::showStartFormat() {
    const QuickFormat f = quickFormat();
    startFormat->setText(Message(texts::kStartPlays, {matchFormat(f.kind, f.sets, f.points)}));
}

// The match as the names card has it, in the format Start tells, and on to the scoreboard,
// which asks the toss on its first screen.
void manager_mainMenu::waitForStartClick() {
    MatchRecord& record = host().record();
    const QuickFormat f = quickFormat();
    storeNames();
    record.set(key::match, f.kind);
    record.set(key::set, f.sets);
    record.set(key::noOfPoints, f.points);
    if (f.kind == kDoubleMatch) {
        record.set(key::teamd1Name, editTextd1->text());
        record.set(key::teamd2Name, editTextd2->text());
        record.set(key::positionTeam1, f.position[0]);
        record.set(key::positionTeam2, f.position[1]);
    }
    // A toss made on the wizard's cards before coming back to the names is not this match's.
    for (const IntKey& k : {key::toss, key::choiceSelected, key::serve, key::courtEnd,
                            key::trackServeA, key::trackServeB})
        if (record.get(k) != 0) record.set(k, 0);
    record.set(key::tossOnBoard, 1);
    host().requestSwitch("GamePlay");
}

// ---- Resume ----

// The card tells what the log holds of the match: who plays, how, where the set in play
// stands and the sets won.
void manager_mainMenu::offerResume() {
    const auto found = matchLog(host()).replayResumable();
    if (!found) return;
    const MatchSetup& s = found->match.setup;
    resumeNames->setText(sidesText(s));
    const int points = found->play.sets.empty() ? s.points : found->play.sets.back().points;
    // As the summary has it: "Double Match · 3 Sets of 21 points."
    resumeFormat->setText(matchFormat(s.kind, s.sets, points));
    std::array<int, 2> won{0, 0};
    for (const SetReplay& set : found->play.sets)
        if (set.state.winner) ++won[rules::index(*set.state.winner)];
    if (!found->play.sets.empty()) {
        const SetReplay& last = found->play.sets.back();
        resumeScore->setText(Message(
            texts::kResumeScore, {std::to_string(last.number), std::to_string(last.state.score[0]),
                                  std::to_string(last.state.score[1])}));
    }
    resumeSets->setText(
        Message(texts::kResumeSetsWon, {std::to_string(won[0]), std::to_string(won[1])}));
    nameScreen->hide();
    resumeScreen->show();
}

// The record is made again from the log, and the scoreboard takes up the set where it stood.
void manager_mainMenu::waitForResumeClick() {
    MatchLog& log = matchLog(host());
    const auto resumed = log.resume();
    if (!resumed) {
        resumeScreen->hide();
        nameScreen->show();
        return;
    }
    restoreRecord(host().record(), resumed->match.setup, resumed->play);
    host().navigation().takeUpSet = setGoesOn(resumed->play);
    host().requestSwitch("GamePlay");
}

// The match left in play stays in the history as abandoned; the wizard begins.
void manager_mainMenu::waitForNewMatchClick() {
    matchLog(host()).abandonResumable(host().platform().clock.nowMillis());
    resumeScreen->hide();
    nameScreen->show();
}

void manager_mainMenu::waitForHistoryNoticeOkClick() {
    historyNotice->hide();
}

Sequence manager_mainMenu::waitforShow() {
    return adWait(*this, inter, kAdDelay);
}

// ---- Names ----

void manager_mainMenu::nameEdited(Element& field, bool& emptyFlag) {
    // A pasted line break or direction override would follow the name into every label and
    // sentence that shows it; it goes, whatever the length.
    field.setText(cleanName(field.text()));
    if (utf16Length(field.text()) > kNameLimit) return;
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

void manager_mainMenu::storeNames() {
    MatchRecord& record = host().record();
    // Stored as typed: a name of blanks is a name. A right-to-left name goes in without its
    // isolate, which belongs to each sentence that shows the name.
    const Texts& shown = host().platform().texts;
    record.set(key::team1Name, team1 ? shown(texts::kTeam1Default) : editText1->text());
    record.set(key::team2Name, team2 ? shown(texts::kTeam2Default) : editText2->text());
}

void manager_mainMenu::waitForReadyClick() {
    storeNames();
    matchScreen->show();
    nameScreen->hide();
}

// ---- Match format ----

void manager_mainMenu::waitForSingleMatchClick() {
    select(*singleImage, {doubleImage});
    host().record().set(key::match, kSingleMatch);
}

void manager_mainMenu::waitFordoubleMatchClick() {
    select(*doubleImage, {singleImage});
    host().record().set(key::match, kDoubleMatch);
}

void manager_mainMenu::waitForOneSetClick() {
    formatChosen_ = true;
    host().record().set(key::set, kOneSet);
    chosenLook(*set1);
    freeLook(*set3, colour);
}

void manager_mainMenu::waitForThreeSetClick() {
    formatChosen_ = true;
    host().record().set(key::set, kThreeSets);
    freeLook(*set1, colour);
    chosenLook(*set3);
}

void manager_mainMenu::waitForFifteenPointsClick() {
    choosePoints(kElevenPoints, *points15);
}

void manager_mainMenu::waitForTwentyFivePointsClick() {
    choosePoints(kTwentyOnePoints, *points25);
}

void manager_mainMenu::waitForPoints15Click() {
    choosePoints(kFifteenPoints, *pointsTo15);
}

// One of the three points options: it looks chosen, the other two free.
void manager_mainMenu::choosePoints(int points, Element& chosen) {
    formatChosen_ = true;
    host().record().set(key::noOfPoints, points);
    for (Element* option : {points15, points25, pointsTo15}) {
        if (option == &chosen)
            chosenLook(*option);
        else
            freeLook(*option, colour);
    }
}

void manager_mainMenu::waitForMatchOkClick() {
    const int match = host().record().get(key::match);
    if (match == kSingleMatch) {
        matchScreen->hide();
        tossScreen->show();
        rotationDetailsdata();
    } else if (match == kDoubleMatch) {
        matchScreen->hide();
        doublePlayerNameScreen->show();
    }
}

void manager_mainMenu::waitForDoubleOkClick() {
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
    team1PositionTxt->setText(
        Message(texts::kPositionTitle, {isolatedName(host().record().get(key::team1Name))}));
}

void manager_mainMenu::team2PositionTEXT() {
    team2PositionTxt->setText(
        Message(texts::kPositionTitle, {isolatedName(host().record().get(key::team2Name))}));
}

void manager_mainMenu::waitForteam1PositionLeftClick() {
    select(*team1PositionLeft, {team1PositionRight});
    host().record().set(key::positionTeam1, kLeft);
}

void manager_mainMenu::waitForteam1PositionRightClick() {
    select(*team1PositionRight, {team1PositionLeft});
    host().record().set(key::positionTeam1, kRight);
}

void manager_mainMenu::waitForteam1PositionOkClick() {
    team2Position->show();
    team1Position->hide();
    team2PositionTEXT();
}

void manager_mainMenu::waitForteam2PositionLeftClick() {
    select(*team2PositionLeft, {team2PositionRight});
    host().record().set(key::positionTeam2, kLeft);
}

void manager_mainMenu::waitForteam2PositionRightClick() {
    select(*team2PositionRight, {team2PositionLeft});
    host().record().set(key::positionTeam2, kRight);
}

void manager_mainMenu::waitForteam2PositionOkClick() {
    tossScreen->show();
    team2Position->hide();
}

// ---- Toss and choices ----

int manager_mainMenu::tossWinner() const {
    const int toss = host().record().get(key::toss);
    return toss == kTeam1 || toss == kTeam2 ? toss : 0;
}

void manager_mainMenu::rotationDetailsdata() {
    const MatchRecord& record = host().record();
    const int match = record.get(key::match);
    if (match == kSingleMatch) {
        tossTeam1->setText(record.get(key::team1Name));
        tossTeam2->setText(record.get(key::team2Name));
    } else if (match == kDoubleMatch) {
        // Two right-to-left names joined would read in the wrong order without their
        // isolates.
        tossTeam1->setText(joined(isolatedName(record.get(key::team1Name)), texts::kPartnerJoin,
                                  isolatedName(record.get(key::teamd1Name))));
        tossTeam2->setText(joined(isolatedName(record.get(key::team2Name)), texts::kPartnerJoin,
                                  isolatedName(record.get(key::teamd2Name))));
    }
}

void manager_mainMenu::waitForTeam1TossClick() {
    select(*toss1Image, {toss2Image});
    host().record().set(key::toss, kTeam1);
}

void manager_mainMenu::waitForTeam2TossClick() {
    select(*toss2Image, {toss1Image});
    host().record().set(key::toss, kTeam2);
}

void manager_mainMenu::waitForTossOkClick() {
    tossScreen->hide();
    choice1Screen->show();
    const int winner = tossWinner();
    if (winner != 0) {
        const TextKey name = winner == kTeam1 ? key::team1Name : key::team2Name;
        choice1Screentitle->setText(
            Message(texts::kChoiceTitle, {isolatedName(host().record().get(name))}));
    }
}

void manager_mainMenu::waitForchoice1ServeClick() {
    forgetEnd();
    select(*serve1Image, {receive1Image, court1Image});
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, winner);
    record.set(key::choiceSelected, kChoseServe);
}

void manager_mainMenu::waitForchoice1ReceiverClick() {
    forgetEnd();
    select(*receive1Image, {serve1Image, court1Image});
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, otherSide(winner));
    record.set(key::choiceSelected, kChoseReceive);
}

void manager_mainMenu::waitForchoice1CourtClick() {
    if (!court1Image->enabled()) forgetEnd();
    select(*court1Image, {serve1Image, receive1Image});
    host().record().set(key::choiceSelected, kChoseCourt);
}

void manager_mainMenu::waitForchoice1OkClick() {
    choice1Screen->hide();
    choice2Screen->show();
    const int winner = tossWinner();
    if (winner != 0) {
        const TextKey name = winner == kTeam1 ? key::team2Name : key::team1Name;
        choice2Screentitle->setText(
            Message(texts::kChoiceTitle, {isolatedName(host().record().get(name))}));
    }
    choice2list();
}

// The second panel's toggles are left alone: a choice from an earlier visit stays marked,
// and its OK stays offered, even when that option is now hidden.
void manager_mainMenu::choice2list() {
    const int taken = host().record().get(key::choiceSelected);
    if (taken < kChoseServe || taken > kChoseCourt) return;
    const auto offer = [](Element* name, Element* tick, bool shown) {
        name->setShown(shown);
        tick->setShown(shown);
    };
    offer(choice2ServeName, choice2ServeTick, taken != kChoseServe);
    offer(choice2ReceiverName, choice2ReceiverTick, taken != kChoseReceive);
    offer(choice2CourtName, choice2CourtTick, taken != kChoseCourt);
}

void manager_mainMenu::waitForchoice2ServeClick() {
    if (host().record().get(key::choiceSelected) != kChoseCourt) forgetEnd();
    select(*serve2Image, {receive2Image, court2Image});
    if (const int winner = tossWinner()) host().record().set(key::serve, otherSide(winner));
}

void manager_mainMenu::waitForchoice2ReceiverClick() {
    if (host().record().get(key::choiceSelected) != kChoseCourt) forgetEnd();
    select(*receive2Image, {serve2Image, court2Image});
    if (const int winner = tossWinner()) host().record().set(key::serve, winner);
}

void manager_mainMenu::waitForchoice2CourtClick() {
    select(*court2Image, {serve2Image, receive2Image});
}

// ---- The end of the side that chose "court" ----

void manager_mainMenu::waitForchoice1LeftEndClick() {
    chooseEnd(*end1LeftImage, *end1RightImage, kLeftOfUmpire);
}
void manager_mainMenu::waitForchoice1RightEndClick() {
    chooseEnd(*end1RightImage, *end1LeftImage, kRightOfUmpire);
}
void manager_mainMenu::waitForchoice2LeftEndClick() {
    chooseEnd(*end2LeftImage, *end2RightImage, kLeftOfUmpire);
}
void manager_mainMenu::waitForchoice2RightEndClick() {
    chooseEnd(*end2RightImage, *end2LeftImage, kRightOfUmpire);
}

void manager_mainMenu::chooseEnd(Element& chosen, Element& other, int end) {
    select(chosen, {&other});
    host().record().set(key::courtEnd, end);
}

// The key is written only where an end had been chosen: a set-up without one keeps to the
// keys it always wrote.
void manager_mainMenu::forgetEnd() {
    for (Element* mark : {end1LeftImage, end1RightImage, end2LeftImage, end2RightImage})
        mark->setEnabled(false);
    MatchRecord& record = host().record();
    if (record.get(key::courtEnd) != 0) record.set(key::courtEnd, 0);
}

void manager_mainMenu::waitForchoice2OkClick() {
    // The first server starts with a run of one, so taking back the first rally it wins
    // leaves the serve with it.
    MatchRecord& record = host().record();
    const int serve = record.get(key::serve);
    if (serve == kTeam1 || serve == kTeam2) {
        record.set(key::trackServeA, serve == kTeam1 ? 1 : 0);
        record.set(key::trackServeB, serve == kTeam2 ? 1 : 0);
    }
    host().requestSwitch("GamePlay");
}

// ---- Leave confirmation and internet notice ----

void manager_mainMenu::waitForconfirmationYesClick() {
    host().platform().app.quit();
}

void manager_mainMenu::waitForconfirmationNoClick() {
    // A fresh screen; the record keeps what was stored.
    host().requestSwitch("MainMenu");
}

void manager_mainMenu::InternetOkClick() {
    playSound(*btnClickSound);
    internetOk->setScale(kPressedScale);
    waitforInternetOkClick();
}
Sequence manager_mainMenu::waitforInternetOkClick() {
    co_await seconds(kPressWait);
    internetOk->setScale(1.0f);
    co_await seconds(kInternetCloseWait);
    internetMenu->hide();
}

}  // namespace courtmark

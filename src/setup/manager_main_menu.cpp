#include "setup/manager_main_menu.h"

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
    if (!platform.network.reachable()) notices.offline->show();

    // Every press steps back at once; a key held on after a step is ignored until
    // waitforbackCheck re-arms it, so a held key steps back once a second.
    const bool held = platform.keys.backHeld();
    const bool pressed = held && !backWasHeld_;
    backWasHeld_ = held;
    if (held && (backArmed_ || pressed)) {
        backArmed_ = false;
        backMenu();
    }

    // An OK appears once its card has a choice and stays for the life of the screen; the end
    // is asked of the side whose choice is "court", on its card.
    format.showOkOnceChosen();
    names.showOkOnceNamed();
    for (const PositionCard& card : positions) card.showOkOnceChosen();
    toss.showOkOnceChosen();
    for (const ChoiceCard& card : choices) card.showChoice();
    // What Start plays follows the names card's partners and the match card's choices.
    if (names.screen->shown()) showStartFormat();
}

// The wizard walks backwards from the first shown card in a fixed order. While a card move
// waits, the move decides the card and the step changes none; the key is still ignored for a
// second afterwards, as after any step.
void manager_mainMenu::backMenu() {
    const auto step = [](Element* from, Element* to) {
        to->show();
        from->hide();
    };
    if (cards.pending()) {
        // Nothing to undo yet.
    } else if (names.screen->shown() || resume.screen->shown()) {
        notices.leave->show();
    } else if (format.screen->shown()) {
        step(format.screen, names.screen);
    } else if (toss.screen->shown()) {
        const bool doubles = host().record().get(key::match) == kDoubleMatch;
        step(toss.screen, doubles ? positions[1].screen : format.screen);
    } else if (choices[0].screen->shown()) {
        step(choices[0].screen, toss.screen);
    } else if (choices[1].screen->shown()) {
        step(choices[1].screen, choices[0].screen);
    } else if (names.partnersScreen->shown()) {
        step(names.partnersScreen, format.screen);
    } else if (positions[0].screen->shown()) {
        step(positions[0].screen, names.partnersScreen);
    } else if (positions[1].screen->shown()) {
        step(positions[1].screen, positions[0].screen);
    }
    waitforbackCheck();
}

Sequence manager_mainMenu::waitforbackCheck() {
    // Only the latest step re-arms the key: a press that stepped again since began its own wait.
    const int step = ++backSteps_;
    co_await seconds(kBackRearm);
    if (step != backSteps_) co_return;
    backArmed_ = true;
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
        notices.historyText->setText(log.problemMessage());
        notices.history->show();
        next.problemTold = true;
    }
}

// ---- Rematch ----

// The record holds the last match's set-up: its names fill the fields as if typed, its kind
// is chosen, and the wizard opens at the toss; back walks through every card as ever.
void manager_mainMenu::openAtToss() {
    MatchRecord& record = host().record();
    names.fill({record.get(key::team1Name), record.get(key::team2Name)},
               {record.get(key::teamd1Name), record.get(key::teamd2Name)});
    // The toss is taken anew, and with it any end chosen.
    forgetEnd();
    format.chooseKind(record.get(key::match) == kDoubleMatch);
    positions[0].place(record.get(key::positionTeam1));
    positions[1].place(record.get(key::positionTeam2));
    names.screen->hide();
    toss.screen->show();
    rotationDetailsdata();
}

// ---- Same players again ----

// The newest match in the log, whatever became of it, gives the sides.
void manager_mainMenu::offerSamePlayers() {
    const std::vector<MatchLog::StoredMatch> kept = matchLog(host()).matches();
    if (kept.empty()) return;
    lastMatch_ = kept.front().setup;
    names.samePlayersText->setText(sidesText(*lastMatch_));
    names.samePlayers->show();
}

void manager_mainMenu::waitForSamePlayersClick() {
    if (!lastMatch_) return;
    const bool doubles = lastMatch_->kind == kDoubleMatch;
    names.fill(lastMatch_->name, doubles ? lastMatch_->partner : std::array<std::string, 2>{});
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
    if (!format.formatChosen && rules::formatFor(last.points, last.sets)) {
        f.sets = last.sets;
        f.points = last.points;
    }
    const std::array<int, 2> placed{positions[0].placed(last.position[0]),
                                    positions[1].placed(last.position[1])};
    const auto known = [](int p) { return p == kLeft || p == kRight; };
    if (last.kind == kDoubleMatch && names.partnersNamed() && !format.single->enabled() &&
        known(placed[0]) && known(placed[1])) {
        f.kind = kDoubleMatch;
        f.position = placed;
    }
    return f;
}

void manager_mainMenu::showStartFormat() {
    const QuickFormat f = quickFormat();
    names.startFormat->setText(
        Message(texts::kStartPlays, {matchFormat(f.kind, f.sets, f.points)}));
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
        record.set(key::teamd1Name, names.partners[0]->text());
        record.set(key::teamd2Name, names.partners[1]->text());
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

void manager_mainMenu::offerResume() {
    const auto found = matchLog(host()).replayResumable();
    if (!found) return;
    resume.tell(found->match.setup, found->play);
    names.screen->hide();
    resume.screen->show();
}

// The record is made again from the log, and the scoreboard takes up the set where it stood.
void manager_mainMenu::waitForResumeClick() {
    MatchLog& log = matchLog(host());
    const auto resumed = log.resume();
    if (!resumed) {
        resume.screen->hide();
        names.screen->show();
        return;
    }
    restoreRecord(host().record(), resumed->match.setup, resumed->play);
    host().navigation().takeUpSet = setGoesOn(resumed->play);
    host().requestSwitch("GamePlay");
}

// The match left in play stays in the history as abandoned; the wizard begins.
void manager_mainMenu::waitForNewMatchClick() {
    matchLog(host()).abandonResumable(host().platform().clock.nowMillis());
    resume.screen->hide();
    names.screen->show();
}

void manager_mainMenu::waitForHistoryNoticeOkClick() {
    notices.history->hide();
}

Sequence manager_mainMenu::waitforShow() {
    return adWait(*this, inter, kAdDelay);
}

// ---- Names ----

void manager_mainMenu::WhitePlayer() {
    NameCards::edited(*names.fields[0], names.fieldEmpty[0]);
}
void manager_mainMenu::BlackPlayer() {
    NameCards::edited(*names.fields[1], names.fieldEmpty[1]);
}
void manager_mainMenu::WhitePlayer2() {
    NameCards::edited(*names.partners[0], names.partnerEmpty[0]);
}
void manager_mainMenu::BlackPlayer2() {
    NameCards::edited(*names.partners[1], names.partnerEmpty[1]);
}

void manager_mainMenu::storeNames() {
    MatchRecord& record = host().record();
    // Stored as typed: a name of blanks is a name. A right-to-left name goes in without its
    // isolate, which belongs to each sentence that shows the name.
    const Texts& shown = host().platform().texts;
    record.set(key::team1Name,
               names.fieldEmpty[0] ? shown(texts::kTeam1Default) : names.fields[0]->text());
    record.set(key::team2Name,
               names.fieldEmpty[1] ? shown(texts::kTeam2Default) : names.fields[1]->text());
}

void manager_mainMenu::waitForReadyClick() {
    storeNames();
    format.screen->show();
    names.screen->hide();
}

// ---- Match format ----

void manager_mainMenu::waitForSingleMatchClick() {
    format.chooseKind(false);
    host().record().set(key::match, kSingleMatch);
}

void manager_mainMenu::waitFordoubleMatchClick() {
    format.chooseKind(true);
    host().record().set(key::match, kDoubleMatch);
}

void manager_mainMenu::waitForOneSetClick() {
    chooseSets(kOneSet);
}

void manager_mainMenu::waitForThreeSetClick() {
    chooseSets(kThreeSets);
}

void manager_mainMenu::waitForFifteenPointsClick() {
    choosePoints(kElevenPoints);
}

void manager_mainMenu::waitForTwentyFivePointsClick() {
    choosePoints(kTwentyOnePoints);
}

void manager_mainMenu::waitForPoints15Click() {
    choosePoints(kFifteenPoints);
}

void manager_mainMenu::chooseSets(int sets) {
    format.formatChosen = true;
    host().record().set(key::set, sets);
    format.showSets(sets);
}

void manager_mainMenu::choosePoints(int points) {
    format.formatChosen = true;
    host().record().set(key::noOfPoints, points);
    format.showPoints(points);
}

void manager_mainMenu::waitForMatchOkClick() {
    const int match = host().record().get(key::match);
    if (match == kSingleMatch) {
        format.screen->hide();
        toss.screen->show();
        rotationDetailsdata();
    } else if (match == kDoubleMatch) {
        format.screen->hide();
        names.partnersScreen->show();
    }
}

void manager_mainMenu::waitForDoubleOkClick() {
    MatchRecord& record = host().record();
    // An emptied partner field keeps the partner stored before.
    if (!names.partnerEmpty[0]) record.set(key::teamd1Name, names.partners[0]->text());
    if (!names.partnerEmpty[1]) record.set(key::teamd2Name, names.partners[1]->text());
    names.partnersScreen->hide();
    positions[0].screen->show();
    team1PositionTEXT();
    rotationDetailsdata();
}

// ---- Double-match positions ----

void manager_mainMenu::team1PositionTEXT() {
    positions[0].title->setText(
        Message(texts::kPositionTitle, {isolatedName(host().record().get(key::team1Name))}));
}

void manager_mainMenu::team2PositionTEXT() {
    positions[1].title->setText(
        Message(texts::kPositionTitle, {isolatedName(host().record().get(key::team2Name))}));
}

void manager_mainMenu::waitForteam1PositionLeftClick() {
    positions[0].place(kLeft);
    host().record().set(key::positionTeam1, kLeft);
}

void manager_mainMenu::waitForteam1PositionRightClick() {
    positions[0].place(kRight);
    host().record().set(key::positionTeam1, kRight);
}

void manager_mainMenu::waitForteam1PositionOkClick() {
    positions[1].screen->show();
    positions[0].screen->hide();
    team2PositionTEXT();
}

void manager_mainMenu::waitForteam2PositionLeftClick() {
    positions[1].place(kLeft);
    host().record().set(key::positionTeam2, kLeft);
}

void manager_mainMenu::waitForteam2PositionRightClick() {
    positions[1].place(kRight);
    host().record().set(key::positionTeam2, kRight);
}

void manager_mainMenu::waitForteam2PositionOkClick() {
    toss.screen->show();
    positions[1].screen->hide();
}

// ---- Toss and choices ----

int manager_mainMenu::tossWinner() const {
    const int side = host().record().get(key::toss);
    return side == kTeam1 || side == kTeam2 ? side : 0;
}

void manager_mainMenu::rotationDetailsdata() {
    const MatchRecord& record = host().record();
    const int match = record.get(key::match);
    if (match == kSingleMatch) {
        toss.names[0]->setText(record.get(key::team1Name));
        toss.names[1]->setText(record.get(key::team2Name));
    } else if (match == kDoubleMatch) {
        // Two right-to-left names joined would read in the wrong order without their
        // isolates.
        toss.names[0]->setText(joined(isolatedName(record.get(key::team1Name)), texts::kPartnerJoin,
                                      isolatedName(record.get(key::teamd1Name))));
        toss.names[1]->setText(joined(isolatedName(record.get(key::team2Name)), texts::kPartnerJoin,
                                      isolatedName(record.get(key::teamd2Name))));
    }
}

void manager_mainMenu::waitForTeam1TossClick() {
    toss.mark(kTeam1);
    host().record().set(key::toss, kTeam1);
}

void manager_mainMenu::waitForTeam2TossClick() {
    toss.mark(kTeam2);
    host().record().set(key::toss, kTeam2);
}

void manager_mainMenu::titleChoice(ChoiceCard& card, int side) {
    const TextKey name = side == kTeam1 ? key::team1Name : key::team2Name;
    card.title->setText(Message(texts::kChoiceTitle, {isolatedName(host().record().get(name))}));
}

void manager_mainMenu::waitForTossOkClick() {
    toss.screen->hide();
    choices[0].screen->show();
    if (const int winner = tossWinner()) titleChoice(choices[0], winner);
}

void manager_mainMenu::waitForchoice1ServeClick() {
    forgetEnd();
    choices[0].choose(*choices[0].serve);
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, winner);
    record.set(key::choiceSelected, kChoseServe);
}

void manager_mainMenu::waitForchoice1ReceiverClick() {
    forgetEnd();
    choices[0].choose(*choices[0].receive);
    MatchRecord& record = host().record();
    if (const int winner = tossWinner()) record.set(key::serve, otherSide(winner));
    record.set(key::choiceSelected, kChoseReceive);
}

void manager_mainMenu::waitForchoice1CourtClick() {
    if (!choices[0].court->enabled()) forgetEnd();
    choices[0].choose(*choices[0].court);
    host().record().set(key::choiceSelected, kChoseCourt);
}

void manager_mainMenu::waitForchoice1OkClick() {
    choices[0].screen->hide();
    choices[1].screen->show();
    if (const int winner = tossWinner()) titleChoice(choices[1], otherSide(winner));
    choice2list();
}

// The second card's toggles are left alone: a choice from an earlier visit stays marked,
// and its OK stays offered, even when that option is now withdrawn.
void manager_mainMenu::choice2list() {
    choices[1].offerAllBut(host().record().get(key::choiceSelected));
}

void manager_mainMenu::waitForchoice2ServeClick() {
    if (host().record().get(key::choiceSelected) != kChoseCourt) forgetEnd();
    choices[1].choose(*choices[1].serve);
    if (const int winner = tossWinner()) host().record().set(key::serve, otherSide(winner));
}

void manager_mainMenu::waitForchoice2ReceiverClick() {
    if (host().record().get(key::choiceSelected) != kChoseCourt) forgetEnd();
    choices[1].choose(*choices[1].receive);
    if (const int winner = tossWinner()) host().record().set(key::serve, winner);
}

void manager_mainMenu::waitForchoice2CourtClick() {
    choices[1].choose(*choices[1].court);
}

// ---- The end of the side that chose "court" ----

void manager_mainMenu::waitForchoice1LeftEndClick() {
    chooseEnd(choices[0], kLeftOfUmpire);
}
void manager_mainMenu::waitForchoice1RightEndClick() {
    chooseEnd(choices[0], kRightOfUmpire);
}
void manager_mainMenu::waitForchoice2LeftEndClick() {
    chooseEnd(choices[1], kLeftOfUmpire);
}
void manager_mainMenu::waitForchoice2RightEndClick() {
    chooseEnd(choices[1], kRightOfUmpire);
}

void manager_mainMenu::chooseEnd(ChoiceCard& card, int end) {
    card.markEnd(end);
    host().record().set(key::courtEnd, end);
}

// The key is written only where an end had been chosen: a set-up without one keeps to the
// keys it always wrote.
void manager_mainMenu::forgetEnd() {
    for (const ChoiceCard& card : choices) card.forgetEnd();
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

// ---- Leave question and the offline notice ----

void manager_mainMenu::waitForconfirmationYesClick() {
    host().platform().app.quit();
}

void manager_mainMenu::waitForconfirmationNoClick() {
    // A fresh screen; the record keeps what was stored.
    host().requestSwitch("MainMenu");
}

void manager_mainMenu::InternetOkClick() {
    playSound(*btnClickSound);
    notices.offlineOk->setScale(kPressedScale);
    waitforInternetOkClick();
}
Sequence manager_mainMenu::waitforInternetOkClick() {
    co_await seconds(kPressWait);
    notices.offlineOk->setScale(1.0f);
    co_await seconds(kInternetCloseWait);
    notices.offline->hide();
}

}  // namespace courtmark

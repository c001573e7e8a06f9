#include "play/game_play_manager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "matchlog/match_log.h"
#include "matchlog/match_restore.h"
#include "play/game_break.h"
#include "play/interval_script.h"
#include "play/number_text.h"
#include "play/serve_choice.h"
#include "record/match_record.h"
#include "shell/ad_wait.h"
#include "shell/host.h"
#include "text/app_texts.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

constexpr double kAdWait = 3.0;
// The interval falls at this score, whatever the points per set.
constexpr int kIntervalScore = 11;
// The target of points per set the app does not know: such a set never ends.
constexpr int kNeverEnds = std::numeric_limits<int>::max();

std::string number(int value) {
    return std::to_string(value);
}

std::string joinedDuration(const MatchRecord& record, int matchLength, int setNumber) {
    return record.get(*key::setHours(matchLength, setNumber)) + " : " +
           record.get(*key::setMinutes(matchLength, setNumber)) + " : " +
           record.get(*key::setSeconds(matchLength, setNumber));
}

Element& slotCaption(Element& slot) {
    return *slot.child(0)->child(0);
}

Element& slotScore(Element& slot) {
    return *slot.child(1);
}

const char* ordinalEnding(int n) {
    switch (n) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return nullptr;
    }
}

}  // namespace

MatchSetup gamePlayManager::setupInRecord() const {
    const MatchRecord& record = host().record();
    MatchSetup setup;
    setup.kind = record.get(key::match);
    setup.sets = record.get(key::set);
    setup.points = record.get(key::noOfPoints);
    setup.name = {record.get(key::team1Name), record.get(key::team2Name)};
    setup.partner = {record.get(key::teamd1Name), record.get(key::teamd2Name)};
    setup.toss = record.get(key::toss);
    setup.choice = record.get(key::choiceSelected);
    setup.position = {record.get(key::positionTeam1), record.get(key::positionTeam2)};
    setup.firstServer = record.get(key::serve);
    setup.startedAt = host().platform().clock.nowMillis();
    setup.courtEnd = record.get(key::courtEnd);
    return setup;
}

// Everything one side's rules touch, so the two mirror images share one body.
struct gamePlayManager::SideView {
    IntKey score;
    IntKey otherScore;
    IntKey run;
    IntKey otherRun;
    IntKey setsWon;
    int serveValue;
    int otherServeValue;
    TextKey name;
    TextKey partnerName;
    Element* scoreText;
    Element* nameLeft;
    Element* nameRight;
    Element* marker;
    Element* leftArrow;
    Element* rightArrow;
};

const DelayedAction<gamePlayManager> gamePlayManager::kPresses[] = {
    {"addTeam1", "waitForaddTeam1Click", kPressWait, &gamePlayManager::waitForaddTeam1Click},
    {"lessTeam1", "waitForlessTeam1Click", kPressWait, &gamePlayManager::waitForlessTeam1Click},
    {"addTeam2", "waitForaddTeam2Click", kPressWait, &gamePlayManager::waitForaddTeam2Click},
    {"lessTeam2", "waitForlessTeam2Click", kPressWait, &gamePlayManager::waitForlessTeam2Click},
    {"downScoreDisplay", "waitFordownScoreDisplayClick", kPressWait,
     &gamePlayManager::waitFordownScoreDisplayClick},
    {"resultPointsOKBtn", "waitForresultPointsOKBtnClick", kPressWait,
     &gamePlayManager::waitForresultPointsOKBtnClick},
    {"resultOKBtn", "waitForresultOKBtnClick", kPressWait,
     &gamePlayManager::waitForresultOKBtnClick},
    {"shareBtn", "waitForShareBtnClick", kPressWait, &gamePlayManager::waitForShareBtnClick},
    {"mainMenuBtn", "waitFormainMenuBtnClick", kPressWait,
     &gamePlayManager::waitFormainMenuBtnClick},
    {"confirmationYesBtn", "waitForconfirmationYesBtnClick", kPressWait,
     &gamePlayManager::waitForconfirmationYesBtnClick},
    {"confirmationNoBtn", "waitForconfirmationNoBtnClick", kPressWait,
     &gamePlayManager::waitForconfirmationNoBtnClick},
    {"serveOkClick", "waitForserveOkClick", kPressWait, &gamePlayManager::waitForserveOkClick},
    {"serveTeamAClick", "waitForserveTeamAClick", kPressWait,
     &gamePlayManager::waitForserveTeamAClick},
    {"serveTeamBClick", "waitForserveTeamBClick", kPressWait,
     &gamePlayManager::waitForserveTeamBClick},
    {"rematchBtn", "waitForrematchBtnClick", kPressWait, &gamePlayManager::waitForrematchBtnClick},
};

gamePlayManager::gamePlayManager() : Controller("gamePlayManager") {
    for (const DelayedAction<gamePlayManager>& press : kPresses) {
        std::function<void()> handler = pressOf(*this, press);
        // The main-menu button also asks for an advertisement.
        if (std::string_view(press.handler) == "mainMenuBtn")
            handler = [this, handler] {
                handler();
                waitforShow();
            };
        handles(press.handler, std::move(handler));
    }
}

gamePlayManager::SideView gamePlayManager::sideView(Side side) const {
    if (side == Side::Team1)
        return {.score = key::teamAScore,
                .otherScore = key::teamBScore,
                .run = key::trackServeA,
                .otherRun = key::trackServeB,
                .setsWon = key::ownTeamA,
                .serveValue = 1,
                .otherServeValue = 2,
                .name = key::team1Name,
                .partnerName = key::teamd1Name,
                .scoreText = team1ScoreText,
                .nameLeft = team1nameLeft,
                .nameRight = team1nameRight,
                .marker = serveTxtA,
                .leftArrow = teamALeftArrow,
                .rightArrow = teamARightArrow};
    return {.score = key::teamBScore,
            .otherScore = key::teamAScore,
            .run = key::trackServeB,
            .otherRun = key::trackServeA,
            .setsWon = key::ownTeamB,
            .serveValue = 2,
            .otherServeValue = 1,
            .name = key::team2Name,
            .partnerName = key::teamd2Name,
            .scoreText = team2ScoreText,
            .nameLeft = team2nameLeft,
            .nameRight = team2nameRight,
            .marker = serveTxtB,
            .leftArrow = teamBLeftArrow,
            .rightArrow = teamBRightArrow};
}

std::string gamePlayManager::shownName(Side side) const {
    const MatchRecord& record = host().record();
    const SideView v = sideView(side);
    return sideName(record.get(key::match), record.get(v.name), record.get(v.partnerName));
}

// ---- Rally scoring and service.

void gamePlayManager::waitForaddTeam1Click() {
    stroke({rules::Stroke::Kind::Rally, rules::Side::A});
}
void gamePlayManager::waitForlessTeam1Click() {
    stroke({rules::Stroke::Kind::TakeBack, rules::Side::A});
}
void gamePlayManager::waitForaddTeam2Click() {
    stroke({rules::Stroke::Kind::Rally, rules::Side::B});
}
void gamePlayManager::waitForlessTeam2Click() {
    stroke({rules::Stroke::Kind::TakeBack, rules::Side::B});
}
Sequence gamePlayManager::waitforShow() {
    return adWait(*this, inter, kAdWait);
}

rules::Format gamePlayManager::format() const {
    const MatchRecord& record = host().record();
    const int points = record.get(key::noOfPoints);
    const int sets = record.get(key::set);
    if (auto known = rules::formatFor(points, sets == 1 ? 1 : 3)) {
        known->sets = sets;
        return *known;
    }
    return {.target = kNeverEnds, .cap = kNeverEnds, .intervalAt = kIntervalScore, .sets = sets};
}

rules::SetStart gamePlayManager::positionShown() const {
    const MatchRecord& record = host().record();
    rules::SetStart start;
    start.score = {record.get(key::teamAScore), record.get(key::teamBScore)};
    const int serve = record.get(key::serve);
    if (serve == value::kTeam1 || serve == value::kTeam2)
        start.server = serve == value::kTeam1 ? rules::Side::A : rules::Side::B;
    start.run = {record.get(key::trackServeA), record.get(key::trackServeB)};
    start.firstName = {record.get(key::team1Name), record.get(key::team2Name)};
    start.partnerName = {record.get(key::teamd1Name), record.get(key::teamd2Name)};
    start.courts = {rules::Courts{team1nameLeft->text(), team1nameRight->text()},
                    rules::Courts{team2nameLeft->text(), team2nameRight->text()}};
    if (const int slot = trailSlot()) {
        Element* const a[] = {finalSet1AScore, finalSet2AScore, finalSet3AScore};
        Element* const b[] = {finalSet1BScore, finalSet2BScore, finalSet3BScore};
        start.trail = {a[slot - 1]->text(), b[slot - 1]->text()};
    }
    return start;
}

void gamePlayManager::adoptRecordPosition() {
    const MatchRecord& record = host().record();
    MatchLog& log = host().platform().matches;
    const rules::SetState shown = log.state(format());
    const int serve = record.get(key::serve);
    const int shownServe = !shown.server                    ? 0
                           : shown.server == rules::Side::A ? value::kTeam1
                                                            : value::kTeam2;
    const bool same = log.inSet() && record.get(key::teamAScore) == shown.score[0] &&
                      record.get(key::teamBScore) == shown.score[1] &&
                      record.get(key::trackServeA) == shown.run[0] &&
                      record.get(key::trackServeB) == shown.run[1] &&
                      (serve == shownServe ||
                       (shownServe == 0 && serve != value::kTeam1 && serve != value::kTeam2));
    if (same) return;
    logPositionShown();
}

void gamePlayManager::stroke(rules::Stroke stroke) {
    // A decided set is final: presses still waiting at its decision change nothing. While the
    // serve choice is open the set waits for its first server: a press made before it opened
    // is not played into it.
    if (timeBool || serveScreen->shown()) return;
    adoptRecordPosition();
    MatchLog& log = host().platform().matches;
    const rules::Format f = format();
    const rules::SetState before = log.state(f);
    // A rally means the game is under way: the break between games is over.
    if (stroke.kind == rules::Stroke::Kind::Rally && !before.winner) endGameBreak();
    const bool counted = stroke.kind == rules::Stroke::Kind::Rally
                             ? log.rally(f, stroke.side, setClock())
                             : log.takeBack(stroke.side, setClock());
    if (!counted) return;
    const rules::SetState state = log.state(f);
    showState(state);
    announce(before, state, &stroke);
    if (state.winner) {
        setDecision(*state.winner == rules::Side::A ? Side::Team1 : Side::Team2);
    } else if (stroke.kind == rules::Stroke::Kind::Rally && state.intervalDue) {
        intervalScreen->show();
        waitforShow();
        if (!breakShown_) log.breakBegun(setClock());
        breakShown_ = true;
    }
}

void gamePlayManager::showState(const rules::SetState& state) {
    MatchRecord& record = host().record();
    endsSwapped->setShown(rules::endsChanged(format(), record.get(key::currentSet), state));
    record.set(key::teamAScore, state.score[0]);
    record.set(key::teamBScore, state.score[1]);
    record.set(key::trackServeA, state.run[0]);
    record.set(key::trackServeB, state.run[1]);
    team1ScoreText->setText(number(state.score[0]));
    team2ScoreText->setText(number(state.score[1]));
    if (state.server) {
        const Side server = *state.server == rules::Side::A ? Side::Team1 : Side::Team2;
        record.set(key::serve, server == Side::Team1 ? value::kTeam1 : value::kTeam2);
        showServe(server);
        setArrows(server, state.score[rules::index(*state.server)]);
    }
    team1nameLeft->setText(state.courts[0].left);
    team1nameRight->setText(state.courts[0].right);
    team2nameLeft->setText(state.courts[1].left);
    team2nameRight->setText(state.courts[1].right);
    if (const int slot = trailSlot()) {
        Element* const a[] = {finalSet1AScore, finalSet2AScore, finalSet3AScore};
        Element* const b[] = {finalSet1BScore, finalSet2BScore, finalSet3BScore};
        a[slot - 1]->setText(state.trail[0]);
        b[slot - 1]->setText(state.trail[1]);
    }
}

void gamePlayManager::showServe(Side server) {
    serveTxtA->setShown(server == Side::Team1);
    serveTxtB->setShown(server == Side::Team2);
}

// The server stands in the right court on an even score and in the left on an odd one.
void gamePlayManager::setArrows(Side server, int serverScore) {
    const bool odd = serverScore % 2 != 0;
    teamALeftArrow->setShown(server == Side::Team1 && odd);
    teamARightArrow->setShown(server == Side::Team1 && !odd);
    teamBLeftArrow->setShown(server == Side::Team2 && odd);
    teamBRightArrow->setShown(server == Side::Team2 && !odd);
}

// The ten point-trail labels with their keys, in the order 1A, 1B, 2A, 2B, ... 5B.
template <class Fn>
void gamePlayManager::forEachTrail(Fn&& fn) {
    Element* const labels[] = {finalSet1AScore, finalSet1BScore, finalSet2AScore, finalSet2BScore,
                               finalSet3AScore, finalSet3BScore, finalSet4AScore, finalSet4BScore,
                               finalSet5AScore, finalSet5BScore};
    for (int i = 0; i < 10; ++i) {
        const auto side = i % 2 == 0 ? key::Trail::A : key::Trail::B;
        fn(*labels[i], *key::pointTrail(i / 2 + 1, side));
    }
}

int gamePlayManager::trailSlot() const {
    const MatchRecord& record = host().record();
    const int matchLength = record.get(key::set);
    if (matchLength == 1) return 1;
    if (matchLength != 3) return 0;
    const int current = record.get(key::currentSet);
    return current >= 1 && current <= 3 ? current : 0;
}

// ---- Set and match decision.

void gamePlayManager::setDecision(Side winner) {
    clock_.stop(host().time());
    timeBool = true;
    showClock(setClock());
    team1Minus->setInteractable(false);
    team2Minus->setInteractable(false);
    host().call(*this, "downScoreDisplay");
    resultDisplay->show();
    waitforShow();

    const MatchRecord& record = host().record();
    const SideView v = sideView(winner);
    const int matchLength = record.get(key::set);
    if (matchLength != 1 && matchLength != 3) return;
    // The close-out counts this set only after its wait, so the count read here is the one
    // before it.
    const bool endsMatch = matchLength == 1 || record.get(v.setsWon) == 1;
    Element& message = *resultDisplay->child(0)->child(0);
    message.setText(resultMessage(record.get(key::match), shownName(winner), endsMatch));
    if (endsMatch) {
        own = true;
        host().platform().matches.endMatch(MatchOutcome::Finished,
                                           host().platform().clock.nowMillis());
    }
}

// ---- Set close-out.

void gamePlayManager::waitFordownScoreDisplayClick() {
    MatchRecord& record = host().record();
    const int matchLength = record.get(key::set);
    if (matchLength != 1 && matchLength != 3) return;

    const int setNumber = matchLength == 1 ? 1 : record.get(key::currentSet);
    const int a = record.get(key::teamAScore);
    const int b = record.get(key::teamBScore);
    if (const auto scoreKey = key::setScore(matchLength, setNumber)) {
        Element* const slots[] = {scoreDisplay2, scoreDisplay3, scoreDisplay4};
        Element* const scores[] = {scoreShare1, scoreShare2, scoreShare3};
        Element* const durations[] = {TimeDisplaySet1, TimeDisplaySet2, TimeDisplaySet3};
        // A one-set match uses the middle slot and the first set records.
        Element& slot = matchLength == 1 ? *scoreDisplay3 : *slots[setNumber - 1];
        Element& score = slotScore(slot);
        score.setText(number(a) + " : " + number(b));
        record.set(*scoreKey, score.text());
        record.set(*key::setHours(matchLength, setNumber), hrLabel->text());
        record.set(*key::setMinutes(matchLength, setNumber), minLabel->text());
        record.set(*key::setSeconds(matchLength, setNumber), secLabel->text());
        scores[setNumber - 1]->setText(record.get(*scoreKey));
        durations[setNumber - 1]->setText(joinedDuration(record, matchLength, setNumber));
    }

    if (matchLength == 3) setUpDescription(*description);

    // Level scores count for team 2.
    record.add(a > b ? key::ownTeamA : key::ownTeamB, 1);
    setOwnTeam1->setText(number(record.get(key::ownTeamA)));
    setOwnTeam2->setText(number(record.get(key::ownTeamB)));
}

// ---- Next set, match end and summary.

void gamePlayManager::waitForresultOKBtnClick() {
    MatchRecord& record = host().record();
    if (own) {
        host().keepScreenOn(false);
        shareScreen->show();
        fillSummary();
        return;
    }
    forEachTrail([&](Element& label, TextKey k) { record.set(k, label.text()); });
    record.set(key::teamAScore, 0);
    record.set(key::teamBScore, 0);
    // The switch waits for this step to end, so the next screen sees the raised set number.
    host().requestSwitch("GamePlay");
    host().platform().matches.breakBetweenGames();
    record.add(key::currentSet, 1);
}

void gamePlayManager::fillSummary() {
    const MatchRecord& record = host().record();
    finalResult->setText(resultDisplay->child(0)->child(0)->text());
    setAndDate->setText(showDateTxt->text());
    matchBetween->setText(courtmark::matchBetween(shownName(Side::Team1), shownName(Side::Team2),
                                                  record.get(key::ownTeamA),
                                                  record.get(key::ownTeamB)));
    // Where each game's graph marks the interval, from the trails as the summary shows them.
    const rules::Format f = format();
    Element* const trails[][2] = {{finalSet1AScore, finalSet1BScore},
                                  {finalSet2AScore, finalSet2BScore},
                                  {finalSet3AScore, finalSet3BScore}};
    Element* const intervals[] = {graphInterval1, graphInterval2, graphInterval3};
    for (int i = 0; i < 3; ++i) {
        const int entry = rules::intervalEntry(f, trails[i][0]->text(), trails[i][1]->text());
        intervals[i]->setText(entry > 0 ? number(entry) : std::string());
    }
    const int kind = record.get(key::match);
    if (const auto text = matchKind(kind)) matchSingleOrDouble->setText(*text);

    const int toss = record.get(key::toss);
    if (toss != value::kTeam1 && toss != value::kTeam2) return;
    if (const auto line = tossLine(shownName(toss == value::kTeam1 ? Side::Team1 : Side::Team2),
                                   record.get(key::choiceSelected)))
        tossOwnBy->setText(*line);
}

void gamePlayManager::waitForShareBtnClick() {
    shareDetails->show();
    mainMenuBtnOnFinal->hide();
    shareBtnOnFinal->hide();
}

void gamePlayManager::waitFormainMenuBtnClick() {
    confirmationScreen->show();
}

void gamePlayManager::waitForconfirmationYesBtnClick() {
    MatchLog& log = host().platform().matches;
    if (log.inMatch()) log.endMatch(MatchOutcome::Abandoned, host().platform().clock.nowMillis());
    log.forget();
    host().record().reset();
    host().requestSwitch("MainMenu");
}

// The same sides and format again: a fresh record with the set-up of this match but its toss,
// and the set-up screen at the toss.
void gamePlayManager::waitForrematchBtnClick() {
    MatchRecord& record = host().record();
    const MatchSetup setup = setupInRecord();
    MatchLog& log = host().platform().matches;
    if (log.inMatch()) log.endMatch(MatchOutcome::Finished, host().platform().clock.nowMillis());
    log.forget();
    record.reset();
    writeSides(record, setup);
    log.askRematch();
    host().requestSwitch("MainMenu");
}

void gamePlayManager::waitForconfirmationNoBtnClick() {
    confirmationScreen->hide();
}

void gamePlayManager::waitForresultPointsOKBtnClick() {
    MatchRecord& record = host().record();
    // Another target once a point has been played could leave a side already past it.
    if (timeBool || record.get(key::teamAScore) != 0 || record.get(key::teamBScore) != 0) return;
    record.set(key::noOfPoints, 11);
    serveScreen->show();
    serveTeamAName->setText(shownName(Side::Team1));
    serveTeamBName->setText(shownName(Side::Team2));
}

void gamePlayManager::waitForserveTeamAClick() {
    chooseFirstServer(host().record(), *serve1Image, *serve2Image, value::kTeam1);
}

void gamePlayManager::waitForserveTeamBClick() {
    chooseFirstServer(host().record(), *serve1Image, *serve2Image, value::kTeam2);
}

void gamePlayManager::waitForserveOkClick() {
    host().requestSwitch("GamePlay");
}

// ---- The screen's set-up, each time it becomes active.

void gamePlayManager::onActivate() {
    const MatchRecord& record = host().record();
    setUpDoubleNames();

    const int kind = record.get(key::match);
    if (kind == value::kSingleMatch) matchDescription->setText(std::string(texts::kBoardSingle));
    if (kind == value::kDoubleMatch) matchDescription->setText(std::string(texts::kBoardDouble));

    setUpServe();

    const LocalDate today = host().platform().clock.today();
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.day, today.month, today.year);
    showDateTxt->setText(date);

    team1Name->setText(shownName(Side::Team1));
    team2Name->setText(shownName(Side::Team2));
    setOwnTeam1->setText(number(record.get(key::ownTeamA)));
    setOwnTeam2->setText(number(record.get(key::ownTeamB)));

    setUpSetSlots();
    setUpDescription(*description);
    setUpCurrentSet();

    forEachTrail([&](Element& label, TextKey k) { label.setText(record.get(k)); });

    finalResultScreen->setText(description->text());

    clock_.start(host().time(), toMicros(static_cast<double>(time)));
    host().keepScreenOn(true);
    MatchLog& log = host().platform().matches;
    if (log.takeGameBreak()) beginGameBreak(gameBreak::kBreakSeconds);
    if (log.takeUpSet()) {
        takeUpLoggedSet();
        return;
    }
    if (!log.inMatch() || !log.playedAny()) log.beginMatch(setupInRecord());
    logPositionShown();
    const rules::SetState start = log.state(format());
    endsSwapped->setShown(rules::endsChanged(format(), record.get(key::currentSet), start));
    announce(start, start, nullptr);
}

// The position the record and the labels show is where the set's rallies now start from.
void gamePlayManager::logPositionShown() {
    const MatchRecord& record = host().record();
    host().platform().matches.beginSet(
        record.get(key::currentSet), positionShown(), record.get(key::noOfPoints),
        {record.get(key::ownTeamA), record.get(key::ownTeamB)}, setClock());
}

void gamePlayManager::swapPlayers(Side side) {
    if (timeBool || !host().platform().matches.rallies().empty()) return;
    const SideView v = sideView(side);
    const std::string left = v.nameLeft->text();
    v.nameLeft->setText(v.nameRight->text());
    v.nameRight->setText(left);
    logPositionShown();
}

// The break between games: the game's clock stands until it is over.
void gamePlayManager::beginGameBreak(double secondsLeft) {
    gameBreakScreen->show();
    for (Controller* c : gameBreakScreen->controllers())
        if (auto* brk = dynamic_cast<gameBreak*>(c)) brk->takeUp(static_cast<float>(secondsLeft));
    clock_.stop(host().time());
    breakBeforeGame_ = true;
}

// Ended by the first rally, its own button or its time: the game's clock starts.
void gamePlayManager::endGameBreak() {
    if (!breakBeforeGame_) return;
    breakBeforeGame_ = false;
    gameBreakScreen->hide();
    clock_.start(host().time(), clock_.reading(host().time()));
}

// A resumed match: the set goes on from its log, its clock from the last rally (the time the
// app was stopped is no playing time), the break with what is left of it.
void gamePlayManager::takeUpLoggedSet() {
    MatchLog& log = host().platform().matches;
    clock_.start(host().time(), log.lastClock());
    showState(log.state(format()));
    showClock(setClock());
    // A game not yet begun after another: what is left of its break goes on.
    if (log.rallies().empty() && host().record().get(key::currentSet) > 1) {
        const double gone =
            static_cast<double>(host().platform().clock.nowMillis() - log.setBegunAt()) / 1e3;
        const double full = gameBreak::kBreakSeconds;
        if (gone < full) beginGameBreak(std::clamp(full - gone, 0.0, full));
    }
    if (const auto began = log.breakOn()) {
        const double gone = static_cast<double>(host().platform().clock.nowMillis() - *began) / 1e3;
        const double full = intervalScript::kBreakSeconds;
        intervalScreen->show();
        breakShown_ = true;
        for (Controller* c : intervalScreen->controllers())
            if (auto* interval = dynamic_cast<intervalScript*>(c))
                interval->takeUp(static_cast<float>(std::clamp(full - gone, 0.0, full)));
    }
}

void gamePlayManager::setUpDoubleNames() {
    const MatchRecord& record = host().record();
    if (record.get(key::match) != value::kDoubleMatch) return;
    for (Element* label : {team1nameLeft, team1nameRight, team2nameLeft, team2nameRight})
        label->show();
    for (Side side : {Side::Team1, Side::Team2}) {
        const SideView v = sideView(side);
        const int position =
            record.get(side == Side::Team1 ? key::positionTeam1 : key::positionTeam2);
        if (position == value::kLeft) {
            v.nameLeft->setText(record.get(v.name));
            v.nameRight->setText(record.get(v.partnerName));
        } else if (position == value::kRight) {
            v.nameRight->setText(record.get(v.name));
            v.nameLeft->setText(record.get(v.partnerName));
        }
    }
}

// Every set begins with the server in the right court: a score of 0 is even.
void gamePlayManager::setUpServe() {
    const int serve = host().record().get(key::serve);
    if (serve != value::kTeam1 && serve != value::kTeam2) return;
    const Side server = serve == value::kTeam1 ? Side::Team1 : Side::Team2;
    showServe(server);
    setArrows(server, 0);
}

void gamePlayManager::setUpSetSlots() {
    const MatchRecord& record = host().record();
    const int matchLength = record.get(key::set);
    if (matchLength == 1) {
        set1->show();
        scoreDisplay3->show();
        slotCaption(*scoreDisplay3).setText("1st");
        scoreShare1->setText(record.get(*key::setScore(1, 1)));
        TimeDisplaySet1->setText(joinedDuration(record, 1, 1));
    } else if (matchLength == 3) {
        Element* const panels[] = {set1, set2, set3};
        Element* const slots[] = {scoreDisplay2, scoreDisplay3, scoreDisplay4};
        Element* const scores[] = {scoreShare1, scoreShare2, scoreShare3};
        Element* const durations[] = {TimeDisplaySet1, TimeDisplaySet2, TimeDisplaySet3};
        for (int n = 1; n <= 3; ++n) {
            panels[n - 1]->show();
            slots[n - 1]->show();
            slotCaption(*slots[n - 1]).setText(std::to_string(n) + ordinalEnding(n));
            slotScore(*slots[n - 1]).setText(record.get(*key::setScore(3, n)));
            scores[n - 1]->setText(record.get(*key::setScore(3, n)));
        }
        durations[0]->setText(joinedDuration(record, 3, 1));
        durations[1]->setText(joinedDuration(record, 3, 2));
        // Only the deciding set may never be played, so only it stays blank until then.
        const bool thirdPlayed = !record.get(*key::setHours(3, 3)).empty();
        durations[2]->setText(thirdPlayed ? joinedDuration(record, 3, 3) : std::string());
    }
}

void gamePlayManager::setUpDescription(Element& label) {
    const MatchRecord& record = host().record();
    if (const auto text =
            courtmark::matchDescription(record.get(key::set), record.get(key::noOfPoints)))
        label.setText(*text);
}

void gamePlayManager::setUpCurrentSet() {
    const int n = host().record().get(key::currentSet);
    if (const char* ending = ordinalEnding(n))
        currentSet->setText(number(n) + ending + std::string(texts::kSetCaptionEnd));
}

// ---- Once per frame.

void gamePlayManager::onFrame(float) {
    if (host().platform().keys.backHeld()) confirmationScreen->show();

    // A write to the record from outside the rules is where the set's rallies go on from.
    if (!timeBool) adoptRecordPosition();

    if (breakBeforeGame_ && !gameBreakScreen->shown()) endGameBreak();

    if (breakShown_ && !intervalScreen->shown()) {
        breakShown_ = false;
        host().platform().matches.breakOver(setClock());
    }

    if (serve1Image->enabled() || serve2Image->enabled()) serveOkBtn->show();

    if (!timeBool) showClock(setClock());

    const MatchRecord& record = host().record();
    const int a = record.get(key::teamAScore);
    const int b = record.get(key::teamBScore);
    const int serve = record.get(key::serve);
    team1Minus->setInteractable(a >= 1 && serve != value::kTeam2);
    team2Minus->setInteractable(b >= 1 && serve != value::kTeam1);
    // A different target chosen once points have been played could leave a side already past
    // it, and the set could then never end.
    if (pointsButton != nullptr) pointsButton->setInteractable(a == 0 && b == 0);
}

Micros gamePlayManager::setClock() const {
    return clock_.reading(host().time());
}

void gamePlayManager::showClock(Micros reading) {
    SetClock::show(reading, *hrLabel, *minLabel, *secLabel);
}

}  // namespace courtmark

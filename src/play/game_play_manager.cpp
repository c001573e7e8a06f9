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
#include "play/rally_guard.h"
#include "record/match_record.h"
#include "session/host_session.h"
#include "shell/ad_wait.h"
#include "shell/host.h"
#include "text/app_texts.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

constexpr double kAdWait = 3.0;

// Joins the three stored texts as they are, so "0", "12" and "45" give "0 : 12 : 45". The keys are
// dereferenced without a test, so the caller must pass a match length and set number that have
// them, such as 1 with set 1, or 3 with sets 1 to 3.
std::string joinedDuration(const MatchRecord& record, int matchLength, int setNumber) {
    return record.get(*key::setHours(matchLength, setNumber)) + " : " +
           record.get(*key::setMinutes(matchLength, setNumber)) + " : " +
           record.get(*key::setSeconds(matchLength, setNumber));
}

}  // namespace

rules::Side ruleSide(gamePlayManager::Side side) {
    return side == gamePlayManager::Side::Team1 ? rules::Side::A : rules::Side::B;
}

gamePlayManager::Side boardSide(rules::Side side) {
    return side == rules::Side::A ? gamePlayManager::Side::Team1 : gamePlayManager::Side::Team2;
}

MatchSession& gamePlayManager::session() const {
    return matchSession(host());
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
    const BoardSide& elements;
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
    {"resultTakeBackBtn", "waitForresultTakeBackBtnClick", kPressWait,
     &gamePlayManager::waitForresultTakeBackBtnClick},
    {"intervalTakeBackBtn", "waitForintervalTakeBackBtnClick", kPressWait,
     &gamePlayManager::waitForintervalTakeBackBtnClick},
    {"tossTeam1ServeClick", "waitFortossTeam1ServeClick", kPressWait,
     &gamePlayManager::waitFortossTeam1ServeClick},
    {"tossTeam1ReceiveClick", "waitFortossTeam1ReceiveClick", kPressWait,
     &gamePlayManager::waitFortossTeam1ReceiveClick},
    {"tossTeam2ServeClick", "waitFortossTeam2ServeClick", kPressWait,
     &gamePlayManager::waitFortossTeam2ServeClick},
    {"tossTeam2ReceiveClick", "waitFortossTeam2ReceiveClick", kPressWait,
     &gamePlayManager::waitFortossTeam2ReceiveClick},
    {"tossTeam1LeftEndClick", "waitFortossTeam1LeftEndClick", kPressWait,
     &gamePlayManager::waitFortossTeam1LeftEndClick},
    {"tossTeam1RightEndClick", "waitFortossTeam1RightEndClick", kPressWait,
     &gamePlayManager::waitFortossTeam1RightEndClick},
    {"tossTeam2LeftEndClick", "waitFortossTeam2LeftEndClick", kPressWait,
     &gamePlayManager::waitFortossTeam2LeftEndClick},
    {"tossTeam2RightEndClick", "waitFortossTeam2RightEndClick", kPressWait,
     &gamePlayManager::waitFortossTeam2RightEndClick},
};

gamePlayManager::gamePlayManager() : Controller("gamePlayManager") {
    for (const DelayedAction<gamePlayManager>& press : kPresses) {
        // Copied out of the loop's row into a std::function so that the main-menu button can wrap
        // it below.
        std::function<void()> handler = pressOf(*this, press);
        // The main-menu button also asks for an advertisement.
        if (std::string_view(press.handler) == "mainMenuBtn")
            handler = [this, handler] {
                // The lambda captures a copy of the handler as it was before the assignment, so
                // this calls the table's press and not the wrapper itself.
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
                .elements = board.sides[0]};
    return {.score = key::teamBScore,
            .otherScore = key::teamAScore,
            .run = key::trackServeB,
            .otherRun = key::trackServeA,
            .setsWon = key::ownTeamB,
            .serveValue = 2,
            .otherServeValue = 1,
            .name = key::team2Name,
            .partnerName = key::teamd2Name,
            .elements = board.sides[1]};
}

std::string gamePlayManager::sideName(rules::Side side) const {
    return shownName(boardSide(side));
}

std::string gamePlayManager::shownName(Side side) const {
    const MatchRecord& record = host().record();
    const SideView v = sideView(side);
    return courtmark::sideName(record.get(key::match), record.get(v.name),
                               record.get(v.partnerName));
}

// ---- Rally scoring and service.

void gamePlayManager::waitForaddTeam1Click() {
    stroke({rules::Stroke::Kind::Rally, rules::Side::A});
}
// A take-back follows the same path as a rally through stroke; only the log call differs, and it
// can neither open the interval nor end the break between games.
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

void gamePlayManager::stroke(rules::Stroke stroke) {
    // A decided set is final: presses still waiting at its decision change nothing. While the
    // serve choice is open the set waits for its first server: a press made before it opened
    // is not played into it.
    if (clock.stopped || serve.screen->shown()) return;
    MatchSession& match = session();
    // While play stands for an injury or a suspension, no rally is played.
    if (match.standing()) return;
    match.takeUpOutsideWrites(setClock());
    const rules::SetState before = match.state();
    // A rally means the game is under way: the break between games is over.
    if (stroke.kind == rules::Stroke::Kind::Rally && !before.winner) breaks.endGameBreak();
    const bool counted = stroke.kind == rules::Stroke::Kind::Rally
                             ? match.rally(stroke.side, setClock())
                             : match.takeBack(stroke.side, setClock());
    if (!counted) return;
    showPoint(before, stroke);
    if (stroke.kind == rules::Stroke::Kind::Rally)
        guard->rallyCounted(stroke.side);
    else
        guard->tookBack();
}

void gamePlayManager::showPoint(const rules::SetState& before, const rules::Stroke& stroke) {
    const rules::SetState& state = session().state();
    showState(state);
    announce(before, state, &stroke);
    if (state.winner) {
        setDecision(boardSide(*state.winner));
    } else if (stroke.kind != rules::Stroke::Kind::TakeBack && state.intervalDue) {
        breaks.interval->show();
        waitforShow();
        if (!breaks.intervalLogged) matchLog(host()).breakBegun(setClock());
        breaks.intervalLogged = true;
    }
}

void gamePlayManager::showState(const rules::SetState& state) {
    board.endsSwapped->setShown(session().team2OnUmpiresLeft());
    showPointCall(state);
    board.showScores(state);
    board.showServe(state);
    board.showCourts(state);
    if (const int slot = session().trailSlot(); slot >= 1 && slot <= 3) {
        const SetRecordElements& record = summary.sets[static_cast<std::size_t>(slot - 1)];
        record.trailA->setText(state.trail[0]);
        record.trailB->setText(state.trail[1]);
    }
}

// The ten point-trail labels with their keys, in the order 1A, 1B, 2A, 2B, ... 5B.
template <class Fn>
void gamePlayManager::forEachTrail(Fn&& fn) {
    for (int i = 0; i < 10; ++i) {
        const auto set = static_cast<std::size_t>(i / 2);
        const bool a = i % 2 == 0;
        Element& label = set < 3 ? *(a ? summary.sets[set].trailA : summary.sets[set].trailB)
                                 : *board.laterTrails[static_cast<std::size_t>(i - 6)];
        fn(label, *key::pointTrail(i / 2 + 1, a ? key::Trail::A : key::Trail::B));
    }
}

// ---- Set and match decision.

void gamePlayManager::setDecision(Side winner) {
    clock.stopped = true;
    clock.show(setClock());
    board.offerTakeBacks(false, false);
    host().call(*this, "downScoreDisplay");
    field("resultTakeBack")->show();
    resultDisplay->show();
    waitforShow();

    const MatchSession& match = session();
    if (!match.knownLength()) return;
    showGames();
    // The close-out counts this set only after its wait, so the sets won now are those before.
    const bool endsMatch = match.decidesMatch();
    Element& message = *resultDisplay->child(0)->child(0);
    message.setText(resultMessage(host().record().get(key::match), shownName(winner), endsMatch));
    if (endsMatch) {
        matchDecided_ = true;
        session().won(ruleSide(winner), host().platform().clock.nowMillis());
    }
}

void gamePlayManager::showGames() {
    const MatchSession::Games games = session().games();
    resultGames->setText(gamesSoFar(games.won, games.scores));
}

// The board says who is at game point or match point, as the umpire calls it: the server
// first.
void gamePlayManager::showPointCall(const rules::SetState& state) {
    const MatchSession& match = session();
    std::vector<Message> calls;
    if (!state.winner && match.knownLength()) {
        const rules::Side first = state.server.value_or(rules::Side::A);
        for (rules::Side side : {first, rules::otherSide(first)}) {
            if (!rules::gamePoint(match.format(), state.score, side)) continue;
            const bool matchPoint = rules::decidesMatch(match.format(), match.setsWon(), side);
            calls.emplace_back(matchPoint ? texts::kMatchPoint : texts::kGamePoint,
                               std::vector<Message>{shownName(boardSide(side))});
        }
    }
    Element& call = *board.pointCall;
    if (calls.size() == 2)
        call.setText(Message(texts::kBothPoints, std::move(calls)));
    else
        call.setText(calls.empty() ? Message() : calls.front());
    call.setShown(!calls.empty());
}

// ---- What the umpire's desk asks of the board.

void gamePlayManager::pointByFault(const rules::SetState& before, rules::Side against) {
    showPoint(before, {rules::Stroke::Kind::Fault, against});
}

void gamePlayManager::matchEndedBy() {
    const MatchSession& match = session();
    const auto& end = match.ended();
    if (!end) return;
    clock.stopped = true;
    matchDecided_ = true;
    clock.show(setClock());
    breaks.beforeGame = false;
    breaks.betweenGames->hide();
    breaks.interval->hide();
    board.offerTakeBacks(false, false);
    resultDisplay->child(0)->child(0)->setText(matchResult());
    showGames();
    // No rally ended it: there is none to take back.
    field("resultTakeBack")->hide();
    resultDisplay->show();
    board.pointCall->hide();
    waitforShow();
}

Message gamePlayManager::matchResult() const {
    return session().endSentence();
}

// The rally that decided the game, or the match, was mis-tapped: it is taken back and the game
// goes on as it stood before it.
void gamePlayManager::waitForresultTakeBackBtnClick() {
    if (!clock.stopped || !resultDisplay->shown()) return;
    MatchSession& match = session();
    const rules::SetState before = match.state();
    if (!match.takeBackDecision(setClock())) return;
    matchDecided_ = false;
    clock.stopped = false;
    resultDisplay->hide();
    const MatchRecord& record = host().record();
    board.showGamesWon({record.get(key::ownTeamA), record.get(key::ownTeamB)});
    setUpSetSlots();
    rules::Stroke stroke{rules::Stroke::Kind::TakeBack, before.lastWinner.value_or(rules::Side::A)};
    showPoint(before, stroke);
}

// The rally that brought the interval was mis-tapped: the break is called off with it.
void gamePlayManager::waitForintervalTakeBackBtnClick() {
    if (!breaks.interval->shown()) return;
    const auto last = session().state().lastWinner;
    breaks.interval->hide();
    if (breaks.intervalLogged) {
        breaks.intervalLogged = false;
        matchLog(host()).breakOver(setClock());
    }
    if (last) stroke({rules::Stroke::Kind::TakeBack, *last});
}

// ---- Set close-out.

void gamePlayManager::waitFordownScoreDisplayClick() {
    MatchSession& match = session();
    if (!match.knownLength()) return;
    match.closeSet(setClock());

    const int matchLength = match.matchLength();
    showSetRecord(matchLength, match.setNumber());
    if (matchLength == 3) setUpDescription(*board.description);
    board.showGamesWon(match.setsWon());
}

void gamePlayManager::showSetRecord(int matchLength, int setNumber) {
    const auto scoreKey = key::setScore(matchLength, setNumber);
    if (!scoreKey) return;
    const MatchRecord& record = host().record();
    const SetRecordElements& set = summary.sets[static_cast<std::size_t>(setNumber - 1)];
    // A one-set match uses the middle slot and the first set records.
    Element& slot = *board.setSlots[matchLength == 1 ? 1 : static_cast<std::size_t>(setNumber - 1)];
    BoardView::slotScore(slot).setText(record.get(*scoreKey));
    set.score->setText(record.get(*scoreKey));
    set.duration->setText(joinedDuration(record, matchLength, setNumber));
}

// ---- Next set, match end and summary.

void gamePlayManager::waitForresultOKBtnClick() {
    if (matchDecided_) {
        host().keepScreenOn(false);
        summary.panel->show();
        fillSummary();
        return;
    }
    // The switch waits for this step to end, so the next screen sees the raised set number.
    session().toNextSet();
    host().requestSwitch("GamePlay");
    host().navigation().gameBreak = true;
}

const stats::MatchStats* gamePlayManager::summaryStatistics() const {
    return summary.panel->shown() && summaryStats_ ? &*summaryStats_ : nullptr;
}

void gamePlayManager::fillSummary() {
    const MatchSession& match = session();
    // The log of the match just ended is read once, as its summary comes up.
    const MatchLog& log = matchLog(host());
    summaryStats_.reset();
    if (log.matchId() != 0)
        summaryStats_ = stats::matchStats(match.setup(0), log.entries(log.matchId()));
    // The set records are the board's, filled as the games were played.
    SummaryContent shown = summaryOf(match.setup(0));
    shown.result = matchResult();
    shown.date = dateText();
    shown.setsWon = match.setsWon();
    // The graphs of a match in play mark the interval by the format it is played to.
    shown.format = match.format();
    for (int n = 1; n <= 3; ++n) shown.trails[static_cast<std::size_t>(n - 1)] = match.trail(n);
    showSummary(summary, shown);
}

void gamePlayManager::waitForShareBtnClick() {
    summary.shareDetails->show();
    summary.backButton->hide();
    summary.shareButton->hide();
}

void gamePlayManager::waitFormainMenuBtnClick() {
    confirmationScreen->show();
}

void gamePlayManager::waitForconfirmationYesBtnClick() {
    MatchLog& log = matchLog(host());
    if (log.inMatch()) log.endMatch(MatchOutcome::Abandoned, host().platform().clock.nowMillis());
    log.forget();
    host().record().reset();
    host().requestSwitch("MainMenu");
}

// The same sides and format again: a fresh record with the set-up of this match but its toss,
// and the set-up screen at the toss.
void gamePlayManager::waitForrematchBtnClick() {
    const MatchSetup setup = session().setup(host().platform().clock.nowMillis());
    MatchLog& log = matchLog(host());
    if (log.inMatch()) log.endMatch(MatchOutcome::Finished, host().platform().clock.nowMillis());
    log.forget();
    prepareRematch(host().record(), setup);
    host().navigation().rematch = true;
    host().requestSwitch("MainMenu");
}

void gamePlayManager::waitForconfirmationNoBtnClick() {
    confirmationScreen->hide();
}

void gamePlayManager::waitForresultPointsOKBtnClick() {
    if (clock.stopped || !session().changePoints(11)) return;
    serve.open(shownName(Side::Team1), shownName(Side::Team2));
}

void gamePlayManager::waitForserveTeamAClick() {
    chooseFirstServer(Side::Team1);
}

void gamePlayManager::waitForserveTeamBClick() {
    chooseFirstServer(Side::Team2);
}

// The serve choice is a radio choice between the two sides' pictures.
void gamePlayManager::chooseFirstServer(Side side) {
    session().chooseFirstServer(ruleSide(side), setClock());
    serve.pick(side == Side::Team1 ? 0 : 1, session().serverName());
}

// Requests the same screen again, so the set-up in onActivate runs anew with the server now held
// in the record.
void gamePlayManager::waitForserveOkClick() {
    host().requestSwitch("GamePlay");
}

// ---- The toss on the scoreboard.

bool gamePlayManager::offerTossOnBoard() {
    const MatchRecord& record = host().record();
    if (record.get(key::tossOnBoard) != 1 || record.get(key::toss) != 0) return false;
    const MatchSession& match = session();
    if (!match.atStart() || !match.rallies().empty()) return false;
    serve.openToss(shownName(Side::Team1), shownName(Side::Team2));
    return true;
}

void gamePlayManager::waitFortossTeam1ServeClick() {
    takeToss(Side::Team1, value::kChoseServe);
}
void gamePlayManager::waitFortossTeam1ReceiveClick() {
    takeToss(Side::Team1, value::kChoseReceive);
}
void gamePlayManager::waitFortossTeam2ServeClick() {
    takeToss(Side::Team2, value::kChoseServe);
}
void gamePlayManager::waitFortossTeam2ReceiveClick() {
    takeToss(Side::Team2, value::kChoseReceive);
}

void gamePlayManager::waitFortossTeam1LeftEndClick() {
    markTossEnd(Side::Team1, value::kLeftOfUmpire);
}
void gamePlayManager::waitFortossTeam1RightEndClick() {
    markTossEnd(Side::Team1, value::kRightOfUmpire);
}
void gamePlayManager::waitFortossTeam2LeftEndClick() {
    markTossEnd(Side::Team2, value::kLeftOfUmpire);
}
void gamePlayManager::waitFortossTeam2RightEndClick() {
    markTossEnd(Side::Team2, value::kRightOfUmpire);
}

void gamePlayManager::markTossEnd(Side winner, int end) {
    if (!serve.tossScreen->shown()) return;
    serve.markEnd(winner == Side::Team1 ? 0 : 1, end);
}

void gamePlayManager::takeToss(Side side, int choice) {
    // Two presses within the wait: the later one finds the toss taken.
    if (!serve.tossScreen->shown()) return;
    const Side other = side == Side::Team1 ? Side::Team2 : Side::Team1;
    const bool otherTookEnd = serve.tookEnd(other == Side::Team1 ? 0 : 1);
    const Side winner = otherTookEnd ? other : side;
    const Side server = choice == value::kChoseServe ? side : other;
    MatchSession& match = session();
    match.takeToss(ruleSide(winner), otherTookEnd ? value::kChoseCourt : choice, ruleSide(server),
                   otherTookEnd ? serve.tossEnd : 0, setClock());
    serve.closeToss();
    showState(match.state());
    announce(match.state(), match.state(), nullptr);
}

// ---- The screen's set-up, each time it becomes active.

void gamePlayManager::onActivate() {
    const MatchRecord& record = host().record();
    setUpDoubleNames();

    const int kind = record.get(key::match);
    if (kind == value::kSingleMatch) board.matchKind->setText(texts::kBoardSingle);
    if (kind == value::kDoubleMatch) board.matchKind->setText(texts::kBoardDouble);

    setUpServe();
    board.date->setText(dateText());

    summary.sideNames[0]->setText(shownName(Side::Team1));
    summary.sideNames[1]->setText(shownName(Side::Team2));
    board.showGamesWon({record.get(key::ownTeamA), record.get(key::ownTeamB)});

    setUpSetSlots();
    setUpDescription(*board.description);
    setUpCurrentSet();

    forEachTrail([&](Element& label, TextKey k) { label.setText(record.get(k)); });

    summary.format->setText(board.description->message());

    host().keepScreenOn(true);
    Navigation& next = host().navigation();
    next.rematch = false;
    if (Navigation::take(next.gameBreak)) breaks.beginGameBreak(gameBreak::kBreakSeconds);
    MatchSession& match = session();
    if (match.open(setClock(), host().platform().clock.nowMillis(),
                   Navigation::take(next.takeUpSet))) {
        takeUpLoggedSet();
        offerTossOnBoard();
        return;
    }
    // Faults given between the games have already scored in this one.
    if (!match.rallies().empty()) showState(match.state());
    board.endsSwapped->setShown(match.team2OnUmpiresLeft());
    // A toss still to be taken calls the first serve once it has been.
    if (!offerTossOnBoard()) announce(match.state(), match.state(), nullptr);
}

std::string gamePlayManager::dateText() const {
    const LocalDate today = host().platform().clock.today();
    char date[32];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.day, today.month, today.year);
    return date;
}

void gamePlayManager::swapPlayers(Side side) {
    if (clock.stopped || !session().swapPlayers(ruleSide(side), setClock())) return;
    board.showCourts(session().state());
}

// A resumed match: the set goes on from its log, its clock from the last rally (the time the
// app was stopped is no playing time), the break with what is left of it.
void gamePlayManager::takeUpLoggedSet() {
    MatchLog& log = matchLog(host());
    showState(session().state());
    clock.show(setClock());
    // A game not yet begun after another: what is left of its break goes on.
    if (log.rallies().empty() && host().record().get(key::currentSet) > 1) {
        const double gone =
            static_cast<double>(host().platform().clock.nowMillis() - log.setBegunAt()) / 1e3;
        const double full = gameBreak::kBreakSeconds;
        if (gone < full) breaks.beginGameBreak(std::clamp(full - gone, 0.0, full));
    }
    if (const auto began = log.breakOn()) {
        const double gone = static_cast<double>(host().platform().clock.nowMillis() - *began) / 1e3;
        const double full = intervalScript::kBreakSeconds;
        breaks.showInterval(std::clamp(full - gone, 0.0, full));
        breaks.intervalLogged = true;
    }
}

void gamePlayManager::setUpDoubleNames() {
    const MatchRecord& record = host().record();
    if (record.get(key::match) != value::kDoubleMatch) return;
    for (const BoardSide& side : board.sides) {
        side.nameLeft->show();
        side.nameRight->show();
    }
    for (Side side : {Side::Team1, Side::Team2}) {
        const SideView v = sideView(side);
        const int position =
            record.get(side == Side::Team1 ? key::positionTeam1 : key::positionTeam2);
        if (position == value::kLeft) {
            v.elements.nameLeft->setText(record.get(v.name));
            v.elements.nameRight->setText(record.get(v.partnerName));
        } else if (position == value::kRight) {
            v.elements.nameRight->setText(record.get(v.name));
            v.elements.nameLeft->setText(record.get(v.partnerName));
        }
    }
}

// Every set begins with the first server at the score of a set's start.
void gamePlayManager::setUpServe() {
    const int serve = host().record().get(key::serve);
    if (serve != value::kTeam1 && serve != value::kTeam2) return;
    rules::SetState start;
    start.server = serve == value::kTeam1 ? rules::Side::A : rules::Side::B;
    board.showServe(start);
}

void gamePlayManager::setUpSetSlots() {
    const MatchRecord& record = host().record();
    const int matchLength = record.get(key::set);
    if (matchLength == 1) {
        summary.sets[0].panel->show();
        board.setSlots[1]->show();
        BoardView::slotCaption(*board.setSlots[1]).setText(texts::kSetSlots[0]);
        summary.sets[0].score->setText(record.get(*key::setScore(1, 1)));
        summary.sets[0].duration->setText(joinedDuration(record, 1, 1));
    } else if (matchLength == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            const int n = static_cast<int>(i) + 1;
            summary.sets[i].panel->show();
            board.setSlots[i]->show();
            BoardView::slotCaption(*board.setSlots[i]).setText(texts::kSetSlots[i]);
            BoardView::slotScore(*board.setSlots[i]).setText(record.get(*key::setScore(3, n)));
            summary.sets[i].score->setText(record.get(*key::setScore(3, n)));
        }
        summary.sets[0].duration->setText(joinedDuration(record, 3, 1));
        summary.sets[1].duration->setText(joinedDuration(record, 3, 2));
        // Only the deciding set may never be played, so only it stays blank until then.
        const bool thirdPlayed = !record.get(*key::setHours(3, 3)).empty();
        summary.sets[2].duration->setText(thirdPlayed ? joinedDuration(record, 3, 3)
                                                      : std::string());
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
    if (n >= 1 && n <= 3) board.currentSet->setText(texts::kSetCaptions[n - 1]);
}

// ---- Once per frame.

void gamePlayManager::onFrame(float) {
    if (host().platform().keys.backHeld()) confirmationScreen->show();

    // A write to the record from outside the rules is where the set's rallies go on from.
    MatchSession& match = session();
    if (!clock.stopped) match.takeUpOutsideWrites(setClock());

    if (breaks.beforeGame && !breaks.betweenGames->shown()) breaks.endGameBreak();

    if (breaks.intervalLogged && !breaks.interval->shown()) {
        breaks.intervalLogged = false;
        matchLog(host()).breakOver(setClock());
    }

    if (serve.pictures[0]->enabled() || serve.pictures[1]->enabled()) serve.okButton->show();

    if (!clock.stopped) {
        clock.show(setClock());
        // The clock shows whole seconds: the next one is due when this one is over.
        if (match.clockRuns()) host().frameDueIn(1000000 - setClock() % 1000000);
    }

    board.offerTakeBacks(match.takeBackOffered(rules::Side::A),
                         match.takeBackOffered(rules::Side::B));
    // A different target chosen once points have been played could leave a side already past
    // it, and the set could then never end.
    if (pointsButton != nullptr) pointsButton->setInteractable(match.atStart());
}

Micros gamePlayManager::setClock() const {
    return session().gameClock(host().platform().clock.nowMillis());
}

}  // namespace courtmark

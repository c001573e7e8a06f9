#include "play/umpire_desk.h"

#include "platform/user_preferences.h"
#include "play/game_play_manager.h"
#include "play/number_text.h"
#include "record/match_record.h"
#include "session/host_session.h"
#include "text/app_texts.h"
#include "text/summary_texts.h"

namespace courtmark {

namespace {

constexpr rules::Side kTeam1 = rules::Side::A;
constexpr rules::Side kTeam2 = rules::Side::B;

}  // namespace

const DelayedAction<umpireDesk> umpireDesk::kPresses[] = {
    {"warnTeam1", "waitForwarnTeam1Click", kPressWait, &umpireDesk::waitForwarnTeam1Click},
    {"warnTeam2", "waitForwarnTeam2Click", kPressWait, &umpireDesk::waitForwarnTeam2Click},
    {"faultTeam1", "waitForfaultTeam1Click", kPressWait, &umpireDesk::waitForfaultTeam1Click},
    {"faultTeam2", "waitForfaultTeam2Click", kPressWait, &umpireDesk::waitForfaultTeam2Click},
    {"disqualifyTeam1", "waitFordisqualifyTeam1Click", kPressWait,
     &umpireDesk::waitFordisqualifyTeam1Click},
    {"disqualifyTeam2", "waitFordisqualifyTeam2Click", kPressWait,
     &umpireDesk::waitFordisqualifyTeam2Click},
    {"retireTeam1", "waitForretireTeam1Click", kPressWait, &umpireDesk::waitForretireTeam1Click},
    {"retireTeam2", "waitForretireTeam2Click", kPressWait, &umpireDesk::waitForretireTeam2Click},
    {"walkoverTeam1", "waitForwalkoverTeam1Click", kPressWait,
     &umpireDesk::waitForwalkoverTeam1Click},
    {"walkoverTeam2", "waitForwalkoverTeam2Click", kPressWait,
     &umpireDesk::waitForwalkoverTeam2Click},
    {"injuryTeam1", "waitForinjuryTeam1Click", kPressWait, &umpireDesk::waitForinjuryTeam1Click},
    {"injuryTeam2", "waitForinjuryTeam2Click", kPressWait, &umpireDesk::waitForinjuryTeam2Click},
    {"suspendMatch", "waitForsuspendMatchClick", kPressWait, &umpireDesk::waitForsuspendMatchClick},
    {"resumePlay", "waitForresumePlayClick", kPressWait, &umpireDesk::waitForresumePlayClick},
    {"shuttleAdd", "waitForshuttleAddClick", kPressWait, &umpireDesk::waitForshuttleAddClick},
    {"umpireYes", "waitForumpireYesClick", kPressWait, &umpireDesk::waitForumpireYesClick},
    {"umpireNo", "waitForumpireNoClick", kPressWait, &umpireDesk::waitForumpireNoClick},
    {"umpirePlayer1", "waitForumpirePlayer1Click", kPressWait,
     &umpireDesk::waitForumpirePlayer1Click},
    {"umpirePlayer2", "waitForumpirePlayer2Click", kPressWait,
     &umpireDesk::waitForumpirePlayer2Click},
    {"umpireMenu", "waitForumpireMenuClick", kPressWait, &umpireDesk::waitForumpireMenuClick},
    {"umpireClose", "waitForumpireCloseClick", kPressWait, &umpireDesk::waitForumpireCloseClick},
    {"markServiceFault", "waitFormarkServiceFaultClick", kPressWait,
     &umpireDesk::waitFormarkServiceFaultClick},
    {"markOverruled", "waitFormarkOverruledClick", kPressWait,
     &umpireDesk::waitFormarkOverruledClick},
    {"markReferee", "waitFormarkRefereeClick", kPressWait, &umpireDesk::waitFormarkRefereeClick},
    {"markCorrection", "waitFormarkCorrectionClick", kPressWait,
     &umpireDesk::waitFormarkCorrectionClick},
    {"correctServiceTeam1", "waitForcorrectServiceTeam1Click", kPressWait,
     &umpireDesk::waitForcorrectServiceTeam1Click},
    {"correctServiceTeam2", "waitForcorrectServiceTeam2Click", kPressWait,
     &umpireDesk::waitForcorrectServiceTeam2Click},
};

umpireDesk::umpireDesk() : Controller("umpireDesk") {
    for (const DelayedAction<umpireDesk>& press : kPresses)
        handles(press.handler, pressOf(*this, press));
    // The note is read when a mark is made.
    handles("umpireNoteChanged", std::function<void()>([] {}));
}

// A match resumed while play stood goes on standing, its clock counting from when it began.
void umpireDesk::onActivate() {
    const MatchSession& match = matchSession(host());
    showNumber(*shuttleCountTxt, match.shuttles());
    umpirePlayer1Image->setEnabled(true);
    umpirePlayer2Image->setEnabled(false);
    // Only a double side has two players to choose between, and a partner to name.
    const bool doubles = host().record().get(key::match) == value::kDoubleMatch;
    umpireTeam1PlayerTxt->setText(playerName(kTeam1, 0));
    umpireTeam1PartnerTxt->setText(doubles ? playerName(kTeam1, 1) : "");
    umpireTeam2PlayerTxt->setText(playerName(kTeam2, 0));
    umpireTeam2PartnerTxt->setText(doubles ? playerName(kTeam2, 1) : "");
    for (const char* choice : {"umpirePlayer1Btn", "umpirePlayer2Btn"})
        if (Element* button = field(choice)) button->setShown(doubles);
    if (match.standing()) showStand();
}

void umpireDesk::showCards() {
    const MatchSession& match = matchSession(host());
    std::array<std::string, 2> cards;
    const MatchLog& log = match.log();
    if (log.matchId() != 0) {
        for (const LogEntry& e : replay(match.setup(0), log.entries(log.matchId())).marks) {
            const char* mark = e.kind == LogEntry::Kind::Warning      ? "W"
                               : e.kind == LogEntry::Kind::Fault      ? "F"
                               : e.kind == LogEntry::Kind::Disqualify ? "R"
                                                                      : nullptr;
            if (mark == nullptr) continue;
            std::string& side = cards[static_cast<std::size_t>(rules::index(e.side))];
            if (!side.empty()) side += ' ';
            side += mark;
        }
    }
    if (cardsTeam1Txt->text() != cards[0]) cardsTeam1Txt->setText(cards[0]);
    if (cardsTeam2Txt->text() != cards[1]) cardsTeam2Txt->setText(cards[1]);
}

void umpireDesk::onFrame(float) {
    const MatchSession& match = matchSession(host());
    if (cardsSeen_ != match.umpireChanges()) {
        cardsSeen_ = match.umpireChanges();
        showCards();
    }
    const bool beforePlay = match.beforePlay();
    walkoverTeam1Btn->setInteractable(beforePlay);
    walkoverTeam2Btn->setInteractable(beforePlay);
    if (const auto& stand = match.stand()) {
        // Counted from the wall clock, so a kill while play stands loses none of it.
        const std::int64_t gone = host().platform().clock.nowMillis() - stand->at;
        const int seconds = gone > 0 ? static_cast<int>(gone / 1000) : 0;
        char text[32];
        const std::string_view minutes = paddedDigits(text, seconds / 60, 2);
        char rest[32];
        const std::string_view secs = paddedDigits(rest, seconds % 60, 2);
        std::string shown;
        shown.reserve(minutes.size() + secs.size() + 1);
        shown.append(minutes).append(":").append(secs);
        if (standClockTxt->text() != shown) standClockTxt->setText(shown);
        // The driver sleeps between frames: ask for the one that shows the next second.
        host().frameDueIn(Micros{1000 - (gone > 0 ? gone % 1000 : 0)} * 1000);
    }
}

std::string umpireDesk::playerName(rules::Side side, int player) const {
    const MatchRecord& record = host().record();
    const bool team1 = side == kTeam1;
    if (player == 1 && record.get(key::match) == value::kDoubleMatch)
        return record.get(team1 ? key::teamd1Name : key::teamd2Name);
    return record.get(team1 ? key::team1Name : key::team2Name);
}

void umpireDesk::say(const Message& words) {
    Platform& platform = host().platform();
    const UserPreferences prefs(platform.preferences);
    if (prefs.scoreCalls()) platform.speech.say(prefs.callTexts(platform.texts)(words));
}

void umpireDesk::choosePlayer(int player) {
    player_ = player;
    umpirePlayer1Image->setEnabled(player == 0);
    umpirePlayer2Image->setEnabled(player == 1);
}

int umpireDesk::takePlayer() {
    const int player = host().record().get(key::match) == value::kDoubleMatch ? player_ : 0;
    choosePlayer(0);
    return player;
}

void umpireDesk::done() {
    umpireScreen->hide();
    umpireNote->setText("");
}

// ---- Cards.

void umpireDesk::warn(rules::Side side) {
    const int player = takePlayer();
    matchSession(host()).card(MatchSession::Card::Warning, side, player, board->setClock());
    say(Message(texts::kCallWarning, {playerName(side, player)}));
    done();
}

void umpireDesk::fault(rules::Side side) {
    const int player = takePlayer();
    MatchSession& match = matchSession(host());
    const rules::SetState before = match.state();
    say(Message(texts::kCallFault, {playerName(side, player)}));
    done();
    if (match.card(MatchSession::Card::Fault, side, player, board->setClock()))
        board->pointByFault(before, side);
}

void umpireDesk::waitForwarnTeam1Click() {
    warn(kTeam1);
}
void umpireDesk::waitForwarnTeam2Click() {
    warn(kTeam2);
}
void umpireDesk::waitForfaultTeam1Click() {
    fault(kTeam1);
}
void umpireDesk::waitForfaultTeam2Click() {
    fault(kTeam2);
}

// ---- The ends of a match that is not played out: each asks first.

void umpireDesk::ask(Ask what, rules::Side side) {
    const MatchSession& match = matchSession(host());
    if (match.ended()) return;
    if (what == Ask::Walkover && !match.beforePlay()) return;
    asking_ = what;
    askedSide_ = side;
    const MatchRecord& record = host().record();
    const bool team1 = side == kTeam1;
    const std::string name =
        what == Ask::Disqualify
            ? playerName(side, player_)
            : sideName(record.get(key::match), record.get(team1 ? key::team1Name : key::team2Name),
                       record.get(team1 ? key::teamd1Name : key::teamd2Name));
    const TextId question = what == Ask::Disqualify ? texts::kAskDisqualify
                            : what == Ask::Retire   ? texts::kAskRetire
                                                    : texts::kAskWalkover;
    umpireQuestion->setText(Message(question, {name}));
    umpireConfirmation->show();
}

void umpireDesk::waitFordisqualifyTeam1Click() {
    ask(Ask::Disqualify, kTeam1);
}
void umpireDesk::waitFordisqualifyTeam2Click() {
    ask(Ask::Disqualify, kTeam2);
}
void umpireDesk::waitForretireTeam1Click() {
    ask(Ask::Retire, kTeam1);
}
void umpireDesk::waitForretireTeam2Click() {
    ask(Ask::Retire, kTeam2);
}
void umpireDesk::waitForwalkoverTeam1Click() {
    ask(Ask::Walkover, kTeam1);
}
void umpireDesk::waitForwalkoverTeam2Click() {
    ask(Ask::Walkover, kTeam2);
}

void umpireDesk::waitForumpireYesClick() {
    umpireConfirmation->hide();
    if (!asking_) return;
    const Ask what = *asking_;
    asking_.reset();
    const rules::Side side = askedSide_;
    MatchSession& match = matchSession(host());
    const Micros clock = board->setClock();
    const MatchRecord& record = host().record();
    const bool team1 = side == kTeam1;
    const std::string sideShown =
        sideName(record.get(key::match), record.get(team1 ? key::team1Name : key::team2Name),
                 record.get(team1 ? key::teamd1Name : key::teamd2Name));
    bool ended = false;
    if (what == Ask::Disqualify) {
        const int player = takePlayer();
        ended = !match.ended() &&
                (match.card(MatchSession::Card::Disqualification, side, player, clock), true);
        if (ended) say(Message(texts::kCallDisqualified, {playerName(side, player)}));
    } else if (what == Ask::Retire) {
        ended = match.retire(side, clock);
        if (ended) say(Message(texts::kCallRetired, {sideShown}));
    } else {
        ended = match.walkover(side, clock);
        if (ended) say(Message(texts::kCallDidNotAppear, {sideShown}));
    }
    done();
    if (ended) board->matchEndedBy();
}

void umpireDesk::waitForumpireNoClick() {
    asking_.reset();
    umpireConfirmation->hide();
}

// ---- Play standing and going on.

void umpireDesk::showStand() {
    const auto& stand = matchSession(host()).stand();
    if (!stand) return;
    standTitle->setText(stand->kind == LogEntry::Kind::Injury
                            ? Message(texts::kInjuryOf, {playerName(stand->side, stand->player)})
                            : Message(texts::kSuspended));
    standScreen->show();
}

void umpireDesk::injury(rules::Side side) {
    const int player = takePlayer();
    matchSession(host()).injury(side, player, board->setClock());
    done();
    showStand();
}

void umpireDesk::waitForinjuryTeam1Click() {
    injury(kTeam1);
}
void umpireDesk::waitForinjuryTeam2Click() {
    injury(kTeam2);
}

void umpireDesk::waitForsuspendMatchClick() {
    matchSession(host()).suspend(board->setClock());
    done();
    showStand();
}

void umpireDesk::waitForresumePlayClick() {
    if (!matchSession(host()).playOn(board->setClock())) return;
    standScreen->hide();
}

// ---- Shuttles and the other marks.

void umpireDesk::waitForshuttleAddClick() {
    MatchSession& match = matchSession(host());
    match.newShuttle(board->setClock());
    showNumber(*shuttleCountTxt, match.shuttles());
}

void umpireDesk::mark(LogEntry::Detail detail) {
    matchSession(host()).mark(detail, rules::Side::A, umpireNote->text(), board->setClock());
    done();
}

void umpireDesk::waitFormarkServiceFaultClick() {
    mark(LogEntry::ServiceJudgeFault);
}
void umpireDesk::waitFormarkOverruledClick() {
    mark(LogEntry::Overruled);
}
void umpireDesk::waitFormarkRefereeClick() {
    mark(LogEntry::RefereeCalled);
}
void umpireDesk::waitFormarkCorrectionClick() {
    mark(LogEntry::Correction);
}

// A service court error: the right server serves from the court the score gives.
void umpireDesk::correctService(rules::Side side) {
    const int player = takePlayer();
    MatchSession& match = matchSession(host());
    done();
    if (match.correctService(side, player, board->setClock())) board->showBoard();
}

void umpireDesk::waitForcorrectServiceTeam1Click() {
    correctService(kTeam1);
}
void umpireDesk::waitForcorrectServiceTeam2Click() {
    correctService(kTeam2);
}

// ---- The menu and the player it is for.

void umpireDesk::waitForumpirePlayer1Click() {
    choosePlayer(0);
}
void umpireDesk::waitForumpirePlayer2Click() {
    choosePlayer(1);
}
void umpireDesk::waitForumpireMenuClick() {
    umpireScreen->show();
}
void umpireDesk::waitForumpireCloseClick() {
    done();
}

}  // namespace courtmark

#pragma once

#include <optional>
#include <string_view>

#include "matchlog/match_log.h"
#include "play/board_breaks.h"
#include "play/board_view.h"
#include "play/serve_choice.h"
#include "play/set_clock.h"
#include "rules/rules.h"
#include "scene/controller.h"
#include "session/match_session.h"
#include "shell/delayed_action.h"
#include "shell/host.h"
#include "shell/sequence.h"
#include "stats/match_stats.h"
#include "summary/summary_elements.h"

namespace courtmark {

class rallyGuard;

// The scoreboard: rally points and take-backs, the serve and the service courts, the set
// clock, the end of a set and of the match, the next set, the summary and leaving the match.
// It is the controller the scene knows: every element of its parts is named under it, and
// its handlers and timed sequences are the board's. What each part shows is the part's.
class gamePlayManager : public Controller {
  public:
    gamePlayManager();

    enum class Side { Team1, Team2 };
    // Before the first serve of a game, a double side's two players change service courts:
    // either player of a side may serve or receive first.
    void swapPlayers(Side side);

    void onActivate() override;
    void onFrame(float dt) override;
    // A key pressed on the scoreboard (game_play_keys.cpp): true when it is one of the board's.
    bool pressKey(Key key);

    // The game clock's reading now: the view's typed clock and the umpire's desk read it.
    Micros setClock() const;
    // What the umpire's desk asks of the board: a point given by a fault shown as a rally is;
    // the match ended by a retirement, a walkover or a disqualification.
    void pointByFault(const rules::SetState& before, rules::Side against);
    void matchEndedBy();
    // The board drawn again from the match session's state (after a correction).
    void showBoard() { showState(session().state()); }
    // The match's result as the result panel and the summary say it, once it has ended.
    Message matchResult() const;
    // What the match's log tells beyond its score, while the summary is up; null otherwise.
    const stats::MatchStats* summaryStatistics() const;
    // The side as the board names it.
    std::string sideName(rules::Side side) const;
    // A take-back of the side's last rally, as its minus gives it.
    void takeBackRally(rules::Side side) { stroke({rules::Stroke::Kind::TakeBack, side}); }

    // Its handlers are delayed actions bound by name (addTeam1, lessTeam1, addTeam2,
    // lessTeam2, downScoreDisplay, resultPointsOKBtn, resultOKBtn, shareBtn, mainMenuBtn,
    // confirmationYesBtn, confirmationNoBtn, serveOkClick, serveTeamAClick, serveTeamBClick):
    // the click sound at once, the work of the sequence of the same name after its wait.
    // downScoreDisplay is pressed by the set decision; mainMenuBtn also asks for an
    // advertisement 3 s later.

    // The parts of the screen, each with the elements of its job; the layout fills them.
    Element* btnClickSound = nullptr;
    BoardView board;
    SetClock clock;
    BoardBreaks breaks;
    ServeChoice serve;
    // The summary when the match is over: its side names and format are the header's, its set
    // records the board's.
    SummaryElements summary;
    // The result panel of a decided game or match, and its games so far: "1-1 (21-19, 17-21)".
    Element* resultDisplay = nullptr;
    Element* resultGames = nullptr;
    // The question before leaving the match.
    Element* confirmationScreen = nullptr;
    Element* inter = nullptr;
    // The menu button bound to resultPointsOKBtn. The layout offers it at 0-0 only, through
    // its interactable flag; nothing hides it.
    Element* pointsButton = nullptr;
    // The offer to undo a rally tapped twice.
    rallyGuard* guard = nullptr;

  private:
    struct SideView;
    SideView sideView(Side side) const;

    // The work of each delayed action, named after the timed sequence that runs it.
    void waitForaddTeam1Click();
    void waitForlessTeam1Click();
    void waitForaddTeam2Click();
    void waitForlessTeam2Click();
    void waitFordownScoreDisplayClick();
    void waitForresultPointsOKBtnClick();
    void waitForresultOKBtnClick();
    void waitForShareBtnClick();
    void waitFormainMenuBtnClick();
    void waitForconfirmationYesBtnClick();
    void waitForconfirmationNoBtnClick();
    void waitForserveOkClick();
    void waitForserveTeamAClick();
    void waitForserveTeamBClick();
    void waitForrematchBtnClick();
    void waitForresultTakeBackBtnClick();
    void waitForintervalTakeBackBtnClick();
    void waitFortossTeam1ServeClick();
    void waitFortossTeam1ReceiveClick();
    void waitFortossTeam2ServeClick();
    void waitFortossTeam2ReceiveClick();
    void waitFortossTeam1LeftEndClick();
    void waitFortossTeam1RightEndClick();
    void waitFortossTeam2LeftEndClick();
    void waitFortossTeam2RightEndClick();
    // The toss panel comes up when the record asks for it; false when it does not.
    bool offerTossOnBoard();
    // `side` chose to serve or to receive: as the toss's winner, or after the other side won it
    // and took an end.
    void takeToss(Side side, int choice);
    // `winner` took an end: left (1) or right (2) of the umpire.
    void markTossEnd(Side winner, int end);
    Sequence waitforShow();
    static const DelayedAction<gamePlayManager> kPresses[];

    // The match in play: every change goes through it, and the board shows what it says.
    MatchSession& session() const;
    // The work of the four score buttons: the press goes to the match session, and the board
    // shows the state it gives.
    void stroke(rules::Stroke stroke);
    void showState(const rules::SetState& state);
    // Everything a point that counted changes: the board, the call, the set's decision or the
    // interval.
    void showPoint(const rules::SetState& before, const rules::Stroke& stroke);
    void showPointCall(const rules::SetState& state);
    void chooseFirstServer(Side side);
    // Today as the board's date shows it.
    std::string dateText() const;
    // Calls fn(label, key) for each of the ten point-trail labels, set 1 A first.
    template <class Fn>
    void forEachTrail(Fn&& fn);

    void setDecision(Side winner);
    void takeBackByKey();
    // The result panel's games so far, from the match session.
    void showGames();

    // Speaks the umpire's call for what just landed, when the user asked for score calls
    // (game_play_calls.cpp). `before` is the state before a rally or take-back.
    void announce(const rules::SetState& before, const rules::SetState& now,
                  const rules::Stroke* stroke);

    void setUpDoubleNames();
    void setUpServe();
    void setUpSetSlots();
    void setUpDescription(Element& label);
    void setUpCurrentSet();
    void fillSummary();
    // The games' records as the record keeps them: score and duration in its slot.
    void showSetRecord(int matchLength, int setNumber);
    // The side as the result and summary name it.
    std::string shownName(Side side) const;

    void takeUpLoggedSet();

    // The set just decided also decided the match.
    bool matchDecided_ = false;
    // The summary's statistics, read from the log when it comes up.
    std::optional<stats::MatchStats> summaryStats_;
};

}  // namespace courtmark

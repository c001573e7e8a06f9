#pragma once

#include <optional>
#include <string_view>

#include "matchlog/match_log.h"
#include "play/set_clock.h"
#include "rules/rules.h"
#include "scene/controller.h"
#include "session/match_session.h"
#include "shell/delayed_action.h"
#include "shell/host.h"
#include "shell/sequence.h"
#include "stats/match_stats.h"

namespace courtmark {

class rallyGuard;

// The scoreboard: rally points and take-backs, the serve and the service courts, the set
// clock, the end of a set and of the match, the next set, the summary and leaving the match.
// Fields are in the app's declared order; the layout fills every element field.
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

    Element* btnClickSound = nullptr;
    Element* team1Name = nullptr;
    Element* team2Name = nullptr;
    Element* description = nullptr;
    Element* matchDescription = nullptr;
    Element* finalResultScreen = nullptr;
    Element* currentSet = nullptr;
    Element* team1ScoreText = nullptr;
    Element* team2ScoreText = nullptr;
    Element* scoreDisplay2 = nullptr;
    Element* scoreDisplay3 = nullptr;
    Element* scoreDisplay4 = nullptr;
    Element* team1Minus = nullptr;
    Element* team2Minus = nullptr;
    Element* resultDisplay = nullptr;
    Element* shareScreen = nullptr;

    Element* setOwnTeam1 = nullptr;
    Element* setOwnTeam2 = nullptr;

  private:
    // The set just decided also decided the match.
    bool own = false;

  public:
    // The set clock's reading in seconds when the screen starts; the layout gives it.
    float time = 0.0f;
    Element* hrLabel = nullptr;
    Element* minLabel = nullptr;
    Element* secLabel = nullptr;

  private:
    // The set is over: the clock stands still and no press changes the set any more.
    bool timeBool = false;

  public:
    Element* showDateTxt = nullptr;
    Element* matchBetween = nullptr;
    Element* setAndDate = nullptr;
    Element* finalResult = nullptr;
    Element* scoreShare1 = nullptr;
    Element* scoreShare2 = nullptr;
    Element* scoreShare3 = nullptr;
    Element* set1 = nullptr;
    Element* set2 = nullptr;
    Element* set3 = nullptr;
    Element* finalSet1AScore = nullptr;
    Element* finalSet1BScore = nullptr;
    Element* finalSet2AScore = nullptr;
    Element* finalSet2BScore = nullptr;
    Element* finalSet3AScore = nullptr;
    Element* finalSet3BScore = nullptr;
    Element* finalSet4AScore = nullptr;
    Element* finalSet4BScore = nullptr;
    Element* finalSet5AScore = nullptr;
    Element* finalSet5BScore = nullptr;
    Element* TimeDisplaySet1 = nullptr;
    Element* TimeDisplaySet2 = nullptr;
    Element* TimeDisplaySet3 = nullptr;
    Element* graphInterval1 = nullptr;
    Element* graphInterval2 = nullptr;
    Element* graphInterval3 = nullptr;
    Element* shareDetails = nullptr;
    Element* mainMenuBtnOnFinal = nullptr;
    Element* shareBtnOnFinal = nullptr;
    Element* team1nameLeft = nullptr;
    Element* team1nameRight = nullptr;
    Element* team2nameLeft = nullptr;
    Element* team2nameRight = nullptr;
    Element* serveScreen = nullptr;
    Element* serveTxtA = nullptr;
    Element* serveTxtB = nullptr;
    Element* serveOkBtn = nullptr;
    Element* serve1Image = nullptr;
    Element* serve2Image = nullptr;
    Element* serveTeamAName = nullptr;
    Element* serveTeamBName = nullptr;
    Element* intervalScreen = nullptr;
    Element* teamALeftArrow = nullptr;
    Element* teamARightArrow = nullptr;
    Element* teamBLeftArrow = nullptr;
    Element* teamBRightArrow = nullptr;
    Element* confirmationScreen = nullptr;
    Element* matchSingleOrDouble = nullptr;
    Element* tossOwnBy = nullptr;
    Element* inter = nullptr;

    // Not a field of the app's own: the menu button bound to resultPointsOKBtn. The layout
    // offers it at 0-0 only, through its interactable flag; nothing hides it.
    Element* pointsButton = nullptr;
    // Not the app's own either: the break between games, and the marker that the sides stand
    // at the ends they changed to (the court drawing turns round).
    Element* gameBreakScreen = nullptr;
    // The summary's rematch button.
    Element* rematchBtn = nullptr;
    Element* endsSwapped = nullptr;
    // "game point" or "match point" with the side, while one stands.
    Element* pointCallTxt = nullptr;
    // The toss of a match started from the names card, asked on the serve choice's panel before
    // the first rally: the panel shows the toss (each side's serve, receive or end) instead of
    // the two sides to pick. An end stays marked until the other side chooses.
    Element* serveTossScreen = nullptr;
    Element* serveTeamA = nullptr;
    Element* serveTeamB = nullptr;
    Element* tossTeam1EndImage = nullptr;
    Element* tossTeam2EndImage = nullptr;
    Element* tossTeam1LeftEndImage = nullptr;
    Element* tossTeam1RightEndImage = nullptr;
    Element* tossTeam2LeftEndImage = nullptr;
    Element* tossTeam2RightEndImage = nullptr;
    // The result panel's games so far: "1-1 (21-19, 17-21)".
    Element* resultGames = nullptr;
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
    int tossEnd_ = 0;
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
    void showServe(const rules::SetState& state);
    void showCourts(const rules::SetState& state);
    void chooseFirstServer(Side side);
    // Today as the board's date shows it.
    std::string dateText() const;
    // The set clock's three labels.
    void showClock(Micros reading);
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
    // The side as the result and summary name it.
    std::string shownName(Side side) const;

    void takeUpLoggedSet();
    void beginGameBreak(double secondsLeft);
    void endGameBreak();

    // The interval panel is shown and the log knows the break began.
    bool breakShown_ = false;
    // The break between games is on: the game has not begun.
    bool breakBeforeGame_ = false;
    // The summary's statistics, read from the log when it comes up.
    std::optional<stats::MatchStats> summaryStats_;
};

}  // namespace courtmark

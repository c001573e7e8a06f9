#pragma once

// The states of every screen and main panel, each reached by taps as a person reaches it, for
// the UI tests that look at each of them (layout, names, what a screen reader is told). A path
// is one run of the app from its start; its states follow one another in order.

#include <QAnimationDriver>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchlog/match_log.h"
#include "ui_harness.h"

namespace courtmark::ui {

// Animations advance only when the test says so.
class VirtualAnimationClock : public QAnimationDriver {
  public:
    qint64 elapsed() const override { return now_; }
    void step(int milliseconds);

  private:
    qint64 now_ = 0;
};

// Installed at the first call, for the whole test program.
VirtualAnimationClock& animationClock();

// Element names of the set-up screen and the scoreboard.
QString menu(const char* field);
QString board(const char* field);

// The views' animations to rest, on the virtual clock.
void settleViews(UiHarness& ui);
// A tap on the item, then the press's half second; false when it could not be tapped.
bool press(UiHarness& ui, const QString& name);
// A tap on the field, then the text typed.
bool type(UiHarness& ui, const QString& name, const QString& text);
// The back key pressed and let go.
void back(UiHarness& ui);
// A rally to a side ("team1Plus"); an interval on the way is ended at once.
bool rally(UiHarness& ui, const char* side);
bool rallies(UiHarness& ui, const char* side, int n);

using Step = std::function<bool(UiHarness&)>;

struct State {
    const char* name;
    Step reach;
    // Items that must be wholly in view in this state.
    QStringList inView;
    // What a person does again after the window changed its size (a scroll back to what the
    // state shows); nothing when empty.
    Step arrange = {};
};

// The scrolling view the item lies in, scrolled so that the item's top is at the view's top
// (or the view at its end); false without such an item or view.
bool scrollIntoView(UiHarness& ui, const QString& name);

struct Path {
    HarnessOptions options;
    std::vector<State> states;
    // What is kept before the app starts (matches in the log); nothing when empty.
    std::function<void(UiHarness&)> prepare = {};
};

// A match kept in the log as the scoreboard keeps it: its set-up, each set begun, a rally a
// letter ("A" team 1, "B" team 2, "|" the next set), a second of set clock per rally. Rallies
// past a set's end do not count.
void keep(MatchLog& log, const MatchSetup& setup, const std::string& rallies, MatchOutcome outcome);

// Two kept matches: a finished double of three sets (ANN / BEA v/s CID / DOT, 21-15 18-21
// 21-19), begun at kKeptDoubleStart, and a single left after three rallies (LEE v/s KIM),
// begun at kKeptSingleStart (20-12-2026 18:05 and 19:40 UTC).
constexpr std::int64_t kKeptDoubleStart = 1797789900000;
constexpr std::int64_t kKeptSingleStart = 1797795600000;
void keepTwoMatches(MatchLog& log);

HarnessOptions setUp();
HarnessOptions doubleOfThreeSets();
HarnessOptions singleOfOneSet();
// The record as the names card's Start leaves it for a single of one set to 11.
HarnessOptions quickStarted();

// Every path, in order: the splash, the set-up wizard, a double match of three sets, a single
// match of one set, the quick start's names card and the scoreboard it leads to, the set-up
// screen after a match left in play, the match history.
const std::vector<Path>& paths();

// One run of the app through a path's states. A state is reached by the steps after the
// previous one; the run is kept while a test's rows go through its states in order.
class Journey {
  public:
    // The app in the given state of the given path, reached from a fresh start if need be;
    // null when a step could not be taken.
    UiHarness* reach(int path, int state);
    void reset() { ui_.reset(); }
    // The language the app is started in from now on (a code of the settings; empty: the
    // system's, English in the tests).
    void setLanguage(const std::string& code);

  private:
    std::unique_ptr<UiHarness> ui_;
    std::string language_;
    int reached_ = -1;
    int path_ = -1;
};

}  // namespace courtmark::ui

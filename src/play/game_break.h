#pragma once

#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

class gamePlayManager;

// The break between two games: shown when the next game's scoreboard opens, it counts the
// break down, tells the players to change ends, and in a double match lets each side swap its
// two players before the first serve. It lies over the header only, so the plus buttons stay
// in reach: the first rally of the game ends the break, as does its own button.
class gameBreak : public Controller {
  public:
    gameBreak();

    void onActivate() override;
    void onFrame(float dt) override;

    // The length of the break between games, in seconds.
    static constexpr float kBreakSeconds = 120.0f;
    // A break that began earlier (before the app was stopped) goes on with what is left.
    void takeUp(float secondsLeft) { elapsed = toMicros(kBreakSeconds - secondsLeft); }
    // The whole seconds left, as the label shows them: for a view that draws its own clock.
    int secondsLeft() const { return secondsLeft_; }

    // Fields the layout fills.
    Element* timeLeftTxt = nullptr;
    Element* changeEndsTxt = nullptr;
    Element* team1Swap = nullptr;
    Element* team2Swap = nullptr;
    Element* btnClickSound = nullptr;
    // The scoreboard whose players are swapped.
    gamePlayManager* board = nullptr;

  private:
    void waitForswapTeam1Click();
    void waitForswapTeam2Click();
    void waitForstartGameClick();

    Micros elapsed = 0;
    int secondsLeft_ = static_cast<int>(kBreakSeconds);

    static const DelayedAction<gameBreak> kPresses[];
};

}  // namespace courtmark

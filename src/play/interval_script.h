#pragma once

#include "scene/controller.h"
#include "shell/sequence.h"

namespace courtmark {

// The interval panel: counts the break down while the panel is shown, offers its OK when the
// time is up, and in the match's last possible set follows the OK with the change of ends.
// It sits on the interval panel, so hiding the panel pauses the count.
class intervalScript : public Controller {
  public:
    intervalScript();

    void onFrame(float dt) override;

    void intervalOkBtnClick();
    void intervalCancelBtnClick();
    void interchangeOkBtnClick();

    // A break that began before the app was stopped goes on with what is left of it.
    void takeUp(float secondsLeft) { timeOutTime = secondsLeft; }

    // The length of the break.
    static constexpr float kBreakSeconds = 60.0f;

  private:
    // Seconds left of the break.
    float timeOutTime = kBreakSeconds;

  public:
    Element* timeOutTxt = nullptr;
    Element* okBtn = nullptr;
    Element* btnClickSound = nullptr;
    Element* interChangeScreen = nullptr;

  private:
    Sequence waitForintervalOkBtnClick();
    Sequence waitForintervalCancelBtnClick();
    Sequence waitForinterchangeOkBtnClick();
};

}  // namespace courtmark

#pragma once

#include "scene/controller.h"
#include "shell/delayed_action.h"

namespace courtmark {

// The interval panel: counts the break down while the panel is shown, offers its cancel (to end
// the break early) until the time is up and its OK from then on, one way out at a time, and in
// the match's last possible set follows either with the change of ends, which names the
// format's interval point. It sits on the interval panel, so hiding the panel pauses the count.
// Its three buttons are delayed actions with a shorter wait than elsewhere.
class intervalScript : public Controller {
  public:
    intervalScript();

    void onFrame(float dt) override;

    // A break that began before the app was stopped goes on with what is left of it.
    void takeUp(float secondsLeft) { timeOutTime = secondsLeft; }
    // The whole seconds the label shows: for a view that draws its own countdown.
    int secondsLeft() const { return static_cast<int>(timeOutTime) % 60; }

    // The length of the break, in seconds.
    static constexpr float kBreakSeconds = 60.0f;

    // Fields the layout fills.
    Element* timeOutTxt = nullptr;
    Element* okBtn = nullptr;
    Element* btnClickSound = nullptr;
    Element* interChangeScreen = nullptr;
    // Not the app's own: the cancel button, and the change of ends' sentence.
    Element* cancelBtn = nullptr;
    Element* interChangeTxt = nullptr;

  private:
    // The work of each delayed action, named after the timed sequence that runs it.
    void waitForintervalOkBtnClick();
    void waitForintervalCancelBtnClick();
    void waitForinterchangeOkBtnClick();
    // The break is over, by either button: the ends change in the deciding set.
    void breakOver();

    // Seconds left of the break.
    float timeOutTime;

    static const DelayedAction<intervalScript> kPresses[];
};

}  // namespace courtmark

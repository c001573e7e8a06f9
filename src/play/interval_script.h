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

  private:
    // Seconds left of the break.
    float timeOutTime = 60.0f;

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

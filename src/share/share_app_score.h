#pragma once

#include "share/screenshot_share.h"

namespace courtmark {

// Sits on the share-details panel of a match summary (the scoreboard's and the history's). The
// picture is the summary drawn whole on its own, not the screen. The summary's two buttons
// are hidden while it is taken; this controller brings them back when it closes.
class shareAppScore final : public ScreenshotShare {
  public:
    shareAppScore() : ScreenshotShare("shareAppScore") {}

    Element* mainMenuBtn = nullptr;
    Element* shareBtn = nullptr;

  private:
    void restoreOnClose() override;
    RgbImage takePicture(Platform& platform) override;
};

}  // namespace courtmark

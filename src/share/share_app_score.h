#pragma once

#include "share/screenshot_share.h"

namespace courtmark {

// Sits on the scoreboard's share-details panel. The summary's main-menu and share buttons are
// hidden while the picture is taken; this controller brings them back when it closes.
class shareAppScore final : public ScreenshotShare {
  public:
    shareAppScore() : ScreenshotShare("shareAppScore") {}

    Element* mainMenuBtn = nullptr;
    Element* shareBtn = nullptr;
    // The picture is the whole summary drawn on its own rather than the screen.
    bool wholeSummary = false;

  private:
    void restoreOnClose() override;
    RgbImage takePicture(Platform& platform) override;
};

}  // namespace courtmark

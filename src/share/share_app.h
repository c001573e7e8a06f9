#pragma once

#include "share/screenshot_share.h"

namespace courtmark {

// Sits on the links menu's app share panel (`socialShare.shareImage`).
class shareApp final : public ScreenshotShare {
  public:
    shareApp() : ScreenshotShare("shareApp") {}
};

}  // namespace courtmark

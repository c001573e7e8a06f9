#include "share/share_app_score.h"

namespace courtmark {

void shareAppScore::restoreOnClose() {
    mainMenuBtn->show();
    shareBtn->show();
}

// A summary scrolled, or longer than the window, is still shared whole.
RgbImage shareAppScore::takePicture(Platform& platform) {
    return platform.capture.captureSummary();
}

}  // namespace courtmark

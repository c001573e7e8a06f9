#include "share/share_app_score.h"

namespace courtmark {

void shareAppScore::restoreOnClose() {
    mainMenuBtn->show();
    shareBtn->show();
}

}  // namespace courtmark

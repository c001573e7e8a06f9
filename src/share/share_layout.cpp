#include "share/share_layout.h"

#include "shell/screen_builder.h"

namespace courtmark {

// Placeholders until the share controllers arrive.
void attachShareAppScore(ScreenBuilder& b, Element& shareDetails, Element& mainMenuBtn,
                         Element& shareBtn) {
    (void)b;
    (void)shareDetails;
    (void)mainMenuBtn;
    (void)shareBtn;
}

void buildSocialLinks(ScreenBuilder& b, Element& parent) {
    (void)b;
    (void)parent;
}

}  // namespace courtmark

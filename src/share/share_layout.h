#pragma once

namespace courtmark {

class Element;
class ScreenBuilder;

// Puts `shareAppScore` on the scoreboard's share-details panel; it shows the summary's two
// buttons again when it closes the panel.
void attachShareAppScore(ScreenBuilder& b, Element& shareDetails, Element& mainMenuBtn,
                         Element& shareBtn);

// Builds the links menu under `parent`: `socialShare` with its seven buttons and the app share
// panel carrying `shareApp`.
void buildSocialLinks(ScreenBuilder& b, Element& parent);

}  // namespace courtmark

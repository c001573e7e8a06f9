#pragma once

namespace courtmark {

class Element;
class ScreenBuilder;

// Puts `shareAppScore` on the scoreboard's share-details panel; it shows the summary's two
// buttons again when it closes the panel. With `wholeSummary` it shares the match summary
// drawn whole on its own, otherwise the screen.
void attachShareAppScore(ScreenBuilder& b, Element& shareDetails, Element& mainMenuBtn,
                         Element& shareBtn, bool wholeSummary);

// Builds the links menu under `parent`: `socialShare` with its seven buttons and the app share
// panel carrying `shareApp`.
void buildSocialLinks(ScreenBuilder& b, Element& parent);

}  // namespace courtmark

#pragma once

#include "scene/controller.h"
#include "shell/sequence.h"

namespace courtmark {

class ScreenBuilder;

// The set-up menu's way to the match history. It touches no match record, so the set-up is
// as it stood when the history is left.
class historyLink : public Controller {
  public:
    historyLink();

    void HistoryClick();

    Element* btnClickSound = nullptr;

  private:
    Sequence waitForHistoryClick();
};

// Puts `historyLink` with its button `historyButton` on the menu panel.
void attachHistoryLink(ScreenBuilder& b, Element& menu);

}  // namespace courtmark

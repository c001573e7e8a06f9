#pragma once

#include "scene/controller.h"

namespace courtmark {

class ScreenBuilder;

// The scoreboard's word that what is played is not kept: "not saved" while a write of the
// rally log waits for its retry (a full disk, an I/O error), or while the history cannot be
// written at all, with why underneath. Every rally stays on the board meanwhile; the log tries
// its waiting writes again every few seconds, and the notice goes once one succeeds.
class saveNotice : public Controller {
  public:
    saveNotice();
    void onFrame(float dt) override;

    Element* notSaved = nullptr;
    Element* notSavedWhy = nullptr;

  private:
    float sinceRetry_ = 0;
};

// Puts `saveNotice` with its two labels on the scoreboard.
void attachSaveNotice(ScreenBuilder& b, Element& parent);

}  // namespace courtmark

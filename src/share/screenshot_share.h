#pragma once

#include <string>

#include "platform/platform.h"
#include "scene/controller.h"
#include "shell/sequence.h"

namespace courtmark {

// The screenshot share that both share panels run: showing the panel captures the screen at
// the end of that frame, writes it to the cache directory and hands it to the share sheet,
// and half a second later to the Android chooser; the next change of the app's focus closes
// the panel again. A picture that cannot be taken or written is not shared: the panel says so
// for a moment and closes. `shareApp` and `shareAppScore` differ only in what they restore on
// closing.
class ScreenshotShare : public Controller {
  public:
    // Every showing of the panel shares anew.
    void onActivate() override { OnShareButtonClick(); }
    // Only called while the panel is shown; whichever way the focus went, the share is over.
    void onFocus(bool gained) override;

    void OnShareButtonClick();
    Sequence ShareScreenshotInAnroid();

    // Filled by the layout: the panel's notice that the picture could not be saved, hidden
    // except after such a failure.
    Element* saveFailed = nullptr;

  protected:
    explicit ScreenshotShare(std::string name);
    // Runs as the panel closes, just before it is hidden.
    virtual void restoreOnClose() {}
    // The picture shared: by default the screen as drawn.
    virtual RgbImage takePicture(Platform& platform);

  private:
    void ShareScreenshot();
    Sequence waitForScreenChange();
    void close();

    std::string shareSubject;
    std::string shareMessage;
    // From the start of a share until the panel closes: a second showing shares nothing.
    bool isProcessing = false;
};

}  // namespace courtmark

#include "share/screenshot_share.h"

#include "shell/host.h"

namespace courtmark {

ScreenshotShare::ScreenshotShare(std::string name) : Controller(std::move(name)) {
    handles("OnShareButtonClick", &ScreenshotShare::OnShareButtonClick);
}

void ScreenshotShare::OnShareButtonClick() {
    shareSubject = "Courtmark App";
    shareMessage = "\nDownload the app 'Courtmark' on play store at \n" +
                   host().platform().settings.storePageLink;
    ShareScreenshot();
}

void ScreenshotShare::ShareScreenshot() {
    if (isProcessing) return;
    ShareScreenshotInAnroid();
}

Sequence ScreenshotShare::ShareScreenshotInAnroid() {
    isProcessing = true;
    // The picture must show the frame in which the panel appeared, panel included.
    co_await endOfFrame();

    Platform& platform = host().platform();
    const std::string path =
        platform.files.join(platform.files.cacheDirectory(), kScreenshotFileName);
    {
        // The capture lives only until its PNG bytes are written: the file is the one copy.
        const RgbImage image = platform.capture.capture();
        platform.files.write(path, platform.png.encode(image));
    }
    platform.shareSheet.share({path, "Vuv uda daziza", shareMessage});

    co_await seconds(0.5);
    // Reached only while the panel is still shown: closing it drops this sequence.
    if (!platform.app.onDevice()) co_return;
    AndroidBridge& android = platform.android;
    android.newIntent();
    android.setAction("ACTION_SEND");
    android.putExtraFile("EXTRA_STREAM", path);
    android.setType("image/png");
    android.putExtraText("EXTRA_SUBJECT", shareSubject);
    android.putExtraText("EXTRA_TEXT", shareMessage);
    android.startChooser("Share your high score");
}

void ScreenshotShare::onFocus(bool gained) {
    (void)gained;
    waitForScreenChange();
}

Sequence ScreenshotShare::waitForScreenChange() {
    co_await seconds(0.1);
    isProcessing = false;
    restoreOnClose();
    // Hiding the panel also drops a share still waiting for its Android step.
    element().hide();
}

}  // namespace courtmark

#include "share/screenshot_share.h"

#include "shell/host.h"
#include "text/app_texts.h"

namespace courtmark {

namespace {

// The Android chooser follows the share sheet after this long.
constexpr double kChooserDelay = 0.5;
// A change of focus closes the panel after this long.
constexpr double kCloseDelay = 0.1;
// How long the panel tells of a picture it could not save before it closes by itself: no
// share sheet will take the focus and close it.
constexpr double kSaveFailedNotice = 3.0;

// What became of taking the picture and writing it to the cache directory.
struct PictureSave {
    enum class Failure { None, Capture, Encode, Write };
    Failure failure = Failure::None;
    std::string path;
    bool saved() const { return failure == Failure::None; }
};

PictureSave savePicture(Platform& platform, const RgbImage& image) {
    PictureSave result;
    result.path = platform.files.join(platform.files.cacheDirectory(), texts::kScreenshotFileName);
    const std::size_t pixels = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                               static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 3;
    if (pixels == 0 || image.pixels.size() != pixels) {
        result.failure = PictureSave::Failure::Capture;
        return result;
    }
    const std::vector<std::uint8_t> png = platform.png.encode(image);
    if (png.empty())
        result.failure = PictureSave::Failure::Encode;
    else if (!platform.files.write(result.path, png))
        result.failure = PictureSave::Failure::Write;
    return result;
}

}  // namespace

ScreenshotShare::ScreenshotShare(std::string name) : Controller(std::move(name)) {
    handles("OnShareButtonClick", &ScreenshotShare::OnShareButtonClick);
}

void ScreenshotShare::OnShareButtonClick() {
    shareSubject = std::string(texts::kChooserSubject);
    const Platform& platform = host().platform();
    shareMessage = platform.texts(Message(texts::kShareMessage, {platform.settings.storePageLink}));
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
    // The capture lives only until its PNG bytes are written: the file is the one copy.
    const PictureSave picture = savePicture(platform, takePicture(platform));
    if (!picture.saved()) {
        saveFailed->show();
        co_await seconds(kSaveFailedNotice);
        close();
        co_return;
    }
    platform.shareSheet.share({picture.path, std::string(texts::kShareSheetSubject), shareMessage});

    co_await seconds(kChooserDelay);
    // Reached only while the panel is still shown: closing it drops this sequence.
    if (!platform.app.onDevice()) co_return;
    AndroidBridge& android = platform.android;
    android.newIntent();
    android.setAction("ACTION_SEND");
    android.putExtraFile("EXTRA_STREAM", picture.path);
    android.setType("image/png");
    android.putExtraText("EXTRA_SUBJECT", shareSubject);
    android.putExtraText("EXTRA_TEXT", shareMessage);
    android.startChooser(platform.texts(texts::kChooserTitle));
}

RgbImage ScreenshotShare::takePicture(Platform& platform) {
    return platform.capture.capture();
}

void ScreenshotShare::onFocus(bool gained) {
    (void)gained;
    waitForScreenChange();
}

Sequence ScreenshotShare::waitForScreenChange() {
    co_await seconds(kCloseDelay);
    close();
}

// Hiding the panel also drops a share still waiting for its Android step.
void ScreenshotShare::close() {
    isProcessing = false;
    restoreOnClose();
    saveFailed->hide();
    element().hide();
}

}  // namespace courtmark

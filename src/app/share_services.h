#pragma once

#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "platform/android_bridge.h"
#include "platform/services.h"
#include "png_encoder.h"

class QQmlEngine;
class QQuickWindow;

namespace courtmark {

// Qt implementations of the services the share and links controllers use.

// The whole window as last drawn, in device pixels; the summary as a picture of its own
// (qml/share/SharePicture.qml), drawn in a hidden window made for the one capture with the
// views' engine, so it sees the same core.
class QtScreenCapture : public ScreenCapture {
  public:
    // The summary picture's width in pixels, whatever the screen's density.
    static constexpr int kSummaryWidth = 1080;

    explicit QtScreenCapture(QQuickWindow* window) : window_(window) {}
    void setWindow(QQuickWindow* window) { window_ = window; }
    void setEngine(QQmlEngine* engine) { engine_ = engine; }
    RgbImage capture() override;
    RgbImage captureSummary() override;

  private:
    QQuickWindow* window_;
    QQmlEngine* engine_ = nullptr;
};

// The cache directory is the app's standard cache location, created on first use.
class QtFiles : public Files {
  public:
    std::string cacheDirectory() override;
    std::string join(std::string_view directory, std::string_view name) const override;
    bool write(std::string_view path, const std::vector<std::uint8_t>& bytes) override;
    std::optional<std::vector<std::uint8_t>> read(std::string_view path) override;
};

// On a desktop: opens the picture with the desktop's handler and puts the text on the
// clipboard. A device build uses JniShareSheet (android/android_bridge_jni.h) instead.
//
// A phone's share sheet always takes the focus and gives it back, which is what closes the
// share panels. On a desktop nothing may take it (no picture viewer, no window manager), so
// after a while without any change of the app's state the sheet reports the round trip
// itself through `standIn`, and the user is never left on the share panel.
class QtShareSheet : public ShareSheet {
  public:
    QtShareSheet() = default;
    QtShareSheet(const QtShareSheet&) = delete;
    QtShareSheet& operator=(const QtShareSheet&) = delete;
    void share(const ShareRequest& request) override;
    void setStandIn(std::function<void()> standIn, int afterMs) {
        standIn_ = std::move(standIn);
        standInMs_ = afterMs;
    }

  private:
    std::function<void()> standIn_;
    int standInMs_ = 0;
    unsigned shares_ = 0;
    // Watched by the stand-in's queued call, which does nothing once the sheet is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The link as the URL opener hands it on, or an empty URL where it must not be: on a desktop
// the opener starts a program with the encoded link as a word of its command line, where a
// relative link ("-x", "--help") would be read as one of the program's options. Only an
// absolute link with a host goes, and its encoded form starts with its scheme.
QUrl openableLink(std::string_view link);

class QtUrlOpener : public UrlOpener {
  public:
    void open(std::string_view link) override;
};

// Off the phone there is no Android to call.
class NoAndroidBridge : public AndroidBridge {
  public:
    void newIntent() override {}
    void setAction(std::string_view) override {}
    void putExtraFile(std::string_view, std::string_view) override {}
    void setType(std::string_view) override {}
    void putExtraText(std::string_view, std::string_view) override {}
    void startChooser(std::string_view) override {}
};

}  // namespace courtmark

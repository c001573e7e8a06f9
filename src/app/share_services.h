#pragma once

#include <QImage>
#include <QObject>
#include <QString>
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

// One pass from 32-bit pixels to packed RGB rows; the pictures are opaque, alpha is dropped.
RgbImage packedRgb(QImage grabbed);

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

// On a desktop: a picture is kept in the user's pictures folder (Pictures/Courtmark, under a
// name of its time, never over an earlier one), and the views say where and offer to open the
// folder; any other file opens with the desktop's handler. The text waits on the clipboard.
// A device build uses JniShareSheet (android/android_bridge_jni.h) instead.
//
// Whatever else the app keeps for the user off the phone goes through the same keepFile (a
// score sheet), or, written already as it was made, through tellKept (an export of the
// history), so that the same notice says where it went and opens its folder.
//
// A phone's share sheet always takes the focus and gives it back, which is what closes the
// share panels. On a desktop nothing may take it (no picture viewer, no window manager), so
// after a while without any change of the app's state the sheet reports the round trip
// itself through `standIn`, and the user is never left on the share panel.
class QtShareSheet : public QObject, public ShareSheet {
    Q_OBJECT
    // The last file kept, its folder and what the notice says of it ("Picture saved in your
    // pictures folder:"); empty until one is.
    Q_PROPERTY(QString savedFile READ savedFile NOTIFY fileSaved)
    Q_PROPERTY(QString savedFolder READ savedFolder NOTIFY fileSaved)
    Q_PROPERTY(QString savedHeadline READ savedHeadline NOTIFY fileSaved)
    // Counts the files kept, so that a view can tell a new one from the last.
    Q_PROPERTY(int savedCount READ savedCount NOTIFY fileSaved)

  public:
    QtShareSheet() = default;
    QtShareSheet(const QtShareSheet&) = delete;
    QtShareSheet& operator=(const QtShareSheet&) = delete;
    void share(const ShareRequest& request) override;
    void setStandIn(std::function<void()> standIn, int afterMs) {
        standIn_ = std::move(standIn);
        standInMs_ = afterMs;
    }

    // Keeps the bytes in the folder (made if missing) under the name, or under the name with a
    // number before its extension ("… (2).pdf") when the folder has one of that name already,
    // and the views say so with the headline and offer to open the folder. The path written;
    // empty when nothing could be.
    QString keepFile(const QString& folder, const QString& name, const QByteArray& bytes,
                     const QString& headline);
    // A file written for the user by other means: the views say so as for one kept here.
    void tellKept(const QString& path, const QString& headline);

    QString savedFile() const { return savedFile_; }
    QString savedFolder() const { return savedFolder_; }
    QString savedHeadline() const { return savedHeadline_; }
    int savedCount() const { return savedCount_; }
    // Opens the folder of the last file kept with the desktop's file manager.
    Q_INVOKABLE bool openSavedFolder();

    // Where pictures are kept: Pictures/Courtmark in the user's standard locations.
    static QString pictureFolder();
    // Where documents are kept (a score sheet, an export of the history): Documents/Courtmark;
    // empty where the system has no documents folder.
    static QString documentFolder();

  signals:
    void fileSaved();

  private:
    // Copies the picture into the pictures folder; false when it could not.
    bool keepPicture(const QString& path);

    std::function<void()> standIn_;
    int standInMs_ = 0;
    unsigned shares_ = 0;
    QString savedFile_;
    QString savedFolder_;
    QString savedHeadline_;
    int savedCount_ = 0;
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

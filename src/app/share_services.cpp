#include "share_services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickView>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace courtmark {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Children before their parents: a positioner lays out from its children's sizes.
void polishTree(QQuickItem* item) {
    for (QQuickItem* child : item->childItems()) polishTree(child);
    item->ensurePolished();
}

}  // namespace

RgbImage packedRgb(QImage grabbed) {
    RgbImage image;
    if (grabbed.isNull()) return image;
    if (grabbed.format() != QImage::Format_RGB32 &&
        grabbed.format() != QImage::Format_ARGB32_Premultiplied &&
        grabbed.format() != QImage::Format_ARGB32)
        grabbed = grabbed.convertToFormat(QImage::Format_RGB32);

    image.width = grabbed.width();
    image.height = grabbed.height();
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height) * 3);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(grabbed.constScanLine(y));
        for (int x = 0; x < image.width; ++x) {
            const QRgb pixel = row[x];
            *out++ = static_cast<std::uint8_t>(qRed(pixel));
            *out++ = static_cast<std::uint8_t>(qGreen(pixel));
            *out++ = static_cast<std::uint8_t>(qBlue(pixel));
        }
    }
    return image;
}

// Grabbing renders the window as it stands, so the frame's last changes are in the picture.
RgbImage QtScreenCapture::capture() {
    if (window_ == nullptr) return {};
    return packedRgb(window_->grabWindow());
}

namespace {

// The summary's picture drawn by the software renderer straight into an image of its size,
// through a render control: no window, no backing store of its own to be copied out. Null
// when the picture cannot be made.
QImage drawSummaryInSoftware(QQmlEngine* engine, int width) {
    QQuickRenderControl control;
    QQuickWindow window(&control);
    window.setColor(Qt::white);
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Courtmark/share/SharePicture.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    // The software renderer needs no initialize(): that is for a graphics device.
    if (!root) return {};
    root->setParentItem(window.contentItem());
    root->setProperty("pictureScale", 1.0);
    root->setSize(QSizeF(width, 1));
    polishTree(root.get());
    const int height = std::max(1, qCeil(root->property("pictureHeight").toReal()));
    // The root keeps the one row it was measured at, as the shared picture always had it:
    // the ground between the cards is the window's white.
    window.resize(width, height);
    window.contentItem()->setSize(QSizeF(width, height));
    QImage image(width, height, QImage::Format_RGB32);
    window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&image));
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
    // The scene goes before the image it drew into.
    root.reset();
    return image;
}

}  // namespace

// In software the picture is drawn into an image of its own size. Otherwise the window is
// never shown: it is drawn offscreen once. Either lives for the one capture, so the
// picture's memory is given back at once. The content is laid out at the fixed width in
// pixels: on a dense screen the view is as many device-independent pixels narrower and the
// content scaled to fit.
RgbImage QtScreenCapture::captureSummary() {
    if (engine_ == nullptr) return capture();
    // Qt 6.4's graphicsApi() answers OpenGL when software is asked for; the backend's name
    // says it.
    if (QQuickWindow::sceneGraphBackend() == QLatin1String("software")) {
        QImage drawn = drawSummaryInSoftware(engine_, kSummaryWidth);
        if (!drawn.isNull()) return packedRgb(std::move(drawn));
    }
    QQuickView view(engine_, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setColor(Qt::white);
    view.setSource(QUrl(QStringLiteral("qrc:/Courtmark/share/SharePicture.qml")));
    QQuickItem* root = view.rootObject();
    if (view.status() != QQuickView::Ready || root == nullptr) return {};
    const qreal ratio = view.effectiveDevicePixelRatio() > 0 ? view.effectiveDevicePixelRatio() : 1;
    root->setProperty("pictureScale", 1.0 / ratio);
    const auto logical = [ratio](qreal pixels) { return std::max(1, qCeil(pixels / ratio)); };
    view.resize(logical(kSummaryWidth), 1);
    polishTree(root);
    const qreal height = root->property("pictureHeight").toReal();
    view.resize(logical(kSummaryWidth), logical(height));
    polishTree(root);
    QImage grabbed = view.grabWindow();
    // A rounding of the density never leaves the picture a pixel off its width.
    if (!grabbed.isNull() && grabbed.width() != kSummaryWidth)
        grabbed = grabbed.scaledToWidth(kSummaryWidth, Qt::SmoothTransformation);
    return packedRgb(std::move(grabbed));
}

std::string QtFiles::cacheDirectory() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(directory);
    return directory.toStdString();
}

std::string QtFiles::join(std::string_view directory, std::string_view name) const {
    return std::string(directory) + "/" + std::string(name);
}

// Written beside and renamed over the old file, so a reader never sees half a picture. The
// files are the cache's temporaries, handed to a share and made again for the next: they are
// not flushed to the disk first (QSaveFile's flush costs a share 8-13 ms).
bool QtFiles::write(std::string_view path, const std::vector<std::uint8_t>& bytes) {
    const QString target = fromUtf8(path);
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    if (!file.open()) return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush())
        return false;
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

std::optional<std::vector<std::uint8_t>> QtFiles::read(std::string_view path) {
    QFile file(fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

QString QtShareSheet::pictureFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/Courtmark");
}

QString QtShareSheet::documentFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QString() : documents + QStringLiteral("/Courtmark");
}

QString QtShareSheet::keepFile(const QString& folder, const QString& name, const QByteArray& bytes,
                               const QString& headline) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    QString target = folder + QLatin1Char('/') + name;
    for (int n = 2; QFile::exists(target); ++n)
        target = folder + QLatin1Char('/') + stem + QStringLiteral(" (%1)").arg(n) + extension;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {};
    tellKept(target, headline);
    return target;
}

void QtShareSheet::tellKept(const QString& path, const QString& headline) {
    savedFile_ = path;
    savedFolder_ = QFileInfo(path).absolutePath();
    savedHeadline_ = headline;
    ++savedCount_;
    emit fileSaved();
}

// The name says when, to the second; a second share in the same second takes a number.
bool QtShareSheet::keepPicture(const QString& path) {
    QFile picture(path);
    if (!picture.open(QIODevice::ReadOnly)) return false;
    const QString name =
        QStringLiteral("Courtmark ") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) +
        QStringLiteral(".png");
    return !keepFile(pictureFolder(), name, picture.readAll(),
                     QCoreApplication::translate("SavedPictureNotice",
                                                 "Picture saved in your pictures folder:"))
                .isEmpty();
}

bool QtShareSheet::openSavedFolder() {
    if (savedFolder_.isEmpty()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(savedFolder_));
}

// A desktop has no share sheet: a picture is kept where the user keeps pictures (opening it
// would only start an image viewer), any other file opens in whatever shows it, and the
// message waits on the clipboard to be pasted wherever it is to go.
void QtShareSheet::share(const ShareRequest& request) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(fromUtf8(request.text));
    const QString path = fromUtf8(request.filePath);
    const bool picture = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    if (!picture || !keepPicture(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!standIn_ || qGuiApp == nullptr) return;
    // Only the latest share counts, and only if the app never left the front meanwhile.
    const unsigned share = ++shares_;
    auto left = std::make_shared<bool>(false);
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, qGuiApp,
                              [left](Qt::ApplicationState) { *left = true; });
    const std::weak_ptr<char> alive = alive_;
    QTimer::singleShot(standInMs_, qGuiApp, [this, alive, share, left, watch] {
        QObject::disconnect(*watch);
        if (alive.expired()) return;
        if (share == shares_ && !*left &&
            QGuiApplication::applicationState() == Qt::ApplicationActive)
            standIn_();
    });
}

QUrl openableLink(std::string_view link) {
    const QUrl url(fromUtf8(link), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return {};
    return url;
}

void QtUrlOpener::open(std::string_view link) {
    const QUrl url = openableLink(link);
    if (!url.isEmpty()) QDesktopServices::openUrl(url);
}

}  // namespace courtmark

/*
 * Drives the app inside a test process and measures what its window draws. A TestEnvironment must
 * come first, since it sets the variables that Qt and the app read at startup. UiHarness then
 * builds the app with manual frames, and start() opens its window. From there a test sends taps
 * and keys, moves time with advance() or settle(), and grabs a picture. The picture checks look up
 * an item by name, turn its bounds into picture pixels and count colours there, leaving a
 * description in seen_.
 */
#include "ui_harness.h"

#include "share_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSet>
#include <cstdlib>

#include "core_mirror.h"
#include "frame_driver.h"
#include "qt_services.h"
#include "shell/host.h"

namespace courtmark::ui {

// Has to run before the QGuiApplication is constructed, as CM_UI_TEST_MAIN does by declaring the
// environment first. Being declared first, it is also destroyed last, so the temporary folder
// outlives the application.
TestEnvironment::TestEnvironment() {
    // A platform already chosen in the environment is kept, so a run can be watched on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The app follows the system's language: the tests read its English whatever the machine's.
    // A test of another language chooses it in the settings.
    qputenv("LC_ALL", "C.UTF-8");
    // Qt on Unix also takes its interface languages from LANGUAGE, so setting LC_ALL alone could
    // leave the machine's own language in force.
    qputenv("LANGUAGE", "en");
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"XDG_RUNTIME_DIR", "runtime"},
                   {"XDG_CONFIG_HOME", "config"},
                   {"XDG_DATA_HOME", "data"},
                   {"XDG_CACHE_HOME", "cache"}};
    for (const auto& f : folders) {
        const QString path = root_.filePath(QString::fromLatin1(f.folder));
        QDir().mkpath(path);
        // Qt wants the runtime folder private to the user.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(f.variable, path.toLocal8Bit());
    }
    // The user's pictures and documents folders, where a desktop keeps a shared picture and a
    // score sheet, in here too.
    const QString pictures = root_.filePath(QStringLiteral("pictures"));
    const QString documents = root_.filePath(QStringLiteral("documents"));
    QDir().mkpath(pictures);
    QDir().mkpath(documents);
    // QStandardPaths reads this file from XDG_CONFIG_HOME. The loop above has already created that
    // folder, and without it the open would fail.
    QFile userDirs(root_.filePath(QStringLiteral("config/user-dirs.dirs")));
    if (userDirs.open(QIODevice::WriteOnly))
        userDirs.write("XDG_PICTURES_DIR=\"" + pictures.toLocal8Bit() + "\"\nXDG_DOCUMENTS_DIR=\"" +
                       documents.toLocal8Bit() + "\"\n");
}

// Returns each name joined to the folder, so the caller can open the results directly. The order
// comes from the file names, not from modification times.
QStringList keptFiles(const QString& folder, const QString& pattern) {
    const QDir dir(folder);
    QStringList kept;
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        kept.append(dir.filePath(name));
    return kept;
}

QStringList keptPictures() {
    return keptFiles(QtShareSheet::pictureFolder(), QStringLiteral("*.png"));
}

// An empty encoding stops before the file is opened, so no empty file is left behind. Comparing
// the count also turns a short write, or the -1 of a failed one, into false.
bool savePicture(const QImage& image, const QString& path) {
    const std::vector<std::uint8_t> png = QtPngEncoder().encode(packedRgb(image));
    QFile file(path);
    return !png.empty() && file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size())) ==
               static_cast<qint64>(png.size());
}

// The fields not named here keep their defaults, so the record and the rally log stay in memory.
HarnessOptions oneRallyFromTheEnd() {
    return {.startScreen = "GamePlay",
            .record = {{"Set", 1},
                       {"noOfPoints", 11},
                       {"Team1Name", std::string("REDS")},
                       {"Team2Name", std::string("BLUES")},
                       {"TeamAScore", 10},
                       {"TeamBScore", 4},
                       {"serve", 1}}};
}

// The time moves before advance() is called, because the animations it updates read the new time
// from elapsed().
void UiHarness::AnimationClock::step(qint64 milliseconds) {
    elapsed_ += milliseconds;
    advance();
}

// The animation clock is installed before the app is built, so that the views' animations run on
// it from their first frame.
UiHarness::UiHarness(HarnessOptions options) : options_(std::move(options)) {
    animations_.install();
    AppOptions app;
    app.manualFrames = true;
    // Either request for the disk is enough: a matchDatabase with diskStore left false still turns
    // the memory store off.
    app.memoryStore = !options_.diskStore && options_.matchDatabase.isEmpty();
    app.matchDatabase = options_.matchDatabase;
    app.recordFile = recordFile();
    app.startScreen = options_.startScreen;
    app.preparedRecord = options_.record;
    app.preparedPreferences = options_.preferences;
    app_ = std::make_unique<App>(std::move(app));
    // A test never ends the process; it reads the request from control().quitRequests().
    app_->control().setQuitHandler([] {});
}

// Members are destroyed in reverse order of declaration, so the app goes before the animation
// clock and the record folder it uses. Keep app_ declared after both.
UiHarness::~UiHarness() = default;

bool UiHarness::start() {
    if (!app_->start()) return false;
    if (!QTest::qWaitForWindowExposed(window())) return false;
    // What the views load once the first frame is out (the splash's panels) is there too.
    draw();
    QCoreApplication::processEvents();
    return true;
}

Host& UiHarness::host() {
    return app_->host();
}

QString UiHarness::screen() const {
    return app_->mirror().screen();
}

namespace {

// Depth first, parent before children: when several items share a name, the first one met wins.
// The starting item must not be null.
QQuickItem* findInVisualTree(QQuickItem* from, const QString& name) {
    if (from->objectName() == name) return from;
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = findInVisualTree(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

QQuickItem* UiHarness::item(const QString& name) const {
    if (window() == nullptr) return nullptr;
    if (auto* found = window()->findChild<QQuickItem*>(name)) return found;
    // A Repeater's items are children of the list's item, not of the window's object tree.
    return findInVisualTree(window()->contentItem(), name);
}

// Opacity plays no part in isVisible(): an item faded to 0 still counts as shown. A check of the
// picture tells the two apart.
bool UiHarness::isShown(const QString& name) const {
    const QQuickItem* found = item(name);
    return found != nullptr && found->isVisible();
}

// True means the click was sent, not that the item acted on it.
bool UiHarness::tap(const QString& name) {
    // A card that has just come up is laid out when the window next draws.
    draw();
    QQuickItem* target = item(name);
    if (target == nullptr || !target->isVisible() || !target->isEnabled()) return false;
    // A positioner places an item that has just appeared when the window next draws; a finger
    // comes after that, so the layout is brought up to date first: sizes from the item out,
    // then places from the window in.
    QList<QQuickItem*> chain;
    // The chain runs from the target up to the root. The first pass lets a parent see its
    // children's final sizes; the reversed pass then settles positions from the root down, so that
    // mapToScene() below gives the final place.
    for (QQuickItem* p = target; p != nullptr; p = p->parentItem()) chain.append(p);
    for (QQuickItem* p : chain) p->ensurePolished();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ensurePolished();
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    QCoreApplication::processEvents();
    // No event loop is running here, and processEvents() by itself can leave deleteLater()
    // requests waiting. Sending them now keeps item() from finding views the tap has replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Press and release are separate calls, so a test can call advance() between them to hold the key
// down.
void UiHarness::backDown() {
    QTest::keyPress(window(), Qt::Key_Escape);
}

void UiHarness::backUp() {
    QTest::keyRelease(window(), Qt::Key_Escape);
}

// The end is fixed once from the host's time, and whole frames run until it is reached. With
// frames of 0.02 s, advance(0.05) runs three and moves 0.06 s. Zero or less runs none and just
// draws.
void UiHarness::advance(double seconds) {
    const Micros until = host().time() + toMicros(seconds);
    while (host().time() < until) {
        // The core steps first, so the animations and events that follow in this frame work from
        // its new state.
        app_->frames().step(FrameDriver::kTestStep);
        animations_.step(FrameDriver::kTestStep / 1000);
        QCoreApplication::processEvents();
        // Views a screen switch replaced are deleted later, as the event loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    draw();
}

// Rounds up to whole frames: with a 20 ms frame, 500 gives 25 steps and 50 gives 3. The frame
// driver is not stepped, which is what keeps the core still.
void UiHarness::settle(int milliseconds) {
    constexpr qint64 frame = FrameDriver::kTestStep / 1000;
    for (qint64 passed = 0; passed < milliseconds; passed += frame) {
        animations_.step(frame);
        QCoreApplication::processEvents();
    }
    draw();
}

void UiHarness::draw() {
    if (window() == nullptr) return;
    // What the window's own update timer would deliver, delivered now.
    QEvent request(QEvent::UpdateRequest);
    // sendEvent() delivers at once and does not take ownership, so an event on the stack is fine
    // here; postEvent() would need one from the heap.
    QCoreApplication::sendEvent(window(), &request);
}

// Needs a window, so start() must have succeeded. The returned image is the grab itself, not the
// file read back. Using a name again overwrites the earlier picture.
QImage UiHarness::screenshot(const QString& name) {
    const QImage image = window()->grabWindow();
    QDir().mkpath(outputFolder());
    savePicture(image, QDir(outputFolder()).filePath(name + QStringLiteral(".png")));
    return image;
}

QRect UiHarness::area(const QString& name) const {
    const QQuickItem* found = item(name);
    if (found == nullptr) return {};
    const qreal ratio = window()->devicePixelRatio();
    const QRectF scene = found->mapRectToScene(found->boundingRect());
    // Scene units become picture pixels by the device pixel ratio: at ratio 2, an item at (10, 20)
    // of 30 by 40 gives (20, 40) of 60 by 80. toAlignedRect() rounds outwards, so pixels partly
    // covered at the edges are included.
    return QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
}

// A missing item or property both give an invalid colour, which share() counts as 0.
QColor UiHarness::colourOf(const QString& name, const char* property) const {
    const QQuickItem* found = item(name);
    return found == nullptr ? QColor() : found->property(property).value<QColor>();
}

QColor UiHarness::theme(const char* name) const {
    // Read as the views read it, in the window's own context, which imports the theme.
    QQmlContext* context = window() == nullptr ? nullptr : qmlContext(window());
    if (context == nullptr) return {};
    QQmlExpression expression(context, window(), QStringLiteral("Theme.") + QLatin1String(name));
    return expression.evaluate().value<QColor>();
}

double UiHarness::share(const QImage& image, const QRect& area, const QColor& colour,
                        int tolerance) {
    // Clipping to the image keeps the row reads below in bounds, and the share is taken of the
    // clipped part alone. An item half outside the window is judged by its visible half.
    const QRect inside = area & image.rect();
    if (inside.isEmpty() || !colour.isValid()) return 0;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // With a tolerance of 12, a channel value of 200 accepts 188 to 212. All three channels must
    // match.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    qint64 matching = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = row[x];
            if (near(qRed(p), colour.red()) && near(qGreen(p), colour.green()) &&
                near(qBlue(p), colour.blue()))
                ++matching;
        }
    }
    return double(matching) / (qint64(inside.width()) * inside.height());
}

// An area outside the image clips to an empty rectangle, whose loops never run, so the result is
// 0.
int UiHarness::colours(const QImage& image, const QRect& area) {
    const QRect inside = area & image.rect();
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> seen;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        // The alpha byte is forced to opaque so that pixels differing only there count as one
        // colour.
        for (int x = inside.left(); x <= inside.right(); ++x) seen.insert(row[x] | 0xff000000u);
    }
    return int(seen.size());
}

bool UiHarness::drawsText(const QImage& shot, const QString& name) {
    const QQuickItem* found = item(name);
    const QString text = found == nullptr ? QString() : found->property("text").toString();
    // Glyph edges are blended into the background: only the strokes' cores are the colour.
    const double drawn = share(shot, area(name), colourOf(name), 48);
    // Written whether the check passes or not, and replaced by the next check, so seen() has to be
    // read straight after its own check, as CM_SHOWS does.
    seen_ = QStringLiteral("%1: %2, text \"%3\", %4 of its area in %5")
                .arg(name, found == nullptr     ? QStringLiteral("no item")
                           : found->isVisible() ? QStringLiteral("shown")
                                                : QStringLiteral("hidden"))
                .arg(text)
                .arg(drawn)
                .arg(colourOf(name).name());
    // A label of 100 by 20 pixels needs at least 40 of its 2000 close to the text colour.
    return found != nullptr && found->isVisible() && !text.isEmpty() && drawn >= 0.02;
}

bool UiHarness::drawsSomething(const QImage& shot, const QString& name) {
    const QQuickItem* found = item(name);
    const int count = colours(shot, area(name));
    seen_ = QStringLiteral("%1: %2, %3 colours in its area")
                .arg(name, found == nullptr     ? QStringLiteral("no item")
                           : found->isVisible() ? QStringLiteral("shown")
                                                : QStringLiteral("hidden"))
                .arg(count);
    return found != nullptr && found->isVisible() && count >= 8;
}

bool UiHarness::covers(const QImage& shot, const QString& name, const QColor& colour,
                       double atLeast) {
    const double drawn = share(shot, area(name), colour);
    seen_ = QStringLiteral("%1: %2 of its area in %3, wanted at least %4")
                .arg(name)
                .arg(drawn)
                .arg(colour.name())
                .arg(atLeast);
    return drawn >= atLeast;
}

bool UiHarness::coversAtMost(const QImage& shot, const QString& name, const QColor& colour,
                             double atMost) {
    const double drawn = share(shot, area(name), colour);
    seen_ = QStringLiteral("%1: %2 of its area in %3, wanted at most %4")
                .arg(name)
                .arg(drawn)
                .arg(colour.name())
                .arg(atMost);
    // A missing item has an empty area and a share of 0, which would pass any upper limit; the
    // area test makes it fail instead.
    return !area(name).isEmpty() && drawn <= atMost;
}

QString UiHarness::outputFolder() {
    return QStringLiteral(COURTMARK_UI_OUTPUT);
}

// The path is given whatever store is in use. The folder is removed with the harness, so copy the
// file first if it must last longer.
QString UiHarness::recordFile() const {
    return recordFolder_.filePath(QStringLiteral("match-record.ini"));
}

// Qt calls the handler by its name, so opened must remain a slot taking a QUrl. Handlers belong to
// the whole process, one for each scheme: keep a single catcher alive at a time.
DesktopCatcher::DesktopCatcher() {
    for (const char* scheme : {"file", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "opened");
}

// The handlers must be unset before the object goes, or Qt would be left calling a destroyed one.
DesktopCatcher::~DesktopCatcher() {
    for (const char* scheme : {"file", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

}  // namespace courtmark::ui

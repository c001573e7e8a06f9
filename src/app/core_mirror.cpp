#include "core_mirror.h"

#include <algorithm>

#include <QQmlEngine>

#include "scene/element_path.h"
#include "shell/host.h"
#include "text/name_case.h"

// The module's C++ types (the view models), as Qt's build generates their registration. The
// app library is static and the module has no plugin: nothing else would reach the generated
// object, so the linker would leave it out and QML would know none of the types.
void qml_register_types_Courtmark();

namespace courtmark {

CoreMirror::CoreMirror(Host& host, QObject* parent) : QObject(parent), host_(host) {}

CoreMirror::~CoreMirror() = default;

namespace {

// Where an engine keeps the mirror its views see.
constexpr const char* kEngineCore = "courtmarkCore";

}  // namespace

void CoreMirror::registerTypes() {
    static const bool registered = [] {
        qml_register_types_Courtmark();
        return true;
    }();
    (void)registered;
}

CoreMirror* CoreMirror::create(QQmlEngine* engine, QJSEngine*) {
    CoreMirror* core = of(engine);
    // The engine must not delete what the app owns.
    if (core != nullptr) QQmlEngine::setObjectOwnership(core, QQmlEngine::CppOwnership);
    return core;
}

void CoreMirror::serve(QQmlEngine& engine) {
    engine.setProperty(kEngineCore, QVariant::fromValue<QObject*>(this));
}

CoreMirror* CoreMirror::of(QQmlEngine* engine) {
    if (engine == nullptr) return nullptr;
    return qobject_cast<CoreMirror*>(engine->property(kEngineCore).value<QObject*>());
}

ElementView* CoreMirror::element(const QString& name) {
    auto it = views_.constFind(name);
    if (it != views_.constEnd()) return *it;
    asked_.append(name);
    auto* view = new ElementView(*this, name);
    // QML must never collect a view: every binding of that name shares it.
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    views_.insert(name, view);
    bind(*view);
    return view;
}

void CoreMirror::bind(ElementView& view) {
    if (view.element() != nullptr) byElement_.remove(view.element(), &view);
    Element* element = findElement(host_.scene(), view.name().toStdString());
    if (element != nullptr) byElement_.insert(element, &view);
    view.bind(element);
}

void CoreMirror::bindAll() {
    byElement_.clear();
    for (ElementView* view : std::as_const(views_)) bind(*view);
}

void CoreMirror::collectUnder(const Element& element, std::vector<ElementView*>& into) const {
    const auto [first, last] = byElement_.equal_range(&element);
    for (auto it = first; it != last; ++it) into.push_back(it.value());
    for (const auto& child : element.children()) collectUnder(*child, into);
}

void CoreMirror::sync() {
    // A press lands on a frame that may change nothing else the views show.
    pending_.removeIf([](ElementView* view) { return !view->refreshPending(); });
    Scene& scene = host_.scene();
    if (!stale_ && &scene == syncedScene_ && scene.revision() == syncedRevision_) return;
    // A name may come to exist while its screen runs (a row added to a list): a view asked
    // for before that finds its element once the tree has grown.
    const bool grown = scene.structure() != syncedStructure_;
    const bool whole = stale_ || &scene != syncedScene_;
    stale_ = false;
    syncedScene_ = &scene;
    syncedRevision_ = scene.revision();
    syncedStructure_ = scene.structure();
    scene.takeChanged(changed_);
    if (whole) {
        bindAll();
    } else {
        if (grown) {
            for (ElementView* view : std::as_const(views_))
                if (!view->exists()) bind(*view);
        }
        // Only what changed is read again: a rally changes a few elements of the hundreds
        // the views name. Whether an element is visible follows its ancestors, so the views
        // under a changed element are refreshed with it.
        // The views are found first: a refresh runs bindings, which may ask for new views.
        std::vector<ElementView*> due;
        due.swap(due_);
        for (const Element* element : changed_) collectUnder(*element, due);
        for (ElementView* view : due) view->refresh();
        due.clear();
        due_.swap(due);
    }
    changed_.clear();
    emit synced();
}

void CoreMirror::screenSwitched() {
    // The old screen's elements are gone: no view may keep pointing at them, not even until
    // the next sync.
    Scene& scene = host_.scene();
    bindAll();
    scene.takeChanged(changed_);
    changed_.clear();
    // The old screen's waits went with it.
    pending_.removeIf([](ElementView* view) { return !view->refreshPending(); });
    stale_ = false;
    syncedScene_ = &scene;
    syncedRevision_ = scene.revision();
    syncedStructure_ = scene.structure();
    ++switches_;
    emit synced();
    if (inputDepth_ > 0)
        QMetaObject::invokeMethod(this, &CoreMirror::publishScreen, Qt::QueuedConnection);
    else
        publishScreen();
}

void CoreMirror::publishScreen() {
    if (publishedSwitches_ == switches_) return;
    const QString name = QString::fromStdString(host_.scene().name());
    publishedSwitches_ = switches_;
    if (name != screen_) {
        screen_ = name;
        emit screenChanged();
    }
    emit switchesChanged();
}

bool CoreMirror::tap(ElementView& view) {
    if (view.element() == nullptr) return false;
    ++inputDepth_;
    if (beforeInput_) beforeInput_();
    // Bringing the time up to now can run a frame that leaves the screen (a back press taken
    // on the way): the tap then finds its element gone, and is dropped.
    if (view.element() == nullptr) {
        afterInput();
        --inputDepth_;
        return false;
    }
    const std::uint64_t first = host_.scheduler().nextWaitNumber();
    const bool accepted = host_.tap(*view.element()) == TapResult::Accepted;
    if (accepted) {
        view.tapBegan(first, host_.scheduler().nextWaitNumber());
        if (view.pending() && !pending_.contains(&view)) pending_.append(&view);
    }
    afterInput();
    --inputDepth_;
    return accepted;
}

void CoreMirror::edit(ElementView& view, const QString& text) {
    Element* field = view.element();
    if (field == nullptr || field->kind() != ElementKind::InputField) return;
    ++inputDepth_;
    if (beforeInput_) beforeInput_();
    // As a tap: a frame run to bring the time up to now may have left the screen.
    if (view.element() != field) {
        afterInput();
        --inputDepth_;
        return;
    }
    // The field's limit is kept here, not by the text box: the box's own limit cuts an insert
    // after so many 16-bit units, through a surrogate pair, a letter's marks or an emoji.
    host_.edit(*field, limitedEdit(field->text(), text.toStdString(), field->maxLength()));
    afterInput();
    // The box must show the element's text even where the edit left it as it was (a letter
    // beyond the limit, a pasted tab), when no change of the text tells it so.
    view.showOwnText(text);
    --inputDepth_;
}

void CoreMirror::afterInput() {
    sync();
    if (afterInput_) afterInput_();
}

void CoreMirror::holdBack(QObject* sheet, bool open) {
    openSheets_.removeAll(QPointer<QObject>(sheet));
    openSheets_.removeAll(QPointer<QObject>());
    if (open && sheet != nullptr) openSheets_.append(sheet);
}

bool CoreMirror::sheetOpen() const {
    return std::any_of(openSheets_.begin(), openSheets_.end(),
                       [](const QPointer<QObject>& sheet) { return !sheet.isNull(); });
}

bool CoreMirror::viewTakesBack() {
    openSheets_.removeAll(QPointer<QObject>());
    if (openSheets_.isEmpty()) return false;
    // Its own change of `open` tells holdBack that it closed.
    const QPointer<QObject> top = openSheets_.takeLast();
    top->setProperty("open", false);
    return true;
}

}  // namespace courtmark

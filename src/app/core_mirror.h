#pragma once

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "element_view.h"

class QJSEngine;
class QQmlEngine;

namespace courtmark {

class Host;
class Scene;

// The core as QML sees it (the singleton `Core` of the module Courtmark): the current screen's
// name and a view of each element a view names. It is brought up to date once a frame and after
// each input, and only when the element tree changed, so an idle screen costs QML nothing.
class CoreMirror : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Core)
    QML_SINGLETON
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(int switches READ switches NOTIFY switchesChanged)

  public:
    explicit CoreMirror(Host& host, QObject* parent = nullptr);
    ~CoreMirror() override;

    // Registers the module's C++ types (`Core`, the element binding, the view models) with
    // QML; once a process, before the first view loads.
    static void registerTypes();
    // `Core` of an engine's views: the mirror it was served.
    static CoreMirror* create(QQmlEngine* engine, QJSEngine*);
    // Makes this mirror the `Core` of the engine's views.
    void serve(QQmlEngine& engine);
    // The mirror an engine's views see; null for an engine served none.
    static CoreMirror* of(QQmlEngine* engine);

    QString screen() const { return screen_; }
    // Screens started so far in this run. A screen switched to itself ("GamePlay" for the next
    // set) is built afresh, and so is its view: this count changes where the name does not.
    int switches() const { return publishedSwitches_; }

    // The view of the element named "controller.field" (optionally with "/i/j" child
    // positions); the same object for the same name for the mirror's whole life.
    Q_INVOKABLE courtmark::ElementView* element(const QString& name);
    // Every name the views have asked for so far, in the order first asked, whether or not the
    // screen has such an element: what a test holds against the layouts.
    QStringList askedNames() const { return asked_; }

    // Brings the views up to date if the element tree changed since the last sync: the views
    // of the elements that changed, and of what lies under them.
    void sync();
    // The host switched screens: views are pointed at the new screen's elements at once.
    void screenSwitched();

    // A view's own sheet or menu (nothing the core knows of) is open or closed. While one is
    // open the back key closes it instead of reaching the core, as a phone's Back does: the
    // one opened last, by setting its `open` property to false.
    Q_INVOKABLE void holdBack(QObject* sheet, bool open);
    // The back key went down: true when an open sheet takes it.
    bool viewTakesBack();
    // A sheet is open: the scoreboard's keys are the view's meanwhile.
    bool sheetOpen() const;

    // Run before and after every tap and edit the views hand to the core (the frame driver
    // brings its time up to now before, and the next frame forward after).
    void setBeforeInput(std::function<void()> beforeInput) {
        beforeInput_ = std::move(beforeInput);
    }
    void setAfterInput(std::function<void()> afterInput) { afterInput_ = std::move(afterInput); }

    // Used by the views.
    Host& host() const { return host_; }
    bool tap(ElementView& view);
    void edit(ElementView& view, const QString& text);

  signals:
    void screenChanged();
    void switchesChanged();
    // The views were brought up to date with a changed element tree (or a new screen): the
    // screens' view models read the core again.
    void synced();

  private:
    void afterInput();
    void publishScreen();
    // Points a view at the element of its name on the current screen.
    void bind(ElementView& view);
    // Every view again, each pointed at its element.
    void bindAll();
    // The views of an element and of everything under it.
    void collectUnder(const Element& element, std::vector<ElementView*>& into) const;

    Host& host_;
    QHash<QString, ElementView*> views_;
    // The views by the element they show (names may share one).
    QMultiHash<const Element*, ElementView*> byElement_;
    // The scene's changed elements, taken each sync (kept to keep its storage).
    std::vector<Element*> changed_;
    // The views a sync refreshes (kept, as the list, for its storage).
    std::vector<ElementView*> due_;
    QStringList asked_;
    QList<QPointer<QObject>> openSheets_;
    // Views whose last tap is still being carried out.
    QList<ElementView*> pending_;
    QString screen_;
    int switches_ = 0;
    int publishedSwitches_ = 0;
    const Scene* syncedScene_ = nullptr;
    std::uint64_t syncedRevision_ = 0;
    std::uint64_t syncedStructure_ = 0;
    bool stale_ = true;
    // Taps and edits come from inside QML handlers; the view of the old screen must not be
    // torn down under them, so a switch they cause is announced once they have returned.
    int inputDepth_ = 0;
    std::function<void()> beforeInput_;
    std::function<void()> afterInput_;
};

}  // namespace courtmark

#include "element_view.h"

#include <algorithm>

#include "core_mirror.h"
#include "scene/element.h"
#include "shell/host.h"

namespace courtmark {

namespace {

QColor toQColor(const Colour& c) {
    const auto unit = [](float v) { return std::clamp(static_cast<double>(v), 0.0, 1.0); };
    return QColor::fromRgbF(unit(c.r), unit(c.g), unit(c.b), unit(c.a));
}

template <class T, class Signal>
void update(ElementView* view, T& held, const T& now, Signal changed) {
    if (held == now) return;
    held = now;
    emit(view->*changed)();
}

}  // namespace

ElementView::ElementView(CoreMirror& mirror, QString name)
    : QObject(&mirror), mirror_(mirror), name_(std::move(name)) {}

bool ElementView::tap() {
    return mirror_.tap(*this);
}

void ElementView::edit(const QString& text) {
    mirror_.edit(*this, text);
}

void ElementView::showOwnText(const QString& typed) {
    if (typed != text_) emit textChanged();
}

void ElementView::bind(Element* element) {
    const bool existed = element_ != nullptr;
    element_ = element;
    readAll_ = true;
    refresh();
    if (existed != (element_ != nullptr)) emit existsChanged();
}

void ElementView::refresh() {
    const Element* e = element_;
    // What the element's own changes move its revision for is read again only when it moved:
    // a sync after a rally reads a few elements whole, not every one a view names. Whether it
    // is visible follows its ancestors, and its children are not counted in its revision.
    if (!readAll_ && (e == nullptr || e->revision() == readRevision_)) {
        update(this, visible_, e != nullptr && e->visible(), &ElementView::visibleChanged);
        readUncounted();
        return;
    }
    readAll_ = false;
    readRevision_ = e == nullptr ? 0 : e->revision();
    update(this, shown_, e != nullptr && e->shown(), &ElementView::shownChanged);
    update(this, visible_, e != nullptr && e->visible(), &ElementView::visibleChanged);
    if (e == nullptr ? !rawText_.empty() : e->text() != rawText_) {
        rawText_ = e == nullptr ? std::string() : e->text();
        text_ = QString::fromStdString(rawText_);
        emit textChanged();
    }
    update(this, interactable_, e != nullptr && e->interactable(),
           &ElementView::interactableChanged);
    update(this, enabled_, e != nullptr && e->enabled(), &ElementView::enabledChanged);
    update(this, scale_, e == nullptr ? 1.0 : static_cast<qreal>(e->scale()),
           &ElementView::scaleChanged);
    update(this, outline_, e == nullptr ? QColor(Qt::transparent) : toQColor(e->outline()),
           &ElementView::outlineChanged);
    update(this, modal_, e != nullptr && e->modal(), &ElementView::modalChanged);
    update(this, maxLength_, e == nullptr ? 0 : static_cast<int>(e->maxLength()),
           &ElementView::maxLengthChanged);
    readUncounted();
}

void ElementView::readUncounted() {
    const Element* e = element_;
    update(this, childCount_, e == nullptr ? 0 : static_cast<int>(e->children().size()),
           &ElementView::childCountChanged);
}

void ElementView::tapBegan(std::uint64_t first, std::uint64_t end) {
    pendingFirst_ = first;
    pendingEnd_ = end;
    refreshPending();
}

bool ElementView::refreshPending() {
    const bool now = element_ != nullptr && pendingEnd_ > pendingFirst_ &&
                     mirror_.host().scheduler().waitsBetween(pendingFirst_, pendingEnd_);
    if (!now) pendingFirst_ = pendingEnd_ = 0;
    update(this, pending_, now, &ElementView::pendingChanged);
    return pending_;
}

}  // namespace courtmark

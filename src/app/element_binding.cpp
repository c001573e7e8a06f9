#include "element_binding.h"

#include <QQmlEngine>

#include "core_mirror.h"
#include "element_view.h"

namespace courtmark {

ElementBinding::ElementBinding(QObject* parent) : QObject(parent) {}

void ElementBinding::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit nameChanged();
    if (complete_) attach();
}

void ElementBinding::componentComplete() {
    complete_ = true;
    attach();
}

void ElementBinding::attach() {
    if (view_) QObject::disconnect(view_, nullptr, this, nullptr);
    view_ = nullptr;
    CoreMirror* core = name_.isEmpty() ? nullptr : CoreMirror::of(qmlEngine(this));
    if (core != nullptr) {
        view_ = core->element(name_);
        connect(view_, &ElementView::existsChanged, this, &ElementBinding::existsChanged);
        connect(view_, &ElementView::shownChanged, this, &ElementBinding::shownChanged);
        connect(view_, &ElementView::visibleChanged, this, &ElementBinding::visibleChanged);
        connect(view_, &ElementView::textChanged, this, &ElementBinding::textChanged);
        connect(view_, &ElementView::interactableChanged, this,
                &ElementBinding::interactableChanged);
        connect(view_, &ElementView::enabledChanged, this, &ElementBinding::enabledChanged);
        connect(view_, &ElementView::scaleChanged, this, &ElementBinding::scaleChanged);
        connect(view_, &ElementView::outlineChanged, this, &ElementBinding::outlineChanged);
        connect(view_, &ElementView::modalChanged, this, &ElementBinding::modalChanged);
        connect(view_, &ElementView::maxLengthChanged, this, &ElementBinding::maxLengthChanged);
        connect(view_, &ElementView::pendingChanged, this, &ElementBinding::pendingChanged);
    }
    changedAll();
}

void ElementBinding::changedAll() {
    emit existsChanged();
    emit shownChanged();
    emit visibleChanged();
    emit textChanged();
    emit interactableChanged();
    emit enabledChanged();
    emit scaleChanged();
    emit outlineChanged();
    emit modalChanged();
    emit maxLengthChanged();
    emit pendingChanged();
}

bool ElementBinding::exists() const {
    return view_ && view_->exists();
}
bool ElementBinding::shown() const {
    return view_ ? view_->shown() : name_.isEmpty();
}
bool ElementBinding::visible() const {
    return view_ ? view_->visible() : name_.isEmpty();
}
QString ElementBinding::text() const {
    return view_ ? view_->text() : QString();
}
bool ElementBinding::interactable() const {
    return view_ ? view_->interactable() : name_.isEmpty();
}
bool ElementBinding::enabled() const {
    return view_ && view_->enabled();
}
qreal ElementBinding::scale() const {
    return view_ ? view_->scale() : 1.0;
}
QColor ElementBinding::outline() const {
    return view_ ? view_->outline() : QColor(Qt::transparent);
}
bool ElementBinding::modal() const {
    return view_ && view_->modal();
}
int ElementBinding::maxLength() const {
    return view_ ? view_->maxLength() : 0;
}
bool ElementBinding::pending() const {
    return view_ && view_->pending();
}

bool ElementBinding::tap() {
    return view_ && view_->tap();
}

void ElementBinding::edit(const QString& text) {
    if (view_) view_->edit(text);
}

}  // namespace courtmark

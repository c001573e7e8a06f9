/*
 * Holds the nodes of a screen's element tree and the setters that change what they show. The state
 * setters return early when nothing changes; on a real change they store the value and call
 * changed(), which raises the element's revision and has the scene list the element for its views.
 * Visibility is worked out from the chain of parents at each call and not stored, so hiding a
 * panel hides what lies beneath it and leaves the children's own flags alone.
 */
#include "scene/element.h"

#include "scene/controller.h"
#include "scene/scene.h"

namespace courtmark {

const char* kindName(ElementKind kind) {
    switch (kind) {
        case ElementKind::Panel:
            return "panel";
        case ElementKind::Label:
            return "label";
        case ElementKind::Button:
            return "button";
        case ElementKind::ImageToggle:
            return "image toggle";
        case ElementKind::InputField:
            return "input field";
        case ElementKind::Sound:
            return "sound";
        case ElementKind::Ads:
            return "ads";
    }
    return "element";
}

Element::Element(Scene& scene, ElementKind kind, Element* parent)
    : scene_(&scene), kind_(kind), parent_(parent) {}

Element::~Element() = default;

Element* Element::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Element* Element::addChild(ElementKind kind) {
    // The pointer handed back stays good as children_ grows: the vector moves the owning pointers,
    // not the elements.
    children_.push_back(std::make_unique<Element>(*scene_, kind, this));
    scene_->elementAdded(*this);
    return children_.back().get();
}

bool Element::contains(const Element* other) const {
    for (; other != nullptr; other = other->parent_) {
        if (other == this) return true;
    }
    return false;
}

void Element::setShown(bool shown) {
    if (shown_ == shown) return;
    // Taken before the flag flips, since the scene compares it with the visibility afterwards.
    // Under a hidden parent both are false, and no controller is told.
    const bool wasVisible = visible();
    shown_ = shown;
    changed();
    scene_->shownChanged(*this, wasVisible);
}

bool Element::visible() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->shown_) return false;
    }
    return true;
}

void Element::setText(std::string text) {
    // Dropped even when the wording is equal, or the next retranslate() would replace the plain
    // text.
    message_.reset();
    if (text_ == text) return;
    text_ = std::move(text);
    changed();
}

void Element::setText(Message message) {
    // Rendered first, because the message may be moved away just below.
    std::string shown = message.render(scene_->texts());
    if (message.translatable())
        message_ = std::make_unique<Message>(std::move(message));
    else
        message_.reset();
    if (text_ == shown) return;
    text_ = std::move(shown);
    changed();
}

void Element::retranslate() {
    if (!message_) return;
    std::string shown = message_->render(scene_->texts());
    if (text_ == shown) return;
    text_ = std::move(shown);
    changed();
}

void Element::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    changed();
}

void Element::setOutline(const Colour& colour) {
    if (outline_ == colour) return;
    outline_ = colour;
    changed();
}

void Element::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Element::setScale(float scale) {
    if (scale_ == scale) return;
    scale_ = scale;
    changed();
}

void Element::setModal(bool modal) {
    if (modal_ == modal) return;
    modal_ = modal;
    changed();
}

void Element::setMaxLength(std::size_t units) {
    if (maxLength_ == units) return;
    maxLength_ = units;
    changed();
}

void Element::attach(Controller& controller) {
    controllers_.push_back(&controller);
}

void Element::changed() {
    ++revision_;
    scene_->elementChanged(*this);
}

}  // namespace courtmark

#include "scene/scene.h"

#include "scene/controller.h"

namespace courtmark {

const char* describe(TapResult result) {
    switch (result) {
        case TapResult::Accepted:
            return "accepted";
        case TapResult::NotVisible:
            return "the element is not visible";
        case TapResult::NotInteractable:
            return "the button is not interactable";
        case TapResult::NoHandler:
            return "the element has no bound handler";
        case TapResult::OutsideModal:
            return "the element lies outside a visible modal panel";
    }
    return "refused";
}

Scene::Scene(std::string name, Host& host)
    : name_(std::move(name)),
      host_(&host),
      root_(std::make_unique<Element>(*this, ElementKind::Panel, nullptr)) {}

// Controllers go first: their sequences are gone by now, and nothing may call into them while
// the elements they point at are being destroyed.
Scene::~Scene() {
    ordered_.clear();
    owned_.clear();
}

Controller* Scene::findController(std::string_view name) const {
    for (Controller* c : ordered_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

namespace {

void collect(const Element& element, std::vector<Controller*>& out) {
    for (Controller* c : element.controllers()) out.push_back(c);
    for (const auto& child : element.children()) collect(*child, out);
}

const Element* lastVisibleModal(const Element& element) {
    if (!element.shown()) return nullptr;
    const Element* found = element.modal() ? &element : nullptr;
    for (const auto& child : element.children()) {
        if (const Element* inner = lastVisibleModal(*child)) found = inner;
    }
    return found;
}

// Calls `fn` for every controller beneath `element` (itself included) whose element is
// visible exactly when the subtree root is, that is, whose own path to `element` is shown.
template <class Fn>
void forEachReachable(Element& element, Fn&& fn) {
    if (!element.shown()) return;
    for (Controller* c : element.controllers()) fn(*c);
    for (const auto& child : element.children()) forEachReachable(*child, fn);
}

}  // namespace

void Scene::adopt(std::unique_ptr<Controller> controller, Element& on) {
    controller->sitOn(on, *host_);
    on.attach(*controller);
    owned_.push_back(std::move(controller));
    reorder();
}

void Scene::reorder() {
    ordered_.clear();
    collect(*root_, ordered_);
}

const Element* Scene::topModal() const {
    return lastVisibleModal(*root_);
}

TapResult Scene::tapCheck(const Element& element) const {
    if (!element.visible()) return TapResult::NotVisible;
    if (element.kind() == ElementKind::Button && !element.interactable())
        return TapResult::NotInteractable;
    if (!element.handler()) return TapResult::NoHandler;
    const Element* modal = topModal();
    if (modal != nullptr && !modal->contains(&element)) return TapResult::OutsideModal;
    return TapResult::Accepted;
}

void Scene::shownChanged(Element& element, bool wasVisible) {
    const bool isVisible = element.visible();
    if (wasVisible == isVisible) return;
    // The subtree's reachable controllers change with it. The element's own flag is the one
    // that changed, so walk as if it were shown and report the new state.
    const bool own = element.shown();
    if (!own) {
        // Temporarily treat it as shown to find the controllers that just lost visibility.
        std::vector<Controller*> affected;
        for (Controller* c : element.controllers()) affected.push_back(c);
        for (const auto& child : element.children())
            forEachReachable(*child, [&](Controller& c) { affected.push_back(&c); });
        for (Controller* c : affected) {
            c->endGeneration();
            if (listener_ != nullptr) listener_->becameHidden(*c);
        }
    } else if (listener_ != nullptr) {
        std::vector<Controller*> affected;
        forEachReachable(element, [&](Controller& c) { affected.push_back(&c); });
        for (Controller* c : affected) {
            if (c->live()) listener_->becameVisible(*c);
        }
    }
}

}  // namespace courtmark

#include "scene/scene.h"

#include <cctype>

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

namespace {

void retranslateTree(Element& element) {
    element.retranslate();
    for (const auto& child : element.children()) retranslateTree(*child);
}

}  // namespace

void Scene::retranslate() {
    retranslateTree(*root_);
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

// The handler's own name, split where a capital begins a word ("confirmationNoBtn": No), holds
// a word that turns a question or a panel down.
bool declines(std::string_view handler) {
    const std::size_t dot = handler.rfind('.');
    if (dot != std::string_view::npos) handler.remove_prefix(dot + 1);
    std::size_t begin = 0;
    std::string_view before;
    for (std::size_t i = 1; i <= handler.size(); ++i) {
        if (i < handler.size() && !std::isupper(static_cast<unsigned char>(handler[i]))) continue;
        const std::string_view word = handler.substr(begin, i - begin);
        // A take-back undoes a rally: it is an action of its own, not a way out.
        const bool takeBack = word == "Back" && (before == "Take" || before == "take");
        for (const std::string_view no : {"No", "Cancel", "Back", "Close"})
            if (word == no && !takeBack) return true;
        before = word;
        begin = i;
    }
    return false;
}

// A nested modal panel is a panel of its own: its buttons answer for it, not for its parent.
Element* findDecliner(const Element& element, const Element& panel) {
    if (&element != &panel && (!element.shown() || element.modal())) return nullptr;
    if (element.kind() == ElementKind::Button && declines(element.handlerName()))
        return const_cast<Element*>(&element);
    for (const auto& child : element.children())
        if (Element* found = findDecliner(*child, panel)) return found;
    return nullptr;
}

}  // namespace

Element* Scene::backButton(const Element& panel) const {
    if (panel.backToScreen()) return nullptr;
    if (panel.backButton() != nullptr) return panel.backButton();
    return findDecliner(panel, panel);
}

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

void Scene::takeChanged(std::vector<Element*>& into) {
    into.clear();
    into.swap(changed_);
    ++round_;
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

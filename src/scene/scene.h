#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene/element.h"

namespace courtmark {

class Controller;
class Host;

// Told when part of the tree changes visibility, so controllers can be activated and their
// waiting sequences dropped.
class VisibilityListener {
  public:
    virtual void becameVisible(Controller& controller) = 0;
    virtual void becameHidden(Controller& controller) = 0;

  protected:
    ~VisibilityListener() = default;
};

// Why a tap is refused, or Accepted.
enum class TapResult { Accepted, NotVisible, NotInteractable, NoHandler, OutsideModal };
const char* describe(TapResult result);

// One screen's element tree and the controllers attached to it.
class Scene {
  public:
    Scene(std::string name, Host& host);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Host& host() const { return *host_; }
    Element& root() { return *root_; }
    const Element& root() const { return *root_; }

    // Takes ownership of a controller and sits it on an element of this scene.
    template <class C, class... Args>
    C& addController(Element& on, Args&&... args) {
        auto owned = std::make_unique<C>(std::forward<Args>(args)...);
        C& controller = *owned;
        adopt(std::move(owned), on);
        return controller;
    }
    // Controllers in tree order (depth first, parents before children).
    const std::vector<Controller*>& controllers() const { return ordered_; }
    Controller* findController(std::string_view name) const;

    // Taps follow a finger: refused on what cannot be seen or pressed, or lies outside the
    // topmost visible modal element.
    TapResult tapCheck(const Element& element) const;
    // The topmost visible modal element (last in tree order), or nullptr.
    const Element* topModal() const;
    // The button the back key presses while `panel` is the topmost modal one: the one its
    // layout named, or else its visible button whose handler turns the panel down (No, Cancel,
    // Back or Close in its name: "confirmationNoBtn", "intervalCancelBtnClick"); nullptr when
    // it has none or its layout gave the key to the screen, and the back key then goes to the
    // screen's controllers.
    Element* backButton(const Element& panel) const;

    void setListener(VisibilityListener* listener) { listener_ = listener; }

    // Bumped on every change anywhere in the tree; a view need not look when it is unchanged.
    std::uint64_t revision() const { return revision_; }

    // Bumped whenever an element is added: a view looks again for a name it found nothing
    // under (a row a controller adds while its screen runs).
    std::uint64_t structure() const { return structure_; }

    // Element hooks.
    void elementChanged() { ++revision_; }
    void elementAdded() {
        ++revision_;
        ++structure_;
    }
    void shownChanged(Element& element, bool wasVisible);

  private:
    void adopt(std::unique_ptr<Controller> controller, Element& on);
    void reorder();

    std::string name_;
    Host* host_;
    std::unique_ptr<Element> root_;
    std::vector<std::unique_ptr<Controller>> owned_;
    std::vector<Controller*> ordered_;
    VisibilityListener* listener_ = nullptr;
    std::uint64_t revision_ = 0;
    std::uint64_t structure_ = 0;
};

}  // namespace courtmark

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/texts.h"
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

    // The catalogue the elements' messages are shown through (English unless set).
    const Texts& texts() const { return *texts_; }
    void setTexts(const Texts& texts) { texts_ = &texts; }
    // The language changed: every element given a message shows it in the new one.
    void retranslate();

    // Bumped on every change anywhere in the tree; a view need not look when it is unchanged.
    std::uint64_t revision() const { return revision_; }

    // Bumped whenever an element is added: a view looks again for a name it found nothing
    // under (a row a controller adds while its screen runs).
    std::uint64_t structure() const { return structure_; }

    // The elements whose own state changed (or that were given a child) since the list was
    // last taken, each once, in the order they first changed: what a view of the tree reads
    // again, with what lies under them (an element's visibility follows its ancestors). The
    // list goes into `into`, which is cleared first; the two swap their storage, so that
    // taking the list every frame allocates nothing.
    void takeChanged(std::vector<Element*>& into);

    // Element hooks.
    void elementChanged(Element& element) {
        ++revision_;
        list(element);
    }
    void elementAdded(Element& parent) {
        ++revision_;
        ++structure_;
        list(parent);
    }
    void shownChanged(Element& element, bool wasVisible);

  private:
    void adopt(std::unique_ptr<Controller> controller, Element& on);
    void list(Element& element) {
        if (element.listedIn_ == round_) return;
        element.listedIn_ = round_;
        changed_.push_back(&element);
    }
    void reorder();

    std::string name_;
    Host* host_;
    std::unique_ptr<Element> root_;
    std::vector<std::unique_ptr<Controller>> owned_;
    std::vector<Controller*> ordered_;
    VisibilityListener* listener_ = nullptr;
    const Texts* texts_ = &englishTexts();
    std::uint64_t revision_ = 0;
    std::uint64_t structure_ = 0;
    // The elements changed in this round, and the round (from 1: an element starts unlisted).
    std::vector<Element*> changed_;
    std::uint64_t round_ = 1;
};

}  // namespace courtmark

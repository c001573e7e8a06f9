#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "i18n/texts.h"

namespace courtmark {

class Scene;
class Controller;

// What an element is. Every element can be shown or hidden and scaled; the kind decides which
// of the other states matter.
enum class ElementKind {
    Panel,        // shown or hidden as a whole; also single markers
    Label,        // text
    Button,       // interactable flag, outline colour, tap handler
    ImageToggle,  // enabled flag marks a selection
    InputField,   // editable text with a change handler and a character limit
    Sound,        // a click-sound object
    Ads,          // the screen's interstitial-ad component
};

const char* kindName(ElementKind kind);

struct Colour {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour kOpaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};

// One node of a screen's element tree. Elements are created by a screen's layout and live as
// long as the screen; controllers keep plain pointers to them.
class Element {
  public:
    Element(Scene& scene, ElementKind kind, Element* parent);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    ~Element();

    ElementKind kind() const { return kind_; }
    Scene& scene() const { return *scene_; }
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    // The child at a position, or nullptr past the end.
    Element* child(std::size_t index) const;
    Element* addChild(ElementKind kind);
    // True when `other` is this element or lies beneath it.
    bool contains(const Element* other) const;

    bool shown() const { return shown_; }
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    // Shown, and every ancestor shown.
    bool visible() const;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // A text in the language shown, through the scene's catalogue; the element keeps the
    // message and shows it anew when the language changes (Scene::retranslate).
    void setText(Message message);
    // What the element shows, as a message: the one it was given, or its text as it is.
    Message message() const { return message_ ? *message_ : Message(text_); }
    // Shows the kept message in the scene's current language; nothing for a plain text.
    void retranslate();

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    const Colour& outline() const { return outline_; }
    void setOutline(const Colour& colour);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    float scale() const { return scale_; }
    void setScale(float scale);

    // While a modal element is visible, taps outside it are refused.
    bool modal() const { return modal_; }
    void setModal(bool modal);
    // A modal panel's answer to the back key, where its buttons' names do not say which one
    // turns it down (a notice's OK). See Scene::backButton.
    Element* backButton() const { return backButton_; }
    void setBackButton(Element* button) { backButton_ = button; }
    // The screen's controller answers the back key itself while this modal panel is up.
    bool backToScreen() const { return backToScreen_; }
    void setBackToScreen(bool screen) { backToScreen_ = screen; }

    // Input fields: the most 16-bit units the view lets a user type (0: no limit).
    std::size_t maxLength() const { return maxLength_; }
    void setMaxLength(std::size_t units);

    // The handler a tap runs (buttons), or an input field's change handler.
    const std::function<void()>& handler() const { return handler_; }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // The name of the bound handler, for diagnostics ("addTeam1").
    const std::string& handlerName() const { return handlerName_; }
    void setHandlerName(std::string name) { handlerName_ = std::move(name); }

    // Controllers that sit on this element, in the order they were attached.
    const std::vector<Controller*>& controllers() const { return controllers_; }
    void attach(Controller& controller);

    // Bumped on every real change of this element's own state.
    std::uint64_t revision() const { return revision_; }

  private:
    friend class Scene;
    void changed();

    Scene* scene_;
    ElementKind kind_;
    Element* parent_;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<Controller*> controllers_;
    Element* backButton_ = nullptr;
    bool shown_ = true;
    bool interactable_ = true;
    bool enabled_ = true;
    bool modal_ = false;
    bool backToScreen_ = false;
    float scale_ = 1.0f;
    std::size_t maxLength_ = 0;
    Colour outline_;
    std::string text_;
    // The message the text was made from, if it was given one.
    std::unique_ptr<Message> message_;
    std::string handlerName_;
    std::function<void()> handler_;
    std::uint64_t revision_ = 0;
    // The scene's round of changes this element was last listed in (Scene::takeChanged).
    std::uint64_t listedIn_ = 0;
};

}  // namespace courtmark

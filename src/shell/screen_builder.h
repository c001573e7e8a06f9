#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "scene/controller.h"
#include "scene/scene.h"
#include "shell/host.h"

namespace courtmark {

// What a layout uses to build its screen: elements under a parent, controllers on elements,
// and bindings of buttons and fields to the controllers' public handlers.
class ScreenBuilder {
  public:
    ScreenBuilder(Scene& scene, Host& host) : scene_(scene), host_(host) {}

    Scene& scene() { return scene_; }
    Host& host() { return host_; }
    Element& root() { return scene_.root(); }

    template <class C, class... Args>
    C& controller(Element& on, Args&&... args) {
        return scene_.addController<C>(on, std::forward<Args>(args)...);
    }

    Element* panel(Element& parent, bool shown = true);
    Element* label(Element& parent, std::string text = {});
    // A label with one of the app's texts, shown in the user's language.
    Element* label(Element& parent, Message text);
    Element* imageToggle(Element& parent, bool enabled = false);
    // A button bound to a public handler of a controller.
    Element* button(Element& parent, const Controller& controller, std::string_view handler);
    // An input field whose edits call a public handler of a controller.
    Element* inputField(Element& parent, const Controller& controller, std::string_view handler,
                        std::size_t maxLength);
    // A click-sound object, or the splash sound source when `clip` is "splash".
    Element* sound(Element& parent, std::string clip = "click");
    Element* ads(Element& parent);

    // Binds an existing element to a handler, so that tapping it runs the handler.
    void bind(Element& element, const Controller& controller, std::string_view handler);

    // The layout carries a music keeper here.
    void musicKeeper() { host_.bringMusicKeeper(); }

  private:
    Element* make(Element& parent, ElementKind kind);

    Scene& scene_;
    Host& host_;
};

}  // namespace courtmark

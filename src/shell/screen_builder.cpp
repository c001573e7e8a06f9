#include "shell/screen_builder.h"

#include <cstdio>
#include <cstdlib>

namespace courtmark {

Element* ScreenBuilder::make(Element& parent, ElementKind kind) {
    return parent.addChild(kind);
}

Element* ScreenBuilder::panel(Element& parent, bool shown) {
    Element* e = make(parent, ElementKind::Panel);
    e->setShown(shown);
    return e;
}

Element* ScreenBuilder::label(Element& parent, std::string text) {
    Element* e = make(parent, ElementKind::Label);
    e->setText(std::move(text));
    return e;
}

Element* ScreenBuilder::label(Element& parent, Message text) {
    Element* e = make(parent, ElementKind::Label);
    e->setText(std::move(text));
    return e;
}

Element* ScreenBuilder::imageToggle(Element& parent, bool enabled) {
    Element* e = make(parent, ElementKind::ImageToggle);
    e->setEnabled(enabled);
    return e;
}

Element* ScreenBuilder::button(Element& parent, const Controller& controller,
                               std::string_view handler) {
    Element* e = make(parent, ElementKind::Button);
    bind(*e, controller, handler);
    return e;
}

Element* ScreenBuilder::inputField(Element& parent, const Controller& controller,
                                   std::string_view handler, std::size_t maxLength) {
    Element* e = make(parent, ElementKind::InputField);
    e->setMaxLength(maxLength);
    bind(*e, controller, handler);
    return e;
}

Element* ScreenBuilder::sound(Element& parent, std::string clip) {
    Element* e = make(parent, ElementKind::Sound);
    e->setText(std::move(clip));
    return e;
}

Element* ScreenBuilder::ads(Element& parent) {
    return make(parent, ElementKind::Ads);
}

void ScreenBuilder::bind(Element& element, const Controller& controller, std::string_view handler) {
    const std::function<void()>* fn = controller.handler(handler);
    if (fn == nullptr) {
        // A layout naming a handler its controller lacks is a programming error.
        std::fprintf(stderr, "layout binds unknown handler %s.%.*s\n", controller.name().c_str(),
                     static_cast<int>(handler.size()), handler.data());
        std::abort();
    }
    element.setHandler(*fn);
    element.setHandlerName(controller.name() + "." + std::string(handler));
}

}  // namespace courtmark

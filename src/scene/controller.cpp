/*
 * Finds a controller's fields and handlers by scanning in the order they were added, so the first
 * of two equal names wins and an unknown name gives nullptr.
 */
#include "scene/controller.h"

namespace courtmark {

Element* Controller::field(std::string_view name) const {
    for (const auto& [fieldName, element] : fields_) {
        if (fieldName == name) return element;
    }
    return nullptr;
}

Element* Controller::expose(std::string name, Element* element) {
    fields_.emplace_back(std::move(name), element);
    return element;
}

const std::function<void()>* Controller::handler(std::string_view name) const {
    for (const auto& [handlerName, fn] : handlers_) {
        if (handlerName == name) return &fn;
    }
    return nullptr;
}

}  // namespace courtmark

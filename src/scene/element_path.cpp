/*
 * Turns a textual path into an element in two stages: the part before the first slash finds a
 * controller field, then each number after it steps down to a child. The first step that fails
 * ends the lookup with a null element and an error text.
 */
#include "scene/element_path.h"

#include <charconv>

#include "scene/controller.h"
#include "scene/scene.h"

namespace courtmark {

ElementLookup lookUpElement(Scene& scene, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    std::string_view positions =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    ElementLookup result;
    const auto dot = name.find('.');
    if (dot != std::string_view::npos) {
        const Controller* controller = scene.findController(name.substr(0, dot));
        if (controller == nullptr)
            return {nullptr, "no controller " + std::string(name.substr(0, dot))};
        result.element = controller->field(name.substr(dot + 1));
    } else {
        for (const Controller* c : scene.controllers()) {
            Element* e = c->field(name);
            if (e == nullptr) continue;
            // A second match is refused even when both controllers expose the same element.
            if (result.element != nullptr) return {nullptr, "ambiguous name " + std::string(name)};
            result.element = e;
        }
    }
    if (result.element == nullptr)
        return {nullptr, "no element " + std::string(name) + " on " + scene.name()};
    // The value of slash never changes, so it only decides whether positions follow at all; the
    // loop leaves through the break or an error return.
    while (slash != std::string_view::npos) {
        const auto next = positions.find('/');
        const std::string_view index = positions.substr(0, next);
        std::size_t i = 0;
        // The whole piece must be a number: "1x" stops short of the end and is refused, as is the
        // empty piece after a trailing slash.
        const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
        Element* child = (index.empty() || ec != std::errc() || end != index.data() + index.size())
                             ? nullptr
                             : result.element->child(i);
        if (child == nullptr)
            return {nullptr, "no child " + std::string(index) + " in " + std::string(path)};
        result.element = child;
        if (next == std::string_view::npos) break;
        positions.remove_prefix(next + 1);
    }
    return result;
}

}  // namespace courtmark

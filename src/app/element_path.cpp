#include "element_path.h"

#include <charconv>

#include "scene/controller.h"
#include "scene/scene.h"

namespace courtmark {

Element* findElement(Scene& scene, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view qualified = path.substr(0, slash);
    std::string_view positions =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const Controller* controller = scene.findController(qualified.substr(0, dot));
    if (controller == nullptr) return nullptr;
    Element* found = controller->field(qualified.substr(dot + 1));
    while (found != nullptr && slash != std::string_view::npos) {
        const auto next = positions.find('/');
        const std::string_view index = positions.substr(0, next);
        std::size_t i = 0;
        const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
        if (index.empty() || ec != std::errc() || end != index.data() + index.size())
            return nullptr;
        found = found->child(i);
        if (next == std::string_view::npos) break;
        positions.remove_prefix(next + 1);
    }
    return found;
}

}  // namespace courtmark

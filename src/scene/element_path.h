#pragma once

#include <string>
#include <string_view>

namespace courtmark {

class Element;
class Scene;

struct ElementLookup {
    Element* element = nullptr;
    std::string error;  // why nothing was found
};

// The element a view or a script names: "field" (unique among the screen's controllers) or
// "controller.field", either followed by child positions ("gamePlayManager.resultDisplay/0/0").
ElementLookup lookUpElement(Scene& scene, std::string_view path);

// The same, nullptr when the screen has no such element.
inline Element* findElement(Scene& scene, std::string_view path) {
    return lookUpElement(scene, path).element;
}

}  // namespace courtmark

#pragma once

#include <string_view>

namespace courtmark {

class Element;
class Scene;

// The element a view names: "controller.field", optionally followed by child positions
// ("resultDisplay/0/1" style: "gamePlayManager.resultDisplay/0/1"). Nullptr when the current
// screen has no such controller, field or child.
Element* findElement(Scene& scene, std::string_view path);

}  // namespace courtmark

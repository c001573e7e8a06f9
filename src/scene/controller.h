#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scene/element.h"

namespace courtmark {

class Host;

// A controller sits on an element and lives as long as its screen. It is activated when its
// element becomes visible (and once when its screen starts, if visible), called every frame
// while visible and told of focus changes while visible. The sequences it starts belong to it.
class Controller {
  public:
    explicit Controller(std::string name) : name_(std::move(name)) {}
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller() = default;

    const std::string& name() const { return name_; }
    Element& element() const { return *element_; }
    Host& host() const { return *host_; }
    // Its element is visible: it may run frames, focus calls and sequences.
    bool live() const { return element_ != nullptr && element_->visible(); }
    // Counts the times its element stopped being visible: each showing is a generation, and
    // what a sequence started in one showing may not carry on into the next.
    std::uint64_t generation() const { return generation_; }

    virtual void onActivate() {}
    virtual void onFrame(float dt) { (void)dt; }
    virtual void onFocus(bool gained) { (void)gained; }

    // The element fields a layout filled, by field name, in the order they were filled.
    const std::vector<std::pair<std::string, Element*>>& fields() const { return fields_; }
    Element* field(std::string_view name) const;
    // Records a filled field and hands the element back, so a layout can write
    // `c.field = c.expose("field", element)`.
    Element* expose(std::string name, Element* element);

    // Public handlers by name, as a layout binds them to buttons and fields.
    const std::vector<std::pair<std::string, std::function<void()>>>& handlers() const {
        return handlers_;
    }
    const std::function<void()>* handler(std::string_view name) const;

    // Called by the scene when the controller is attached, and when its element stops being
    // visible.
    void sitOn(Element& element, Host& host) {
        element_ = &element;
        host_ = &host;
    }
    void endGeneration() { ++generation_; }

  protected:
    template <class C>
    void handles(std::string name, void (C::*method)()) {
        C* self = static_cast<C*>(this);
        handlers_.emplace_back(std::move(name), [self, method] { (self->*method)(); });
    }
    void handles(std::string name, std::function<void()> handler) {
        handlers_.emplace_back(std::move(name), std::move(handler));
    }

  private:
    std::string name_;
    Element* element_ = nullptr;
    Host* host_ = nullptr;
    std::uint64_t generation_ = 0;
    std::vector<std::pair<std::string, Element*>> fields_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
};

// Fills a controller's field and records it under the field's own name.
#define CM_FIELD(controller, fieldName, elementExpr) \
    ((controller).fieldName = (controller).expose(#fieldName, (elementExpr)))

}  // namespace courtmark

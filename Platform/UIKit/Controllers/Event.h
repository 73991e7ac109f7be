#pragma once
// A touch event as the window delivers it: the touches of the event and when it happened.

#include "UIKit/Core/ReferenceType.h"
#include "UIKit/Core/Responder.h"

#include <memory>

namespace ui {

enum EventType : long { EventTypeTouches = 0, EventTypeMotion = 1, EventTypePresses = 3 };

class Event : public ns::Object, private ReferenceType {
public:
    Event(TouchSet touches, double timestamp) : touches_(std::move(touches)), timestamp_(timestamp) {}
    [[nodiscard]] std::string className() const override { return "UIEvent"; }

    [[nodiscard]] EventType type() const { return EventTypeTouches; }
    [[nodiscard]] const TouchSet& allTouches() const { return touches_; }
    [[nodiscard]] double timestamp() const { return timestamp_; }
    // Touches of the event that are in `view` (began there).
    [[nodiscard]] TouchSet touchesForView(const std::shared_ptr<View>& view) const;

private:
    TouchSet touches_;
    double timestamp_;
};

} // namespace ui

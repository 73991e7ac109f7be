#pragma once
// Base of the views that turn touches into actions: state (enabled, selected, highlighted), touch tracking and
// target-action. Actions are std::function handlers registered under a weak target so that a target can
// remove its own, and a target that went away is skipped.

#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <vector>

namespace ns {
class Object;
}

namespace ui {

enum ControlState : unsigned long {
    ControlStateNormal = 0,
    ControlStateHighlighted = 1UL << 0,
    ControlStateDisabled = 1UL << 1,
    ControlStateSelected = 1UL << 2,
    ControlStateFocused = 1UL << 3,
};

enum ControlEvents : unsigned long {
    ControlEventTouchDown = 1UL << 0,
    ControlEventTouchDownRepeat = 1UL << 1,
    ControlEventTouchDragInside = 1UL << 2,
    ControlEventTouchDragOutside = 1UL << 3,
    ControlEventTouchDragEnter = 1UL << 4,
    ControlEventTouchDragExit = 1UL << 5,
    ControlEventTouchUpInside = 1UL << 6,
    ControlEventTouchUpOutside = 1UL << 7,
    ControlEventTouchCancel = 1UL << 8,
    ControlEventValueChanged = 1UL << 12,
    ControlEventPrimaryActionTriggered = 1UL << 13,
    ControlEventEditingDidBegin = 1UL << 16,
    ControlEventEditingChanged = 1UL << 17,
    ControlEventEditingDidEnd = 1UL << 18,
    ControlEventEditingDidEndOnExit = 1UL << 19,
    ControlEventAllTouchEvents = 0x00000FFFUL,
    ControlEventAllEditingEvents = 0x000F0000UL,
    ControlEventAllEvents = 0xFFFFFFFFUL,
};

inline ControlState operator|(ControlState a, ControlState b) {
    return static_cast<ControlState>(static_cast<unsigned long>(a) | static_cast<unsigned long>(b));
}
inline ControlEvents operator|(ControlEvents a, ControlEvents b) {
    return static_cast<ControlEvents>(static_cast<unsigned long>(a) | static_cast<unsigned long>(b));
}

enum ControlContentHorizontalAlignment : long {
    ControlContentHorizontalAlignmentCenter = 0,
    ControlContentHorizontalAlignmentLeft = 1,
    ControlContentHorizontalAlignmentRight = 2,
    ControlContentHorizontalAlignmentFill = 3,
    ControlContentHorizontalAlignmentLeading = 4,
    ControlContentHorizontalAlignmentTrailing = 5,
};

enum ControlContentVerticalAlignment : long {
    ControlContentVerticalAlignmentCenter = 0,
    ControlContentVerticalAlignmentTop = 1,
    ControlContentVerticalAlignmentBottom = 2,
    ControlContentVerticalAlignmentFill = 3,
};

class Control : public View {
public:
    // An action gets the control that sent it and the events that fired.
    using Action = std::function<void(Control& sender)>;

    Control();
    explicit Control(const Rect& frame);
    ~Control() override;

    [[nodiscard]] std::string className() const override { return "UIControl"; }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    // Combination of the flags above; normal is 0.
    [[nodiscard]] ControlState state() const;

    [[nodiscard]] ControlContentHorizontalAlignment contentHorizontalAlignment() const { return hAlign_; }
    void setContentHorizontalAlignment(ControlContentHorizontalAlignment a);
    [[nodiscard]] ControlContentVerticalAlignment contentVerticalAlignment() const { return vAlign_; }
    void setContentVerticalAlignment(ControlContentVerticalAlignment a);

    // Registers `action` for `events` under `target` (held weakly; null means no target, always sent).
    void addTarget(const std::weak_ptr<ns::Object>& target, Action action, ControlEvents events);
    void addTarget(const std::weak_ptr<ns::Object>& target, std::function<void()> action, ControlEvents events);
    // Removes the actions of `target` for any of `events` (a null target removes every action for them).
    void removeTarget(const std::weak_ptr<ns::Object>& target, ControlEvents events = ControlEventAllEvents);
    // Whether any live registration covers `events`.
    [[nodiscard]] bool hasActionsForControlEvents(ControlEvents events) const;
    // Targets with a live registration (null targets left out).
    [[nodiscard]] std::vector<std::shared_ptr<ns::Object>> allTargets() const;
    // Events some action is registered for.
    [[nodiscard]] ControlEvents allControlEvents() const;

    // Sends the actions registered for any of `events`, in registration order.
    virtual void sendActionsForControlEvents(ControlEvents events);

    [[nodiscard]] bool isTracking() const { return tracking_; }
    [[nodiscard]] bool isTouchInside() const { return touchInside_; }

    // Tracking hooks for subclasses; locations are in the control's coordinates. Returning false from
    // begin/continue stops tracking.
    virtual bool beginTracking(Point location);
    virtual bool continueTracking(Point location);
    virtual void endTracking(Point location);
    virtual void cancelTracking();

    // Touch entry points; the view's touch virtuals call these, and tests may too.
    void trackTouchBegan(Point location);
    void trackTouchMoved(Point location);
    void trackTouchEnded(Point location);
    void trackTouchCancelled();

    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event) override;

    // Points a touch may stray outside the bounds and still count as inside.
    static constexpr double kTouchSlop = 70;

protected:
    // Called when enabled, selected or highlighted changes (subclasses refresh their look).
    virtual void stateDidChange() {}
    [[nodiscard]] bool isInsideWithSlop(Point location) const;
    // Where the first of `touches` is, in this control's coordinates.
    [[nodiscard]] Point locationOf(const TouchSet& touches) const;

private:
    struct Registration {
        std::weak_ptr<ns::Object> target;
        bool hasTarget = false;
        Action action;
        ControlEvents events;
    };
    static bool sameTarget(const std::weak_ptr<ns::Object>& a, const std::weak_ptr<ns::Object>& b);
    static bool isNullTarget(const std::weak_ptr<ns::Object>& target);

    std::vector<Registration> registrations_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
    bool touchActive_ = false; // between a touch's beginning and its end or cancellation
    ControlContentHorizontalAlignment hAlign_ = ControlContentHorizontalAlignmentCenter;
    ControlContentVerticalAlignment vAlign_ = ControlContentVerticalAlignmentCenter;
};

} // namespace ui

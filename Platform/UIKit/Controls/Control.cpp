#include "UIKit/Controls/Control.h"

#include "UIKit/Controllers/Touch.h"

#include <algorithm>

namespace ui {

Control::Control() = default;
Control::Control(const Rect& frame) : View(frame) {}
Control::~Control() = default;

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!enabled) {
        trackTouchCancelled();
    }
    stateDidChange();
    setNeedsLayout();
    setNeedsDisplay();
}

void Control::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    stateDidChange();
    setNeedsLayout();
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) {
        return;
    }
    highlighted_ = highlighted;
    stateDidChange();
    setNeedsLayout();
    setNeedsDisplay();
}

ControlState Control::state() const {
    unsigned long s = ControlStateNormal;
    if (highlighted_) {
        s |= ControlStateHighlighted;
    }
    if (!enabled_) {
        s |= ControlStateDisabled;
    }
    if (selected_) {
        s |= ControlStateSelected;
    }
    return static_cast<ControlState>(s);
}

void Control::setContentHorizontalAlignment(ControlContentHorizontalAlignment a) {
    hAlign_ = a;
    setNeedsLayout();
}

void Control::setContentVerticalAlignment(ControlContentVerticalAlignment a) {
    vAlign_ = a;
    setNeedsLayout();
}

bool Control::sameTarget(const std::weak_ptr<ns::Object>& a, const std::weak_ptr<ns::Object>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool Control::isNullTarget(const std::weak_ptr<ns::Object>& target) {
    return sameTarget(target, std::weak_ptr<ns::Object>{});
}

void Control::addTarget(const std::weak_ptr<ns::Object>& target, Action action, ControlEvents events) {
    if (!action) {
        return;
    }
    registrations_.push_back({target, !isNullTarget(target), std::move(action), events});
}

void Control::addTarget(const std::weak_ptr<ns::Object>& target, std::function<void()> action, ControlEvents events) {
    if (!action) {
        return;
    }
    addTarget(target, Action([action = std::move(action)](Control&) { action(); }), events);
}

void Control::removeTarget(const std::weak_ptr<ns::Object>& target, ControlEvents events) {
    const bool all = isNullTarget(target);
    for (auto& r : registrations_) {
        if (all || sameTarget(r.target, target)) {
            r.events = static_cast<ControlEvents>(r.events & ~static_cast<unsigned long>(events));
        }
    }
    std::erase_if(registrations_, [](const Registration& r) { return r.events == 0; });
}

bool Control::hasActionsForControlEvents(ControlEvents events) const {
    return std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
        return (r.events & events) != 0 && (!r.hasTarget || !r.target.expired());
    });
}

std::vector<std::shared_ptr<ns::Object>> Control::allTargets() const {
    std::vector<std::shared_ptr<ns::Object>> out;
    for (const auto& r : registrations_) {
        if (auto t = r.target.lock(); t && std::find(out.begin(), out.end(), t) == out.end()) {
            out.push_back(std::move(t));
        }
    }
    return out;
}

ControlEvents Control::allControlEvents() const {
    unsigned long e = 0;
    for (const auto& r : registrations_) {
        if (!r.hasTarget || !r.target.expired()) {
            e |= r.events;
        }
    }
    return static_cast<ControlEvents>(e);
}

void Control::sendActionsForControlEvents(ControlEvents events) {
    // Keep the control alive and work on a copy: an action may remove registrations or release the sender.
    auto keepAlive = weak_from_this().lock();
    std::erase_if(registrations_, [](const Registration& r) { return r.hasTarget && r.target.expired(); });
    const auto snapshot = registrations_;
    for (const auto& r : snapshot) {
        if ((r.events & events) == 0) {
            continue;
        }
        const auto target = r.target.lock(); // keeps the target alive through its action
        if (r.hasTarget && !target) {
            continue;
        }
        r.action(*this);
    }
}

bool Control::isInsideWithSlop(Point location) const {
    const Rect b = bounds();
    return b.insetBy(-kTouchSlop, -kTouchSlop).contains(location);
}

Point Control::locationOf(const TouchSet& touches) const {
    if (touches.empty()) {
        return {};
    }
    // Only the inline window location is read: touches belong to the window layer above this library.
    return convertPointFromView((*touches.begin())->windowLocation(), static_cast<const View*>(nullptr));
}

void Control::touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>&) {
    trackTouchBegan(locationOf(touches));
}

void Control::touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>&) {
    trackTouchMoved(locationOf(touches));
}

void Control::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>&) {
    trackTouchEnded(locationOf(touches));
}

void Control::touchesCancelled(const TouchSet&, const std::shared_ptr<Event>&) {
    trackTouchCancelled();
}

bool Control::beginTracking(Point) {
    return true;
}
bool Control::continueTracking(Point) {
    return true;
}
void Control::endTracking(Point) {}
void Control::cancelTracking() {}

void Control::trackTouchBegan(Point location) {
    if (!enabled_) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    touchActive_ = true;
    touchInside_ = true;
    tracking_ = beginTracking(location);
    setHighlighted(true);
    sendActionsForControlEvents(ControlEventTouchDown);
}

void Control::trackTouchMoved(Point location) {
    if (!enabled_ || !touchActive_) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    const bool wasInside = touchInside_;
    touchInside_ = isInsideWithSlop(location);
    setHighlighted(touchInside_);
    if (tracking_) {
        tracking_ = continueTracking(location);
    }
    unsigned long events = touchInside_ ? ControlEventTouchDragInside : ControlEventTouchDragOutside;
    if (wasInside != touchInside_) {
        events |= touchInside_ ? ControlEventTouchDragEnter : ControlEventTouchDragExit;
    }
    sendActionsForControlEvents(static_cast<ControlEvents>(events));
}

void Control::trackTouchEnded(Point location) {
    if (!enabled_ || !touchActive_) {
        return;
    }
    touchActive_ = false;
    auto keepAlive = weak_from_this().lock();
    touchInside_ = isInsideWithSlop(location);
    const bool inside = touchInside_;
    if (tracking_) {
        endTracking(location);
    }
    tracking_ = false;
    setHighlighted(false);
    if (inside) {
        sendActionsForControlEvents(ControlEventTouchUpInside | ControlEventPrimaryActionTriggered);
    } else {
        sendActionsForControlEvents(ControlEventTouchUpOutside);
    }
    touchInside_ = false;
}

void Control::trackTouchCancelled() {
    if (!touchActive_) {
        return;
    }
    touchActive_ = false;
    auto keepAlive = weak_from_this().lock();
    if (tracking_) {
        cancelTracking();
    }
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEventTouchCancel);
}

} // namespace ui

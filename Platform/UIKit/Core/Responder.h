#pragma once
// Base of everything that receives touches and can hold the keyboard focus. Unhandled touches travel up
// `nextResponder()`; the first responder is tracked process-wide on the main thread.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace ui {

class Touch;
class Event;
class View;

using TouchSet = std::set<std::shared_ptr<Touch>>;

class Responder : public ns::Object, private ReferenceType {
public:
    [[nodiscard]] std::string className() const override { return "UIResponder"; }

    [[nodiscard]] virtual std::shared_ptr<Responder> nextResponder() const { return nullptr; }

    [[nodiscard]] virtual bool canBecomeFirstResponder() const { return false; }
    [[nodiscard]] virtual bool canResignFirstResponder() const { return true; }
    // Takes the focus from the current first responder (which must agree); returns whether it did.
    virtual bool becomeFirstResponder();
    // Gives the focus up; returns whether it did.
    virtual bool resignFirstResponder();
    [[nodiscard]] virtual bool isFirstResponder() const;
    // The responder holding the focus, if any.
    [[nodiscard]] static std::shared_ptr<Responder> currentFirstResponder();

    // Keyboard replacement and the bar above it (text inputs).
    [[nodiscard]] virtual std::shared_ptr<View> inputView() const { return nullptr; }
    [[nodiscard]] virtual std::shared_ptr<View> inputAccessoryView() const { return nullptr; }
    virtual void reloadInputViews() {}

    // Edit-menu actions ("cut:", "copy:", "paste:", "select:", "selectAll:", "delete:").
    [[nodiscard]] virtual bool canPerformAction(std::string_view action,
                                                const std::shared_ptr<ns::Object>& sender) const;

    // Default bodies pass the touches to the next responder.
    virtual void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event);
    virtual void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event);
    virtual void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event);
    virtual void touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event);

protected:
    // Called when the focus arrives or leaves (after the bookkeeping).
    virtual void didBecomeFirstResponder() {}
    virtual void didResignFirstResponder() {}
};

} // namespace ui

#pragma once
// How a view tells the controller that owns it about its life: the controller becomes the view's next
// responder and hears layout, window and environment changes.

#include <memory>

namespace ui {

class Responder;

class ViewDelegate {
public:
    virtual ~ViewDelegate() = default;

    // The controller as a responder (the view's next responder).
    [[nodiscard]] virtual std::shared_ptr<Responder> viewDelegateResponder() = 0;

    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // Before the view's constraints are updated in a layout pass.
    virtual void updateViewConstraints() {}
    virtual void viewWillMoveToWindow(bool hasWindow) {}
    virtual void viewDidMoveToWindow(bool hasWindow) {}
    virtual void viewSafeAreaInsetsDidChange() {}
    virtual void viewLayoutMarginsDidChange() {}
    virtual void viewTraitCollectionDidChange() {}
};

} // namespace ui

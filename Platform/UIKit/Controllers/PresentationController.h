#pragma once
// Manages one presentation: where the presented view goes in the window's container, the dimming view
// behind sheets and custom presentations, and the adaptive delegate. Subclass it for custom presentations
// (bottom sheets) and return it from the transitioning delegate.

#include "UIKit/Controllers/AdaptivePresentationControllerDelegate.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>

namespace ui {

class PresentationController : public ns::Object, private ReferenceType {
public:
    PresentationController(const std::shared_ptr<ViewController>& presented,
                           const std::shared_ptr<ViewController>& presenting);
    [[nodiscard]] std::string className() const override { return "UIPresentationController"; }

    [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const { return presented_.lock(); }
    [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    [[nodiscard]] virtual std::shared_ptr<View> presentedView() const;
    [[nodiscard]] std::shared_ptr<View> containerView() const { return containerView_.lock(); }
    void setContainerView(const std::shared_ptr<View>& container) { containerView_ = container; }

    // The style in effect after adaptation (automatic becomes page sheet; sheets may adapt through the delegate).
    [[nodiscard]] ModalPresentationStyle presentationStyle() const;
    [[nodiscard]] ModalPresentationStyle adaptivePresentationStyle() const;

    [[nodiscard]] virtual Rect frameOfPresentedViewInContainerView() const;
    // Whether the presenter's view leaves the window once the presentation ends (full-screen styles).
    [[nodiscard]] virtual bool shouldRemovePresentersView() const;
    // Whether the presenter's view stays on screen behind the presented one (it then does not disappear).
    [[nodiscard]] bool presenterStaysVisible() const { return !shouldRemovePresentersView(); }

    virtual void presentationTransitionWillBegin();
    virtual void presentationTransitionDidEnd(bool completed) {}
    virtual void dismissalTransitionWillBegin();
    virtual void dismissalTransitionDidEnd(bool completed);
    virtual void containerViewWillLayoutSubviews();
    virtual void containerViewDidLayoutSubviews() {}

    // Made on first use; sits behind the presented view (sheets and custom presentations).
    [[nodiscard]] std::shared_ptr<View> dimmingView();
    [[nodiscard]] bool hasDimmingView() const { return dimmingView_ != nullptr; }

    [[nodiscard]] std::shared_ptr<AdaptivePresentationControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AdaptivePresentationControllerDelegate>& delegate) { delegate_ = delegate; }

private:
    std::weak_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::weak_ptr<View> containerView_;
    std::shared_ptr<View> dimmingView_;
    std::weak_ptr<AdaptivePresentationControllerDelegate> delegate_;
};

} // namespace ui

#pragma once
// The action sheet's transitioning delegate: a fresh bottom drawer for every presentation, and the word to
// its own delegate when the user closed the sheet by tapping the dimmed area.

#include "VLUIKit/Transitions/BottomSheetPresentation/DimmingBottomDrawerPresentationController.h"

#include "Foundation/Core/Object.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

#include <memory>

class ActionSheetTransitionManager;

class ActionSheetTransitioningDelegate {
public:
    virtual ~ActionSheetTransitioningDelegate() = default;
    virtual void actionSheetDidDismiss(ActionSheetTransitionManager& manager) = 0;
};

class ActionSheetTransitionManager : public ns::Object,
                                     public ui::ViewControllerTransitioningDelegate,
                                     public DimmingBottomPresentationControllerDelegate {
public:
    [[nodiscard]] std::string className() const override { return "ActionSheetTransitionManager"; }

    [[nodiscard]] std::shared_ptr<ActionSheetTransitioningDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ActionSheetTransitioningDelegate> delegate) { delegate_ = std::move(delegate); }

    std::shared_ptr<ui::PresentationController>
    presentationControllerForPresentedViewController(const std::shared_ptr<ui::ViewController>& presented,
                                                     const std::shared_ptr<ui::ViewController>& presenting,
                                                     const std::shared_ptr<ui::ViewController>& source) override;
    void dimmingBottomPresentationControllerDidDismiss(DimmingBottomPresentationController& controller) override;

private:
    std::weak_ptr<ActionSheetTransitioningDelegate> delegate_;
};

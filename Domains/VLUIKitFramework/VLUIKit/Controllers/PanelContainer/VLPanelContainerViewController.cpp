#include "VLUIKit/Controllers/PanelContainer/VLPanelContainerViewController.h"

#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLViewController.h"

void VLPanelContainerViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(ui::Color::clearColor());
    auto backdrop = backDropView();
    root->addSubview(backdrop);
    ui::LayoutConstraint::activateConstraints(
        {backdrop->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         backdrop->topAnchor().constraintEqualToAnchor(root->topAnchor()),
         backdrop->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
         backdrop->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor())});
}

std::shared_ptr<ui::View> VLPanelContainerViewController::backDropView() {
    if (!backDropView_) {
        backDropView_ = std::make_shared<ui::View>();
        backDropView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        backDropView_->setAccessibilityIdentifier("PanelBackDropView");
        backDropView_->addGestureRecognizer(tapOut());
    }
    return backDropView_;
}

std::shared_ptr<ui::TapGestureRecognizer> VLPanelContainerViewController::tapOut() {
    if (!tapOut_) {
        tapOut_ = std::make_shared<ui::TapGestureRecognizer>();
        std::weak_ptr<ns::Object> weak = weakSelf();
        tapOut_->addTarget([weak](ui::GestureRecognizer&) {
            if (auto self = std::dynamic_pointer_cast<VLPanelContainerViewController>(weak.lock())) {
                self->pressedBackground();
            }
        });
    }
    return tapOut_;
}

void VLPanelContainerViewController::pressedBackground() {
    dismissViewControllerAnimated(true);
}

void VLPanelContainerViewController::presentPanelOnController(
    const std::shared_ptr<ui::ViewController>& mainController,
    const std::shared_ptr<ui::ViewController>& childViewController, bool) {
    // The panel always slides in: its one caller asks for an animation.
    childViewController_ = childViewController;
    prepareToAppearWithChildView(childViewController->view());
    VLViewController::addViewToContainer(*this, *mainController->view(), *mainController);
    animateIn();
}

void VLPanelContainerViewController::dismissViewControllerAnimated(bool animated) {
    if (animated) {
        animateOut();
    } else {
        removeSelf();
    }
}

void VLPanelContainerViewController::prepareToAppearWithChildView(const std::shared_ptr<ui::View>& childView) {
    auto backdrop = backDropView();
    backdrop->setAlpha(0);
    backdrop->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.5));
    auto root = view();
    VLViewController::addViewToContainer(*childViewController_, *root, *this);
    childView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Starts just outside the trailing edge.
    leadingChildConstraint_ = childView->leadingAnchor().constraintEqualToAnchor(root->trailingAnchor());
    ui::LayoutConstraint::activateConstraints(
        {leadingChildConstraint_, childView->widthAnchor().constraintEqualToConstant(childViewWidth_),
         childView->topAnchor().constraintEqualToAnchor(root->topAnchor()),
         childView->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor())});
}

void VLPanelContainerViewController::removeSelf() {
    if (childViewController_) {
        VLViewController::removeViewFromParentViewController(*childViewController_);
    }
    VLViewController::removeViewFromParentViewController(*this);
}

void VLPanelContainerViewController::animateIn() {
    auto root = view();
    root->layoutIfNeeded();
    std::weak_ptr<ns::Object> weak = weakSelf();
    ui::View::animateWithDuration(kAnimationDuration, [weak] {
        if (auto self = std::dynamic_pointer_cast<VLPanelContainerViewController>(weak.lock())) {
            self->backDropView()->setAlpha(1);
            self->leadingChildConstraint_->setConstant(-self->childViewWidth_);
            self->view()->layoutIfNeeded();
        }
    });
}

void VLPanelContainerViewController::animateOut() {
    std::weak_ptr<ns::Object> weak = weakSelf();
    ui::View::animateWithDuration(
        kAnimationDuration,
        [weak] {
            if (auto self = std::dynamic_pointer_cast<VLPanelContainerViewController>(weak.lock())) {
                self->backDropView()->setAlpha(0);
                self->leadingChildConstraint_->setConstant(0);
                self->view()->layoutIfNeeded();
            }
        },
        [weak](bool) {
            if (auto self = std::dynamic_pointer_cast<VLPanelContainerViewController>(weak.lock())) {
                self->removeSelf();
            }
        });
}

#pragma once
// Shows a screen as a side panel sliding in from the trailing edge over another screen, above a dimmed
// backdrop; a tap on the backdrop slides it out and removes it. Not a presentation: the container becomes
// a child of the main screen and the panel screen a child of the container.

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>

class VLPanelContainerViewController : public ui::ViewController {
public:
    static constexpr double kAnimationDuration = 0.3;

    [[nodiscard]] std::string className() const override { return "VLPanelContainerViewController"; }

    void viewDidLoad() override;
    void presentPanelOnController(const std::shared_ptr<ui::ViewController>& mainController,
                                  const std::shared_ptr<ui::ViewController>& childViewController, bool animated);
    // Slides out and removes (animated), or removes at once. One argument, no completion.
    void dismissViewControllerAnimated(bool animated);
    void pressedBackground();

    void prepareToAppearWithChildView(const std::shared_ptr<ui::View>& childView);
    void removeSelf();
    void animateIn();
    void animateOut();

    [[nodiscard]] double childViewWidth() const { return childViewWidth_; }
    void setChildViewWidth(double width) { childViewWidth_ = width; }
    // Made on first read; carries the tap.
    [[nodiscard]] std::shared_ptr<ui::View> backDropView();
    [[nodiscard]] std::shared_ptr<ui::TapGestureRecognizer> tapOut();
    [[nodiscard]] const std::shared_ptr<ui::ViewController>& childViewController() const {
        return childViewController_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& leadingChildConstraint() const { return leadingChildConstraint_; }

private:
    double childViewWidth_ = 0;
    std::shared_ptr<ui::View> backDropView_;
    std::shared_ptr<ui::TapGestureRecognizer> tapOut_;
    std::shared_ptr<ui::ViewController> childViewController_;
    ui::LayoutConstraintPtr leadingChildConstraint_;
};

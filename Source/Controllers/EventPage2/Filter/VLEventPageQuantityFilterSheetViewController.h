#pragma once
// The quantity filter sheet: a bottom sheet over a dimmed backdrop with a title, a close button, the quantity
// stepper and an apply button. Apply writes the stepper's quantity into the page's filter and hands it to the
// delegate; close (or a tap on the backdrop) only tells the delegate. The sheet is its own transitioning
// delegate and animator: it slides up from the bottom while the backdrop fades in.

#include "Source/Controllers/EventPage2/Filter/VLTabRangeView.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

#include <memory>
#include <string>

class VLSeatFilterParameter;
namespace ui {
class Button;
class Label;
class LayoutConstraint;
} // namespace ui

class VLEventPageQuantityFilterSheetViewControllerDelegate {
public:
    virtual ~VLEventPageQuantityFilterSheetViewControllerDelegate() = default;
    virtual void filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filterParameter) = 0;
    virtual void filterCancelButtonDidClick() = 0;
};

class VLEventPageQuantityFilterSheetViewController : public ui::ViewController,
                                                     public VLTabRangeViewDelegate,
                                                     public ui::ViewControllerTransitioningDelegate,
                                                     public ui::ViewControllerAnimatedTransitioning {
public:
    static constexpr double kSheetHeight = 260;

    [[nodiscard]] std::string className() const override { return "VLEventPageQuantityFilterSheetViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    // Custom presentation with the sheet as its own transitioning delegate (what the presenting service sets).
    void prepareCustomPresentation();

    void applyButtonDidClick();
    void cancelButtonDidClick();

    // VLTabRangeViewDelegate: each tap goes to analytics.
    void tapLeftThumbWithSelectedNumber(long selectedNumber) override;
    void tapRightThumbWithSelectedNumber(long selectedNumber) override;

    // Transitions.
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(const std::shared_ptr<ui::ViewController>& presented,
                                              const std::shared_ptr<ui::ViewController>& presenting,
                                              const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(const std::shared_ptr<ui::ViewController>& dismissed) override;
    double transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;

    [[nodiscard]] std::shared_ptr<VLEventPageQuantityFilterSheetViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLEventPageQuantityFilterSheetViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    void setFilterParameter(std::shared_ptr<VLSeatFilterParameter> filter) { filterParameter_ = std::move(filter); }
    [[nodiscard]] const std::shared_ptr<VLTabRangeView>& tapQuantityView() const { return tapQuantityView_; }
    [[nodiscard]] bool isPresenting() const { return isPresenting_; }
    [[nodiscard]] std::shared_ptr<ui::View> actionSheetContainer() const { return actionSheetContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> quantityTitle() const { return quantityTitle_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> applyButton() const { return applyButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> quantityTapVersionContainer() const {
        return quantityTapVersionContainer_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::View> backdropView() const { return backdropView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint() const {
        return actionSheetContainerTopConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint() const {
        return actionSheetContainerHeightConstraint_.lock();
    }

private:
    void setupTapVersionQuantitiesContainer();

    std::weak_ptr<VLEventPageQuantityFilterSheetViewControllerDelegate> delegate_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    std::shared_ptr<VLTabRangeView> tapQuantityView_;
    std::weak_ptr<ui::View> actionSheetContainer_;
    std::weak_ptr<ui::Label> quantityTitle_;
    std::weak_ptr<ui::Button> cancelButton_;
    std::weak_ptr<ui::Button> applyButton_;
    std::weak_ptr<ui::View> quantityTapVersionContainer_;
    std::weak_ptr<ui::View> backdropView_;
    // The layout owns its constraints; the sheet moves them.
    std::weak_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint_;
    std::weak_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint_;
    bool isPresenting_ = false;
};

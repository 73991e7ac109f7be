#pragma once
// The event page's sort sheet: a bottom sheet over a dimmed backdrop in which the buyer picks the order of
// the listings among those the event offers. A new order goes to the delegate; the close button or a tap
// on the backdrop cancels. The sheet never dismisses itself: its delegate does. It is its own
// transitioning delegate and animator: it slides up while the backdrop fades in.

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortOptionList.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
} // namespace ui

class VLEventPageSeatsSortSheetViewControllerDelegate {
public:
    virtual ~VLEventPageSeatsSortSheetViewControllerDelegate() = default;
    virtual void sortWithEventSortType(long sortType) = 0;
    virtual void sortCancelButtonDidClick() = 0;
};

class VLEventPageSeatsSortSheetViewController : public ui::ViewController,
                                                public VLSeatSortOptionList,
                                                public ui::ViewControllerTransitioningDelegate,
                                                public ui::ViewControllerAnimatedTransitioning {
public:
    // The sheet container's designed height, without the option table.
    static constexpr double kSheetHeightWithoutOptions = 110;

    [[nodiscard]] std::string className() const override { return "VLEventPageSeatsSortSheetViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    // The custom modal presentation with the sheet as its own transitioning delegate.
    void prepareCustomPresentation();

    void reloadUIWithDetailView() override;
    void cancelButtonDidClick();

    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForPresentedController(const std::shared_ptr<ui::ViewController>& presented,
                                              const std::shared_ptr<ui::ViewController>& presenting,
                                              const std::shared_ptr<ui::ViewController>& source) override;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    animationControllerForDismissedController(const std::shared_ptr<ui::ViewController>& dismissed) override;
    double transitionDuration(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) override;
    void changeBackdropViewAlpha(double alpha, const std::shared_ptr<ui::ViewControllerContextTransitioning>& context);

    [[nodiscard]] std::shared_ptr<VLEventPageSeatsSortSheetViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLEventPageSeatsSortSheetViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] bool isPresenting() const { return isPresenting_; }
    [[nodiscard]] std::shared_ptr<ui::View> backdropView() const { return backdropView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> actionSheetContainer() const { return actionSheetContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> sortTitle() const { return sortTitle_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> sortTableView() const { return sortTableView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> optionTableView() const override { return sortTableView(); }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> sortTableViewHeightConstraint() const {
        return sortTableViewHeightConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint() const {
        return actionSheetContainerTopConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint() const {
        return actionSheetContainerHeightConstraint_.lock();
    }

protected:
    void didChooseSortType(long sortType, bool changed) override;
    [[nodiscard]] std::weak_ptr<VLSeatSortTableViewCellDelegate> optionCellDelegate() override;

private:
    std::weak_ptr<VLEventPageSeatsSortSheetViewControllerDelegate> delegate_;
    std::weak_ptr<ui::View> backdropView_;
    std::weak_ptr<ui::View> actionSheetContainer_;
    std::weak_ptr<ui::Label> sortTitle_;
    std::weak_ptr<ui::Button> cancelButton_;
    std::weak_ptr<ui::TableView> sortTableView_;
    // The layout owns its constraints; the sheet moves them.
    std::weak_ptr<ui::LayoutConstraint> sortTableViewHeightConstraint_;
    std::weak_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint_;
    std::weak_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint_;
    bool isPresenting_ = false;
};

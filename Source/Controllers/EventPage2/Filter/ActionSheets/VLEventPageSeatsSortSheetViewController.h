#pragma once
// The event page's sort sheet: a bottom sheet over a dimmed backdrop in which the buyer picks the order of
// the listings among those the event offers. A new order goes to the delegate; the close button or a tap
// on the backdrop cancels. The sheet never dismisses itself: its delegate does. It is its own
// transitioning delegate and animator: it slides up while the backdrop fades in.

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageActionSheetViewController.h"
#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortOptionList.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
class LayoutConstraint;
} // namespace ui

class VLEventPageSeatsSortSheetViewControllerDelegate {
public:
    virtual ~VLEventPageSeatsSortSheetViewControllerDelegate() = default;
    virtual void sortWithEventSortType(long sortType) = 0;
    virtual void sortCancelButtonDidClick() = 0;
};

class VLEventPageSeatsSortSheetViewController : public VLEventPageActionSheetViewController,
                                                public VLSeatSortOptionList {
public:
    // The sheet container's designed height, without the option table.
    static constexpr double kSheetHeightWithoutOptions = 110;

    [[nodiscard]] std::string className() const override { return "VLEventPageSeatsSortSheetViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    void reloadUIWithDetailView() override;
    void cancelButtonDidClick();

    [[nodiscard]] std::shared_ptr<VLEventPageSeatsSortSheetViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLEventPageSeatsSortSheetViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] std::shared_ptr<ui::View> backdropView() const override { return backdropView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> actionSheetContainer() const { return actionSheetContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> sortTitle() const { return sortTitle_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> sortTableView() const { return sortTableView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> optionTableView() const override { return sortTableView(); }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> sortTableViewHeightConstraint() const {
        return sortTableViewHeightConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerTopConstraint() const override {
        return actionSheetContainerTopConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> actionSheetContainerHeightConstraint() const override {
        return actionSheetContainerHeightConstraint_.lock();
    }

protected:
    // The sheet grows by its options' height, fixed from here on.
    void sheetWillSlideIn() override;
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
};

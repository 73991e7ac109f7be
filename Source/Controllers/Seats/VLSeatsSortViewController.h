#pragma once
// The seats screen's sort chooser: the listing orders the event offers, the current one marked. Picking a
// row reports a new order to the delegate and closes the chooser (also when the current order was picked
// again). On a tablet the seats screen slides it in under its sort button and out again.

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortOptionList.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <functional>
#include <memory>
#include <string>

class VLSeatsSortViewControllerDelegate {
public:
    virtual ~VLSeatsSortViewControllerDelegate() = default;
    virtual void sortWithEventSortType(long sortType) = 0;
    virtual void sortCancelButtonDidClick() = 0;
};

class VLSeatsSortViewController : public ui::ViewController, public VLSeatSortOptionList {
public:
    static constexpr double kSlideDuration = 0.36;
    static constexpr double kSlideInTop = 94;

    using Choice = std::function<void(long sortType)>;
    // A chooser for a caller that takes a new order as a function: the chooser keeps a delegate that calls it
    // (a cancel calls nothing).
    [[nodiscard]] static std::shared_ptr<VLSeatsSortViewController> chooserWithChoice(bool isGeneralAdmissionEvent,
                                                                                      bool shouldShowSortWithBestValue,
                                                                                      long selectedSortType,
                                                                                      Choice choice);

    [[nodiscard]] std::string className() const override { return "VLSeatsSortViewController"; }
    void viewDidLoad() override;
    void setupUI();
    void setupTableView();

    [[nodiscard]] double heightForActionView();
    [[nodiscard]] bool showBestSeatCellForIndexPath(const ui::IndexPath& indexPath) const;
    void reloadUIWithDetailView() override;
    void cancelButtonDidClick();
    void slideIn();
    void slideOutWithCompletion(std::function<void()> completion);

    [[nodiscard]] std::shared_ptr<VLSeatsSortViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSeatsSortViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const std::shared_ptr<ui::TableView>& sortTableView() const { return sortTableView_; }
    [[nodiscard]] std::shared_ptr<ui::TableView> optionTableView() const override { return sortTableView_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& iPadTopConstraint() const { return iPadTopConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& iPadTableViewHeightConstraint() const {
        return iPadTableViewHeightConstraint_;
    }
    void setIPadTableViewHeightConstraint(ui::LayoutConstraintPtr constraint) {
        iPadTableViewHeightConstraint_ = std::move(constraint);
    }

protected:
    void didChooseSortType(long sortType, bool changed) override;
    [[nodiscard]] std::weak_ptr<VLSeatSortTableViewCellDelegate> optionCellDelegate() override;

private:
    void moveTableTopTo(double constant);

    std::weak_ptr<VLSeatsSortViewControllerDelegate> delegate_;
    std::shared_ptr<VLSeatsSortViewControllerDelegate> ownedDelegate_;
    std::shared_ptr<ui::TableView> sortTableView_;
    ui::LayoutConstraintPtr iPadTopConstraint_;
    ui::LayoutConstraintPtr iPadTableViewHeightConstraint_;
};

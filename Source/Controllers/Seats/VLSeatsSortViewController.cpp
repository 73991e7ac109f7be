#include "Source/Controllers/Seats/VLSeatsSortViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageSortType.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

#include <algorithm>

namespace {

class ChoiceDelegate : public VLSeatsSortViewControllerDelegate {
public:
    explicit ChoiceDelegate(VLSeatsSortViewController::Choice choice) : choice_(std::move(choice)) {}
    void sortWithEventSortType(long sortType) override {
        if (choice_) {
            choice_(sortType);
        }
    }
    void sortCancelButtonDidClick() override {}

private:
    VLSeatsSortViewController::Choice choice_;
};

} // namespace

std::shared_ptr<VLSeatsSortViewController>
VLSeatsSortViewController::chooserWithChoice(bool isGeneralAdmissionEvent, bool shouldShowSortWithBestValue,
                                             long selectedSortType, Choice choice) {
    auto chooser = std::make_shared<VLSeatsSortViewController>();
    chooser->setIsGeneralAdmissionEvent(isGeneralAdmissionEvent);
    chooser->setShouldShowSortWithBestValue(shouldShowSortWithBestValue);
    chooser->setSelectedSortType(selectedSortType);
    chooser->ownedDelegate_ = std::make_shared<ChoiceDelegate>(std::move(choice));
    chooser->delegate_ = chooser->ownedDelegate_;
    return chooser;
}

void VLSeatsSortViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
}

void VLSeatsSortViewController::setupUI() {
    view()->setBackgroundColor(ui::Color::whiteColor());
    setTitle(VLString::localized("velbrin_seats_filter_sort"));
    setupTableView();
}

void VLSeatsSortViewController::setupTableView() {
    sortTableView_ = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStylePlain);
    sortTableView_->setAccessibilityIdentifier("SortTableView");
    sortTableView_->setBackgroundColor(ui::Color::whiteColor());
    sortTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyleSingleLine);
    sortTableView_->setTableFooterView(std::make_shared<ui::View>());
    ui::setRoles(*sortTableView_, this);
    registerOptionCell(*sortTableView_);
    sortTableView_->setEstimatedRowHeight(kSortCellHeight);
    auto root = view();
    // The pinned top edge is the constraint the slides replace, so the two never disagree.
    iPadTopConstraint_ = sortTableView_->topAnchor().constraintEqualToAnchor(root->topAnchor());
    ui::Layout()
        .add(root, {sortTableView_})
        .pin(sortTableView_, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .add(iPadTopConstraint_)
        .activate();
}

std::weak_ptr<VLSeatSortTableViewCellDelegate> VLSeatsSortViewController::optionCellDelegate() {
    return std::dynamic_pointer_cast<VLSeatSortTableViewCellDelegate>(shared_from_this());
}

double VLSeatsSortViewController::heightForActionView() {
    if (isGeneralAdmissionEvent() || !shouldShowSortWithBestValue()) {
        return 2 * kSortCellHeight;
    }
    const auto value = bestValueCell();
    const auto seat = bestSeatCell();
    return (value ? value->height() : kSortCellHeight) + 2 * kSortCellHeight +
           (seat ? seat->height() : kSortCellHeight);
}

bool VLSeatsSortViewController::showBestSeatCellForIndexPath(const ui::IndexPath& indexPath) const {
    const auto rows = cellArray();
    const auto at = std::ranges::find(rows, VLEventPageListingSortTypeBestSeat);
    return at != rows.end() && indexPath.row == at - rows.begin();
}

void VLSeatsSortViewController::reloadUIWithDetailView() {
    if (iPadTableViewHeightConstraint_) {
        iPadTableViewHeightConstraint_->setConstant(heightForActionView());
    }
    if (sortTableView_) {
        sortTableView_->reloadData();
    }
}

void VLSeatsSortViewController::didChooseSortType(long sortType, bool changed) {
    if (changed) {
        if (auto d = delegate()) {
            d->sortWithEventSortType(sortType);
        }
    }
    dismiss(true);
}

void VLSeatsSortViewController::cancelButtonDidClick() {
    hideBestValueExplanation();
    if (auto d = delegate()) {
        d->sortCancelButtonDidClick();
    }
    dismiss(true);
}

void VLSeatsSortViewController::moveTableTopTo(double constant) {
    if (!sortTableView_) {
        return;
    }
    if (iPadTopConstraint_) {
        iPadTopConstraint_->setActive(false);
    }
    iPadTopConstraint_ = sortTableView_->topAnchor().constraintEqualToAnchor(view()->topAnchor(), constant);
    iPadTopConstraint_->setActive(true);
}

void VLSeatsSortViewController::slideIn() {
    auto root = view();
    root->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.4));
    root->layoutIfNeeded();
    moveTableTopTo(kSlideInTop);
    std::weak_ptr<ui::View> weakRoot = root;
    ui::View::animateWithDuration(kSlideDuration, [weakRoot] {
        if (auto r = weakRoot.lock()) {
            r->layoutIfNeeded();
        }
    });
}

void VLSeatsSortViewController::slideOutWithCompletion(std::function<void()> completion) {
    hideExplanations();
    auto root = view();
    root->setBackgroundColor(ui::Color::clearColor());
    root->layoutIfNeeded();
    moveTableTopTo(-heightForActionView());
    std::weak_ptr<ui::View> weakRoot = root;
    ui::View::animateWithDuration(
        kSlideDuration,
        [weakRoot] {
            if (auto r = weakRoot.lock()) {
                r->layoutIfNeeded();
            }
        },
        [weakRoot, completion = std::move(completion)](bool) {
            if (auto r = weakRoot.lock()) {
                r->removeFromSuperview();
            }
            if (completion) {
                completion();
            }
        });
}

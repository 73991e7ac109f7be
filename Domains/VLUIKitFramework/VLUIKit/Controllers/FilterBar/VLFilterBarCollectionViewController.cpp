#include "VLUIKit/Controllers/FilterBar/VLFilterBarCollectionViewController.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/CollectionViewFlowLayout.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const std::string& cellReuseIdentifier() {
    static const std::string identifier = VLView::cellIdentifier<ui::CollectionViewCell>();
    return identifier;
}

double fittedWidth(const std::string& text) {
    ui::Label label;
    label.setFont(VLFont::mediumVelBrinFontOfSize(14));
    label.setText(text);
    label.sizeToFit();
    return label.frame().size.width;
}

} // namespace

std::shared_ptr<VLFilterBarCollectionViewController> VLFilterBarCollectionViewController::viewControllerWithFilters(
    std::vector<std::string> filters, std::optional<std::string> startingFilter,
    const std::shared_ptr<VLFilterCollectionViewControllerDelegate>& delegate, const ui::Rect& frame,
    VLFilterBarAlignmentType alignmentType, VLFilterBarColorSet colorSet) {
    auto bar = std::make_shared<VLFilterBarCollectionViewController>();
    bar->setAlignmentType(alignmentType);
    bar->setStartingFilter(std::move(startingFilter));
    bar->setFilters(std::move(filters));
    bar->setDelegate(delegate);
    bar->view()->setFrame(frame);
    bar->isSelecting_ = false;
    bar->setColorSet(colorSet);
    return bar;
}

double VLFilterBarCollectionViewController::minTotalWidthRequired(const std::vector<std::string>& filters) {
    double total = 0;
    for (const auto& filter : filters) {
        total += fittedWidth(filter) + kLabelExtraWidth;
    }
    return total;
}

void VLFilterBarCollectionViewController::loadView() {
    // The bar's layout: one horizontal row of 44-point cells.
    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    layout->setScrollDirection(ui::CollectionViewScrollDirectionHorizontal);
    collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, 320, kBarHeight}, layout);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setAccessibilityIdentifier("VLFilterBar");
    setView(collectionView_);
}

void VLFilterBarCollectionViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    collectionView_->registerClass<ui::CollectionViewCell>(cellReuseIdentifier());
    ui::setRoles(*collectionView_, this);
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth) {
        collectionView_->setScrollEnabled(false);
    }
}

void VLFilterBarCollectionViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (filters_.empty()) {
        return;
    }
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth) {
        auto reportSelection = [this](long index) {
            auto cell = collectionView_->cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0));
            auto label = cell ? labelOfCell(*cell) : nullptr;
            if (!label) {
                return false;
            }
            setupSelectedLabel(label);
            if (auto d = delegate()) {
                d->selectedFilter(label->text());
            }
            return true;
        };
        if (startingFilter_) {
            const auto it = std::find(filters_.begin(), filters_.end(), *startingFilter_);
            if (it != filters_.end() && reportSelection(it - filters_.begin())) {
                startingFilter_.reset();
                return;
            }
        }
        if (!selectedLabel_) {
            reportSelection(0);
        }
        return;
    }
    if (startingFilter_) {
        // The window's first layout pass still places the content after this call and would undo the
        // scroll, so the starting filter is chosen on the next turn of the main queue.
        if (!startScheduled_) {
            startScheduled_ = true;
            ns::DispatchQueue::main()->async(ui::weakly(this, [](VLFilterBarCollectionViewController& self) {
                self.startScheduled_ = false;
                if (auto filter = std::exchange(self.startingFilter_, std::nullopt)) {
                    self.selectFilter(*filter);
                }
            }));
        }
    } else if (!selectedFilter() && !isSelecting_) {
        // While a programmatic scroll runs, its end selects; snapping now would pull the bar back.
        selectAndSnapToClosestLabel();
    }
}

void VLFilterBarCollectionViewController::setFilters(std::vector<std::string> filters) {
    filters_ = std::move(filters);
    unselectSelectedLabel();
    loadViewIfNeeded();
    collectionView_->reloadData();
}

std::optional<std::string> VLFilterBarCollectionViewController::selectedFilter() const {
    if (!selectedLabel_) {
        return std::nullopt;
    }
    return selectedLabel_->text();
}

std::optional<long> VLFilterBarCollectionViewController::indexOfSelectedFilter() const {
    const auto selected = selectedFilter();
    if (!selected) {
        return std::nullopt;
    }
    const auto it = std::find(filters_.begin(), filters_.end(), *selected);
    if (it == filters_.end()) {
        return std::nullopt;
    }
    return static_cast<long>(it - filters_.begin());
}

void VLFilterBarCollectionViewController::selectFilter(const std::string& requested) {
    if (selectedFilter() == requested) {
        return;
    }
    if (collectionView_->visibleCells().empty() || filters_.empty()) {
        startingFilter_ = requested;
        return;
    }
    auto it = std::find(filters_.begin(), filters_.end(), requested);
    const long index = it == filters_.end() ? 0 : static_cast<long>(it - filters_.begin());
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth) {
        auto cell = collectionView_->cellForItemAtIndexPath(ui::IndexPath::forItem(index, 0));
        if (auto label = cell ? labelOfCell(*cell) : nullptr) {
            selectLabel(label);
        }
        return;
    }
    double x = 0;
    for (long i = 0; i < index; ++i) {
        x += labelWidth(i) + kSpacing;
    }
    if (alignmentType_ == VLFilterBarAlignmentTypeCenter) {
        x += labelWidth(index) / 2 - (barWidth() / 2 - collectionViewEdgeInsets().left);
    }
    isSelecting_ = true;
    auto collection = collectionView_;
    ui::View::animateWithDuration(
        0.2,
        [collection, x] {
            // The content size must be current, or the scroll view would hold the offset to a stale one.
            collection->layoutIfNeeded();
            collection->setContentOffset({x, 0});
            collection->setNeedsLayout();
            // The animation's layout pass: the cells at the new offset are the visible ones afterwards.
            collection->layoutIfNeeded();
        },
        ui::weakly(this, [](VLFilterBarCollectionViewController& self) {
            self.isSelecting_ = false;
            self.selectAndSnapToClosestLabel();
        }));
}

void VLFilterBarCollectionViewController::selectLeftFilter() {
    if (auto index = indexOfSelectedFilter(); index && *index > 0) {
        selectFilter(filters_[static_cast<std::size_t>(*index - 1)]);
    }
}

void VLFilterBarCollectionViewController::selectRightFilter() {
    if (auto index = indexOfSelectedFilter(); index && *index < static_cast<long>(filters_.size()) - 1) {
        selectFilter(filters_[static_cast<std::size_t>(*index + 1)]);
    }
}

void VLFilterBarCollectionViewController::selectAndSnapToClosestLabel() {
    selectClosestLabelToCenter();
    snapClosestLabelToCenter();
}

// MARK: Labels

std::shared_ptr<ui::Label>
VLFilterBarCollectionViewController::labelForIndexPath(const ui::IndexPath& indexPath) const {
    auto label = std::make_shared<ui::Label>();
    label->setTag(labelTag());
    label->setFont(VLFont::mediumVelBrinFontOfSize(14));
    label->setTextAlignment(ui::TextAlignmentCenter);
    configureLabel(*label, indexPath);
    return label;
}

void VLFilterBarCollectionViewController::configureLabel(ui::Label& label, const ui::IndexPath& indexPath) const {
    const long index = indexPath.item();
    const bool known = index >= 0 && index < static_cast<long>(filters_.size());
    label.setText(known ? filters_[static_cast<std::size_t>(index)] : std::string());
    label.setAccessibilityIdentifier(known ? "FilterLabel" + std::to_string(index) : std::string());
    label.setTextColor(VLColor::velbrinSlateColor());
    label.setAlpha(colorSet_ == VLFilterBarColorSetNavigationBar ? 0.5 : 1);
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth) {
        label.setFrame({0, 0, barWidth() / static_cast<double>(std::max<std::size_t>(filters_.size(), 1)), kBarHeight});
    } else {
        label.sizeToFit();
        label.setFrame({0, 0, label.frame().size.width + kLabelExtraWidth, kBarHeight});
    }
}

void VLFilterBarCollectionViewController::configureCollectionViewCell(ui::CollectionViewCell& cell,
                                                                      const ui::IndexPath& indexPath) const {
    if (auto label = labelOfCell(cell)) {
        configureLabel(*label, indexPath);
    } else {
        cell.contentView()->addSubview(labelForIndexPath(indexPath));
    }
}

std::shared_ptr<ui::Label> VLFilterBarCollectionViewController::labelOfCell(const ui::CollectionViewCell& cell) const {
    return std::dynamic_pointer_cast<ui::Label>(cell.contentView()->viewWithTag(labelTag()));
}

std::shared_ptr<ui::View> VLFilterBarCollectionViewController::underlineView() {
    if (!underlineView_) {
        underlineView_ = std::make_shared<ui::View>();
        underlineView_->setAccessibilityIdentifier("FilterUnderline");
    }
    return underlineView_;
}

void VLFilterBarCollectionViewController::applyColorSet() {
    const bool navigation = colorSet_ == VLFilterBarColorSetNavigationBar;
    collectionView_->setBackgroundColor(navigation ? VLColor::velBrinNavigationBarColor() : ui::Color::whiteColor());
    if (selectedLabel_) {
        selectedLabel_->setTextColor(VLColor::velbrinSlateColor());
        if (navigation) {
            selectedLabel_->setAlpha(1);
        }
    }
    underlineView()->setBackgroundColor(VLColor::velBrinSecondaryColor());
}

void VLFilterBarCollectionViewController::unselectSelectedLabel() {
    if (selectedLabel_) {
        if (colorSet_ == VLFilterBarColorSetNavigationBar) {
            selectedLabel_->setAlpha(0.5);
        }
        selectedLabel_->setFont(VLFont::mediumVelBrinFontOfSize(14));
    }
    selectedLabel_ = nullptr;
    underlineView()->removeFromSuperview();
}

void VLFilterBarCollectionViewController::setupSelectedLabel(const std::shared_ptr<ui::Label>& label) {
    label->setFont(VLFont::boldVelBrinFontOfSize(14));
    label->setAlpha(1);
    selectedLabel_ = label;
    const ui::Size size = label->frame().size;
    auto underline = underlineView();
    underline->setFrame({0, size.height - kUnderlineHeight, size.width, kUnderlineHeight});
    label->addSubview(underline);
    applyColorSet();
}

void VLFilterBarCollectionViewController::selectLabel(const std::shared_ptr<ui::Label>& label) {
    unselectSelectedLabel();
    setupSelectedLabel(label);
    if (auto d = delegate()) {
        d->selectedFilter(label->text());
    }
}

// MARK: Snapping

std::shared_ptr<ui::CollectionViewCell> VLFilterBarCollectionViewController::closestCollectionViewCell() const {
    // Left-aligned bars measure from the start of the content, so the leftmost visible cell wins.
    const double line = alignmentType_ == VLFilterBarAlignmentTypeLeft
                            ? 0
                            : collectionView_->contentOffset().x + collectionView_->frame().size.width / 2;
    std::shared_ptr<ui::CollectionViewCell> closest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& cell : collectionView_->visibleCells()) {
        const ui::Rect f = cell->frame();
        const double distance = std::min(std::abs(f.minX() - line), std::abs(f.maxX() - line));
        if (distance < best) {
            best = distance;
            closest = cell;
        }
    }
    return closest;
}

void VLFilterBarCollectionViewController::selectClosestLabelToCenter() {
    auto cell = closestCollectionViewCell();
    auto label = cell ? labelOfCell(*cell) : nullptr;
    if (!label) {
        VL_LOG_WARNING("No closest label found");
        return;
    }
    if (label != selectedLabel_) {
        selectLabel(label);
    }
}

void VLFilterBarCollectionViewController::snapToCell(const ui::CollectionViewCell& cell) {
    const ui::Rect f = cell.frame();
    const double x =
        alignmentType_ == VLFilterBarAlignmentTypeLeft ? f.minX() : f.minX() - (barWidth() - f.size.width) / 2;
    const ui::Point target{x, collectionView_->contentOffset().y};
    if (target != collectionView_->contentOffset()) {
        collectionView_->setContentOffset(target, true);
    }
}

void VLFilterBarCollectionViewController::snapClosestLabelToCenter() {
    if (auto cell = closestCollectionViewCell()) {
        snapToCell(*cell);
    }
}

ui::EdgeInsets VLFilterBarCollectionViewController::collectionViewEdgeInsets() const {
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth || filters_.empty()) {
        return {};
    }
    const double last = labelWidth(static_cast<long>(filters_.size()) - 1);
    if (alignmentType_ == VLFilterBarAlignmentTypeCenter) {
        return {0, (barWidth() - labelWidth(0)) / 2, 0, (barWidth() - last) / 2};
    }
    return {0, 0, 0, barWidth() - last};
}

double VLFilterBarCollectionViewController::barWidth() const {
    return collectionView_ ? collectionView_->bounds().size.width : 0;
}

double VLFilterBarCollectionViewController::labelWidth(long index) const {
    return labelForIndexPath(ui::IndexPath::forItem(index, 0))->frame().size.width;
}

// MARK: Collection view

long VLFilterBarCollectionViewController::numberOfItemsInSection(ui::CollectionView&, long) {
    return static_cast<long>(filters_.size());
}

std::shared_ptr<ui::CollectionViewCell>
VLFilterBarCollectionViewController::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                            const ui::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell(cellReuseIdentifier(), indexPath);
    configureCollectionViewCell(*cell, indexPath);
    return cell;
}

void VLFilterBarCollectionViewController::didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) {
    if (alignmentType_ == VLFilterBarAlignmentTypeEqualWidth) {
        auto cell = collectionView.cellForItemAtIndexPath(indexPath);
        if (auto label = cell ? labelOfCell(*cell) : nullptr) {
            selectLabel(label);
        }
        return;
    }
    if (indexPath.item() >= 0 && indexPath.item() < static_cast<long>(filters_.size())) {
        selectFilter(filters_[static_cast<std::size_t>(indexPath.item())]);
    }
}

std::optional<double>
VLFilterBarCollectionViewController::minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&,
                                                                              ui::CollectionViewLayout&, long) {
    return alignmentType_ == VLFilterBarAlignmentTypeEqualWidth ? 0 : kSpacing;
}

std::optional<double>
VLFilterBarCollectionViewController::minimumLineSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                         long) {
    return alignmentType_ == VLFilterBarAlignmentTypeEqualWidth ? 0 : kSpacing;
}

std::optional<ui::Size> VLFilterBarCollectionViewController::sizeForItemAtIndexPath(ui::CollectionView&,
                                                                                    ui::CollectionViewLayout&,
                                                                                    const ui::IndexPath& indexPath) {
    return ui::Size{labelWidth(indexPath.item()), kBarHeight};
}

std::optional<ui::EdgeInsets>
VLFilterBarCollectionViewController::insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&, long) {
    return collectionViewEdgeInsets();
}

void VLFilterBarCollectionViewController::scrollViewDidScroll(ui::ScrollView&) {
    if (!isSelecting_) {
        selectClosestLabelToCenter();
    }
}

void VLFilterBarCollectionViewController::scrollViewDidEndDragging(ui::ScrollView&, bool) {
    snapClosestLabelToCenter();
}

void VLFilterBarCollectionViewController::scrollViewDidEndDecelerating(ui::ScrollView&) {
    snapClosestLabelToCenter();
}

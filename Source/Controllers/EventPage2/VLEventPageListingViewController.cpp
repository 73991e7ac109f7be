#include "Source/Controllers/EventPage2/VLEventPageListingViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"

#include "VLCore/Models/VLBlendedListing.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFeesLineHeight = 32;
constexpr double kSloppedHeaderHeight = 36;

} // namespace

void VLEventPageListingViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    tableView_ = std::make_shared<ui::TableView>();
    tableView_->setAccessibilityIdentifier("EventPageListingTable");
    // Opaque, so that a scroll moves the drawn rows instead of drawing them again.
    tableView_->setBackgroundColor(ui::Color::whiteColor());
    tableView_->setOpaque(true);
    tableView_->setRowHeight(VLEventPageSeatCell::kRowHeight);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
    tableView_->registerNib(VLView::defaultNib<VLEventPageSeatCell>(), VLView::cellIdentifier<VLEventPageSeatCell>());
    feesLabel_ = std::make_shared<ui::Label>(ui::Rect{{0, 0}, {view()->bounds().size.width, kFeesLineHeight}});
    feesLabel_->setAccessibilityIdentifier("FeesIncludeLabel");
    feesLabel_->setFont(VLFont::velBrinFontOfSize(12));
    feesLabel_->setTextColor(VLColor::velbrinGray70Color());
    feesLabel_->setTextAlignment(ui::TextAlignmentCenter);
    feesLabel_->setBackgroundColor(VLColor::velbrinGhostColor());
    feesLabel_->setText(feesIncludeLabelText_);
    tableView_->setTableHeaderView(feesLabel_);
    ui::setRoles(*tableView_, this);
    ui::Layout().add(view(), {tableView_}).pinToSuperview(tableView_).activate();
    if (auto provider = serviceDelegate()) {
        provider->viewControllerReadyForService(selfAs<ui::ViewController>());
    }
}

void VLEventPageListingViewController::setFeesIncludeLabelText(const std::string& text) {
    feesIncludeLabelText_ = text;
    if (feesLabel_) {
        feesLabel_->setText(text);
    }
}

void VLEventPageListingViewController::setIsLoading(bool loading) {
    const bool placeholders = showsPlaceholders();
    isLoading_ = loading;
    if (tableView_ && placeholders != showsPlaceholders()) {
        tableView_->reloadData();
    }
}

void VLEventPageListingViewController::reloadView() {
    if (!tableView_) {
        return;
    }
    ui::View::performWithoutAnimation([this] { tableView_->reloadData(); });
    highlightedPath_.reset();
    highlighted_.reset();
    updateHighlightedRow();
}

const VLEventPageListingServiceProvider::Listings& VLEventPageListingViewController::rows(long section) const {
    static const VLEventPageListingServiceProvider::Listings none;
    auto provider = service();
    if (!provider) {
        return none;
    }
    return section == 0 ? provider->filteredListings() : provider->filteredSloppedListings();
}

bool VLEventPageListingViewController::showsPlaceholders() const {
    return isLoading_ && rows(0).empty() && rows(1).empty();
}

long VLEventPageListingViewController::numberOfSectionsInTableView(ui::TableView&) {
    return 2;
}

long VLEventPageListingViewController::numberOfRowsInSection(ui::TableView&, long section) {
    if (showsPlaceholders()) {
        return section == 0 ? kLoadingRows : 0;
    }
    return static_cast<long>(rows(section).size());
}

std::shared_ptr<ui::TableViewCell>
VLEventPageListingViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell =
        tableView.dequeueReusableCellAs<VLEventPageSeatCell>(VLView::cellIdentifier<VLEventPageSeatCell>(), indexPath);
    if (showsPlaceholders()) {
        cell->setupCellWithLoadingState();
        return cell;
    }
    const auto& list = rows(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(list.size())) {
        return cell;
    }
    const auto config = cellConfig_ ? cellConfig_ : std::make_shared<VLEventPageCellConfiguration>();
    cell->setupCellWithTicket(list[static_cast<std::size_t>(indexPath.row)], config->isAllInPrice,
                              config->shouldHideBestValue, config->isGeneralAdmission,
                              config->shouldShowSellerIconTrait, true);
    cell->setAccessibilityIdentifier("ListingCell-" + cell->ticketId());
    cell->highlightCell(highlightedPath_ && *highlightedPath_ == indexPath);
    return cell;
}

std::optional<double> VLEventPageListingViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
    return VLEventPageSeatCell::kRowHeight;
}

std::optional<double> VLEventPageListingViewController::heightForHeaderInSection(ui::TableView&, long section) {
    return section == 1 && !showsPlaceholders() && !rows(1).empty() ? kSloppedHeaderHeight : 0.0;
}

std::shared_ptr<ui::View> VLEventPageListingViewController::viewForHeaderInSection(ui::TableView& tableView,
                                                                                   long section) {
    if (section != 1 || showsPlaceholders() || rows(1).empty()) {
        return nullptr;
    }
    auto label = std::make_shared<ui::Label>(ui::Rect{{0, 0}, {tableView.bounds().size.width, kSloppedHeaderHeight}});
    label->setAccessibilityIdentifier("SloppedListingsHeader");
    label->setText("  " + VLString::localized("velbrin_event_page_listings_not_on_map"));
    label->setFont(VLFont::semiboldVelbrinFontOfSize(13));
    label->setTextColor(VLColor::velbrinSlateColor());
    label->setBackgroundColor(VLColor::velbrinGhostColor());
    return label;
}

void VLEventPageListingViewController::willDisplayCell(ui::TableView&, ui::TableViewCell&,
                                                       const ui::IndexPath& indexPath) {
    if (showsPlaceholders()) {
        return;
    }
    const auto count = static_cast<long>(rows(indexPath.section).size());
    if (count > 0 && indexPath.row == count - 1) {
        if (auto provider = service()) {
            provider->loadMoreListings();
        }
    }
}

void VLEventPageListingViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, false);
    if (isLoading_ || showsPlaceholders()) {
        return;
    }
    const auto& list = rows(indexPath.section);
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(list.size())) {
        return;
    }
    if (auto provider = service()) {
        provider->listingSelected(list[static_cast<std::size_t>(indexPath.row)]);
    }
}

void VLEventPageListingViewController::scrollViewDidScroll(ui::ScrollView&) {
    updateHighlightedRow();
}

// The highlighted row is the first whose middle is below the top of the visible area.
void VLEventPageListingViewController::updateHighlightedRow() {
    if (!tableView_ || showsPlaceholders()) {
        return;
    }
    // From the rows' geometry, not the visible cells: a scroll reports before the table lays its cells out.
    const double top = tableView_->contentOffset().y;
    const double height = VLEventPageSeatCell::kRowHeight;
    std::optional<ui::IndexPath> found;
    for (long section = 0; section < 2 && !found; ++section) {
        const auto count = static_cast<long>(rows(section).size());
        if (count == 0) {
            continue;
        }
        const double firstTop = tableView_->rectForRowAtIndexPath({section, 0}).origin.y;
        const long index =
            std::clamp(static_cast<long>(std::ceil((top - firstTop - height / 2) / height)), 0L, count - 1);
        const auto rect = tableView_->rectForRowAtIndexPath({section, index});
        if (rect.origin.y + rect.size.height / 2 >= top || section == 1) {
            found = ui::IndexPath{section, index};
        }
    }
    if (!found && !rows(0).empty()) {
        found = ui::IndexPath{0, static_cast<long>(rows(0).size()) - 1};
    }
    if (found == highlightedPath_) {
        return;
    }
    if (highlightedPath_) {
        if (auto old =
                std::dynamic_pointer_cast<VLEventPageSeatCell>(tableView_->cellForRowAtIndexPath(*highlightedPath_))) {
            old->highlightCell(false);
        }
    }
    highlightedPath_ = found;
    if (!found) {
        highlighted_.reset();
        return;
    }
    if (auto cell = std::dynamic_pointer_cast<VLEventPageSeatCell>(tableView_->cellForRowAtIndexPath(*found))) {
        cell->highlightCell(true);
    }
    const auto& list = rows(found->section);
    if (found->row < static_cast<long>(list.size())) {
        auto listing = list[static_cast<std::size_t>(found->row)];
        highlighted_ = listing;
        if (auto provider = service()) {
            provider->listingHighlighted(listing);
        }
    }
}

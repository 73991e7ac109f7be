#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortOptionList.h"

#include "Source/Controllers/EventPage2/VLEventPageSortType.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>

std::string VLSeatSortOptionList::titleForSortType(long sortType) {
    const auto key = VLEventPageListingSortTitleKey(sortType);
    return key.empty() ? std::string() : VLString::localized(key);
}

std::string VLSeatSortOptionList::accessibilityIdentifierForSortType(long sortType) {
    switch (sortType) {
    case VLEventPageListingSortTypeBestValue:
        return "BestValueCell";
    case VLEventPageListingSortTypeLowestPrice:
        return "LowestPriceCell";
    case VLEventPageListingSortTypeBestSeat:
        return "BestSeatCell";
    case VLEventPageListingSortTypeRow:
        return "RowCell";
    default:
        return {};
    }
}

std::string VLSeatSortOptionList::explanationKeyForSortType(long sortType) {
    switch (sortType) {
    case VLEventPageListingSortTypeBestValue:
        return "velbrin_seats_filter_find_best_tickets_based_historical_data_price_location";
    case VLEventPageListingSortTypeBestSeat:
        return "velbrin_seats_filter_show_the_best_seats_first";
    default:
        return {};
    }
}

std::vector<long> VLSeatSortOptionList::cellArray() const {
    if (isGeneralAdmissionEvent_) {
        return {VLEventPageListingSortTypeLowestPrice};
    }
    if (!shouldShowSortWithBestValue_) {
        return {VLEventPageListingSortTypeLowestPrice, VLEventPageListingSortTypeRow};
    }
    return {VLEventPageListingSortTypeBestValue, VLEventPageListingSortTypeLowestPrice,
            VLEventPageListingSortTypeBestSeat, VLEventPageListingSortTypeRow};
}

std::shared_ptr<VLSeatSortTableViewCell>
VLSeatSortOptionList::explanationCell(std::shared_ptr<VLSeatSortTableViewCell>& cell, long sortType) {
    if (!cell) {
        cell = VLView::nibInstance<VLSeatSortTableViewCell>();
        if (!cell) {
            return nullptr;
        }
        cell->setDelegate(optionCellDelegate());
        cell->setName(titleForSortType(sortType), VLString::localized(explanationKeyForSortType(sortType)), true);
        cell->setAccessibilityIdentifier(accessibilityIdentifierForSortType(sortType));
    }
    cell->setCellSelected(selectedSortType_ == sortType);
    return cell;
}

std::shared_ptr<VLSeatSortTableViewCell> VLSeatSortOptionList::bestValueCell() {
    return explanationCell(bestValueCell_, VLEventPageListingSortTypeBestValue);
}

std::shared_ptr<VLSeatSortTableViewCell> VLSeatSortOptionList::bestSeatCell() {
    return explanationCell(bestSeatCell_, VLEventPageListingSortTypeBestSeat);
}

void VLSeatSortOptionList::hideExplanationForCell(const std::shared_ptr<VLSeatSortTableViewCell>& cell) {
    if (cell) {
        cell->setShouldShowExplanation(false);
    }
}

void VLSeatSortOptionList::registerOptionCell(ui::TableView& tableView) const {
    // Hosts that did not run the app's start-up (a test of another screen) still get their rows.
    if (!ui::Nib::hasBuilder(VLView::cellIdentifier<VLSeatSortTableViewCell>())) {
        VLSeatSortTableViewCell::registerInterfaceFile();
    }
    tableView.registerNib(VLView::defaultNib<VLSeatSortTableViewCell>(),
                          VLView::cellIdentifier<VLSeatSortTableViewCell>());
}

long VLSeatSortOptionList::numberOfRowsInSection(ui::TableView&, long) {
    return static_cast<long>(cellArray().size());
}

std::shared_ptr<ui::TableViewCell> VLSeatSortOptionList::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                               const ui::IndexPath& indexPath) {
    const auto rows = cellArray();
    const long sortType = indexPath.row < static_cast<long>(rows.size()) ? rows[indexPath.row] : -1;
    if (sortType == VLEventPageListingSortTypeBestValue) {
        return bestValueCell();
    }
    if (sortType == VLEventPageListingSortTypeBestSeat) {
        return bestSeatCell();
    }
    auto cell = tableView.dequeueReusableCellAs<VLSeatSortTableViewCell>(
        VLView::cellIdentifier<VLSeatSortTableViewCell>(), indexPath);
    if (!cell) {
        return std::make_shared<ui::TableViewCell>();
    }
    cell->setName(titleForSortType(sortType), "", false);
    cell->setCellSelected(sortType == selectedSortType_);
    cell->setDelegate(optionCellDelegate());
    cell->setAccessibilityIdentifier(accessibilityIdentifierForSortType(sortType));
    return cell;
}

std::optional<double> VLSeatSortOptionList::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    const auto rows = cellArray();
    const long sortType = indexPath.row < static_cast<long>(rows.size()) ? rows[indexPath.row] : -1;
    std::shared_ptr<VLSeatSortTableViewCell> cell;
    if (sortType == VLEventPageListingSortTypeBestValue) {
        cell = bestValueCell();
    } else if (sortType == VLEventPageListingSortTypeBestSeat) {
        cell = bestSeatCell();
    }
    return cell ? cell->height() : kSortCellHeight;
}

void VLSeatSortOptionList::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
    hideExplanations();
    const auto rows = cellArray();
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(rows.size())) {
        return;
    }
    const long sortType = rows[indexPath.row];
    const bool changed = sortType != selectedSortType_;
    if (changed) {
        selectedSortType_ = sortType;
    }
    didChooseSortType(sortType, changed);
}

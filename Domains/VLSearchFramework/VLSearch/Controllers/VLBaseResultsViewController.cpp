#include "VLSearch/Controllers/VLBaseResultsViewController.h"

#include "VLUIKit/Views/VLBusyCell.h"
#include "VLUIKit/Views/VLNoResultsView.h"
#include "VLUIKit/Views/VLSectionHeaderView.h"
#include "VLUIKit/Views/VLZeroInsetTableViewCell.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>
#include <cmath>

#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layout.h"

namespace {

const std::string kPlainCellIdentifier = "UITableViewCell";
const std::string kZeroInsetCellIdentifier = "VLZeroInsetTableViewCell";

} // namespace

VLBaseResultsViewController::VLBaseResultsViewController() {
    setupNotification();
}

VLBaseResultsViewController::~VLBaseResultsViewController() = default;

void VLBaseResultsViewController::setupNotification() {
    // The tokens go with the screen, so the blocks never outlive it.
    const auto center = ns::NotificationCenter::defaultCenter();
    locationObserver_ = center->addObserverForName(VLUserLocationDidUpdateNotification, nullptr, nullptr,
                                                   [this](const ns::Notification& n) { locationChanged(n); });
    dateObserver_ = center->addObserverForName(VLSearchDatesNewSelectionNotification, nullptr, nullptr,
                                               [this](const ns::Notification& n) { dateRangeChanged(n); });
}

const std::shared_ptr<VLBaseDataController>& VLBaseResultsViewController::dataController() {
    if (!dataController_) {
        setupDataController();
    }
    return dataController_;
}

void VLBaseResultsViewController::setupDataController() {
    dataController_ = getNewDataController();
}

void VLBaseResultsViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    // What the shared interface file holds: one table filling the screen, the screen its data source and
    // delegate.
    auto table = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStylePlain);
    ui::Layout().add(view(), {table}).pin(table, view()).activate();
    ui::setRoles(*table, this);
    tableView_ = table;
    setupTableView();
}

void VLBaseResultsViewController::viewWillAppear(bool animated) {
    VLBaseViewController::viewWillAppear(animated);
    if (needsUpdate_) {
        needsUpdate_ = false;
        reloadData();
    }
}

void VLBaseResultsViewController::viewWillDisappear(bool animated) {
    VLBaseViewController::viewWillDisappear(animated);
    if (dataController() && dataController()->isLoading()) {
        needsUpdate_ = true;
    }
}

void VLBaseResultsViewController::setupTableView() {
    const auto table = tableView();
    if (!table) {
        return;
    }
    table->setTableFooterView(std::make_shared<ui::View>());
    table->setSeparatorColor(VLColor::velBrinTableViewSeparatorColor());
    table->registerClass<ui::TableViewCell>(kPlainCellIdentifier);
    table->registerClass<VLZeroInsetTableViewCell>(kZeroInsetCellIdentifier);
    table->setAccessibilityIdentifier("ResultsTableView");
}

void VLBaseResultsViewController::setupHeaderView() {
    if (const auto table = tableView()) {
        table->setTableHeaderView(showNoResultsViewInTableViewHeader_ ? noResultsMessageView() : nullptr);
    }
}

// --- Reloading ---

void VLBaseResultsViewController::reloadData() {
    const auto table = tableView();
    if (table) {
        table->setTableHeaderView(nullptr);
    }
    groupsOfData_.clear();
    if (const auto& controller = dataController()) {
        controller->setOriginalSearchQuery(searchQuery());
        controller->reloadData();
    }
    if (table) {
        table->reloadData();
    }
}

void VLBaseResultsViewController::reloadWhenNeeded() {
    if (isViewLoaded() && view()->window()) {
        reloadData();
    } else {
        needsUpdate_ = true;
    }
}

void VLBaseResultsViewController::locationChanged(const ns::Notification& /*notification*/) {
    if (const auto& controller = dataController()) {
        controller->setOriginalSearchQuery(searchQuery());
    }
    reloadWhenNeeded();
}

void VLBaseResultsViewController::dateRangeChanged(const ns::Notification& notification) {
    locationChanged(notification);
}

// --- Data controller ---

void VLBaseResultsViewController::didLoadData(const Items& data, const VLNetworkErrorPtr& error) {
    if (error) {
        handleFetchError(error);
    } else if (!data.empty()) {
        groupsOfData_ = {data};
        ns::NotificationCenter::defaultCenter()->postNotificationName(VLSearchNewDataNotificationKey);
    } else {
        groupsOfData_.clear();
    }
    setupHeaderView();
    if (const auto table = tableView()) {
        table->reloadData();
    }
    trackPageLoad();
}

void VLBaseResultsViewController::handleFetchError(const VLNetworkErrorPtr& /*error*/) {
    if (const auto table = tableView()) {
        table->reloadData();
    }
}

void VLBaseResultsViewController::trackPageLoad() {
    ++pageLoadCount_;
    VLBaseViewController::trackPageLoad();
}

// --- Table ---

long VLBaseResultsViewController::numberOfSectionsInTableView(ui::TableView& /*tableView*/) {
    return static_cast<long>(groupsOfData_.size()) + 1;
}

long VLBaseResultsViewController::numberOfRowsInSection(ui::TableView& /*tableView*/, long section) {
    if (sectionIsData(section)) {
        return static_cast<long>(groupsOfData_[static_cast<std::size_t>(section)].size());
    }
    const auto& controller = dataController();
    return controller && !controller->isAllDataLoaded() ? 1 : 0;
}

std::shared_ptr<ui::TableViewCell> VLBaseResultsViewController::cellForRowAtIndexPath(ui::TableView& tableView,
                                                                                      const ui::IndexPath& indexPath) {
    const long section = indexPath.section;
    const long row = indexPath.row;
    if (section >= static_cast<long>(groupsOfData_.size())) {
        if (section == static_cast<long>(groupsOfData_.size())) {
            return loadingCell(tableView);
        }
        VL_LOG_ERROR("Invalid section: %ld row: %ld for %@", section, row, className());
        return std::make_shared<ui::TableViewCell>();
    }
    const auto& group = groupsOfData_[static_cast<std::size_t>(section)];
    if (section < 0 || row < 0 || row >= static_cast<long>(group.size())) {
        VL_LOG_ERROR("Invalid section: %ld row: %ld for %@", section, row, className());
        return std::make_shared<ui::TableViewCell>();
    }
    auto cell = cellForIndexPath(indexPath);
    if (!cell) {
        VL_LOG_ERROR("Cell is nil for '%@'", className());
        return std::make_shared<ui::TableViewCell>();
    }
    configureCell(*cell, group[static_cast<std::size_t>(row)], indexPath);
    return cell;
}

std::shared_ptr<ui::TableViewCell> VLBaseResultsViewController::loadingCell(ui::TableView& tableView) {
    const auto& controller = dataController();
    // Showing the row is what pages the list.
    if (controller && controller->canLoadMore()) {
        controller->loadMore();
    }
    std::shared_ptr<ui::TableViewCell> cell;
    if (controller && controller->isExpandedSearch()) {
        cell = VLBusyCell::darkSmallStyleBusyCellWithLabel(
            VLString::localized(VLBaseResultsSearchingAllLocationsText));
    } else if (controller && !controller->error()) {
        cell = VLBusyCell::darkSmallStyleBusyCellWithLabel(VLString::localized(VLBaseResultsLoadingText));
    } else {
        cell = std::make_shared<ui::TableViewCell>();
    }
    cell->setSeparatorInset(ui::EdgeInsets{0, tableView.bounds().size.width, 0, 0});
    return cell;
}

std::optional<std::string> VLBaseResultsViewController::titleForHeaderInSection(ui::TableView& /*tableView*/,
                                                                                long section) {
    const auto& controller = dataController();
    if ((controller && controller->isNoDataFound()) || !sectionIsData(section)) {
        return std::nullopt;
    }
    if (controller && controller->isExpandedSearch() && !implementsSectionIndexTitles()) {
        return resultsInOtherLocationsString();
    }
    return titleForSection(section);
}

std::shared_ptr<ui::View> VLBaseResultsViewController::viewForHeaderInSection(ui::TableView& tableView, long section) {
    const auto title = titleForHeaderInSection(tableView, section);
    return title ? viewForHeaderWithLeftTitle(*title, subtitleForSection(section)) : nullptr;
}

std::optional<double> VLBaseResultsViewController::heightForHeaderInSection(ui::TableView& tableView, long section) {
    const auto header = viewForHeaderInSection(tableView, section);
    return header ? header->frame().size.height : 0.0;
}

std::optional<double> VLBaseResultsViewController::heightForRowAtIndexPath(ui::TableView& /*tableView*/,
                                                                           const ui::IndexPath& /*indexPath*/) {
    return VLBaseResultsRowHeight;
}

// --- No-results texts and views ---

namespace {
// The empty-state view's margins around its message.
constexpr double kNoResultsMessageMargin = 24.0;
} // namespace

std::string VLBaseResultsViewController::noResultsMessage() const {
    return VLString::localized("velbrin_search_came_up_empty");
}

std::string VLBaseResultsViewController::expandResultsMessage() const {
    return VLString::localized("velbrin_search_not_find_anything_in_location");
}

std::string VLBaseResultsViewController::noResultsForLocationTitle() {
    std::string place;
    if (const auto location = VLLocationManager::chosenLocation()) {
        if (location->city()) {
            place = *location->city();
        } else {
            const auto rules =
                location->countryCode()
                    ? VLCountryAddressManager::sharedManager()->countryAddressWithCountryCode(*location->countryCode())
                    : nullptr;
            place = rules && rules->shouldShowState() && location->state() ? *location->state()
                                                                           : location->country().value_or("");
        }
    } else {
        place = VLString::lowercaseAllLocationsString();
    }
    const auto sectionTitle = titleForSection(sectionForNoResultsMessage());
    if (sectionTitle && !implementsSectionIndexTitles()) {
        return ns::format("%@ %@ %@", *sectionTitle, VLString::localized("velbrin_explore_near"), place);
    }
    return ns::format(resultsNearLocationString(), place);
}

std::shared_ptr<ui::View> VLBaseResultsViewController::noResultsMessageView() {
    const auto table = tableView();
    auto view = std::dynamic_pointer_cast<VLNoResultsView>(table ? table->tableHeaderView() : nullptr);
    if (!view) {
        view = VLView::nibInstance<VLNoResultsView>();
    }
    if (!view) {
        return nullptr;
    }
    const auto& controller = dataController();
    const bool noData = controller ? controller->isNoDataFound() : groupsOfData_.empty();
    const long section = sectionForNoResultsMessage();
    if (noData) {
        const auto title = titleForSection(section);
        view->addTitleView(title ? viewForHeaderWithLeftTitle(*title, subtitleForSection(section)) : nullptr);
        view->setMessage(noResultsMessage());
        view->hideBottomSeparator();
        section == 0 ? view->hideTopSeparator() : view->showTopSeparator();
    } else if (controller && !controller->data().empty() && controller->isExpandedSearch()) {
        view->addTitleView(viewForHeaderWithLeftTitle(noResultsForLocationTitle(), subtitleForSection(section)));
        view->setMessage(expandResultsMessage());
        const bool sectionHasTitle = table && titleForHeaderInSection(*table, section).has_value();
        sectionHasTitle ? view->hideBottomSeparator() : view->showBottomSeparator();
        section == 0 ? view->hideTopSeparator() : view->showTopSeparator();
    } else {
        return nullptr;
    }
    const double width = table ? table->bounds().size.width : 0;
    VLView::setWidth(*view, width);
    // The header is as tall as its title and its wrapped message with their margins, so the rows start below
    // the message (the view's own sizing counts the label at the size it had before the text was set).
    const double titleHeight = view->titleContainerHeightConstraint()->constant();
    const double messageHeight =
        view->messageLabel()->sizeThatFits({std::max(0.0, width - 2 * kNoResultsMessageMargin), 1e6}).height;
    VLView::setHeight(*view, std::ceil(titleHeight + messageHeight + 2 * kNoResultsMessageMargin));
    view->layoutIfNeeded();
    return view;
}

std::shared_ptr<ui::View>
VLBaseResultsViewController::viewForHeaderWithLeftTitle(const std::string& leftTitle,
                                                        const std::optional<std::string>& rightTitle) {
    return VLSectionHeaderView::sectionHeaderViewWithLeftTitle(leftTitle, rightTitle);
}

std::shared_ptr<ui::TableViewCell> VLBaseResultsViewController::cellForIndexPath(const ui::IndexPath& indexPath) {
    const auto table = tableView();
    return table ? table->dequeueReusableCell(kPlainCellIdentifier, indexPath) : nullptr;
}

bool VLBaseResultsViewController::sectionIsData(long section) const {
    return section >= 0 && section < static_cast<long>(groupsOfData_.size());
}

bool VLBaseResultsViewController::implementsSectionIndexTitles() {
    const auto table = tableView();
    return table && !sectionIndexTitlesForTableView(*table).empty();
}

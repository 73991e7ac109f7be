#include "Source/Controllers/EventPage2/InfoPage/VLEventPageInfoViewController.h"

#include "VLCore/Models/VLEvent.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Core/Layout.h"

#include <algorithm>

namespace {
constexpr std::size_t kMaxInnerRows = 3;
}

VLEventPageInfoViewController::VLEventPageInfoViewController(std::shared_ptr<VLEvent> event)
    : event_(std::move(event)) {}

void VLEventPageInfoViewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::whiteColor());
    tableView_ = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
    // Rows other than the teams/artists cell size themselves.
    tableView_->setRowHeight(ui::TableViewAutomaticDimension);
    tableView_->setAccessibilityIdentifier("EventInfoTableView");
    ui::Layout().add(root, {tableView_}).pin(tableView_, root->safeAreaLayoutGuide()).activate();
    setView(root);
}

void VLEventPageInfoViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    auto self = selfAs<VLEventPageInfoViewController>();
    titleCell_ = VLEventInfoSellAndPriceAlertCell::nibInstance();
    titleCell_->loadUIWithEvent(event_);
    titleCell_->setDelegate(self);
    titleCell_->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    if (performerCount() > 0) {
        teamCell_ = VLEventInfoTeamCell::nibInstance();
        auto inner = teamCell_->performerTableView();
        inner->setDataSource(self);
        inner->setDelegate(self);
        inner->registerCellFactory(VLEventInfoTeamCellInnerCell::reuseIdentifierString,
                                   [](const std::string&) { return VLEventInfoTeamCellInnerCell::nibInstance(); });
        teamCell_->loadUIWithEvent(event_);
        teamCell_->setDelegate(self);
        teamCell_->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    }
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->reloadData();
}

std::size_t VLEventPageInfoViewController::performerCount() const {
    return event_ && event_->performers() ? event_->performers()->size() : 0;
}

long VLEventPageInfoViewController::numberOfRowsInSection(ui::TableView& tableView, long) {
    if (teamCell_ && &tableView == teamCell_->performerTableView().get()) {
        return static_cast<long>(std::min(performerCount(), kMaxInnerRows));
    }
    return teamCell_ ? 2 : 1;
}

std::shared_ptr<ui::TableViewCell>
VLEventPageInfoViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    if (teamCell_ && &tableView == teamCell_->performerTableView().get()) {
        auto row = tableView.dequeueReusableCellAs<VLEventInfoTeamCellInnerCell>(
            VLEventInfoTeamCellInnerCell::reuseIdentifierString, indexPath);
        const auto index = static_cast<std::size_t>(indexPath.row);
        if (index < performerCount()) {
            row->setupUIWithTeam((*event_->performers())[index], event_->title());
        }
        return row;
    }
    if (indexPath.row == 0) {
        return titleCell_;
    }
    return teamCell_;
}

std::optional<double> VLEventPageInfoViewController::heightForRowAtIndexPath(ui::TableView& tableView,
                                                                             const ui::IndexPath& indexPath) {
    if (teamCell_ && &tableView == teamCell_->performerTableView().get()) {
        return 80.0;
    }
    if (indexPath.row == 1 && teamCell_) {
        return teamCell_->cellHeight();
    }
    return std::nullopt;
}

void VLEventPageInfoViewController::sellAction() {
    if (auto d = delegate_.lock()) {
        d->showSellFlow();
    }
    trackClick("Click: Sell");
}

void VLEventPageInfoViewController::priceAlertAction() {
    if (auto d = delegate_.lock()) {
        d->showPriceAlert();
    }
    trackClick("Click: Price Alert");
}

void VLEventPageInfoViewController::showAllPerformerPage() {
    const char* key =
        event_ && event_->type() == 1 ? "velbrin_event_info_team_title" : "velbrin_event_info_artist_title";
    const std::string title =
        ns::localizedFormat(VLString::localized(key), ns::Value(static_cast<long long>(performerCount())));
    if (auto d = delegate_.lock()) {
        d->showAllPerformers(event_, title);
    }
    trackClick("Click: See All");
}

void VLEventPageInfoViewController::favoriteAction() {
    titleCell_->updateFavorite();
}

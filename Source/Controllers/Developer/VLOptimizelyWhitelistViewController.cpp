#include "Source/Controllers/Developer/VLOptimizelyWhitelistViewController.h"

#include "VLTracking/Models/VLOptimizelyExperiment.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"

namespace {
const std::string kCell = "VLOptimizelyWhitelistCell";
}

VLOptimizelyWhitelistViewController::VLOptimizelyWhitelistViewController(
    std::shared_ptr<VLOptimizelyExperiment> experiment)
    : experiment_(std::move(experiment)) {
    if (experiment_) {
        for (const auto& [userId, variation] : experiment_->forcedVariations()) {
            rows_.emplace_back(variation, userId);
        }
    }
}

void VLOptimizelyWhitelistViewController::loadView() {
    tableView_ = std::make_shared<ui::TableView>(ui::Screen::mainScreen()->bounds(), ui::TableViewStylePlain);
    tableView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    ui::setRoles(*tableView_, this);
    setView(tableView_);
}

void VLOptimizelyWhitelistViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setTitle("Select");
}

std::shared_ptr<ui::TableViewCell>
VLOptimizelyWhitelistViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kCell);
    if (!cell) {
        cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyleSubtitle, kCell);
    }
    const auto& [variation, userId] = rows_.at(static_cast<std::size_t>(indexPath.row));
    cell->textLabel()->setText(variation);
    cell->detailTextLabel()->setText(userId);
    const auto chosen = experiment_
                            ? VLOptimizelyManager::sharedInstance()->userIdForTestId(experiment_->experimentKey())
                            : std::nullopt;
    cell->setAccessoryType(chosen == userId ? ui::TableViewCellAccessoryCheckmark : ui::TableViewCellAccessoryNone);
    return cell;
}

void VLOptimizelyWhitelistViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                  const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (experiment_) {
        VLOptimizelyManager::sharedInstance()->setUserId(rows_.at(static_cast<std::size_t>(indexPath.row)).second,
                                                         experiment_->experimentKey());
    }
    tableView.reloadData();
}

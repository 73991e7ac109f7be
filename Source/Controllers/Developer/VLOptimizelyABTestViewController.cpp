#include "Source/Controllers/Developer/VLOptimizelyABTestViewController.h"

#include "Source/Controllers/Developer/VLOptimizelyWhitelistViewController.h"

#include "VLTracking/Models/VLOptimizelyExperiment.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"

void VLOptimizelyABTestViewController::loadView() {
    // The table is the screen's view, as a table screen's is.
    tableView_ = std::make_shared<ui::TableView>(ui::Screen::mainScreen()->bounds(), ui::TableViewStylePlain);
    tableView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    ui::setRoles(*tableView_, this);
    setView(tableView_);
}

void VLOptimizelyABTestViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setTitle("A/B Tests");
    loadExperiments();
    tableView_->registerClass<ui::TableViewCell>(VLOptimizelyABTestCellIdentifier);
}

void VLOptimizelyABTestViewController::loadExperiments() {
    setExperiments(VLOptimizelyManager::sharedInstance()->experiments());
}

std::shared_ptr<ui::TableViewCell>
VLOptimizelyABTestViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(VLOptimizelyABTestCellIdentifier, indexPath);
    cell->textLabel()->setText(experiments_.at(static_cast<std::size_t>(indexPath.row))->experimentKey());
    cell->setAccessoryType(ui::TableViewCellAccessoryDisclosureIndicator);
    return cell;
}

void VLOptimizelyABTestViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (auto navigation = navigationController()) {
        navigation->pushViewController(std::make_shared<VLOptimizelyWhitelistViewController>(
                                           experiments_.at(static_cast<std::size_t>(indexPath.row))),
                                       true);
    }
}

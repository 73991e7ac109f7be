#include "Source/Controllers/VLBaseTableViewController.h"

#include "Foundation/Core/Exception.h"
#include "UIKit/Controls/Bindings.h"

void VLBaseTableViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    tableView_ = std::make_shared<ui::TableView>(view()->frame(), style_);
    tableView_->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    ui::setRoles(*tableView_, this);
    setView(tableView_);
}

std::shared_ptr<ui::TableViewCell> VLBaseTableViewController::cellForRowAtIndexPath(ui::TableView&,
                                                                                    const ui::IndexPath&) {
    throw ns::Exception(ns::NSGenericException, "Subclass must implement");
}

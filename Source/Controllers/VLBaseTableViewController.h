#pragma once
// A base screen whose whole view is a table it makes itself, for subclasses that fill it. With nothing
// overridden the table is empty; a subclass that shows rows must give their cells.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>

class VLBaseTableViewController : public VLBaseViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    VLBaseTableViewController() : VLBaseTableViewController(ui::TableViewStylePlain) {}
    explicit VLBaseTableViewController(ui::TableViewStyle style) : style_(style) {}
    [[nodiscard]] std::string className() const override { return "VLBaseTableViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override { VLBaseViewController::viewWillAppear(animated); }

    long numberOfSectionsInTableView(ui::TableView&) override { return 0; }
    long numberOfRowsInSection(ui::TableView&, long) override { return 0; }
    // Raises "Subclass must implement": rows shown without cells are a programming error.
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;

    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    void setTableView(std::shared_ptr<ui::TableView> tableView) { tableView_ = std::move(tableView); }
    [[nodiscard]] ui::TableViewStyle style() const { return style_; }
    void setStyle(ui::TableViewStyle style) { style_ = style; }

private:
    std::shared_ptr<ui::TableView> tableView_;
    ui::TableViewStyle style_;
};

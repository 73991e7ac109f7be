#pragma once
// Developer screen: the experiments the experiments service knows, read once when the screen loads; a row
// opens the white-list screen of its experiment, where a developer forces a variation.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

class VLOptimizelyExperiment;
namespace ui {
class TableView;
}

inline const std::string VLOptimizelyABTestCellIdentifier = "VLOptimizelyABTestCellIdentifier";

class VLOptimizelyABTestViewController : public ui::ViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
public:
    using Experiments = std::vector<std::shared_ptr<VLOptimizelyExperiment>>;
    [[nodiscard]] std::string className() const override { return "VLOptimizelyABTestViewController"; }

    void loadView() override;
    void viewDidLoad() override;
    void loadExperiments();

    long numberOfSectionsInTableView(ui::TableView&) override { return 1; }
    long numberOfRowsInSection(ui::TableView&, long) override { return static_cast<long>(experiments_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    [[nodiscard]] const Experiments& experiments() const { return experiments_; }
    void setExperiments(Experiments experiments) { experiments_ = std::move(experiments); }
    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

private:
    Experiments experiments_;
    std::shared_ptr<ui::TableView> tableView_;
};

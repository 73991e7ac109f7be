#pragma once
// Developer screen "Select": one experiment's white-listed users with the variation each is forced to;
// choosing a row makes that user id the one the experiment is asked for.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class VLOptimizelyExperiment;
namespace ui {
class TableView;
}

class VLOptimizelyWhitelistViewController : public ui::ViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
public:
    explicit VLOptimizelyWhitelistViewController(std::shared_ptr<VLOptimizelyExperiment> experiment);
    [[nodiscard]] std::string className() const override { return "VLOptimizelyWhitelistViewController"; }

    void loadView() override;
    void viewDidLoad() override;

    long numberOfRowsInSection(ui::TableView&, long) override { return static_cast<long>(rows_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

    [[nodiscard]] const std::shared_ptr<VLOptimizelyExperiment>& experiment() const { return experiment_; }
    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

private:
    std::shared_ptr<VLOptimizelyExperiment> experiment_;
    std::vector<std::pair<std::string, std::string>> rows_; // variation key, user id
    std::shared_ptr<ui::TableView> tableView_;
};

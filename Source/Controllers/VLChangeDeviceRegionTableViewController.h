#pragma once
// The developer screen that makes the application believe the device is set to another region: the device's
// own region first, then every two-letter country code; the effective region carries a checkmark.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

#include <string>
#include <vector>

namespace ui {
class TableView;
}

class VLChangeDeviceRegionTableViewController : public ui::ViewController,
                                                public ui::TableViewDataSource,
                                                public ui::TableViewDelegate {
public:
    [[nodiscard]] std::string className() const override { return "VLChangeDeviceRegionTableViewController"; }

    // The platform's country codes in localised order, built on first read.
    [[nodiscard]] const std::vector<std::string>& countryCodes();
    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

    void viewDidLoad() override;
    long numberOfSectionsInTableView(ui::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

private:
    std::shared_ptr<ui::TableView> tableView_;
    std::vector<std::string> countryCodes_;
};

namespace VLLogReader {
// The short title of a log file's URL text: what lies between the first "%20" and the first "." after it;
// the text itself without such a pair.
[[nodiscard]] std::string logReaderTitle(std::string_view text);
} // namespace VLLogReader

// The developer screens of the experiments: the list read once when it loads, and the white-list screen a
// row opens, where choosing a tester forces the experiment for that user id.

#include "Source/Controllers/Developer/VLOptimizelyABTestViewController.h"
#include "Source/Controllers/Developer/VLOptimizelyWhitelistViewController.h"

#include "VLTracking/Models/VLOptimizelyExperiment.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/IO/Data.h"

#include <gtest/gtest.h>

namespace {

void setUpDatafile(const std::string& experimentsJSON) {
    VLOptimizelyManager::sharedInstance()->setupWithSDKKey(
        "debug-screen-test",
        ns::Data::fromString(R"({"version": "4", "revision": "1", "groups": [], "featureFlags": [], "experiments": )" +
                             experimentsJSON + "}"));
}

std::string experiment(const std::string& id, const std::string& key, const std::string& forced = "{}") {
    return R"({"id": ")" + id + R"(", "key": ")" + key + R"(", "status": "Running", "layerId": "l", "audienceIds": [],
        "trafficAllocation": [], "variations": [{"id": "v1", "key": "control"}], "forcedVariations": )" +
           forced + "}";
}

} // namespace

TEST(ExperimentsDebugTest, ListsTheExperimentsLoadedOnceAndOpensTheWhiteList) {
    setUpDatafile("[" + experiment("1", "search-ranking") + "," +
                  experiment("2", "filter-forward", R"({"tester-a": "variant_a", "tester-b": "control"})") + "]");
    auto list = std::make_shared<VLOptimizelyABTestViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(list);
    ui::testing::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_EQ(list->title(), "A/B Tests");
        auto& table = *list->tableView();
        ASSERT_EQ(table.numberOfSections(), 1);
        ASSERT_EQ(table.numberOfRowsInSection(0), 2);
        auto cell = table.cellForRowAtIndexPath(ui::IndexPath{0, 1});
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->textLabel()->text(), "filter-forward");
        EXPECT_EQ(cell->accessoryType(), ui::TableViewCellAccessoryDisclosureIndicator);

        list->didSelectRowAtIndexPath(table, ui::IndexPath{0, 1});
        (void)ui::testing::waitForAnimations();
        auto whitelist =
            std::dynamic_pointer_cast<VLOptimizelyWhitelistViewController>(navigation->topViewController());
        ASSERT_TRUE(whitelist);
        EXPECT_EQ(whitelist->title(), "Select");
        EXPECT_EQ(whitelist->experiment()->experimentKey(), "filter-forward");
        ASSERT_EQ(whitelist->tableView()->numberOfRowsInSection(0), 2);
        whitelist->didSelectRowAtIndexPath(*whitelist->tableView(), ui::IndexPath{0, 1});
        EXPECT_EQ(VLOptimizelyManager::sharedInstance()->userIdForTestId("filter-forward"), "tester-b");

        setUpDatafile("[" + experiment("3", "later") + "]");
        navigation->popViewControllerAnimated(false);
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(table.numberOfRowsInSection(0), 2) << "the list stays as it was loaded";
    });
}

TEST(ExperimentsDebugTest, NoExperimentsShowOneEmptySection) {
    auto list = std::make_shared<VLOptimizelyABTestViewController>();
    ui::testing::runScreen(ui::DeviceProfile::phone(), std::make_shared<ui::NavigationController>(list),
                           [&](const std::shared_ptr<ui::Window>&) {
                               EXPECT_EQ(list->tableView()->numberOfSections(), 1);
                               EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
                           });
}

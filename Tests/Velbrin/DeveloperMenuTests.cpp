// The developer menu's helpers: the device-region switch and the log reader's titles; and the diagnostics
// reporter hook.

#include "Source/Controllers/VLChangeDeviceRegionTableViewController.h"
#include "Source/VLAppDelegate.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Diagnostics/Logger.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/CurrentLocale.h"

#include <gtest/gtest.h>

TEST(LogReaderTitleTest, TitlesOfLogFileAddresses) {
    struct Case {
        const char* text;
        const char* title;
    };
    for (const auto& c : {Case{"Logs/App%202020-12-01--10-00-00-000.log", "2020-12-01--10-00-00-000"},
                          Case{"Logs/App.log", "Logs/App.log"}, Case{"Logs/App%20stamp", "Logs/App%20stamp"},
                          Case{"Logs/App%20.log", ""}}) {
        EXPECT_EQ(VLLogReader::logReaderTitle(c.text), c.title) << c.text;
    }
}

TEST(DeviceRegionTest, ChecksTheEffectiveRegionAndSwitchesIt) {
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    VLLocale::testWithDeviceRegion(std::nullopt);
    auto screen = std::make_shared<VLChangeDeviceRegionTableViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    navigation->pushViewController(screen, false);
    ui::testing::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        auto& table = *screen->tableView();
        const auto& codes = screen->countryCodes();
        ASSERT_GT(codes.size(), 200u);
        EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 1);
        EXPECT_EQ(screen->numberOfRowsInSection(table, 1), static_cast<long>(codes.size()));
        const auto us = std::find(codes.begin(), codes.end(), "US") - codes.begin();
        auto own = screen->cellForRowAtIndexPath(table, ui::IndexPath::forRow(0, 0));
        EXPECT_EQ(own->textLabel()->text(), "Device region (US)");
        EXPECT_EQ(own->accessoryType(), ui::TableViewCellAccessoryCheckmark);
        EXPECT_EQ(screen->cellForRowAtIndexPath(table, ui::IndexPath::forRow(us, 1))->accessoryType(),
                  ui::TableViewCellAccessoryCheckmark);

        const auto de = std::find(codes.begin(), codes.end(), "DE") - codes.begin();
        screen->didSelectRowAtIndexPath(table, ui::IndexPath::forRow(de, 1));
        EXPECT_EQ(VLLocale::currentCountryCode(), "DE");
        EXPECT_EQ(screen->cellForRowAtIndexPath(table, ui::IndexPath::forRow(0, 0))->accessoryType(),
                  ui::TableViewCellAccessoryNone);
        screen->didSelectRowAtIndexPath(table, ui::IndexPath::forRow(0, 0));
        EXPECT_EQ(VLLocale::currentCountryCode(), "US") << "the section 0 row removes the override";
    });
    VLLocale::testWithDeviceRegion(std::nullopt);
    ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
}

TEST(StartupHooksTest, HandledErrorsReachTheMonitoringReporter) {
    EXPECT_EQ(diag::Logger::errorReporter(), nullptr);
    VLAppDelegate::setupDiagnostics();
    ASSERT_NE(diag::Logger::errorReporter(), nullptr);
    // Before the agent starts nothing is recorded, and nothing fails.
    diag::Logger::errorReporter()->logHandledError(ns::Error::make("test", 1, "failed"), std::nullopt);
    diag::Logger::setErrorReporter(nullptr);
}

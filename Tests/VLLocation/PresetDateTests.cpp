// The date button's sheet: its five rows, the preset ranges worked out in UTC whatever the device's time
// zone, the custom row opening the calendar, and what is reported.

#include "FilterBarSupport.h"

#include "VLLocation/Controllers/VLLocationAndDateViewController/PresetDateFilterOption.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLLocationAndDateViewController.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/DeviceProfile.h"

namespace {

namespace uit = ui::testing;
using locationtest::BarHost;
using locationtest::BarScreen;
using Bar = VLLocationAndDateViewController;
using Sheet = ActionSheetViewController;

constexpr double kJanuary1 = 1767225600; // 2026-01-01 00:00:00 UTC, a Thursday
constexpr double kDay = 86400;

class PresetDateTest : public locationtest::LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        posts = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLSearchDatesNewSelectionNotification, nullptr, nullptr, [this](const ns::Notification&) { ++posted; });
    }

    void show(const std::shared_ptr<Bar>& bar, const std::function<void()>& body) {
        uit::runScreen(ui::DeviceProfile::smallPhone(),
                       std::make_shared<BarScreen>(std::vector<std::shared_ptr<ui::ViewController>>{bar}),
                       [&](const std::shared_ptr<ui::Window>&) {
                           locationtest::clearTracked();
                           body();
                       });
    }

    // The row of the sheet with this option, chosen as the sheet would (it dismisses itself first).
    static void choose(Bar& bar, PresetDateFilterOption::Case option) {
        auto action = PresetDateFilterOption{option}.makeAction([](Sheet::Action&) {});
        bar.handleActionSelection(*action);
    }

    static std::shared_ptr<Sheet> shownSheet() { return std::dynamic_pointer_cast<Sheet>(uit::topViewController()); }

    std::shared_ptr<BarHost> host = std::make_shared<BarHost>();
    ns::ObserverToken posts;
    int posted = 0;
};

TEST_F(PresetDateTest, TheSheetListsFiveRowsAndOnlyCustomHasAnIcon) {
    auto bar = Bar::initWithDelegate(host);
    show(bar, [&] {
        ASSERT_TRUE(uit::tap(bar->dateButton()));
        ASSERT_TRUE(uit::runUntil([&] { return shownSheet() != nullptr; }));
        auto sheet = shownSheet();
        std::vector<std::string> titles;
        for (const auto& action : sheet->actions()) {
            titles.push_back(action->title);
            EXPECT_EQ(action->imageName.has_value(), action->title == "Custom Dates") << action->title;
        }
        EXPECT_EQ(titles,
                  (std::vector<std::string>{"All Dates", "Today", "This Weekend", "This Month", "Custom Dates"}));
        EXPECT_EQ(sheet->actions().back()->imageName, "calendarIcon");
        EXPECT_EQ(sheet->actions().back()->imagePosition, Sheet::ImagePosition::trailing);
        EXPECT_TRUE(PresetDateFilterOption::bundle()->pathForResource("calendarIcon@2x", "png"));
        EXPECT_EQ(sheet->dismissalDelegate(), bar);
        EXPECT_EQ(locationtest::interactions().back(),
                  std::make_pair(std::string("click: Date Filter: Open"), std::string("Date Range")));
        EXPECT_FALSE(bar->datePickerVC()); // the calendar opens only from the sheet

        // Choosing a row closes the sheet, stores the range and reports the value.
        auto cell = sheet->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(1, 0));
        ASSERT_TRUE(uit::tap(cell));
        ASSERT_TRUE(uit::runUntil([&] { return shownSheet() == nullptr; }));
        EXPECT_EQ(VLSearchDateRange::sharedDateRange()->displayOverride(), "Today");
        EXPECT_EQ(bar->dateButton()->titleForState(ui::ControlStateNormal), "Today");
        EXPECT_EQ(locationtest::interactions().back(),
                  std::make_pair(std::string("click: Date Range: Value Selected: Today"), std::string("Date Range")));
        EXPECT_TRUE(host->log.empty()); // hosts learn of it from the notification
    });
}

TEST_F(PresetDateTest, PresetsAreWorkedOutInUTCWhateverTheDeviceZone) {
    struct Case {
        double now;
        PresetDateFilterOption::Case option;
        double start;
        double end;
    };
    const Case cases[] = {
        // Wednesday 7 January, mid-morning UTC.
        {kJanuary1 + 6 * kDay + 36000, PresetDateFilterOption::today, kJanuary1 + 6 * kDay, kJanuary1 + 7 * kDay - 1},
        // Late on Wednesday in UTC is Thursday in Tokyo: still the UTC day.
        {kJanuary1 + 7 * kDay - 1800, PresetDateFilterOption::today, kJanuary1 + 6 * kDay, kJanuary1 + 7 * kDay - 1},
        // A Wednesday takes the coming Friday to Sunday; a Saturday the Friday before to the Sunday.
        {kJanuary1 + 6 * kDay + 36000, PresetDateFilterOption::thisWeekend, kJanuary1 + 8 * kDay,
         kJanuary1 + 11 * kDay - 1},
        {kJanuary1 + 9 * kDay + 36000, PresetDateFilterOption::thisWeekend, kJanuary1 + 8 * kDay,
         kJanuary1 + 11 * kDay - 1},
        // The 31st of January: the whole month.
        {kJanuary1 + 30 * kDay + 80000, PresetDateFilterOption::thisMonth, kJanuary1, kJanuary1 + 31 * kDay - 1},
    };
    const char* zones[] = {"UTC", "America/Los_Angeles", "Asia/Tokyo"};
    auto bar = Bar::initWithDelegate(host);
    show(bar, [&] {
        for (const char* zone : zones) {
            ns::setCurrentTimeZoneNameForTesting(std::string(zone));
            for (const auto& c : cases) {
                ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>(c.now));
                VLSearchDateRange::setSharedDateRange(nullptr);
                choose(*bar, c.option);
                const auto range = VLSearchDateRange::sharedDateRange();
                EXPECT_EQ(range->startingDate(), ns::Date(c.start)) << zone << " " << c.option;
                EXPECT_EQ(range->endingDate(), ns::Date(c.end)) << zone << " " << c.option;
                EXPECT_EQ(range->displayOverride(), PresetDateFilterOption{c.option}.actionTitle());
            }
        }
        ns::Clock::setCurrentForTesting(nullptr);
    });
}

TEST_F(PresetDateTest, AnUnchangedRangeIsNotAnnouncedButTheChoiceIsReported) {
    auto bar = Bar::initWithDelegate(host);
    show(bar, [&] {
        choose(*bar, PresetDateFilterOption::allDates);
        EXPECT_EQ(posted, 0);
        EXPECT_EQ(locationtest::interactions().back().first, "click: Date Range: Value Selected: All Dates");

        ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>(kJanuary1 + 6 * kDay));
        choose(*bar, PresetDateFilterOption::thisMonth);
        EXPECT_EQ(posted, 1);
        choose(*bar, PresetDateFilterOption::thisMonth);
        EXPECT_EQ(posted, 1);
        EXPECT_EQ(locationtest::interactions().back().first, "click: Date Range: Value Selected: This Month");
        ns::Clock::setCurrentForTesting(nullptr);

        // A title no option has (the language changed while the sheet was open) does nothing.
        const auto before = locationtest::interactions().size();
        Sheet::Action stale("Aujourd'hui", std::nullopt, nullptr);
        bar->handleActionSelection(stale);
        EXPECT_EQ(locationtest::interactions().size(), before);
        EXPECT_EQ(posted, 1);
        EXPECT_FALSE(PresetDateFilterOption::initFrom("Aujourd'hui"));
        EXPECT_EQ(PresetDateFilterOption::initFrom("This Weekend")->value, PresetDateFilterOption::thisWeekend);
    });
}

TEST_F(PresetDateTest, CustomOpensTheCalendarOnceTheSheetHasGone) {
    auto bar = Bar::initWithDelegate(host);
    show(bar, [&] {
        bar->selectDate();
        ASSERT_TRUE(uit::runUntil([&] { return shownSheet() != nullptr; }));
        auto cell = shownSheet()->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(4, 0));
        ASSERT_TRUE(uit::tap(cell));
        EXPECT_EQ(locationtest::interactions().back().first, "click: Date Range: Value Selected: Custom Dates");
        ASSERT_TRUE(uit::runUntil(
            [&] { return bar->datePickerVC() && bar->datePickerVC()->presentingViewController() != nullptr; }));
        EXPECT_FALSE(VLSearchDateRange::sharedDateRange()->startingDate()); // nothing until the calendar answers
        EXPECT_EQ(posted, 0);
    });
}

TEST_F(PresetDateTest, ClosingTheSheetBesideItIsReported) {
    auto bar = Bar::initWithDelegate(host);
    show(bar, [&] {
        bar->showPresetFilters();
        ASSERT_TRUE(uit::runUntil([&] { return shownSheet() != nullptr; }));
        ASSERT_TRUE(uit::tapAt(uit::keyWindow(), {20, 60}));
        ASSERT_TRUE(uit::runUntil([&] {
            return !locationtest::interactions().empty() &&
                   locationtest::interactions().back().first == "click: Calendar Picker: Close Button";
        }));
        EXPECT_EQ(locationtest::interactions().back().second, "Date Range");
    });
}

TEST_F(PresetDateTest, WithoutAPageNameDatesChangeButNothingIsReported) {
    host->pageName = std::nullopt;
    auto bar = Bar::initWithDelegate(host);
    auto orphan = Bar::initWithDelegate(nullptr);
    show(bar, [&] {
        ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>(kJanuary1 + 6 * kDay));
        choose(*bar, PresetDateFilterOption::today);
        EXPECT_EQ(posted, 1);
        (void)orphan->view();
        choose(*orphan, PresetDateFilterOption::thisWeekend);
        EXPECT_EQ(posted, 2);
        bar->selectDate();
        EXPECT_TRUE(locationtest::interactions().empty());
        ns::Clock::setCurrentForTesting(nullptr);
    });
}

} // namespace

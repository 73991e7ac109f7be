// The location and date filter bars: titles from the two stores, types and placeholders, the pickers and
// what the host hears, the two-button bar's cells and accessories, and the Home bar.

#include "FilterBarSupport.h"

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLHomeLocationAndDateViewController.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLLocationAndDateViewController.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Core/Image.h"

namespace {

namespace uit = ui::testing;
using locationtest::BarHost;
using locationtest::BarScreen;
using Bar = VLLocationAndDateViewController;

std::shared_ptr<VLLocationModel> denver() {
    return VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value("Denver")},
                                                                  {"stateCode", ns::Value("CO")},
                                                                  {"countryCode", ns::Value("US")},
                                                                  {"latitude", ns::Value(39.7392)},
                                                                  {"longitude", ns::Value(-104.9903)}}));
}

// 5 to 7 January 2026, whole days in New York.
std::shared_ptr<VLDateRange> earlyJanuary() {
    return std::make_shared<VLDateRange>(ns::Date(1767589200), ns::Date(1767848399));
}

class FilterBarTest : public locationtest::LocationTest {
protected:
    // The bars on a phone in a host screen.
    void show(std::vector<std::shared_ptr<ui::ViewController>> bars, const std::function<void()>& body) {
        uit::runScreen(ui::DeviceProfile::smallPhone(), std::make_shared<BarScreen>(std::move(bars)),
                       [&](const std::shared_ptr<ui::Window>&) {
                           locationtest::clearTracked();
                           body();
                       });
    }

    static std::string title(const std::shared_ptr<ui::Button>& button,
                             ui::ControlState state = ui::ControlStateNormal) {
        return button->titleForState(state).value_or("<none>");
    }

    std::shared_ptr<BarHost> host = std::make_shared<BarHost>();
};

TEST_F(FilterBarTest, TypesDisableButtonsWithTheirPlaceholders) {
    struct Case {
        long type;
        bool beforeLoading;
        bool locationEnabled;
        bool dateEnabled;
    };
    const Case cases[] = {
        {1, true, false, false}, {0, true, true, false}, {2, false, true, false},
        {3, false, true, true},  {7, false, true, true}, // unknown types behave as the default
    };
    for (const auto& c : cases) {
        auto bar = Bar::initWithDelegate(host);
        if (c.beforeLoading) {
            bar->setupForViewControllerType(c.type, "Everywhere", "Tonight");
            EXPECT_EQ(bar->type(), c.type);
        }
        (void)bar->view();
        if (!c.beforeLoading) {
            bar->setupForViewControllerType(1, "Everywhere", "Tonight");
            bar->setupForViewControllerType(c.type, "Everywhere", "Tonight");
        }
        EXPECT_EQ(bar->locationButton()->isEnabled(), c.locationEnabled) << c.type;
        EXPECT_EQ(bar->dateButton()->isEnabled(), c.dateEnabled) << c.type;
        EXPECT_EQ(title(bar->locationButton()), "All Locations");
        if (!c.locationEnabled) {
            EXPECT_EQ(title(bar->locationButton(), ui::ControlStateDisabled), "Everywhere");
        }
        if (!c.dateEnabled) {
            EXPECT_EQ(title(bar->dateButton(), ui::ControlStateDisabled), "Tonight");
        }
        EXPECT_EQ(bar->locationButton()->accessibilityIdentifier(), "LocationPickerButton");
        EXPECT_EQ(bar->dateButton()->accessibilityIdentifier(), "PickDateButton");
    }
}

TEST_F(FilterBarTest, EveryBarFollowsTheStores) {
    auto first = Bar::initWithDelegate(host);
    auto second = VLHomeLocationAndDateViewController::initWithDelegate(host);
    show({first, second}, [&] {
        EXPECT_EQ(title(first->dateButton()), "All Dates");
        VLLocationManager::setChosenLocation(denver());
        EXPECT_EQ(title(first->locationButton()), "Denver, CO");
        EXPECT_EQ(title(second->locationButton()), "Denver, CO");
        auto tonight = earlyJanuary();
        tonight->setDisplayOverride("Tonight");
        VLSearchDateRange::setSharedDateRange(tonight);
        EXPECT_EQ(title(first->dateButton()), "Tonight");
        EXPECT_EQ(title(second->dateButton()), "Tonight");
        EXPECT_TRUE(host->log.empty()); // the stores' changes are not the bars' choices
    });
}

TEST_F(FilterBarTest, TheLocationPickerOpensFromTheBarAndItsChoiceReachesTheHost) {
    VLLocationManager::setChosenLocation(denver());
    auto bar = Bar::initWithDelegate(host);
    show({bar}, [&] {
        ASSERT_TRUE(uit::tap(bar->locationButton()));
        auto picker = bar->locationPickerVC();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(uit::runUntil([&] { return picker->presentingViewController() != nullptr; }));
        EXPECT_EQ(picker->modalPresentationStyle(), ui::ModalPresentationCustom);
        EXPECT_EQ(picker->transitioningDelegate(), bar->transitionManager());
        EXPECT_EQ(locationtest::interactions().back(), std::make_pair(std::string("click: Host page Location Filter"),
                                                                      std::string("Host page Location Filter")));

        picker->setSelectedRadius(VLLocationPickerAllLocationsRadius);
        picker->pressedDone();
        EXPECT_EQ(host->log, std::vector<std::string>{"selectedLocation"});
        EXPECT_FALSE(bar->locationPickerVC());
        EXPECT_TRUE(uit::runUntil([&] { return !picker->presentingViewController(); }));
        EXPECT_EQ(title(bar->locationButton()), "All Locations");
    });
}

TEST_F(FilterBarTest, AHostThatShowsPickersButDoesNotHideThem) {
    host->presents = true;
    auto bar = Bar::initWithDelegate(host);
    show({bar}, [&] {
        bar->selectLocation();
        EXPECT_EQ(host->log, std::vector<std::string>{"display VLLocationPickerViewController"});
        EXPECT_FALSE(bar->locationPickerVC()->presentingViewController());
        bar->didCancelSelectLocation(*bar->locationPickerVC());
        EXPECT_FALSE(bar->locationPickerVC()); // the bar dismissed it itself
        EXPECT_EQ(host->log.size(), 1u);       // a cancel sends nothing
    });
}

TEST_F(FilterBarTest, CalendarAnswersAreStoredTrackedAndReported) {
    host->presents = true;
    host->dismisses = true;
    VLSearchDateRange::setSharedDateRange(earlyJanuary());
    auto bar = Bar::initWithDelegate(host);
    show({bar}, [&] {
        bar->showDatePicker();
        auto calendar = bar->datePickerVC();
        ASSERT_TRUE(calendar);
        EXPECT_TRUE(calendar->startingDateRange()->isEqual(earlyJanuary().get()));
        EXPECT_FALSE(calendar->locale());
        EXPECT_FALSE(calendar->singleSelection());
        (void)calendar->view();
        auto view = calendar->pickerView();
        ASSERT_TRUE(view) << "the calendar's view is the picker";

        bar->datePicker(*view, std::make_shared<VLDateRange>(ns::Date(1768194000), std::nullopt));
        EXPECT_EQ(locationtest::interactions().back(),
                  std::make_pair(std::string("click: Calendar Picker: from: 1/12/26: to: 1/12/26"),
                                 std::string("Date Range")));
        EXPECT_EQ(VLSearchDateRange::sharedDateRange()->startingDate(), ns::Date(1768194000));

        bar->datePicker(*view, nullptr); // Reset
        EXPECT_EQ(locationtest::interactions().back(),
                  std::make_pair(std::string("click: Calendar Picker: All dates"), std::string("Date Range")));
        EXPECT_EQ(title(bar->dateButton()), "All Dates");
        EXPECT_EQ(host->log,
                  (std::vector<std::string>{"display VLDatePickerController", "dismiss VLDatePickerController",
                                            "selectedDate", "dismiss VLDatePickerController", "selectedDate"}));
    });
}

TEST_F(FilterBarTest, CellsShareTheBarByTheButtonsStates) {
    auto bar = Bar::initWithDelegate(host);
    show({bar}, [&] {
        const auto layout = [&] {
            bar->view()->setNeedsLayout();
            bar->view()->layoutIfNeeded();
        };
        layout();
        EXPECT_DOUBLE_EQ(bar->view()->bounds().size.width, 375);
        EXPECT_DOUBLE_EQ(bar->rightCellWidthConstraint()->constant(), 180);
        EXPECT_DOUBLE_EQ(bar->rightCell()->frame().size.width, 180);

        bar->disableDateButtonWithPlaceholder(std::string("Tonight"));
        EXPECT_FALSE(bar->dateClearButton()->isEnabled());
        layout();
        EXPECT_TRUE(bar->rightCell()->isHidden());
        EXPECT_DOUBLE_EQ(bar->rightCellWidthConstraint()->constant(), 0);
        EXPECT_FALSE(bar->leftCell()->isHidden());

        bar->disableLocationButtonWithPlaceholder(std::string("Everywhere"));
        layout();
        EXPECT_TRUE(bar->leftCell()->isHidden());
        EXPECT_FALSE(bar->rightCell()->isHidden());
        EXPECT_DOUBLE_EQ(bar->rightCellWidthConstraint()->constant(), 375 - 15 - 15);

        bar->enableLocationButton();
        bar->enableDateButton();
        EXPECT_TRUE(bar->locationClearButton()->isEnabled());
        EXPECT_TRUE(bar->dateClearButton()->isEnabled());

        // Containers shrink to their titles, and never grow past their cells.
        layout();
        bar->setupLocationButton();
        const double narrow = bar->locationContainerWidthConstraint()->constant();
        EXPECT_LT(narrow, 180);
        auto far = denver();
        far->setCity("Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch");
        VLLocationManager::setChosenLocation(far);
        EXPECT_DOUBLE_EQ(bar->locationContainerWidthConstraint()->constant(), bar->leftCell()->frame().size.width);
    });
}

TEST_F(FilterBarTest, TheDateAccessoryClearsDatesAndTheLocationOneOpensThePicker) {
    auto bar = Bar::initWithDelegate(host);
    show({bar}, [&] {
        EXPECT_EQ(bar->dateClearButton()->imageForState(ui::ControlStateNormal)->name(), "filterIcon");
        VLSearchDateRange::setSharedDateRange(earlyJanuary());
        EXPECT_EQ(bar->dateClearButton()->imageForState(ui::ControlStateNormal)->name(), "clear-pink");
        ASSERT_TRUE(uit::tap(bar->dateClearButton()));
        EXPECT_FALSE(VLSearchDateRange::sharedDateRange()->startingDate());
        EXPECT_EQ(title(bar->dateButton()), "All Dates");
        EXPECT_EQ(bar->dateClearButton()->imageForState(ui::ControlStateNormal)->name(), "filterIcon");
        EXPECT_EQ(host->log, std::vector<std::string>{"selectedDate"});

        VLLocationManager::setChosenLocation(denver());
        ASSERT_TRUE(uit::tap(bar->locationClearButton()));
        EXPECT_TRUE(bar->locationPickerVC());
        EXPECT_TRUE(VLLocationManager::chosenLocation()); // it opens the picker, it never clears
    });
}

TEST_F(FilterBarTest, DarkThemeTurnsIconsAndTitlesWhite) {
    VLSearchDateRange::setSharedDateRange(earlyJanuary());
    auto bar = Bar::initWithDelegate(host);
    bar->setColorTheme(1);
    show({bar}, [&] {
        EXPECT_EQ(bar->locationClearButton()->imageForState(ui::ControlStateNormal)->name(), "filterIcon-white");
        EXPECT_EQ(bar->dateClearButton()->imageForState(ui::ControlStateNormal)->name(), "clear-pink");
        EXPECT_EQ(bar->locationButton()->titleColorForState(ui::ControlStateNormal), ui::Color::whiteColor());
        EXPECT_EQ(bar->view()->backgroundColor(), VLColor::velBrinNavBarColor());
        EXPECT_EQ(bar->locationButton()->titleLabel()->font(), VLFont::velBrinFontOfSize(13));
    });
}

TEST_F(FilterBarTest, TheHomeBar) {
    auto bar = VLHomeLocationAndDateViewController::initWithDelegate(host);
    show({bar}, [&] {
        EXPECT_EQ(VLHomeLocationAndDateViewController::viewHeight(), 40);
        EXPECT_EQ(bar->view()->accessibilityIdentifier(), "HomeLocationAndDateContainer");
        EXPECT_EQ(bar->view()->backgroundColor(), ui::Color::whiteColor());
        EXPECT_EQ(bar->dateButton()->titleColorForState(ui::ControlStateNormal), VLColor::velbrinSlateColor());
        EXPECT_EQ(bar->dateButton()->titleLabel()->font(), VLFont::mediumVelbrinFontOfSize(13));
        ASSERT_TRUE(uit::tap(bar->dateButton()));
        EXPECT_EQ(locationtest::interactions().back(),
                  std::make_pair(std::string("click: Date Filter: Open"), std::string("Date Range")));
    });
}

} // namespace

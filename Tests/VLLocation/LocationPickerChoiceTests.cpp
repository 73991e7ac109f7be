// The picker's data half: the rows, the city search with its wait and cancellation, and the choice.

#include "LocationTestSupport.h"

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerResultCell.h"
#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/UI/VLColor.h"

#include "CoreLocation/Geocoder.h"
#include "CoreLocation/LocationSource.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/SandboxRouting.h"
#include "MapKit/MapView.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Testing/UITesting.h"

#include <memory>
#include <string>
#include <vector>

namespace {

namespace uit = ui::testing;
using Picker = VLLocationPickerViewController;
using LocationPtr = std::shared_ptr<VLLocationModel>;

LocationPtr place(const std::string& city, const std::string& stateCode, double latitude, double longitude,
                  bool gps = false) {
    auto location = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                           {"stateCode", ns::Value(stateCode)},
                                                                           {"country", ns::Value("United States")},
                                                                           {"countryCode", ns::Value("US")},
                                                                           {"latitude", ns::Value(latitude)},
                                                                           {"longitude", ns::Value(longitude)}}));
    location->setIsGPSLocation(gps);
    return location;
}

struct Answers : VLLocationPickerViewControllerDelegate {
    void locationPickerDidSelectLocation(Picker&, const LocationPtr& location) override {
        ++selections;
        chosen = location;
    }
    void didCancelSelectLocation(Picker&) override { ++cancels; }
    int selections = 0;
    int cancels = 0;
    LocationPtr chosen;
};

class PickerChoiceTest : public locationtest::LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        locationtest::configureSandbox();
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
    }

    // The picker on a 375-point-wide phone once its map has rendered, with a delegate.
    void show(const std::function<void(Picker&)>& body) {
        auto picker = std::make_shared<Picker>();
        picker->setDelegate(answers);
        uit::runScreen(ui::DeviceProfile::smallPhone(), picker, [&](const std::shared_ptr<ui::Window>&) {
            ASSERT_TRUE(uit::runUntil([&] { return picker->mapReady(); }));
            locationtest::clearTracked();
            body(*picker);
        });
    }

    static std::vector<std::string> texts(Picker& picker, const std::string& identifier) {
        // Row order: the table's own cells, section by section.
        std::vector<std::string> found;
        auto table = picker.tableView();
        table->layoutIfNeeded();
        for (long section = 0; section < table->numberOfSections(); ++section) {
            for (long row = 0; row < table->numberOfRowsInSection(section); ++row) {
                auto cell = std::dynamic_pointer_cast<VLLocationPickerResultCell>(
                    table->cellForRowAtIndexPath(ui::IndexPath::forRow(row, section)));
                if (cell && cell->accessibilityIdentifier() == identifier) {
                    found.push_back(cell->locationLabel()->text());
                }
            }
        }
        return found;
    }

    static std::shared_ptr<VLLocationPickerResultCell> cell(Picker& picker, const std::string& identifier) {
        return std::dynamic_pointer_cast<VLLocationPickerResultCell>(uit::findView(picker.tableView(), identifier));
    }

    // The last interaction reported: pageName, prop61, prop62.
    static std::vector<std::string> lastReport() {
        const auto all = TealiumHelper::shared()->tracker().recordedDispatches();
        if (all.empty()) {
            return {};
        }
        const auto& d = all.back().dataLayer;
        return {d[kTrackingPageName].stringValue(), d[kTrackingProp61].stringValue(), d[kTrackingProp62].stringValue()};
    }

    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
};

TEST_F(PickerChoiceTest, RowsFollowTheSelectedPlace) {
    // A place from the device: the current-location row comes first, selected.
    VLLocationManager::setChosenLocation(place("Denver", "CO", 39.7392, -104.9903));
    VLLocationManager::setChosenLocation(place("Seattle", "WA", 47.6062, -122.3321, true));
    show([&](Picker& picker) {
        ASSERT_EQ(picker.tableStructure().size(), 3u);
        EXPECT_EQ(picker.tableStructure()[0], Picker::Section{nullptr});
        auto current = cell(picker, "CurrentLocationCell");
        ASSERT_TRUE(current);
        EXPECT_EQ(current->locationLabel()->text(), "Current Location");
        EXPECT_EQ(current->locationLabel()->textColor(), VLColor::velbrinPinkColor());
        EXPECT_EQ(current->locationLabel()->accessibilityIdentifier(), "LocationLabel");
        EXPECT_EQ(cell(picker, "AllLocationCell")->locationLabel()->textColor(), VLColor::velbrinSlateColor());
        // The recent place named like the selected one is left out.
        EXPECT_EQ(texts(picker, "RecentLocationCell0"), std::vector<std::string>{"Denver, CO"});
        EXPECT_FALSE(uit::findView(picker.tableView(), "RecentLocationCell1"));
        EXPECT_EQ(cell(picker, "RecentLocationCell0")->locationLabel()->textColor(), VLColor::velbrinGray30Color());
    });
}

TEST_F(PickerChoiceTest, TypingWaitsForAPauseAndSendsTheLastText) {
    // From abroad, places show their country, and twins also their state.
    VLLocale::testWithDeviceRegion(std::string("DE"));
    show([&](Picker& picker) {
        auto& server = vltest::routeClientsToSandbox();
        auto clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
        ASSERT_TRUE(uit::tap(picker.searchField()));
        EXPECT_TRUE(picker.isTableUp());
        const auto before = server.requestCount();
        for (const char* letter : {"S", "p", "r", "i"}) {
            ASSERT_TRUE(uit::typeText(letter));
            clock->advance(0.2);
        }
        clock->advance(0.29); // 0.49 s after the last letter: nothing yet
        EXPECT_FALSE(picker.searchRequest());
        clock->advance(0.02);
        ASSERT_TRUE(picker.searchRequest());
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.suggestedLocations().has_value(); }));
        EXPECT_EQ(server.requestCount() - before, 1u);
        // One city name in two states: both rows say which state, the most populous first.
        EXPECT_EQ(texts(picker, "SuggestedLocationCell"),
                  (std::vector<std::string>{"Springfield, MA, United States", "Springfield, IL, United States"}));
        EXPECT_TRUE(picker.containsDuplicatedCityAndCountry(*picker.suggestedLocations()->front()));

        // Only blanks: the suggestions go without a request.
        picker.searchField()->setText("");
        ASSERT_TRUE(uit::typeText("   "));
        clock->advance(0.6);
        EXPECT_FALSE(picker.suggestedLocations());
        EXPECT_TRUE(texts(picker, "SuggestedLocationCell").empty());
        EXPECT_EQ(server.requestCount() - before, 1u);
        ns::Clock::setCurrentForTesting(nullptr);
    });
    VLLocale::testWithDeviceRegion(std::nullopt);
}

TEST_F(PickerChoiceTest, ANewSearchCancelsTheRunningOneAndReplacesTheSuggestions) {
    VLLocale::testWithDeviceRegion(std::string("DE"));
    show([&](Picker& picker) {
        picker.performSearch("Chic");
        const auto first = picker.searchRequest();
        ASSERT_TRUE(first);
        picker.performSearch("Portl");
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.suggestedLocations().has_value(); }));
        locationtest::drainMainQueue();
        EXPECT_EQ(texts(picker, "SuggestedLocationCell"),
                  (std::vector<std::string>{"Portland, OR, United States", "Portland, ME, United States"}));
        const auto sections = picker.tableStructure().size();

        // The next answer replaces the suggestions in place; a city without a twin shows the short text.
        picker.performSearch("Chicago");
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.suggestedLocations()->size() == 1; }));
        EXPECT_EQ(picker.tableStructure().size(), sections);
        EXPECT_EQ(texts(picker, "SuggestedLocationCell"), std::vector<std::string>{"Chicago, United States"});

        // Blanks after a search: whatever the cancelled request still answers never reaches the table.
        picker.performSearch("Madr");
        picker.performSearch("  ");
        EXPECT_FALSE(picker.suggestedLocations());
        (void)locationtest::waitFor([] { return false; }, 0.5);
        EXPECT_FALSE(picker.suggestedLocations());
        picker.performSearch("Chicago");
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.suggestedLocations().has_value(); }));

        // A failed request takes the suggestions away.
        VLNetwork::sharedInstance()->setDomain("unreachable.invalid");
        picker.performSearch("Berlin");
        ASSERT_TRUE(locationtest::waitFor([&] { return !picker.suggestedLocations(); }));
        EXPECT_EQ(picker.tableStructure().size(), sections - 1);
    });
    VLLocale::testWithDeviceRegion(std::nullopt);
}

TEST_F(PickerChoiceTest, ASuggestionBecomesTheSelectedPlaceWithTheDefaultRadius) {
    show([&](Picker& picker) {
        picker.performSearch("Sheff");
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.suggestedLocations().has_value(); }));
        ASSERT_TRUE(uit::tap(uit::findView(picker.tableView(), "SuggestedLocationCell")));
        EXPECT_FALSE(picker.suggestedLocations());
        EXPECT_EQ(picker.selectedLocation()->city(), "Sheffield");
        EXPECT_DOUBLE_EQ(picker.selectedLocation()->selectedRadiusInMeters(), VLLocationDefaultRadiusInMeters);
        EXPECT_EQ(texts(picker, "SelectedLocationCell"), std::vector<std::string>{"Sheffield, United Kingdom"});
        EXPECT_TRUE(texts(picker, "SuggestedLocationCell").empty());
        EXPECT_TRUE(lastReport().empty() || lastReport()[1].rfind("Set: Location filter radius", 0) == 0);
    });
}

TEST_F(PickerChoiceTest, TapsReportByWhereThePanelIsAfterTheSelection) {
    VLLocationManager::setChosenLocation(place("Denver", "CO", 39.7392, -104.9903));
    VLLocationManager::setChosenLocation(place("Seattle", "WA", 47.6062, -122.3321));
    show([&](Picker& picker) {
        ASSERT_TRUE(uit::tap(picker.searchField()));
        EXPECT_EQ(lastReport(), (std::vector<std::string>{"Location filter search", "Page view: Location filter search",
                                                          "Location filter search"}));
        // The choice lowers the panel first, so the table-down texts are sent.
        ASSERT_TRUE(uit::tap(uit::findView(picker.tableView(), "RecentLocationCell0")));
        EXPECT_FALSE(picker.isTableUp());
        EXPECT_EQ(picker.selectedLocation()->city(), "Denver");
        const auto values = locationtest::trackedValues(kTrackingProp61);
        EXPECT_NE(std::find(values.begin(), values.end(), "Click: Recent location 1"), values.end());
        const auto all = TealiumHelper::shared()->tracker().recordedDispatches();
        const auto recent = std::find_if(all.begin(), all.end(), [](const auto& d) {
            return d.dataLayer[kTrackingProp61].stringValue() == "Click: Recent location 1";
        });
        ASSERT_NE(recent, all.end());
        EXPECT_EQ(recent->dataLayer[kTrackingPageName].stringValue(), "Location filter");
        EXPECT_EQ(recent->dataLayer[kTrackingProp62].stringValue(), "Recent locations");

        // Search cancel: the panel goes down and the tap is reported.
        ASSERT_TRUE(uit::tap(picker.searchField()));
        picker.pressedCancel();
        EXPECT_FALSE(picker.isTableUp());
        EXPECT_EQ(lastReport(),
                  (std::vector<std::string>{"Location filter search", "Click: Cancel", "Location filter search"}));
    });
}

TEST_F(PickerChoiceTest, CurrentLocationAsksThenUsesTheNearestCity) {
    auto source = cl::LocationSource::shared();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    source->setPosition(cl::LocationCoordinate2D{40.7, -74.0});
    VLLocationManager::setChosenLocation(place("Denver", "CO", 39.7392, -104.9903));
    show([&](Picker& picker) {
        ASSERT_TRUE(uit::tap(uit::findView(picker.tableView(), "CurrentLocationCell")));
        EXPECT_EQ(lastReport(),
                  (std::vector<std::string>{"Location filter", "click: Current location", "Current location"}));
        ASSERT_TRUE(locationtest::waitFor([&] { return picker.selectedLocation()->isGPSLocation(); }));
        EXPECT_EQ(picker.selectedLocation()->city(), "New York");
        EXPECT_DOUBLE_EQ(picker.selectedLocation()->selectedRadiusInMeters(), VLLocationDefaultRadiusInMeters);
        EXPECT_EQ(picker.tableStructure()[0], Picker::Section{nullptr});
        EXPECT_EQ(answers->selections, 0); // nothing is chosen before Done
    });
}

TEST_F(PickerChoiceTest, DoneWithoutMovingKeepsThePlaceWithTheCircleRadius) {
    VLLocationManager::setChosenLocation(place("Denver", "CO", 39.7392, -104.9903));
    show([&](Picker& picker) {
        picker.setSelectedRadius(500); // a circle this small is raised to 1 km
        ASSERT_TRUE(uit::tap(picker.doneButton()));
        EXPECT_FALSE(picker.doneButton()->isEnabled());
        ASSERT_EQ(answers->selections, 1);
        ASSERT_TRUE(answers->chosen);
        EXPECT_EQ(answers->chosen->city(), "Denver");
        EXPECT_DOUBLE_EQ(answers->chosen->selectedRadiusInMeters(), 1000);
        EXPECT_DOUBLE_EQ(VLLocationManager::chosenLocation()->selectedRadiusInMeters(), 1000);
        EXPECT_FALSE(picker.geocoder()->isGeocoding());
        EXPECT_EQ(lastReport(), (std::vector<std::string>{"Location filter", "click: Done", "Location filter"}));

        // A circle of 500 miles or more means all locations.
        picker.setSelectedRadius(804672);
        picker.pressedDone();
        ASSERT_EQ(answers->selections, 2);
        EXPECT_FALSE(answers->chosen);
        EXPECT_FALSE(VLLocationManager::chosenLocation());
    });
}

TEST_F(PickerChoiceTest, DoneAfterMovingTheMapNamesTheNewCentre) {
    VLLocationManager::setChosenLocation(place("Chicago", "IL", 41.8781, -87.6298, true));
    show([&](Picker& picker) {
        picker.mapView()->pan(0, 120); // the content moves down: the centre goes north
        const auto centre =
            picker.mapView()->convertPointToCoordinateFromView(picker.overlayCenterPoint(), picker.mapView().get());
        auto town = std::make_shared<cl::Placemark>();
        town->location = std::make_shared<cl::Location>(centre.latitude + 0.01, centre.longitude);
        town->subLocality = "Kenosha";
        town->administrativeArea = "WI";
        town->ISOcountryCode = "US";
        town->country = "United States";
        cl::Geocoder::setKnownPlaces({town});
        picker.pressedDone();
        EXPECT_TRUE(picker.geocoder()->isGeocoding());
        EXPECT_EQ(answers->selections, 0);
        ASSERT_TRUE(locationtest::waitFor([&] { return answers->selections == 1; }));
        ASSERT_TRUE(answers->chosen);
        EXPECT_EQ(answers->chosen->city(), "Kenosha");
        EXPECT_EQ(answers->chosen->stateCode(), "WI");
        EXPECT_FALSE(answers->chosen->isGPSLocation());
        EXPECT_NEAR(answers->chosen->location()->coordinate().latitude, centre.latitude, 1e-9);
        EXPECT_EQ(VLLocationManager::chosenLocation()->city(), "Kenosha");
    });
}

TEST_F(PickerChoiceTest, AFailedGeocodingStillEndsWithTheMapCentre) {
    VLLocationManager::setChosenLocation(place("Chicago", "IL", 41.8781, -87.6298));
    show([&](Picker& picker) {
        picker.mapView()->pan(-150, 0);
        picker.pressedDone();
        ASSERT_TRUE(locationtest::waitFor([&] { return answers->selections == 1; }));
        ASSERT_TRUE(answers->chosen);
        EXPECT_FALSE(answers->chosen->city());
        EXPECT_EQ(answers->chosen->stateCode(), "IL");
        EXPECT_EQ(answers->chosen->countryCode(), "US");
        EXPECT_GT(answers->chosen->location()->coordinate().longitude, -87.6298 + 0.1);
    });
}

TEST_F(PickerChoiceTest, CloseOnlyCancels) {
    VLLocationManager::setChosenLocation(place("Denver", "CO", 39.7392, -104.9903));
    show([&](Picker& picker) {
        picker.mapView()->zoom(0.5);
        ASSERT_TRUE(uit::tap(picker.closeButton()));
        EXPECT_EQ(answers->cancels, 1);
        EXPECT_EQ(answers->selections, 0);
        EXPECT_DOUBLE_EQ(VLLocationManager::chosenLocation()->selectedRadiusInMeters(),
                         VLLocationDefaultRadiusInMeters);
        EXPECT_EQ(lastReport(), (std::vector<std::string>{"Location filter", "Click: Cancel", "Location filter"}));
    });
}

} // namespace

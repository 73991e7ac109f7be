#include "LocationTestSupport.h"

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"
#include "VLLocation/Managers/VLLocationManager.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "VLUtilities/Core/VLLocale.h"

#include "MapKit/DistanceFormatter.h"
#include "MapKit/MapView.h"
#include "PerformanceMonitor/Agent.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace uit = ui::testing;
using Picker = VLLocationPickerViewController;

std::shared_ptr<VLLocationModel> place(const std::string& city, double latitude, double longitude, double radius) {
    auto location = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                           {"countryCode", ns::Value("US")},
                                                                           {"latitude", ns::Value(latitude)},
                                                                           {"longitude", ns::Value(longitude)}}));
    location->setSelectedRadiusInMeters(radius);
    return location;
}

class LocationPickerTest : public locationtest::LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        VLTrackingNewRelicClient::resetForTesting();
        VLTrackingNewRelicClient::startWithApplicationToken("picker-test-token");
    }

    static std::vector<std::string> prop61s() { return locationtest::trackedValues(kTrackingProp61); }
    // The custom events the performance-monitoring agent took.
    static std::vector<perfmonitor::Record> events() {
        std::vector<perfmonitor::Record> found;
        for (const auto& record : perfmonitor::Agent::shared().records()) {
            if (record.kind == "customEvent") {
                found.push_back(record);
            }
        }
        return found;
    }

    // The picker on a 375-point-wide phone, after its map has rendered.
    void show(const std::function<void(Picker&)>& body) {
        auto picker = std::make_shared<Picker>();
        uit::runScreen(ui::DeviceProfile::smallPhone(), picker, [&](const std::shared_ptr<ui::Window>&) {
            ASSERT_TRUE(uit::runUntil([&] { return picker->mapReady(); }));
            body(*picker);
        });
    }
};

TEST_F(LocationPickerTest, MetresPerDegreeOfLatitude) {
    const std::pair<double, double> cases[] = {
        {0, 110574.2727}, {45, 111131.745}, {90, 111693.9173}, {-90, 111693.9173}};
    for (const auto& [latitude, metres] : cases) {
        EXPECT_NEAR(Picker::metersBetweenDegreesLatitudeAtLatitude(latitude), metres, 1e-3) << latitude;
    }
}

TEST_F(LocationPickerTest, CircleGeometryAndPanelPositionsOnASmallPhone) {
    show([](Picker& picker) {
        EXPECT_DOUBLE_EQ(picker.blackoutView()->radius(), 152.5);
        EXPECT_DOUBLE_EQ(picker.overlayCenterPoint().x, 187.5);
        EXPECT_DOUBLE_EQ(picker.overlayCenterPoint().y, 232.5);
        EXPECT_DOUBLE_EQ(picker.tableViewStartPosition(), 430);
        EXPECT_DOUBLE_EQ(picker.tableViewEndPosition(), 330);
        EXPECT_DOUBLE_EQ(picker.tableTop()->constant(), 430);
        EXPECT_DOUBLE_EQ(picker.tableHeight()->constant(), 667 - 100);
        EXPECT_DOUBLE_EQ(picker.scrollWidth()->constant(), 355);
        EXPECT_DOUBLE_EQ(picker.scrollHeight()->constant(), 430 + 567);
        EXPECT_DOUBLE_EQ(picker.radiusLabelTop()->constant(), 80 - 35.0 / 2);
    });
}

TEST_F(LocationPickerTest, TheCircleCoversTheSelectedRadiusAroundThePlace) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 80467.2));
    show([&](Picker& picker) {
        EXPECT_NEAR(picker.circleRadius(), 80467.2, 80467.2 * 0.01);
        EXPECT_NEAR(picker.selectedRadius(), 80467.2, 80467.2 * 0.01);
        const auto centre =
            picker.mapView()->convertPointToCoordinateFromView(picker.overlayCenterPoint(), picker.mapView().get());
        EXPECT_NEAR(centre.latitude, 41.8781, 1e-6);
        EXPECT_NEAR(centre.longitude, -87.6298, 1e-6);
        EXPECT_EQ(picker.radiusLabel()->text(), "50 mi");
        // 80467.2 m times 0.000621371 is just under 50; the figure is truncated.
        EXPECT_EQ(prop61s().back(), "Set: Location filter radius 49");

        // A pinch that doubles the scale halves the radius the circle stands for.
        picker.mapView()->zoom(2);
        EXPECT_NEAR(picker.selectedRadius(), 40233.6, 40233.6 * 0.02);
        EXPECT_EQ(picker.radiusLabel()->text(), "25 mi");
        EXPECT_DOUBLE_EQ(picker.radiusLabelWidth()->constant(), picker.radiusLabel()->frame().size.width);
    });
}

TEST_F(LocationPickerTest, OnlyTheCircleIsClearOfTheDarkOverlay) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 80467.2));
    auto picker = std::make_shared<Picker>();
    uit::runScreen(ui::DeviceProfile::smallPhone(), picker, [&](const std::shared_ptr<ui::Window>& window) {
        ASSERT_TRUE(uit::runUntil([&] { return picker->mapReady(); }));
        const double scale = ui::Screen::mainScreen()->scale();
        const auto bitmap = render::ViewRenderer::renderBitmap(window, scale);
        const auto brightness = [&](ui::Point p) {
            const auto c = bitmap->colorAt(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
            return c.red() + c.green() + c.blue();
        };
        const auto centre = picker->overlayCenterPoint();
        EXPECT_GT(brightness({centre.x + 60, centre.y + 60}), brightness({10, centre.y}) + 0.3);
        EXPECT_GT(brightness({centre.x - 60, centre.y + 60}), brightness({centre.x, 400}) + 0.3);
        if (const char* dir = std::getenv("VELBRIN_SCREENSHOT_DIR")) {
            EXPECT_TRUE(uit::writeScreenshot(window, std::string(dir) + "/location_picker.png"));
        }
    });
}

TEST_F(LocationPickerTest, RadiusTextLimitsAndUnits) {
    show([&](Picker& picker) {
        const struct {
            double radius;
            const char* locale;
            const char* text;
        } cases[] = {
            {804672, "en_US", "500 mi"}, {804672.001, "en_US", "--"},   {80467.2, "de_DE", "80 km"},
            {80467.2, "en_GB", "50 mi"}, {2414.016, "en_US", "1.5 mi"}, {1000, "fr_FR", "1 km"},
        };
        for (const auto& c : cases) {
            ns::setCurrentLocaleIdentifierForTesting(std::string(c.locale));
            picker.setSelectedRadius(c.radius);
            EXPECT_EQ(picker.radiusLabel()->text(), c.text) << c.radius << " " << c.locale;
        }
    });
    mk::DistanceFormatter full;
    full.setUnitStyle(mk::DistanceFormatterUnitStyleFull);
    full.setLocale(ns::Locale::localeWithLocaleIdentifier("en_US"));
    EXPECT_EQ(full.stringFromDistance(1609.344), "1 mile");
}

TEST_F(LocationPickerTest, BeforeAFullRenderingTheRadiusIsUnknownAndFixed) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 80467.2));
    auto picker = std::make_shared<Picker>();
    (void)picker->view();
    picker->view()->setFrame({{0, 0}, {375, 667}});
    picker->viewDidLayoutSubviews();
    EXPECT_EQ(picker->radiusLabel()->text(), "--");
    const double before = picker->selectedRadius();
    picker->didFinishRenderingMap(*picker->mapView(), false);
    picker->mapView()->zoom(4);
    EXPECT_EQ(picker->radiusLabel()->text(), "--");
    EXPECT_DOUBLE_EQ(picker->selectedRadius(), before);
    picker->didFinishRenderingMap(*picker->mapView(), true);
    EXPECT_NE(picker->radiusLabel()->text(), "--");
}

TEST_F(LocationPickerTest, AllLocationsShowTheWholeWorldWithoutCorrection) {
    VLLocale::testWithDeviceRegion(std::string("US"));
    show([&](Picker& picker) {
        EXPECT_TRUE(picker.selectedLocation()->isEqual(picker.allLocationsModel().get()));
        EXPECT_DOUBLE_EQ(picker.selectedRadius(), VLLocationModelMaximumWorldDistance);
        EXPECT_EQ(picker.radiusLabel()->text(), "--");
        EXPECT_LE(picker.mapView()->region().span.latitudeDelta, 180);
        EXPECT_TRUE(events().empty());
        // The first row shows the all-locations text, selected; it counts as the selected-location row.
        EXPECT_TRUE(uit::findView(picker.tableView(), "SelectedLocationCell"));
        EXPECT_FALSE(uit::findView(picker.tableView(), "AllLocationCell"));
        EXPECT_TRUE(uit::isTextVisible(picker.tableView(), "All Locations"));
    });
    VLLocale::testWithDeviceRegion(std::nullopt);
}

TEST_F(LocationPickerTest, AMapWithoutHeightIsReportedAndShowsTheWorld) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 80467.2));
    auto picker = std::make_shared<Picker>();
    (void)picker->view();
    EXPECT_TRUE(events().empty()); // opening placed the map at the screen's size
    picker->view()->setFrame({{0, 0}, {375, 0}});
    picker->view()->layoutIfNeeded();
    picker->setupMapWithCoordinateAnimated();
    const auto recorded = events();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "Location picker exception");
    EXPECT_EQ(recorded[0].attributes["selectedRadius"].stringValue(), "80467.2");
    EXPECT_FALSE(recorded[0].attributes["selectedLocation"].stringValue().empty());
    EXPECT_TRUE(recorded[0].attributes.contains("circleSpan"));
    EXPECT_TRUE(recorded[0].attributes.contains("calculatedCenter"));
    const auto region = picker->mapView()->region();
    EXPECT_EQ(region.center.latitude, 0);
    EXPECT_EQ(region.center.longitude, -30);
    EXPECT_EQ(region.span.latitudeDelta, 180);
    EXPECT_EQ(region.span.longitudeDelta, 180);
}

TEST_F(LocationPickerTest, LayoutPassRunsOncePerHeight) {
    show([](Picker& picker) {
        picker.containerScrollView()->setContentOffset({0, 40});
        const auto region = picker.mapView()->region();
        picker.viewDidLayoutSubviews();
        EXPECT_DOUBLE_EQ(picker.containerScrollView()->contentOffset().y, 40);
        EXPECT_DOUBLE_EQ(picker.mapView()->region().center.latitude, region.center.latitude);
    });
}

TEST_F(LocationPickerTest, PanelCrossFadesButtonsAndSnaps) {
    show([](Picker& picker) {
        picker.animateUpTable();
        EXPECT_TRUE(picker.isTableUp());
        const struct {
            double offset;
            double cancelAlpha;
        } cases[] = {{275, 0.55}, {220, 0}, {200, 0}, {320, 1}, {330, 1}};
        for (const auto& c : cases) {
            picker.containerScrollView()->setContentOffset({0, c.offset});
            picker.scrollViewDidScroll(*picker.containerScrollView());
            EXPECT_NEAR(picker.cancelButton()->alpha(), c.cancelAlpha, 1e-9) << c.offset;
            EXPECT_NEAR(picker.closeButton()->alpha(), 1 - c.cancelAlpha, 1e-9) << c.offset;
            EXPECT_NEAR(picker.doneButton()->alpha(), 1 - c.cancelAlpha, 1e-9) << c.offset;
        }
        picker.containerScrollView()->setContentOffset({0, 275});
        picker.scrollViewDidScroll(*picker.containerScrollView());
        EXPECT_TRUE(picker.cancelButton()->transform() ==
                    ui::AffineTransform::makeRotation(0.55 * std::numbers::pi / 2));

        const std::pair<double, double> snaps[] = {{165, 0}, {165.5, 330}, {0, 0}, {400, 330}};
        for (const auto& [target, snapped] : snaps) {
            ui::Point offset{12, target};
            picker.scrollViewWillEndDragging(*picker.containerScrollView(), {0, 3}, offset);
            EXPECT_EQ(offset.x, 0);
            EXPECT_EQ(offset.y, snapped) << target;
        }

        // Down again: the buttons come back and stay once the close button is opaque.
        picker.animateDownTable();
        EXPECT_FALSE(picker.isTableUp());
        EXPECT_TRUE(uit::waitForAnimations());
        picker.containerScrollView()->setContentOffset({0, 0});
        picker.scrollViewDidScroll(*picker.containerScrollView());
        EXPECT_EQ(picker.cancelButton()->alpha(), 0);
        EXPECT_EQ(picker.closeButton()->alpha(), 1);
        EXPECT_TRUE(picker.cancelButton()->transform().isIdentity());
    });
}

TEST_F(LocationPickerTest, TableOffsetStaysWithinItsContent) {
    for (int i = 0; i < 8; ++i) {
        VLLocationManager::setChosenLocation(place("City" + std::to_string(i), 30.0 + i, -90, 80467.2));
    }
    show([](Picker& picker) {
        auto table = picker.tableView();
        table->layoutIfNeeded();
        const auto insets = table->contentInset();
        const double total = table->contentSize().height + insets.top + insets.bottom;
        const double height = table->frame().size.height;
        ASSERT_GT(total, height);
        picker.setTableContentOffsetWithDesiredOffset(50);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 50);
        picker.setTableContentOffsetWithDesiredOffset(total);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, total - height);
        picker.setTableContentOffsetWithDesiredOffset(-20);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, -20);
        // A table view's own scrolling is not the panel's.
        const auto panel = picker.containerScrollView()->contentOffset();
        picker.scrollViewDidScroll(*table);
        EXPECT_EQ(picker.containerScrollView()->contentOffset().y, panel.y);
    });
}

TEST_F(LocationPickerTest, PanelUpDragsScrollTheTableFirst) {
    for (int i = 0; i < 8; ++i) {
        VLLocationManager::setChosenLocation(place("City" + std::to_string(i), 30.0 + i, -90, 80467.2));
    }
    show([](Picker& picker) {
        auto container = picker.containerScrollView();
        auto table = picker.tableView();
        table->layoutIfNeeded();
        const auto step = [&](double y) {
            container->setContentOffset({0, y});
            picker.scrollViewDidScroll(*container);
        };
        for (double y = 10; y <= 320; y += 10) { // a drag, step by step
            step(y);
        }
        EXPECT_EQ(table->contentOffset().y, 0);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 320);
        // At and past the end position the table takes each step and the panel stays pinned.
        step(330);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 10);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 330);
        step(350);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 30);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 330);
        // Dragging down brings the table back to its top before the panel follows.
        step(320);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 20);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 330);
        step(280); // 30 of the 50 points still went to the table
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 310);
        // With the table at its top the panel follows.
        step(300);
        EXPECT_DOUBLE_EQ(container->contentOffset().y, 300);
        EXPECT_DOUBLE_EQ(table->contentOffset().y, 0);
        EXPECT_EQ(picker.cancelButton()->alpha(), 0); // the search field never had focus
        EXPECT_EQ(picker.closeButton()->alpha(), 1);
    });
}

TEST(MapViewTest, PlainProjectionRegionsAndDrawing) {
    auto map = std::make_shared<mk::MapView>();
    map->setFrame({{0, 0}, {300, 200}});
    const auto fitted = map->regionThatFits({{40, -74}, {10, 0}});
    EXPECT_DOUBLE_EQ(fitted.span.longitudeDelta, 15);
    map->setRegion(fitted, false);
    const auto corner = map->convertPointToCoordinateFromView({0, 0}, nullptr);
    EXPECT_DOUBLE_EQ(corner.latitude, 45);
    EXPECT_DOUBLE_EQ(corner.longitude, -81.5);
    const auto back = map->convertCoordinateToPointToView({37.5, -70.25}, nullptr);
    EXPECT_DOUBLE_EQ(back.x, 225);
    EXPECT_DOUBLE_EQ(back.y, 150);
    map->pan(30, -20); // the content moves right and up: the centre goes west and south
    EXPECT_DOUBLE_EQ(map->region().center.longitude, -75.5);
    EXPECT_DOUBLE_EQ(map->region().center.latitude, 39);

    auto pin = std::make_shared<mk::PointAnnotation>(cl::LocationCoordinate2D{39, -75.5}, "Here");
    map->addAnnotation(pin);
    map->addOverlay(std::make_shared<mk::Circle>(cl::LocationCoordinate2D{39, -75.5}, 100000));
    map->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(map->viewForAnnotation(pin)->center().x, 150);
    EXPECT_DOUBLE_EQ(map->viewForAnnotation(pin)->center().y, 100);

    auto window = std::make_shared<ui::Window>(ui::Rect{{0, 0}, {300, 200}});
    auto root = std::make_shared<ui::ViewController>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    root->view()->addSubview(map);
    const auto png = std::filesystem::temp_directory_path() / "vllocation_map.png";
    EXPECT_TRUE(uit::writeScreenshot(window, png.string()));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    std::filesystem::remove(png);
}

} // namespace

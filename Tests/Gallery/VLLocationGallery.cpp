// The location library's screens: the location picker (with suggestions, and with a chosen place), the
// two-button filter bar in both themes, the Home bar, the preset date sheet and the Explore wrapper.

#include "Gallery.h"

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLExploreLocationAndDateWrapperViewController.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLHomeLocationAndDateViewController.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLLocationAndDateViewController.h"
#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/VLLocationLibrary.h"

#include "VLCore/Models/VLSearchDateRange.h"
#include "VLCore/VLCoreLibrary.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"

namespace {

std::shared_ptr<VLLocationModel> city(const std::string& name, const std::string& state, const std::string& stateCode,
                                      double latitude, double longitude) {
    return VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(name)},
                                                                  {"state", ns::Value(state)},
                                                                  {"stateCode", ns::Value(stateCode)},
                                                                  {"country", ns::Value("United States")},
                                                                  {"countryCode", ns::Value("US")},
                                                                  {"latitude", ns::Value(latitude)},
                                                                  {"longitude", ns::Value(longitude)}}));
}

// The stores as a returning user left them: a few recent places, Chicago chosen, and dates or none.
void prepare(bool withDates) {
    VLCore::registerLibraryHooks();
    VLLocation::registerLibraryHooks();
    VLLocationManager::setChosenLocation(city("Denver", "Colorado", "CO", 39.7392, -104.9903));
    VLLocationManager::setChosenLocation(city("Seattle", "Washington", "WA", 47.6062, -122.3321));
    VLLocationManager::setChosenLocation(city("Chicago", "Illinois", "IL", 41.8781, -87.6298));
    VLSearchDateRange::setSharedDateRange(
        withDates ? std::make_shared<VLDateRange>(ns::Date(1768003200), ns::Date(1768262399)) : nullptr);
}

std::shared_ptr<ui::ViewController> picker() {
    prepare(false);
    return std::make_shared<VLLocationPickerViewController>();
}

gallery::Registrar chosen{{"vllocation-location-picker", "VLLocation", picker, nullptr}};

gallery::Registrar suggestions{
    {"vllocation-location-picker-suggestions", "VLLocation", picker,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         auto screen = std::dynamic_pointer_cast<VLLocationPickerViewController>(root);
         screen->animateUpTable();
         screen->searchField()->setText("Springfield");
         screen->showSuggestedLocations(std::vector<std::shared_ptr<VLLocationModel>>{
             city("Springfield", "Massachusetts", "MA", 42.1015, -72.5898),
             city("Springfield", "Illinois", "IL", 39.7817, -89.6501),
             city("Springfield", "Missouri", "MO", 37.2089, -93.2923)});
     }}};

// A results page under a bar, as the landing pages show it.
class Results : public ui::ViewController {
public:
    explicit Results(std::shared_ptr<ui::ViewController> bar, long theme) : bar_(std::move(bar)), theme_(theme) {}
    [[nodiscard]] std::string className() const override { return "GalleryResults"; }
    void viewDidLoad() override {
        const bool dark = theme_ == 1;
        view()->setBackgroundColor(dark ? ui::Color::colorWithRGB(0x2B3440) : ui::Color::colorWithRGB(0xF7F7F9));
        auto heading = std::make_shared<ui::Label>();
        heading->setText("Concerts");
        heading->setFont(ui::Font::boldSystemFontOfSize(28));
        heading->setTextColor(dark ? ui::Color::whiteColor() : ui::Color::blackColor());
        auto container = std::make_shared<ui::View>();
        auto rows = std::make_shared<ui::Label>();
        rows->setNumberOfLines(0);
        rows->setText("Fri 9 Jan · The Lumineers\nSat 10 Jan · City Symphony\nSun 11 Jan · Late Night Jazz");
        rows->setTextColor(dark ? ui::Color::whiteColor() : ui::Color::darkGrayColor());
        ui::Layout()
            .add(view(), {heading, container, rows})
            .pinToSafeArea(heading, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {.top = 12, .leading = 15})
            .below(container, heading, 8)
            .pin(container, view(), ui::LayoutEdgesHorizontal)
            .height(container, bar_->view()->frame().size.height)
            .below(rows, container, 20)
            .pin(rows, view(), ui::LayoutEdgesHorizontal, {.leading = 15, .trailing = 15})
            .activate();
        view()->layoutIfNeeded();
        addChildViewController(bar_);
        bar_->view()->setFrame(container->bounds());
        bar_->view()->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth);
        container->addSubview(bar_->view());
    }

private:
    std::shared_ptr<ui::ViewController> bar_;
    long theme_;
};

std::shared_ptr<ui::ViewController> twoButtonBar(long theme) {
    prepare(true);
    auto bar = VLLocationAndDateViewController::initWithDelegate(nullptr);
    bar->setColorTheme(theme);
    return std::make_shared<Results>(bar, theme);
}

gallery::Registrar light{{"vllocation-filter-bar", "VLLocation", [] { return twoButtonBar(0); }, nullptr}};
gallery::Registrar dark{{"vllocation-filter-bar-dark", "VLLocation", [] { return twoButtonBar(1); }, nullptr}};

gallery::Registrar home{{"vllocation-home-bar", "VLLocation",
                         [] {
                             prepare(false);
                             return std::make_shared<Results>(
                                 VLHomeLocationAndDateViewController::initWithDelegate(nullptr), 0);
                         },
                         nullptr}};

gallery::Registrar presets{{"vllocation-preset-dates", "VLLocation", [] { return twoButtonBar(0); },
                            [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                                auto bar = std::dynamic_pointer_cast<VLLocationAndDateViewController>(
                                    root->childViewControllers().front());
                                bar->selectDate();
                            }}};

gallery::Registrar wrapper{{"vllocation-explore-wrapper", "VLLocation",
                            [] {
                                prepare(false);
                                auto list = std::make_shared<ui::ViewController>();
                                list->view()->setBackgroundColor(ui::Color::colorWithRGB(0xF7F7F9));
                                auto wrapped =
                                    VLExploreLocationAndDateWrapperViewController::wrapViewController(list, true);
                                wrapped->setupForViewControllerType(VLLocationAndDateViewControllerTypeVenues,
                                                                    std::nullopt, std::string("All Dates"));
                                return wrapped;
                            },
                            nullptr}};

} // namespace

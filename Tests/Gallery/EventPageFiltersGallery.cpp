// The event page's header and tooltip, filter bars and chips, quantity and price controls, preselect sheet,
// static seat map, urgency banner and zero-inventory screens, each in the state a buyer meets it.

#include "Gallery.h"

#include "Source/Controllers/EventPage2/Empty/VLEventPageEmptyViewController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"
#include "Source/Controllers/EventPage2/Header/VLEventPageHeaderViewController.h"
#include "Source/Controllers/EventPage2/Header/VLEventPageOverlayViewController.h"
#include "Source/Controllers/EventPage2/Preselect/VLEventPagePreselectViewController.h"
#include "Source/Controllers/EventPage2/SeatMap/VLEventPageStaticSeatMapViewController.h"
#include "Source/Controllers/EventPage2/Views/VLRangeSlider.h"
#include "Source/Controllers/EventPage2/Views/VLUrgencyContainer.h"
#include "Source/Controllers/Seats/VLEventFilterView.h"
#include "Source/Controllers/Seats/VLNoInventoryEventView.h"
#include "Source/Controllers/Seats/VLSeatsController.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include <functional>

namespace {

using Stage = std::function<void(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&)>;

void settle(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) {
    gallery::settle();
}

// A grey page with the given sub-screens stacked from the top, each at its height.
class StackScreen : public ui::ViewController {
public:
    std::string className() const override { return "StackScreen"; }
    void add(std::shared_ptr<ui::ViewController> child, double height) {
        children_.emplace_back(std::move(child), height);
    }
    void addView(std::shared_ptr<ui::View> view, double height) { views_.emplace_back(std::move(view), height); }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinGhostColor());
        std::shared_ptr<ui::View> above;
        for (auto& [child, height] : children_) {
            addChildViewController(child);
            place(child->view(), above, height);
            child->didMoveToParentViewController(selfAs<ui::ViewController>());
            above = child->view();
        }
        for (auto& [v, height] : views_) {
            place(v, above, height);
            above = v;
        }
    }

private:
    // Each one 16 points under the one above (the first under the safe area's top); a height of 0 leaves it
    // to its content.
    void place(const std::shared_ptr<ui::View>& v, const std::shared_ptr<ui::View>& above, double height) {
        ui::Layout l;
        l.add(view(), {v}).pin(v, view(), ui::LayoutEdgesHorizontal);
        if (above) {
            l.below(v, above, 16);
        } else {
            l.pin(v, view()->safeAreaLayoutGuide(), ui::LayoutEdgeTop);
        }
        if (height > 0) {
            l.height(v, height);
        }
        l.activate();
    }
    std::vector<std::pair<std::shared_ptr<ui::ViewController>, double>> children_;
    std::vector<std::pair<std::shared_ptr<ui::View>, double>> views_;
};

void hooks() {
    VLCore::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
}

// The sample event page's filter: quantities 1-4 and 6, 120 tickets, $40-$400 ($48-$460 with fees).
std::shared_ptr<VLSeatFilterParameter> sampleFilter() {
    auto filter = VLSeatFilterParameter::initWithDictionary(ns::Value::parseJSON(R"({
        "deliveryFilter": {"availableDeliveryMethods": [
            {"deliveryTypeId": 9, "deliveryMethodDisplayName": "Mobile"},
            {"deliveryTypeId": 1, "deliveryMethodDisplayName": "E-ticket"}]},
        "seatFeatureFilter": {"availableTicketTraitCategories": [1, 4, 6]}
    })")
                                                                .value_or(ns::Value::object()));
    filter->setCurrency("USD");
    filter->setAvailableQuantities(ns::Value::parseJSON("[1, 2, 3, 4, 6]"));
    filter->setAvailableTickets(120);
    filter->setOriginMinimumPrice(40);
    filter->setOriginMaximumPrice(400);
    filter->setOriginMinimumPriceWithFee(48);
    filter->setOriginMaximumPriceWithFee(460);
    filter->resetFilter();
    return filter;
}

class HeaderService : public VLEventPageHeaderServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return header; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return header; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) override {
        header->titleLabel()->setText("The Lantern Fold - Live");
        header->dateLabel()->setText("Sat, Mar 14 2026 - 8:00 PM");
        header->setUseCloseButton(useCloseButton);
    }
    void eventPageBackButtonPressed(const std::shared_ptr<ui::Button>&) override {}
    void eventPageInfoButtonPressed(const std::shared_ptr<ui::Button>&) override {}
    std::shared_ptr<VLEventPageHeaderViewController> header = std::make_shared<VLEventPageHeaderViewController>();
    bool useCloseButton = false;
};

// Services live as long as the gallery: screens hold them weakly.
template <class T> std::shared_ptr<T> keep(std::shared_ptr<T> service) {
    static std::vector<std::shared_ptr<void>> kept;
    kept.push_back(service);
    return service;
}

std::shared_ptr<VLEventPageHeaderViewController> header(bool close) {
    auto service = keep(std::make_shared<HeaderService>());
    service->useCloseButton = close;
    service->header->setServiceDelegate(service);
    return service->header;
}

gallery::Registrar headers{{"velbrin-event-page-header", "Velbrin",
                            [] {
                                hooks();
                                auto screen = std::make_shared<StackScreen>();
                                screen->add(header(false), VLEventPageHeaderViewController::kHeaderHeight);
                                auto modal = header(true);
                                screen->add(modal, VLEventPageHeaderViewController::kHeaderHeight);
                                return std::shared_ptr<ui::ViewController>(screen);
                            },
                            [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
                                auto stack = std::dynamic_pointer_cast<StackScreen>(vc);
                                auto second = std::dynamic_pointer_cast<VLEventPageHeaderViewController>(
                                    stack->childViewControllers().at(1));
                                second->addDot();
                                gallery::settle();
                            }}};

class OverlayService : public VLEventPageOverlayViewControllerDelegate {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return overlay; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return overlay; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) override { overlay->showTooltip(); }
    void tooltipDismissed() override {}
    std::shared_ptr<VLEventPageOverlayViewController> overlay = std::make_shared<VLEventPageOverlayViewController>();
};

gallery::Registrar tooltip{{"velbrin-event-page-tooltip", "Velbrin",
                            [] {
                                hooks();
                                auto screen = std::make_shared<StackScreen>();
                                screen->add(header(false), VLEventPageHeaderViewController::kHeaderHeight);
                                auto service = keep(std::make_shared<OverlayService>());
                                service->overlay->setServiceDelegate(service);
                                service->overlay->setMessage(VLString::localized("velbrin_event_page_info_body"));
                                screen->add(service->overlay, 400);
                                return std::shared_ptr<ui::ViewController>(screen);
                            },
                            settle}};

class FilterService : public VLEventPageFilterServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    void showFilterPage() override {}
    void showSortPage() override {}
    void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>&) override {}
};

gallery::Registrar filterBars{
    {"velbrin-event-page-filter-bars", "Velbrin",
     [] {
         hooks();
         VLOptimizelyManager::sharedInstance()->setVariantKeysDictionary(std::map<std::string, std::string>{
             {VLFilterForwardABTestVariantKey, VLFilterForwarABTestControlVariation}});
         auto service = keep(std::make_shared<FilterService>());
         auto screen = std::make_shared<StackScreen>();
         auto plain = std::make_shared<VLEventPageFilterViewController>();
         plain->setServiceDelegate(service);
         screen->add(plain, VLEventPageFilterViewController::kHeightWithoutChips);
         auto chips = std::make_shared<VLEventPageFilterViewController>();
         chips->setServiceDelegate(service);
         screen->add(chips, VLEventPageFilterViewController::kHeightWithChips);
         auto loading = std::make_shared<VLEventPageFilterViewController>();
         screen->add(loading, VLEventPageFilterViewController::kHeightWithoutChips);
         auto older = VLEventFilterView::loadFromNib();
         older->updateUIWithSortType(1);
         older->enableFilterView();
         screen->addView(older, 50);
         auto floating = std::make_shared<VLEventPageFloatingFilterViewController>();
         screen->add(floating, 44);
         return std::shared_ptr<ui::ViewController>(screen);
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
         const auto& children = vc->childViewControllers();
         auto plain = std::dynamic_pointer_cast<VLEventPageFilterViewController>(children.at(0));
         plain->updateUIBaseOnInformation(sampleFilter(), "US");
         plain->updateSortLabelWithMessage("Best value");
         (void)plain->heightForFilterView();
         auto chips = std::dynamic_pointer_cast<VLEventPageFilterViewController>(children.at(1));
         auto filter = sampleFilter();
         filter->setSelectedQuantity(2);
         filter->setSelectedMinimumPrice(60);
         filter->setSelectedMaximumPrice(250);
         filter->setSelectedDeliveryMethodIds({"9"});
         filter->setSelectedSeatFeatureIds({"6"});
         chips->updateUIBaseOnInformation(filter, "US");
         chips->updateSortLabelWithMessage("Lowest price");
         (void)chips->heightForFilterView();
         std::dynamic_pointer_cast<VLEventPageFilterViewController>(children.at(2))->showLoadingView();
         gallery::settle();
     }}};

class QuantityService : public VLEventPageQuantityFilterSheetViewControllerDelegate {
public:
    void filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>&) override {}
    void filterCancelButtonDidClick() override {}
};

gallery::Registrar quantitySheet{
    {"velbrin-event-page-quantity-sheet", "Velbrin",
     [] {
         hooks();
         auto screen = std::make_shared<StackScreen>();
         screen->add(header(false), VLEventPageHeaderViewController::kHeaderHeight);
         auto floating = std::make_shared<VLEventPageFloatingFilterViewController>();
         screen->add(floating, 44);
         return std::shared_ptr<ui::ViewController>(screen);
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
         auto sheet = std::make_shared<VLEventPageQuantityFilterSheetViewController>();
         auto service = keep(std::make_shared<QuantityService>());
         sheet->setDelegate(service);
         auto filter = sampleFilter();
         filter->setSelectedQuantity(3);
         sheet->setFilterParameter(filter);
         sheet->prepareCustomPresentation();
         vc->present(sheet, true);
         gallery::settle();
     }}};

// The price sheet's middle: the range slider with its two labels, as the sheet fills them.
class PriceLabels : public VLRangeSliderDelegate {
public:
    void updateWithMin(long min, long max) override {
        minLabel->setText(VLMoney::veryShortFormatCurrency(ns::Decimal(min), "USD").value_or(""));
        maxLabel->setText(VLMoney::veryShortFormatCurrency(ns::Decimal(max), "USD").value_or(""));
    }
    std::shared_ptr<ui::Label> minLabel = std::make_shared<ui::Label>();
    std::shared_ptr<ui::Label> maxLabel = std::make_shared<ui::Label>();
};

gallery::Registrar priceAndBanners{
    {"velbrin-event-page-price-slider-and-banners", "Velbrin",
     [] {
         hooks();
         auto screen = std::make_shared<StackScreen>();
         auto labels = keep(std::make_shared<PriceLabels>());
         for (const auto& label : {labels->minLabel, labels->maxLabel}) {
             label->setFont(VLFont::boldVelbrinFontOfSize(18));
             label->setTextColor(VLColor::velbrinSlateColor());
         }
         labels->maxLabel->setTextAlignment(ui::TextAlignmentRight);
         auto row = std::make_shared<ui::View>();
         ui::Layout()
             .add(row, {labels->minLabel, labels->maxLabel})
             .pin(labels->minLabel, row, ui::LayoutEdgeLeading | ui::LayoutEdgesVertical, {.leading = 20})
             .pin(labels->maxLabel, row, ui::LayoutEdgeTrailing | ui::LayoutEdgesVertical, {.trailing = 20})
             .activate();
         row->setBackgroundColor(ui::Color::whiteColor());
         screen->addView(row, 40);
         auto slider = VLRangeSlider::init();
         slider->setDelegate(labels);
         slider->setBackgroundColor(ui::Color::whiteColor());
         screen->addView(slider, 50);
         auto message = std::make_shared<VLUrgencyContainer>();
         message->setupWithText("Prices for this event are likely to go up", VLColor::velbrinPinkColor());
         screen->addView(message, 0);
         auto icon = std::make_shared<VLUrgencyContainer>();
         icon->setupWithText("Only 4 tickets left at this price", ui::Image::imageNamed("check"),
                             VLColor::velbrinTealColor());
         screen->addView(icon, 0);
         auto code = std::make_shared<VLUrgencyContainer>();
         code->setupWithText("You have a 10% discount waiting", "Apply code", VLColor::velbrinSlateColor());
         screen->addView(code, 0);
         return std::shared_ptr<ui::ViewController>(screen);
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
         vc->view()->layoutIfNeeded();
         for (const auto& sub : vc->view()->subviews()) {
             if (auto slider = std::dynamic_pointer_cast<VLRangeSlider>(sub)) {
                 slider->setupMin(40, 400);
                 slider->setMin(95);
                 slider->setMax(310);
                 if (auto d = std::dynamic_pointer_cast<PriceLabels>(slider->delegate())) {
                     d->updateWithMin(95, 310);
                 }
             }
             if (auto banner = std::dynamic_pointer_cast<VLUrgencyContainer>(sub)) {
                 banner->setClipsToBounds(true);
                 banner->animateIn();
             }
         }
         gallery::settle();
     }}};

class PreselectService : public VLEventPagePreselectServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    bool getLiabilityWaiver() override { return waiver; }
    void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>&) override {}
    void viewFilteredTickets() override {}
    void show3DView() override {}
    bool waiver = false;
};

std::shared_ptr<ui::ViewController> preselect(bool waiver, bool threeD) {
    hooks();
    auto service = keep(std::make_shared<PreselectService>());
    service->waiver = waiver;
    auto sheet = std::make_shared<VLEventPagePreselectViewController>();
    sheet->setServiceDelegate(service);
    sheet->setShouldShow3D(threeD);
    sheet->setFilterParameter(sampleFilter());
    return sheet;
}

gallery::Registrar preselectStandard{
    {"velbrin-event-page-preselect", "Velbrin", [] { return preselect(true, false); }, settle}};
gallery::Registrar preselect3D{
    {"velbrin-event-page-preselect-3d", "Velbrin", [] { return preselect(false, true); }, settle}};

// A plain drawing of a venue: stage, floor and two tiers, as the bridge would download it.
std::shared_ptr<ui::Image> venuePicture() {
    return ui::Image::imageWithSize({360, 300}, 2, true, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::whiteColor());
        context.fillRect({0, 0, 360, 300});
        auto ring = [&](double inset, const ui::Color& color) {
            context.setFillColor(color);
            context.fillPath(ui::BezierPath::bezierPathWithOvalInRect(
                {inset, 60 + inset * 0.6, 360 - 2 * inset, 240 - inset * 1.2}));
        };
        ring(10, VLColor::velbrinGray30Color());
        ring(45, VLColor::velbrinGray20Color());
        ring(90, VLColor::velbrinGhostColor());
        context.setFillColor(VLColor::velbrinSlateColor());
        context.fillRect({130, 20, 100, 30});
    });
}

class MapBridge : public VLEventPageSeatMapBasicProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    void didLoadSeatmap(const std::shared_ptr<ui::ViewController>&, bool) override {}
};

gallery::Registrar staticMap{{"velbrin-event-page-static-seat-map", "Velbrin",
                              [] {
                                  hooks();
                                  auto screen = std::make_shared<StackScreen>();
                                  screen->add(header(false), VLEventPageHeaderViewController::kHeaderHeight);
                                  auto map = std::make_shared<VLEventPageStaticSeatMapViewController>();
                                  map->setServiceDelegate(keep(std::make_shared<MapBridge>()));
                                  screen->add(map, 300);
                                  return std::shared_ptr<ui::ViewController>(screen);
                              },
                              [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
                                  auto map = std::dynamic_pointer_cast<VLEventPageStaticSeatMapViewController>(
                                      vc->childViewControllers().at(1));
                                  map->loadWithSeatmapImage(venuePicture());
                                  gallery::settle();
                              }}};

class EmptyService : public VLEventPageEmptyViewServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    void createNotification() override {}
    void deleteNotification() override {}
    void offerTickets() override {}
};

std::shared_ptr<ui::ViewController> zeroInventory(bool notified) {
    hooks();
    auto screen = std::make_shared<StackScreen>();
    screen->add(header(false), VLEventPageHeaderViewController::kHeaderHeight);
    auto page = std::make_shared<VLEventPageEmptyViewController>();
    page->setServiceDelegate(keep(std::make_shared<EmptyService>()));
    page->setEventNotified(notified);
    screen->add(page, 420);
    return screen;
}

gallery::Registrar emptyPage{{"velbrin-event-page-zero-inventory", "Velbrin", [] { return zeroInventory(false); },
                              [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
                                  vc->childViewControllers().at(1)->viewDidAppear(false);
                                  gallery::settle();
                              }}};
gallery::Registrar emptyPageNotified{
    {"velbrin-event-page-zero-inventory-notified", "Velbrin", [] { return zeroInventory(true); },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
         auto page = std::dynamic_pointer_cast<VLEventPageEmptyViewController>(vc->childViewControllers().at(1));
         page->viewDidAppear(false);
         page->showNotifiedView(true);
         gallery::settle();
     }}};

// The older seats screen for an event without tickets: its bar, and its zero-inventory view asking to notify.
gallery::Registrar seatsNoInventory{
    {"velbrin-seats-no-inventory", "Velbrin",
     [] {
         hooks();
         auto event = std::make_shared<VLEvent>();
         event->setEventId("9000001");
         event->setName("The Lantern Fold - Live");
         event->setTicketInfo(std::make_shared<VLTicketInfo>());
         return std::shared_ptr<ui::ViewController>(
             std::make_shared<ui::NavigationController>(std::make_shared<VLSeatsController>(event)));
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& vc) {
         auto seats = std::dynamic_pointer_cast<VLSeatsController>(
             std::dynamic_pointer_cast<ui::NavigationController>(vc)->viewControllers().front());
         seats->setupFilterBar();
         seats->setupFilterView();
         seats->setSortType(1);
         if (seats->shouldShowEmptyInventoryPage()) {
             seats->showEmptyInventoryPage();
         }
         gallery::settle();
     }}};

} // namespace

// The event page as a buyer uses it: open, page through listings, sort, filter by quantity and price, remove a
// chip, follow the highlighted listing, open a listing and the info page; failed requests show the retry
// alert; the sold-out and odd answers of the sandbox never crash the page.

#include "AppTestSupport.h"

#include "EventPageSupport/EventPageSamples.h"

#include "Source/Controllers/EventPage2/Empty/VLEventPageEmptyViewController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"
#include "Source/Controllers/EventPage2/InfoPage/VLEventPageInfoViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/EventPage2/VLEventPageFactory.h"
#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageOverlayController.h"
#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"
#include "Source/Controllers/EventPage2/VLEventPageiPhoneViewController.h"
#include "Source/Controllers/EventPage2/VLSeatsFilterViewController.h"
#include "Source/Controllers/Seats/VLSeatsSortViewController.h"
#include "Source/Screens/VLPageScreens.h"

#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"

#include "VLUtilities/Core/VLString.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicketInfo.h"

#include "MapKit/VectorMapView.h"
#include "MapKit/VectorStyle.h"
#include "UIKit/Controls/Label.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/SandboxRouting.h"

#include <cstdlib>

namespace {

using apptest::AppTest;
namespace uit = ui::testing;

class EventPageTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        VLErrorAlertManager::resetSharedInstanceForTesting();
        launch();
    }

    void TearDown() override {
        if (main.root->presentedViewController()) {
            main.root->dismiss(false);
        }
        settle();
        page.reset();
        VLEventPageAPIManager::resetSharedInstanceForTesting();
        AppTest::TearDown();
    }

    std::shared_ptr<eventpage::SampleAPIManager> useSamples(eventpage::SampleOptions options = {}) {
        auto api = std::make_shared<eventpage::SampleAPIManager>(std::move(options));
        VLEventPageAPIManager::setSharedInstanceForTesting(api);
        return api;
    }

    // Presents the page for the event as the launch router does.
    void open(const std::shared_ptr<VLEvent>& event, std::shared_ptr<VLEventPageConfiguration> configuration) {
        auto navigation =
            VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(event, configuration);
        ASSERT_NE(navigation, nullptr);
        page = std::dynamic_pointer_cast<VLEventPageiPhoneViewController>(navigation->topViewController());
        main.root->present(navigation, false);
        settle();
    }

    static std::shared_ptr<VLEventPageConfiguration> withoutPreselect() {
        auto configuration = std::make_shared<VLEventPageConfiguration>();
        configuration->setHideQuantityPreselectPage(true);
        return configuration;
    }

    [[nodiscard]] std::shared_ptr<VLEventPageCoordinator> coordinator() const { return page->coordinator(); }
    [[nodiscard]] std::shared_ptr<ui::TableView> table() const {
        return coordinator()->listingController()->listingViewController()->tableView();
    }
    [[nodiscard]] long rows(long section = 0) const { return table()->numberOfRowsInSection(section); }
    bool waitForRows(long count) {
        return uit::runUntil([&] {
            settle();
            return !coordinator()->listingController()->isLoading() && rows() == count;
        });
    }
    void scrollToBottom() {
        table()->layoutIfNeeded();
        const double bottom = table()->contentSize().height - table()->bounds().size.height;
        table()->setContentOffset({0, std::max(0.0, bottom)});
        settle();
    }
    [[nodiscard]] std::shared_ptr<VLEventPageSeatCell> visibleCell(long row) const {
        return std::dynamic_pointer_cast<VLEventPageSeatCell>(table()->cellForRowAtIndexPath({0, row}));
    }
    [[nodiscard]] double price(long row) const {
        const auto& list = coordinator()->listingController()->filteredListings();
        const auto& amount = list.at(static_cast<std::size_t>(row))->price()->amount();
        return amount ? amount->doubleValue() : -1;
    }

    std::shared_ptr<VLEventPageiPhoneViewController> page;
};

TEST_F(EventPageTest, BuyerPagesThroughListingsToTheEnd) {
    auto api = useSamples({.listings = 250});
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(waitForRows(100));
    auto first = visibleCell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->priceLabel()->text().empty());
    EXPECT_EQ(first->sectionLabel()->accessibilityIdentifier(), "SectionLabel");
    // Best value first (the venue shows recommendations).
    EXPECT_EQ(api->inventoryRequests.front()->sortType(), 0);

    for (long expected : {200L, 250L}) {
        scrollToBottom();
        ASSERT_TRUE(waitForRows(expected)) << rows();
    }
    // The page after the last one is empty; after it, reaching the end asks for nothing more.
    scrollToBottom();
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return coordinator()->dataController()->hasLoadedAllListing();
    }));
    const auto asked = api->inventoryRequests.size();
    table()->setContentOffset({0, 0});
    settle();
    scrollToBottom();
    EXPECT_EQ(api->inventoryRequests.size(), asked);
    EXPECT_EQ(rows(), 250);
    // Each further page starts at the number of rows held.
    std::vector<unsigned long long> starts;
    for (const auto& request : api->inventoryRequests) {
        starts.push_back(request->start());
    }
    EXPECT_EQ(starts, (std::vector<unsigned long long>{0, 100, 200, 250}));
}

TEST_F(EventPageTest, SortQuantityPriceAndChipNarrowTheListings) {
    auto api = useSamples({.listings = 120});
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(waitForRows(100));
    // The chips of quantity and price belong to the filter-forward experiment's default variation.
    auto experiments = VLOptimizelyManager::sharedInstance();
    auto variants = experiments->variantKeysDictionary().value_or(std::map<std::string, std::string>{});
    variants[VLFilterForwardABTestVariantKey] = VLFilterForwarABTestControlVariation;
    experiments->setVariantKeysDictionary(variants);

    // Sort by lowest price.
    ASSERT_TRUE(uit::tap("SortButton"));
    settle();
    ASSERT_TRUE(uit::tap("LowestPriceCell"));
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return api->inventoryRequests.back()->sortType() == 1 && !coordinator()->listingController()->isLoading();
    }));
    EXPECT_LE(price(0), price(1));
    EXPECT_EQ(coordinator()->dataController()->sortType(), 1);

    // Two tickets at most 100 each.
    ASSERT_TRUE(uit::tap("FilterButton"));
    settle();
    auto filterPage = std::dynamic_pointer_cast<VLSeatsFilterViewController>(onTop());
    ASSERT_NE(filterPage, nullptr);
    ASSERT_TRUE(uit::tap("QuantityMoreButton"));
    ASSERT_TRUE(uit::tap("QuantityMoreButton"));
    EXPECT_EQ(filterPage->quantity(), 2);
    filterPage->slider()->setMax(100);
    ASSERT_TRUE(uit::tap("FilterApplyButton"));
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return !coordinator()->listingController()->isLoading() && onTop() == page;
    }));
    const auto filter = api->inventoryRequests.back()->filterParameter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->selectedQuantity(), 2);
    EXPECT_EQ(filter->selectedMaximumPrice(), 100);
    const auto& shown = coordinator()->listingController()->filteredListings();
    ASSERT_FALSE(shown.empty());
    for (const auto& listing : shown) {
        EXPECT_LE(listing->price()->amount()->doubleValue(), 100.0);
        EXPECT_GE(listing->quantity(), 2u);
    }

    // The chips name the filters; removing one asks again without it.
    std::vector<std::shared_ptr<ui::View>> chips;
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        chips = uit::findViews(
            main.window, [](const ui::View& v) { return v.accessibilityIdentifier() == "FilterChip"; }, true);
        return !chips.empty();
    }));
    const auto before = api->inventoryRequests.size();
    ASSERT_TRUE(uit::tap(chips.front()));
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return api->inventoryRequests.size() > before && !coordinator()->listingController()->isLoading();
    }));
    const auto after = api->inventoryRequests.back()->filterParameter();
    EXPECT_TRUE(after->selectedQuantity() == 0 || after->selectedMaximumPrice() != 100);
}

TEST_F(EventPageTest, HighlightedListingFollowsTheListAndOpensItsDetail) {
    useSamples({.listings = 40});
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(waitForRows(40));
    auto listingScreen = coordinator()->listingController()->listingViewController();
    const auto& list = coordinator()->listingController()->filteredListings();
    EXPECT_EQ(coordinator()->seatMapController()->highlightedListing(), list.front());
    table()->setContentOffset({0, VLEventPageSeatCell::kRowHeight * 5 + 40});
    settle();
    ASSERT_NE(listingScreen->highlightedListing(), nullptr);
    EXPECT_EQ(coordinator()->seatMapController()->highlightedListing(), listingScreen->highlightedListing());
    EXPECT_NE(listingScreen->highlightedListing(), list.front())
        << table()->contentOffset().y << " " << table()->bounds().size.height << " " << table()->contentSize().height;

    // A row opens the listing detail with the first offered quantity.
    const auto chosen = listingScreen->highlightedListing();
    const auto chosenRow = std::find(list.begin(), list.end(), chosen) - list.begin();
    table()->delegate()->didSelectRowAtIndexPath(*table(), {0, chosenRow});
    settle();
    auto detail = std::dynamic_pointer_cast<VLTicketDetailsViewController>(onTop());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->ticket(), chosen);
    EXPECT_EQ(detail->desiredQuantity(), 1);
}

TEST_F(EventPageTest, InfoButtonOpensTheInfoPage) {
    useSamples({.listings = 10});
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(waitForRows(10));
    ASSERT_TRUE(uit::tap(coordinator()->headerController()->headerViewController()->infoButton()));
    settle();
    ASSERT_NE(std::dynamic_pointer_cast<VLEventPageInfoViewController>(onTop()), nullptr) << onTopClass();
    // Its price-alert button reaches the coordinator (a signed-out buyer is asked to sign in).
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return uit::tap("PriceAlertButton");
    }));
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return onTopClass() == "VLLoginViewController";
    })) << onTopClass();
}

TEST_F(EventPageTest, FailedListingRequestRetriesFromTheAlertAndCancelLeavesThePageWaiting) {
    auto api = useSamples({.listings = 30});
    api->failInventory = 1;
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return uit::isTextVisible(main.window, "Try Again");
    }));
    EXPECT_TRUE(coordinator()->listingController()->isLoading());
    ASSERT_TRUE(uit::tap("SecondAlertButton"));
    ASSERT_TRUE(waitForRows(30));

    // A failed sort whose alert is cancelled keeps the page as it was, still loading.
    api->failInventory = 1;
    coordinator()->sortListingsWithSortType(1);
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return uit::isTextVisible(main.window, "Try Again");
    }));
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    settle();
    EXPECT_TRUE(coordinator()->listingController()->isLoading());
    EXPECT_EQ(coordinator()->dataController()->items()->tickets()->size(), 30u);
}

TEST_F(EventPageTest, FilterMatchingNothingShowsTheAlert) {
    auto api = useSamples({.listings = 12});
    open(eventpage::sampleEvent(), withoutPreselect());
    ASSERT_TRUE(waitForRows(12));
    auto filter = coordinator()->dataController()->filterParameter();
    filter->setSelectedMaximumPrice(1);
    coordinator()->filterListingsWithFilterParameter(filter);
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return alertMessage() == VLString::localized("velbrin_explore_try_changing_filters");
    }));
    EXPECT_EQ(rows(), 0);
}

// The sandbox: the sample event through its link, the sold-out event, and answers of odd shapes.
class EventPageSandboxTest : public EventPageTest {
protected:
    void SetUp() override {
        (void)vltest::routeClientsToSandbox();
        ::setenv("VELBRIN_SERVICE_DOMAIN", "velbrin.localhost", 1);
        ::setenv("VELBRIN_PRODUCTION_DOMAIN", "velbrin.localhost", 1);
        EventPageTest::SetUp();
    }
    static std::shared_ptr<VLEvent> eventWithId(const std::string& id) {
        auto event = std::make_shared<VLEvent>();
        event->setEventId(id);
        return event;
    }
};

TEST_F(EventPageSandboxTest, LinkOpensTheSampleEventWithItsListings) {
    ASSERT_TRUE(main.delegate->applicationOpenURL(*ui::Application::sharedApplication(),
                                                  *ns::URL::URLWithString("velbrin://eventid=9000001"),
                                                  ns::Value::object()));
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            page = std::dynamic_pointer_cast<VLEventPageiPhoneViewController>(onTop());
            return page && !coordinator()->listingController()->isLoading() && rows() > 0;
        },
        15))
        << onTopClass() << " " << alertMessage();
    EXPECT_EQ(rows(), static_cast<long>(coordinator()->dataController()->filteredListings().size()));
    EXPECT_TRUE(coordinator()->configuration()->presentedAsDeepLink());
    EXPECT_TRUE(coordinator()->headerController()->useCloseButton());
    EXPECT_FALSE(coordinator()->dataController()->feesIncludeLabelText().empty());
}

TEST_F(EventPageSandboxTest, LargeSampleEventPagesThroughItsListings) {
    open(eventWithId("9000011"), withoutPreselect());
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return !coordinator()->listingController()->isLoading() && rows() == 100;
        },
        15))
        << rows() << " " << alertMessage();
    scrollToBottom();
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return rows() == 102;
        },
        15))
        << rows();
    // Best value first: the sandbox sorts by value.
    const auto& list = coordinator()->listingController()->filteredListings();
    EXPECT_GE(list.front()->valuePercentage(), list.back()->valuePercentage());
}

// The vector map: a tap on a section narrows the listings to it; the callout follows the highlighted listing.
TEST_F(EventPageSandboxTest, TappingASectionOnTheMapNarrowsTheListingsAndTheCalloutFollows) {
    // A returning buyer: no first-time tip over the page.
    ns::UserDefaults::standardUserDefaults()->setBool(true, VLEventPageTooltipFirstTime);
    auto navigation = VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(eventWithId("9000003"),
                                                                                                 withoutPreselect());
    page = std::dynamic_pointer_cast<VLEventPageiPhoneViewController>(navigation->topViewController());
    auto experiments = VLOptimizelyManager::sharedInstance();
    auto variants = experiments->variantKeysDictionary().value_or(std::map<std::string, std::string>{});
    variants[VLEventPageMapboxSeatMapABTestVariantKey] = VLEventPageMapboxSeatMapABTestSeatmapsMapboxVariant;
    experiments->setVariantKeysDictionary(variants);
    main.root->present(navigation, false);

    std::shared_ptr<VLEventPageMBSeatMapViewController> map;
    std::shared_ptr<vmap::VectorTileSource> tiles;
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            map = std::dynamic_pointer_cast<VLEventPageMBSeatMapViewController>(
                coordinator()->seatMapController()->viewController());
            auto style = map && map->mapView() ? map->mapView()->style() : nullptr;
            tiles = style ? std::dynamic_pointer_cast<vmap::VectorTileSource>(
                                style->sourceWithIdentifier(VLEventPageMBSeatMapViewController::kVectorTileSourceId))
                          : nullptr;
            return tiles && tiles->isLoaded() && rows() > 0 && !map->availableSectionsToHighlight().empty();
        },
        20))
        << onTopClass() << " " << rows();
    // The event's message to buyers comes first.
    ASSERT_EQ(alertMessage().rfind("Doors open one hour before the start.\n", 0), 0u) << alertMessage();
    EXPECT_NE(alertMessage().find(VLString::localized("velbrin_order_details_ticket_info_assurix_text").substr(0, 20)),
              std::string::npos)
        << "the buyer guarantee follows the message";
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    ASSERT_TRUE(uit::runUntil(
        [] { return VLAlertView::currentAlertView() == nullptr || !VLAlertView::currentAlertView()->currentAlert(); }));
    // A point where an available section is drawn, below the section/zone toggle (a section's centre may fall in
    // a hole of its shape, such as the floor ring around the stage).
    const auto mapView = map->mapView();
    std::string section;
    std::optional<ui::Point> centre;
    for (double y = 100; y < mapView->bounds().size.height - 10 && !centre; y += 6) {
        for (double x = 20; x < mapView->bounds().size.width - 20 && !centre; x += 6) {
            const auto found =
                mapView->visibleFeaturesAtPoint({x, y}, {VLEventPageMBSeatMapViewController::kAvailableLayerId});
            if (!found.empty()) {
                section = found.front()->attributeForKey("sectionId")->stringValue();
                centre = mapView->convertPointToView({x, y}, main.window);
            }
        }
    }
    ASSERT_TRUE(centre) << "no available section is drawn in the map";
    ASSERT_TRUE(uit::tapAt(main.window, *centre));
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            const auto& asked = coordinator()->dataController()->inventoryParameter()->selectedSectionIds();
            return asked && *asked == std::vector<std::string>{section} &&
                   !coordinator()->listingController()->isLoading();
        },
        15));
    const auto after = coordinator()->listingController()->filteredListings();
    ASSERT_FALSE(after.empty());
    for (const auto& listing : after) {
        EXPECT_EQ(listing->sectionId(), section);
    }
    EXPECT_EQ(map->selectedSectionSectionIds(), std::vector<std::string>{section});
    // The callout sits over the highlighted listing's section.
    ASSERT_TRUE(uit::runUntil([&] {
        settle();
        return map->oneMarker() != nullptr;
    }));
    EXPECT_EQ(coordinator()->seatMapController()->highlightedListing(), after.front());
    EXPECT_EQ(map->firstOnListSectionId(), section);
}

TEST_F(EventPageSandboxTest, SoldOutEventShowsTheZeroInventoryPage) {
    open(eventWithId("9000006"), nullptr);
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return coordinator()->emptyController() != nullptr;
        },
        15))
        << alertMessage() << " " << coordinator()->dataController()->hasInventory();
    EXPECT_FALSE(coordinator()->dataController()->hasInventory());
    EXPECT_NE(alertMessage(), VLString::localized("velbrin_explore_try_changing_filters"))
        << "no nothing-matches alert for an event without listings";
}

// The zero-inventory page's get-notified button makes the buyer's price alert, and the remove button deletes
// it; an event past its sale is refused with the late alert.
TEST_F(EventPageSandboxTest, SoldOutEventsGetNotifiedSetsAndRemovesThePriceAlert) {
    signIn();
    open(eventWithId("9000006"), nullptr);
    std::shared_ptr<VLEventPageEmptyViewController> empty;
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            if (VLAlertView::currentAlertView() && VLAlertView::currentAlertView()->currentAlert()) {
                (void)uit::tap("PrimaryAlertButton"); // the event's message to buyers
            }
            auto controller = coordinator()->emptyController();
            empty = controller ? std::dynamic_pointer_cast<VLEventPageEmptyViewController>(controller->viewController())
                               : nullptr;
            return empty && empty->isViewLoaded() && uit::tap("NoInventoryGetNotifiedButton");
        },
        15));
    const auto notified = [&] {
        auto block = uit::findViews(
            main.window, [](const ui::View& v) { return v.accessibilityIdentifier() == "NotifiedViewContainer"; },
            true);
        return !block.empty();
    };
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return coordinator()->emptyController()->priceAlert() != nullptr;
        },
        15));
    EXPECT_TRUE(notified());
    ASSERT_NE(coordinator()->dataController()->priceAlert(), nullptr) << "the page hears of the new alert";
    ASSERT_TRUE(uit::tap("DeleteNotificationButton"));
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return coordinator()->emptyController()->priceAlert() == nullptr;
        },
        15));
    EXPECT_EQ(coordinator()->dataController()->priceAlert(), nullptr);
    main.root->dismiss(false);
    settle();

    open(eventWithId("9000036"), nullptr);
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            if (alertMessage().rfind("Doors open", 0) == 0) {
                (void)uit::tap("PrimaryAlertButton");
            }
            return coordinator()->emptyController() && uit::tap("NoInventoryGetNotifiedButton");
        },
        15));
    ASSERT_TRUE(uit::runUntil(
        [&] {
            settle();
            return alertMessage() == VLString::localized("velbrin_explore_late_set_price_alert");
        },
        15))
        << alertMessage();
}

TEST_F(EventPageSandboxTest, OddAnswersNeverCrashThePage) {
    for (const char* id : {"9100006", "9100009", "9100007", "9999999"}) {
        SCOPED_TRACE(id);
        open(eventWithId(id), withoutPreselect());
        for (int i = 0; i < 20; ++i) {
            settle();
            if (VLAlertView::currentAlertView() && VLAlertView::currentAlertView()->currentAlert()) {
                (void)uit::tap("PrimaryAlertButton");
            }
            ns::RunLoop::main().runUntil([] { return false; }, 0.05);
        }
        main.root->dismiss(false);
        settle();
        page.reset();
        VLAlertView::resetForTesting();
        VLErrorAlertManager::resetSharedInstanceForTesting();
    }
}

} // namespace

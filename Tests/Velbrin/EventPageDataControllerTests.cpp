// The event page's data controller: what it derives from the event detail, the page configuration and the
// filter, how it pages through listings, the slopped rows, the page-view values and the price alert.

#include "EventPageSupport/EventPageSamples.h"

#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageDataController.h"
#include "Source/Controllers/EventPage2/VLPriceAlert.h"

#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "Foundation/Core/Decimal.h"

#include <gtest/gtest.h>

namespace {

class DataControllerTest : public ::testing::Test {
protected:
    void SetUp() override { api = use({}); }
    void TearDown() override { VLEventPageAPIManager::resetSharedInstanceForTesting(); }

    static std::shared_ptr<eventpage::SampleAPIManager> use(eventpage::SampleOptions options) {
        auto sample = std::make_shared<eventpage::SampleAPIManager>(std::move(options));
        sample->synchronous = true;
        VLEventPageAPIManager::setSharedInstanceForTesting(sample);
        return sample;
    }
    std::shared_ptr<VLEventPageDataController> loaded() {
        auto controller = VLEventPageDataController::initWithEvent(eventpage::sampleEvent(api->options()));
        controller->fetchEventDataWithCallback(nullptr);
        return controller;
    }

    std::shared_ptr<eventpage::SampleAPIManager> api;
};

TEST_F(DataControllerTest, PriceBoundsAndSortComeFromTheEvent) {
    struct Case {
        const char* minWithFee;
        const char* maxWithFee;
        const char* minWithout;
        const char* maxWithout;
        bool recommendation;
        long long originMin, originMax, originMinWithFee, originMaxWithFee;
        long sort;
    };
    const Case cases[] = {
        {"45.40", nullptr, "39.90", nullptr, true, 39, 40, 45, 46, 0},
        {"45.40", "120.01", "39.90", "99.99", false, 39, 100, 45, 121, 1},
        {nullptr, nullptr, nullptr, nullptr, false, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        auto controller = VLEventPageDataController::initWithEvent(nullptr);
        EXPECT_EQ(controller->sortType(), 0) << "before the detail";
        controller->inventoryParameter()->setFilterParameter(std::make_shared<VLSeatFilterParameter>());
        auto event = std::make_shared<VLEvent>();
        auto info = std::make_shared<VLTicketInfo>();
        const auto decimal = [](const char* text) {
            return text ? std::optional(ns::Decimal::fromString(text)) : std::nullopt;
        };
        info->setMinPrice(decimal(c.minWithFee));
        info->setMaxPrice(decimal(c.maxWithFee));
        info->setMinPriceWithoutFee(decimal(c.minWithout));
        info->setMaxPriceWithoutFee(decimal(c.maxWithout));
        info->setTotalTickets(7);
        event->setTicketInfo(info);
        auto configuration = std::make_shared<VLVenueConfiguration>();
        configuration->setShowTicketRecommendation(c.recommendation);
        event->setVenueConfiguration(configuration);
        controller->setEvent(event);
        const auto filter = controller->filterParameter();
        EXPECT_EQ(filter->originMinimumPrice(), c.originMin);
        EXPECT_EQ(filter->originMaximumPrice(), c.originMax);
        EXPECT_EQ(filter->originMinimumPriceWithFee(), c.originMinWithFee);
        EXPECT_EQ(filter->originMaximumPriceWithFee(), c.originMaxWithFee);
        EXPECT_EQ(filter->availableTickets(), 7);
        EXPECT_EQ(controller->sortType(), c.sort);
    }
}

TEST_F(DataControllerTest, DetailAsksForTicketInformationOnlyWithoutAMaximumPrice) {
    auto controller = loaded();
    EXPECT_EQ(api->ticketInfoRequests, 1);
    EXPECT_EQ(api->detailRequests, 1);
    EXPECT_NE(controller->filterParameter(), nullptr);
    EXPECT_FALSE(controller->inventoryParameter()->shouldApplyBlendedLogic() == false)
        << "a filter arriving with the detail leaves blending on";
    auto event = eventpage::sampleEvent();
    event->ticketInfo()->setMaxPrice(ns::Decimal(300));
    auto second = VLEventPageDataController::initWithEvent(event);
    second->fetchEventDataWithCallback(nullptr);
    EXPECT_EQ(api->ticketInfoRequests, 1);
}

TEST_F(DataControllerTest, ConfigurationPresetsQuantityAndMaximumPrice) {
    struct Case {
        std::vector<long> quantities;
        long long initialQuantity, initialMaxPrice;
        long long quantity, maxPrice;
    };
    const Case cases[] = {
        {{1, 2, 4}, 5, 0, 3, 0},     // above the largest quantity: unchanged
        {{1, 2, 8}, 5, 0, 5, 0},     // within: preselected
        {{1, 2, 8}, 0, 150, 0, 150}, // no quantity sets 0, a price above the minimum is taken
        {{}, 0, 10, 0, 0},           // not above the minimum price (34)
    };
    for (const auto& c : cases) {
        api = use({.quantities = c.quantities});
        auto controller = loaded();
        controller->filterParameter()->setSelectedQuantity(3);
        auto configuration = std::make_shared<VLEventPageConfiguration>();
        configuration->setInitialQuantity(c.initialQuantity);
        configuration->setInitialMaxPrice(c.initialMaxPrice);
        controller->updateWithConfiguration(configuration);
        EXPECT_EQ(controller->filterParameter()->selectedQuantity(), c.quantity);
        EXPECT_EQ(controller->filterParameter()->selectedMaximumPrice(), c.maxPrice);
    }
}

TEST_F(DataControllerTest, ParkingPassTurnsBlendingOff) {
    auto controller = loaded();
    auto filter = std::make_shared<VLSeatFilterParameter>();
    filter->setSelectedSeatFeatureIds({"6", VLSeatFeatureParkingPass});
    controller->setFilterParameter(filter);
    EXPECT_FALSE(controller->inventoryParameter()->shouldApplyBlendedLogic());
    filter = std::make_shared<VLSeatFilterParameter>();
    filter->setSelectedSeatFeatureIds({"6"});
    controller->setFilterParameter(filter);
    EXPECT_TRUE(controller->inventoryParameter()->shouldApplyBlendedLogic());
}

TEST_F(DataControllerTest, PagesUntilAnEmptyPageThenAsksNoMore) {
    api = use({.listings = 150});
    auto controller = loaded();
    int completions = 0;
    const auto done = [&] { ++completions; };
    controller->fetchInventoryFromLoadMore(false, done);
    EXPECT_EQ(controller->items()->tickets()->size(), 100u);
    EXPECT_EQ(controller->inventoryParameter()->start(), 100u);
    controller->fetchInventoryFromLoadMore(true, done);
    EXPECT_EQ(controller->items()->tickets()->size(), 150u);
    EXPECT_FALSE(controller->hasLoadedAllListing()) << "a short page does not end the paging";
    controller->fetchInventoryFromLoadMore(true, done);
    EXPECT_TRUE(controller->hasLoadedAllListing());
    EXPECT_EQ(controller->inventoryParameter()->start(), 150u);
    const auto requests = api->inventoryRequests.size();
    controller->fetchInventoryFromLoadMore(true, done);
    EXPECT_EQ(api->inventoryRequests.size(), requests);
    EXPECT_EQ(completions, 3);
    // A first page replaces what is held and clears the flag.
    controller->resetInventoryStartIndex();
    controller->fetchInventoryFromLoadMore(false, done);
    EXPECT_FALSE(controller->hasLoadedAllListing());
    EXPECT_EQ(controller->items()->tickets()->size(), 100u);
}

TEST_F(DataControllerTest, EmptyFirstPageKeepsStartAtZero) {
    api = use({.listings = 0});
    auto controller = loaded();
    controller->fetchInventoryFromLoadMore(false, nullptr);
    EXPECT_EQ(controller->inventoryParameter()->start(), 0u);
    EXPECT_TRUE(controller->filteredListings().empty());
    controller->fetchInventoryFromLoadMore(true, nullptr);
    EXPECT_EQ(api->inventoryRequests.back()->start(), 0u) << "load more fetches the first page again";
}

TEST_F(DataControllerTest, SloppedRowsGoToTheirOwnListInServerOrder) {
    api = use({.listings = 9, .sloppedEvery = 3});
    auto controller = loaded();
    controller->setSortType(1);
    controller->fetchInventoryFromLoadMore(false, nullptr);
    const auto mapped = controller->filteredListings();
    const auto slopped = controller->filteredSloppedListings();
    EXPECT_EQ(mapped.size(), 6u);
    EXPECT_EQ(slopped.size(), 3u);
    const auto all = *controller->items()->tickets();
    std::size_t m = 0, s = 0;
    for (const auto& row : all) {
        EXPECT_EQ(row, row->isSloppedTicket() ? slopped[s++] : mapped[m++]);
    }
}

TEST_F(DataControllerTest, PageViewValuesDescribeAtMostTwentyRows) {
    api = use({.listings = 25});
    auto controller = loaded();
    auto values = controller->pageViewTrackingDictionary();
    EXPECT_FALSE(values.contains(kTrackingList3));
    EXPECT_FALSE(values.contains(kTrackingEVar142));
    for (const auto& key : {kTrackingEVar141, kTrackingEVar147, kTrackingEVar58, kTrackingEVar179}) {
        EXPECT_TRUE(values.contains(key)) << key;
    }
    controller->fetchInventoryFromLoadMore(false, nullptr);
    values = controller->pageViewTrackingDictionary();
    const std::string list = values[kTrackingList3].stringValue();
    ASSERT_EQ(list.rfind("listing=", 0), 0u) << list;
    const auto ids = list.substr(8, list.find(",price=") - 8);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), ','), 19);
    EXPECT_EQ(values[kTrackingList1].stringValue(), "pRankPctScore:false");
    EXPECT_EQ(values[kTrackingEVar147].stringValue(), "25");
}

TEST_F(DataControllerTest, PriceAlertFollowsItsNotification) {
    auto controller = loaded();
    auto alert = std::make_shared<VLPriceAlert>();
    alert->setAlertId("77");
    alert->postUpdate(VLPriceAlertOperationUpdated);
    EXPECT_EQ(controller->priceAlert(), alert);
    alert->postUpdate(VLPriceAlertOperationDeleted);
    EXPECT_EQ(controller->priceAlert(), nullptr);
}

TEST_F(DataControllerTest, UnknownListingIdGivesAPlaceholderRow) {
    auto controller = loaded();
    controller->fetchInventoryFromLoadMore(false, nullptr);
    const auto held = controller->filteredListings().front();
    EXPECT_EQ(controller->listingWithListingId(held->ticketIds().front()), held);
    const auto placeholder = controller->listingWithListingId("nope");
    ASSERT_NE(placeholder, nullptr);
    ASSERT_NE(placeholder->firstTicket(), nullptr);
    EXPECT_EQ(placeholder->firstTicket()->ticketId(), "nope");
    EXPECT_EQ(placeholder->tickets()->size(), 1u);
}

} // namespace

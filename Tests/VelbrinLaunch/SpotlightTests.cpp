#include "LaunchTestSupport.h"

#include "Source/Models/VLOrder.h"
#include "Source/VLSpotlightSearchManager.h"
#include "Source/VLUserActivityManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLVenue.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "CoreSpotlight/SearchableIndex.h"
#include "HTTP/ResponseObject.h"
#include "UIKit/Controllers/Application.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/DispatchQueue.h"

using namespace launchtest;

namespace {

class SpotlightTest : public LaunchTest {
protected:
    static std::shared_ptr<VLSpotlightSearchManager> manager() { return VLSpotlightSearchManager::sharedManager(); }
    static std::shared_ptr<cs::SearchableIndex> index() { return cs::SearchableIndex::defaultSearchableIndex(); }

    // Waits until the indexing queue and the answers it started have run.
    static void drain() {
        for (int i = 0; i < 4; ++i) {
            manager()->searchableIndexQueue()->sync([] {});
            manager()->saveThumbnailQueue()->sync([] {});
            manager()->spotlightQueue()->sync([] {});
            ns::RunLoop::main().runUntil([] { return false; }, 0.02);
        }
    }

    static std::vector<std::string> domains() {
        std::vector<std::string> all;
        for (const auto& item : index()->items()) {
            all.push_back(item.domainIdentifier);
        }
        return all;
    }

    static std::shared_ptr<VLEvent> event(std::optional<std::string> name, std::optional<std::string> venueName) {
        auto venue = std::make_shared<VLVenue>();
        venue->setVenueId("9");
        venue->setName(std::move(venueName));
        auto e = std::make_shared<VLEvent>();
        e->setEventId("123");
        e->setName(std::move(name));
        e->setVenue(venue);
        return e;
    }

    static std::shared_ptr<VLHandleLaunchURL> router() { return VLHandleLaunchURL::currentVLHandleLaunchURL(); }
};

} // namespace

TEST_F(SpotlightTest, IdentifierFormats) {
    EXPECT_EQ(VLSpotlightSearchManager::uniqueIdentifierWithDomain("d", "explorepage", true), "d/explorepage/1");
    EXPECT_EQ(VLSpotlightSearchManager::uniqueIdentifierWithDomain("d", "orderid", "12345"), "d/orderid/12345");
    EXPECT_EQ(VLSpotlightSearchManager::domainIdentifierWithDomain("d", "New York"), "d.newyork");
    EXPECT_EQ(manager()->exploreSearchableItem()->uniqueIdentifier(),
              "com.velbrin.velbrin.spotlightsearch.public.explore/explorepage/1");
    EXPECT_EQ(manager()->favoritesSearchableItem()->uniqueIdentifier(),
              "com.velbrin.velbrin.spotlightsearch.public.favorites/favoritespage/1");
    EXPECT_EQ(manager()->topEventsSearchableItem()->uniqueIdentifier(),
              "com.velbrin.velbrin.spotlightsearch.public.category.topevents/topEventscategorypage/1");
    const auto home = manager()->homeSearchableItem();
    const auto site = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->velBrinWebpageURL();
    EXPECT_EQ(home->uniqueIdentifier(), site.value_or(""));
    EXPECT_EQ(home->domainIdentifier(), "com.velbrin.velbrin.spotlightsearch.public.home");
    EXPECT_EQ(home->attributeSet()->keywords().size(), 9u);
    EXPECT_EQ(manager()->exploreSearchableItem()->attributeSet()->keywords().size(), 14u);
    EXPECT_EQ(manager()->myAccountSearchableItem()->attributeSet()->keywords().size(), 11u);
    EXPECT_EQ(manager()->settingsSearchableItem()->domainIdentifier(),
              "com.velbrin.velbrin.spotlightsearch.public.myaccount.settings");
    ASSERT_TRUE(home->expirationDate());
    EXPECT_NEAR(home->expirationDate()->timeIntervalSinceDate(ns::Date::now()), 365.0 * 86400, 5);
}

TEST_F(SpotlightTest, FullIndexingRunsAtMostOncePerDayAfterTheTimestamp) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    manager()->addSearchableItems();
    drain();
    const auto first = index()->items().size();
    EXPECT_GE(first, 10u) << "menu, my-account and category entries";

    index()->deleteAllSearchableItemsWithCompletionHandler(nullptr);
    manager()->setAddSearchableItemsTimestamp(ns::Date::now());
    manager()->addSearchableItems();
    drain();
    EXPECT_TRUE(index()->items().empty()) << "within the day";

    clock->advance(86400);
    manager()->addSearchableItems();
    drain();
    EXPECT_TRUE(index()->items().empty()) << "exactly one day is not more than a day";

    clock->advance(1);
    manager()->addSearchableItems();
    drain();
    EXPECT_EQ(index()->items().size(), first);
    ns::Clock::setCurrentForTesting(nullptr);
}

TEST_F(SpotlightTest, FailedIndexCallClearsTheTimestamp) {
    manager()->setAddSearchableItemsTimestamp(ns::Date::now());
    index()->setFailureError(ns::Error::make("CSIndexErrorDomain", -1003));
    manager()->indexSearchableItems({manager()->homeSearchableItem()});
    drain();
    EXPECT_FALSE(manager()->addSearchableItemsTimestamp());
    EXPECT_TRUE(logged("Failed to index 'com.velbrin.velbrin.spotlightsearch.public.home'"));

    manager()->setAddSearchableItemsTimestamp(ns::Date::now());
    bool called = false;
    manager()->deleteSearchableItemsWithDomainIdentifiers({"x"}, [&](ns::ErrorPtr error) {
        EXPECT_TRUE(ns::DispatchQueue::isMainThread());
        EXPECT_TRUE(error);
        called = true;
    });
    drain();
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager()->addSearchableItemsTimestamp());
    EXPECT_TRUE(logged("Failed to delete 'x'"));
    EXPECT_EQ(ui::Application::sharedApplication()->activeBackgroundTaskCount(), 0u) << "every task ended";
}

TEST_F(SpotlightTest, SignedOutIndexingRemovesTheUsersDomains) {
    index()->indexSearchableItems(
        {std::make_shared<cs::SearchableItem>("o1", VLSpotlightDomainCurrentOrder,
                                              std::make_shared<cs::SearchableItemAttributeSet>()),
         std::make_shared<cs::SearchableItem>("f1", VLSpotlightDomainFavoriteVenue + ".7",
                                              std::make_shared<cs::SearchableItemAttributeSet>()),
         std::make_shared<cs::SearchableItem>("e1", VLSpotlightDomainEvent,
                                              std::make_shared<cs::SearchableItemAttributeSet>())},
        nullptr);
    manager()->addPrivateSearchableItems();
    drain();
    EXPECT_EQ(domains(), std::vector<std::string>{VLSpotlightDomainEvent});
}

TEST_F(SpotlightTest, EntryBuildersReportMissingNames) {
    std::optional<ns::ErrorPtr> error;
    manager()->searchableItemForEvent(event("Show", std::nullopt), VLSpotlightDomainEvent,
                                      [&](auto item, ns::ErrorPtr e) {
                                          EXPECT_FALSE(item);
                                          error = e;
                                      });
    ASSERT_TRUE(error && *error);
    EXPECT_EQ((*error)->domain(), "com.velbrin.velbrin.spotlightsearch");
    EXPECT_EQ((*error)->code(), -1000);
    EXPECT_TRUE(logged("ERROR:  Missing information for event (event name=Show venue name=(null))"));

    error.reset();
    manager()->searchableItemForPerformer(std::make_shared<VLPerformer>(), VLSpotlightDomainPerformer, std::nullopt,
                                          [&](auto, ns::ErrorPtr e) { error = e; });
    ASSERT_TRUE(error && *error);
    EXPECT_EQ((*error)->code(), -1001);

    VLSpotlightSearchManager::Item built;
    manager()->searchableItemForEvent(event("Show", "Hall"), VLSpotlightDomainEvent,
                                      [&](auto item, ns::ErrorPtr) { built = item; });
    ASSERT_TRUE(built) << "without a thumbnail the entry is built at once";
    EXPECT_EQ(built->attributeSet()->displayName(), "Show");
    EXPECT_EQ(built->attributeSet()->keywords(), (std::vector<std::string>{"Show", "Hall"}));
    EXPECT_FALSE(built->expirationDate()) << "an event without a date has no expiry";

    const auto item = [](std::optional<std::string> description) {
        auto entry = ns::Value::object({{"venueDescription", "Hall"}});
        if (description) {
            entry.set("eventDescription", *description);
        }
        return entry;
    };
    EXPECT_FALSE(VLSpotlightSearchManager::orderSearchableItem(*VLOrder::initWithDictionary(
        ns::Value::object({{"id", "1"}, {"items", ns::Value::array({item(std::nullopt)})}}), false)));
    const auto order = VLSpotlightSearchManager::orderSearchableItem(*VLOrder::initWithDictionary(
        ns::Value::object(
            {{"id", "12345"}, {"items", ns::Value::array({item("Concert"), item("Concert"), item("Concert")})}}),
        false));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->uniqueIdentifier(),
              "com.velbrin.velbrin.spotlightsearch.private.myaccount.currentorder/orderid/12345");
    EXPECT_NE(order->attributeSet()->displayName()->find("3"), std::string::npos);
}

TEST_F(SpotlightTest, FavouriteEntriesLandInTheirDomains) {
    auto venue = std::make_shared<VLVenue>();
    venue->setVenueId("New 7");
    venue->setName("Hall");
    manager()->addSearchableItemForFavoriteVenue(venue);
    manager()->addSearchableItemForFavoriteVenue(std::make_shared<VLVenue>());
    manager()->addSearchableItemForFavoriteEvent(event("Show", "Hall"));
    drain();
    const auto d = domains();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_NE(std::find(d.begin(), d.end(), VLSpotlightDomainFavoriteVenue + ".new7"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), VLSpotlightDomainFavoriteEvent + ".123"), d.end());

    manager()->removeUserSearchableItems();
    drain();
    EXPECT_TRUE(index()->items().empty()) << "the favourites parent takes its children";
}

TEST_F(SpotlightTest, ChosenEntriesLaunchTheirPage) {
    cs::UserActivity order(cs::CSSearchableItemActionType);
    order.setUserInfo(ns::Value::object({{cs::CSSearchableItemActivityIdentifier,
                                          VLSpotlightDomainCurrentOrder + "/orderid/12345?gcid=SEO_spotlight"}}));
    EXPECT_TRUE(manager()->continueUserActivity(order));
    EXPECT_EQ(router()->launchURLType(), VLLaunchURLTypeOrder);
    EXPECT_EQ(router()->orderId(), "12345");
    EXPECT_EQ(router()->parsedParameters()["gcid"].stringValue(), "SEO_spotlight");

    cs::UserActivity web(cs::CSSearchableItemActionType);
    web.setUserInfo(ns::Value::object(
        {{cs::CSSearchableItemActivityIdentifier, "https://www.velbrin.com/event/55?gcid=SEO_spotlight"}}));
    EXPECT_TRUE(manager()->continueUserActivity(web));
    EXPECT_EQ(router()->launchURLType(), VLLaunchURLTypeEvent);
    EXPECT_EQ(router()->eventID(), "55");

    cs::UserActivity topEvents(cs::CSSearchableItemActionType);
    topEvents.setUserInfo(ns::Value::object(
        {{cs::CSSearchableItemActivityIdentifier, manager()->topEventsSearchableItem()->uniqueIdentifier()}}));
    EXPECT_TRUE(manager()->continueUserActivity(topEvents));
    EXPECT_EQ(router()->launchURLType(), VLLaunchURLTypeTopEvents);

    cs::UserActivity bare(cs::CSSearchableItemActionType);
    bare.setUserInfo(ns::Value::object({{cs::CSSearchableItemActivityIdentifier, "no-slashes"}}));
    EXPECT_FALSE(manager()->continueUserActivity(bare));
    EXPECT_FALSE(manager()->continueUserActivity(cs::UserActivity(cs::CSSearchableItemActionType)));
    EXPECT_EQ(openedTypes, (std::vector<long>{13, 1, 19}));
}

// ---- User activities ----

TEST_F(SpotlightTest, OwnActivitiesComeBackThroughTheLaunchDictionary) {
    const auto activities = VLUserActivityManager::sharedManager();
    const struct {
        std::string type;
        ns::Value info;
        long page;
    } cases[] = {
        {VLUserActivityTypeEvent, ns::Value::object({{"eventid", "123"}}), 1},
        {VLUserActivityTypeCategoryTopEvents, ns::Value::object({{"topEventscategorypage", true}}), 19},
        {VLUserActivityTypeFavorites, ns::Value::object({{"favoritespage", true}}), 25},
        {VLUserActivityTypeMyAccountSales, ns::Value::object({{"sales", true}}), 34},
        {VLUserActivityTypeCategorySports + ".nba", ns::Value::object({{"sportcategorypage", 4}}), 9},
    };
    for (const auto& c : cases) {
        openedTypes.clear();
        cs::UserActivity activity(c.type);
        activity.setUserInfo(c.info);
        EXPECT_TRUE(activities->continueUserActivity(activity)) << c.type;
        EXPECT_EQ(openedTypes, std::vector<long>{c.page}) << c.type;
    }
    EXPECT_EQ(router()->sportSubcategory(), "4");
    EXPECT_FALSE(activities->continueUserActivity(cs::UserActivity("com.other.activity")));
}

TEST_F(SpotlightTest, WebBrowsingActivities) {
    const auto activities = VLUserActivityManager::sharedManager();
    bool take = true;
    VLUserActivityManager::setAttributionActivityHandler([&](const cs::UserActivity&) { return take; });
    cs::UserActivity web(cs::NSUserActivityTypeBrowsingWeb);
    web.setWebpageURL(ns::URL::URLWithString("https://www.velbrin.com/venue/77"));
    EXPECT_TRUE(activities->continueUserActivity(web));
    EXPECT_TRUE(openedTypes.empty()) << "taken by the attribution SDK";

    take = false;
    EXPECT_TRUE(activities->continueUserActivity(web));
    EXPECT_EQ(openedTypes, std::vector<long>{8});

    openedTypes.clear();
    EXPECT_TRUE(activities->continueUserActivity(cs::UserActivity(cs::NSUserActivityTypeBrowsingWeb)));
    EXPECT_TRUE(openedTypes.empty()) << "no web page: nothing opens";
}

TEST_F(SpotlightTest, RecordingMakesTheActivityCurrent) {
    const auto activities = VLUserActivityManager::sharedManager();
    const auto expiry = ns::Date::now().dateByAddingTimeInterval(3600);
    activities->recordUserActivityWithType(VLUserActivityTypeTicket, "Seats", "Row A", {"tickets", "row"},
                                           std::string("https://www.velbrin.com/ticket/1"),
                                           ns::Value::object({{"ticketid", "1"}}), expiry);
    auto current = cs::UserActivity::currentActivity();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->activityType(), "com.velbrin.velbrin.useractivity.ticket");
    EXPECT_EQ(current->requiredUserInfoKeys(), std::set<std::string>{"ticketid"});
    EXPECT_EQ(current->keywords(), (std::set<std::string>{"row", "tickets"}));
    EXPECT_EQ(current->webpageURL()->absoluteString(), "https://www.velbrin.com/ticket/1");
    EXPECT_TRUE(current->isEligibleForSearch());
    EXPECT_TRUE(current->isEligibleForHandoff());
    EXPECT_TRUE(current->isEligibleForPublicIndexing());
    EXPECT_EQ(current->expirationDate(), expiry);

    // With a Spotlight item: indexed and recorded on the indexing queue; a URL without a scheme is no web page.
    auto set = std::make_shared<cs::SearchableItemAttributeSet>();
    set->setDisplayName("Venue");
    set->setContentURL(ns::URL::URLWithString("venue/7"));
    auto item = std::make_shared<cs::SearchableItem>("venue-7", VLSpotlightDomainVenue, set);
    activities->recordUserActivityWithType(VLUserActivityTypeVenue, item, ns::Value::object({{"venueid", "7"}}),
                                           std::string("https://ignored"), std::nullopt);
    drain();
    current = cs::UserActivity::currentActivity();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->activityType(), VLUserActivityTypeVenue);
    EXPECT_FALSE(current->webpageURL());
    EXPECT_EQ(set->relatedUniqueIdentifier(), "venue-7");
    EXPECT_EQ(domains(), std::vector<std::string>{VLSpotlightDomainVenue});
}

TEST_F(SpotlightTest, OrdersAndListingsReplaceTheirDomains) {
    index()->indexSearchableItems(
        {std::make_shared<cs::SearchableItem>("old", VLSpotlightDomainActiveListing,
                                              std::make_shared<cs::SearchableItemAttributeSet>())},
        nullptr);
    std::vector<std::string> paths;
    VLSpotlightSearchManager::setRequestSender([&](const auto& request, auto success, auto) {
        paths.push_back(request->url().absoluteString());
        const auto listing = [](const char* id) {
            return ns::Value::object({{"id", id},
                                      {"eventDescription", "Concert"},
                                      {"eventDate", "2027-03-01T20:00:00.000Z"},
                                      {"venueDescription", "Hall"}});
        };
        ns::Value order =
            ns::Value::object({{"id", 12345},
                               {"principalItemIndex", 1},
                               {"items", ns::Value::array({ns::Value::object({{"eventDescription", "Other"}}),
                                                           ns::Value::object({{"eventDescription", "Opera Night"},
                                                                              {"eventDateLocal", "2027-04-02T19:30:00"},
                                                                              {"venueDescription", "Opera House"}}),
                                                           ns::Value::object()})}});
        success(http::ResponseObject(ns::Value::object(
            {{"results",
              ns::Value::object({{"listings", ns::Value::array({listing("1"), listing("2"), 7, listing("3")})},
                                 {"orders", ns::Value::array({order})}})}})));
    });
    manager()->addPrivateCurrentOrderActiveListing();
    EXPECT_TRUE(manager()->addSearchableItemsTimestamp());
    drain();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_NE(paths[0].find("spotlightsearch/details/getUserOrdersAndListings/"), std::string::npos);
    std::vector<std::string> ids;
    for (const auto& item : index()->items()) {
        ids.push_back(item.uniqueIdentifier);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{VLSpotlightDomainActiveListing + "/listingid/1",
                                             VLSpotlightDomainActiveListing + "/listingid/2",
                                             VLSpotlightDomainActiveListing + "/listingid/3",
                                             VLSpotlightDomainCurrentOrder + "/orderid/12345"}));
    for (const auto& item : index()->items()) {
        if (item.domainIdentifier == VLSpotlightDomainCurrentOrder) {
            ASSERT_TRUE(item.displayName);
            EXPECT_NE(item.displayName->find("3"), std::string::npos) << *item.displayName;
            EXPECT_NE(item.displayName->find("Opera Night"), std::string::npos) << *item.displayName;
            ASSERT_TRUE(item.contentDescription);
            EXPECT_NE(item.contentDescription->find("\nOpera House"), std::string::npos);
            EXPECT_TRUE(item.expirationDate);
        }
    }
}

TEST_F(SpotlightTest, FailedOrdersRequestIsLoggedAndKeepsTheTimestamp) {
    VLSpotlightSearchManager::setRequestSender([](const auto&, auto, auto failure) {
        failure(ns::Error::make("Net", 1, ns::Value::object({{ns::NSLocalizedDescriptionKey, "offline"}})));
    });
    manager()->addPrivateCurrentOrderActiveListing();
    EXPECT_TRUE(manager()->addSearchableItemsTimestamp());
    EXPECT_TRUE(logged("addPrivateCurrentOrderActiveListing error: offline"));
}

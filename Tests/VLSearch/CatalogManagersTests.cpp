// The small catalogue services against the sandbox: events, venues and venue configurations by id, the
// venue search (API host or signed gateway), the seat upgrade offer and the type-ahead suggestions; what
// each sends, what comes back, and how empty, partial and malformed answers are read.

#include "SearchTestSupport.h"

#include "VLSearch/Catalog/Managers/VLCatalogEventManager.h"
#include "VLSearch/Catalog/Managers/VLCatalogVenueManager.h"
#include "VLSearch/Catalog/Managers/VLVenueConfigurationManager.h"
#include "VLSearch/Catalog/Managers/VLVenueListManager.h"
#include "VLSearch/Search/Managers/VLSearchSuggestionManager.h"
#include "VLSearch/Search/Managers/VLTicketUpgradeManager.h"

#include "VLCore/Search/VLEventSearchQuery.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using searchtest::target;
using searchtest::waitFor;

class CatalogManagersTest : public searchtest::SearchTest {};

TEST_F(CatalogManagersTest, EventsByIdComeFromTheCatalogue) {
    const auto one = searchtest::await<std::shared_ptr<VLEvent>>(
        [](auto s, auto f) { VLCatalogEventManager::sharedInstance()->getEventById("9000001", s, f); });
    ASSERT_TRUE(one->value) << (one->error ? one->error->description() : "");
    EXPECT_EQ(one->value->eventId(), "9000001");
    EXPECT_EQ(target(*lastSent()), "https://app.velbrin.localhost/catalog/events/v3/9000001");
    EXPECT_EQ(itemsOf(*lastSent()), (Items{{"mode", "internal"}, {"isSeatTraitsRequired", "true"}}));
    EXPECT_EQ(lastSent()->authorization(), VLRequestAuthorizationAppToken);

    forgetSent();
    const auto many = searchtest::await<std::vector<std::shared_ptr<VLEvent>>>([](auto s, auto f) {
        VLCatalogEventManager::sharedInstance()->getMyTicketsEventsByIds({"9000002", "9000001", "404"}, s, f);
    });
    ASSERT_EQ(many->value.size(), 2u) << "the unknown id is simply not in the answer";
    EXPECT_EQ(itemsOf(*lastSent()),
              (Items{{"mode", "internal"}, {"isSeatTraitsRequired", "true"}, {"ids", "9000002,9000001,404"}}));

    // A failed lookup reaches the caller as the request layer's error.
    const auto missing = searchtest::await<std::shared_ptr<VLEvent>>(
        [](auto s, auto f) { VLCatalogEventManager::sharedInstance()->getEventById("404404", s, f); });
    ASSERT_TRUE(missing->error);
    EXPECT_EQ(missing->error->code(), 404);
    EXPECT_FALSE(missing->value);
}

TEST_F(CatalogManagersTest, VenueAndItsConfiguration) {
    const auto venue = searchtest::await<std::shared_ptr<VLVenue>>(
        [](auto s, auto f) { VLCatalogVenueManager::sharedInstance()->getVenueById("404", s, f); });
    ASSERT_TRUE(venue->value);
    EXPECT_TRUE(venue->value->name());
    EXPECT_EQ(venue->value->venueId(), "404");
    EXPECT_EQ(target(*lastSent()), "https://app.velbrin.localhost/catalog/venues/v3/404");
    EXPECT_TRUE(itemsOf(*lastSent()).empty());

    const auto configuration = searchtest::await<std::shared_ptr<VLVenueConfiguration>>([](auto s, auto f) {
        VLVenueConfigurationManager::sharedInstance()->getConfigurationWithEventId("9000001", s, f);
    });
    ASSERT_TRUE(configuration->value);
    EXPECT_TRUE(configuration->value->venueConfigId());
    EXPECT_EQ(target(*lastSent()), "https://app.velbrin.localhost/catalog/venues/v3/venueconfigurations");
    EXPECT_EQ(itemsOf(*lastSent()).at("eventId"), "9000001");

    // An event the sandbox does not know: no configuration in the answer, one with no field set.
    const auto none = searchtest::await<std::shared_ptr<VLVenueConfiguration>>([](auto s, auto f) {
        VLVenueConfigurationManager::sharedInstance()->getConfigurationWithEventId("31337", s, f);
    });
    ASSERT_TRUE(none->value);
    EXPECT_FALSE(none->value->venueConfigId());

    // An empty id is refused before anything is sent, synchronously.
    forgetSent();
    VLNetworkErrorPtr refused;
    VLVenueConfigurationManager::sharedInstance()->getConfigurationWithEventId(
        "", nullptr, [&](const VLNetworkErrorPtr& error) { refused = error; });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code(), 4);
    EXPECT_NE(refused->localizedDescription().find("eventId"), std::string::npos);
    VLVenueConfigurationManager::sharedInstance()->getConfigurationWithEventId(std::nullopt, nullptr, nullptr);
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(CatalogManagersTest, VenueSearchOnTheHostOrTheSignedGateway) {
    struct Case {
        bool hawk;
        std::string path;
        std::string expected;
    };
    for (const auto& c :
         {Case{false, kSearchCatalogVenuesPath, "https://app.velbrin.localhost/search/catalog/venues/v3/"},
          Case{true, VLBFNBrowseVenuesPath, "/bfn/v1.4/ios/browse/venues/"}}) {
        SCOPED_TRACE(c.path);
        forgetSent();
        const auto list = searchtest::await<std::shared_ptr<VLVenueList>>([&](auto s, auto f) {
            (void)VLVenueListManager::sharedInstance()->getVenuesWithSearchQuery(
                VLSearchQuery::initWithRules(ns::Value::object({{"q", ns::Value("a")}, {"rows", ns::Value(2)}})),
                c.path, c.hawk, s, f);
        });
        ASSERT_TRUE(list->value) << (list->error ? list->error->description() : "");
        EXPECT_EQ(list->value->venues().size(), 2u);
        EXPECT_GT(list->value->totalFound().value_or(0), 2) << "the total counts every match";
        const auto request = lastSent();
        EXPECT_NE(target(*request).find(c.expected), std::string::npos) << target(*request);
        EXPECT_EQ(request->usesHawk(), c.hawk);
        // The query, language included, is in the URL itself.
        const auto inURL = VLURLAdditions::vl_queryParameters(request->url());
        EXPECT_EQ(inURL.at("lang"), "en_US");
        EXPECT_EQ(inURL.at("q"), "a");
        EXPECT_FALSE(request->parameters());
    }
}

TEST_F(CatalogManagersTest, UpgradeOfferForAListing) {
    const auto offer = searchtest::await<std::shared_ptr<VLTicket>>([](auto s, auto f) {
        VLTicketUpgradeManager::sharedInstance()->getUpgradeSeat("9000001", "700000001", ns::Value(29.5), 2, s, f);
    });
    ASSERT_TRUE(offer->value) << (offer->error ? offer->error->description() : "");
    EXPECT_EQ(offer->value->ticketId(), "700000002") << "the cheapest dearer listing with two tickets";
    EXPECT_EQ(target(*lastSent()),
              "https://app.velbrin.localhost/marketplacedynamics/core/v1/alternatelistings/upsell");
    EXPECT_EQ(itemsOf(*lastSent()), (Items{{"numberOfListings", "1"},
                                           {"eventId", "9000001"},
                                           {"algorithmId", "1"},
                                           {"seatQuantity", "2"},
                                           {"currentPrice", "29.5"},
                                           {"listingId", "700000001"}}));
    EXPECT_EQ(lastSent()->authorization(), VLRequestAuthorizationUserTokenElseAppToken);

    // Nothing dearer is on offer: a success with none, not an error.
    const auto none = searchtest::await<std::shared_ptr<VLTicket>>([](auto s, auto f) {
        VLTicketUpgradeManager::sharedInstance()->getUpgradeSeat("9000001", "700000009", ns::Value(1000), 1, s, f);
    });
    EXPECT_FALSE(none->error);
    EXPECT_FALSE(none->value);
}

TEST_F(CatalogManagersTest, UpgradeOfferReadsOnlyTheFirstListingObject) {
    const auto parse = [](const char* json) {
        return VLTicketUpgradeManager::parseUpgradeTicketData(ns::Value::parseJSON(json).value_or(ns::Value()));
    };
    const auto first = parse(R"({"listing": [{"listing": {"id": "1"}}, {"listing": {"id": "2"}}]})");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ticketId(), "1");
    for (const char* none : {R"({"listing": []})", R"({"listing": ["text", {"listing": {"id": "2"}}]})",
                             R"({"listing": [{"other": 1}]})", R"({"listing": [{"listing": "x"}]})",
                             R"({"listing": {"listing": {"id": "1"}}})", R"({})", R"([])", R"(null)"}) {
        EXPECT_FALSE(parse(none)) << none;
    }
}

TEST_F(CatalogManagersTest, SuggestionsAskInGermanAndReadEveryKind) {
    auto query = VLEventSearchQuery::initWithRules(
        ns::Value::object({{"term", ns::Value("Lantern")}, {"perfRows", ns::Value(3)}, {"eventRows", ns::Value(5)}}));
    const auto found = searchtest::await<std::shared_ptr<VLSearchSuggestion>>([&](auto s, auto f) {
        VLSearchSuggestionManager::sharedInstance()->getSuggestionsWithSearchQuery(query, s, f);
    });
    ASSERT_TRUE(found->value) << (found->error ? found->error->description() : "");
    const auto& suggestion = *found->value;
    EXPECT_FALSE(suggestion.performerSuggestions().empty());
    EXPECT_EQ(static_cast<long long>(suggestion.performerSuggestions().size()),
              std::min<long long>(3, suggestion.totalPerformersFound()));
    EXPECT_FALSE(suggestion.eventSuggestions().empty());
    EXPECT_TRUE(suggestion.eventSuggestions().front()->performers()) << "suggested events carry their performers";
    EXPECT_TRUE(suggestion.responseDictionary());
    EXPECT_EQ(target(*lastSent()), "https://app.velbrin.localhost/search/suggest/v3/");
    EXPECT_EQ(itemsOf(*lastSent()).at("lang"), "de_DE");
    EXPECT_EQ(lastSent()->authorization(), VLRequestAuthorizationAppToken);
}

TEST_F(CatalogManagersTest, OddListAnswersGiveEmptyListsNeverAFailure) {
    // A suggestion without venues, totals of the wrong kind, a list holding junk.
    const auto suggestion = VLSearchSuggestion::initWithDictionary(*ns::Value::parseJSON(
        R"({"totalPerformersFound": 2, "totalEventsFound": "many", "performers": [{"id": "1", "name": "A"}, 7],
            "events": {"id": "1"}})"));
    EXPECT_EQ(suggestion->totalPerformersFound(), 2);
    EXPECT_EQ(suggestion->totalVenuesFound(), 0);
    EXPECT_EQ(suggestion->totalEventsFound(), 0);
    EXPECT_TRUE(suggestion->venueSuggestions().empty());
    EXPECT_TRUE(suggestion->eventSuggestions().empty());
    EXPECT_EQ(suggestion->performerSuggestions().size(), 2u) << "one model per element, as the design reads it";

    for (const char* odd : {R"({})", R"({"numFound": "x", "venues": "y"})", R"([1])", R"(null)"}) {
        const auto list = VLVenueList::initWithDictionary(ns::Value::parseJSON(odd).value_or(ns::Value()));
        EXPECT_TRUE(list->venues().empty()) << odd;
        EXPECT_FALSE(list->totalFound()) << odd;
    }
}

TEST_F(CatalogManagersTest, SuggestionsAndVenueListsSurviveArchivingWithoutTheRawAnswer) {
    const auto suggestion = VLSearchSuggestion::initWithDictionary(*ns::Value::parseJSON(
        R"({"totalPerformersFound": 1, "totalVenuesFound": 3, "totalEventsFound": 9,
            "performers": [{"id": "5001", "name": "The Lantern Fold"}], "venues": [{"id": "401", "name": "Hall"}],
            "events": [{"id": "9000001", "name": "Show"}]})"));
    const auto copy = suggestion->copy();
    EXPECT_TRUE(copy->isEqual(suggestion.get()));
    EXPECT_FALSE(copy->responseDictionary());
    EXPECT_EQ(copy->venueSuggestions().front(), suggestion->venueSuggestions().front()) << "models are shared";

    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(suggestion);
    ASSERT_TRUE(data);
    const auto restored = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLSearchSuggestion>(*data);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->totalVenuesFound(), 3);
    EXPECT_EQ(restored->performerSuggestions().size(), 1u);
    EXPECT_FALSE(restored->responseDictionary());

    const auto venues =
        VLVenueList::initWithDictionary(*ns::Value::parseJSON(R"({"numFound": 12, "venues": [{"id": "1"}]})"));
    const auto venueData = ns::KeyedArchiver::archivedDataWithRootObject(venues);
    ASSERT_TRUE(venueData);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLVenueList>(*venueData);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(venues.get()));
}

} // namespace

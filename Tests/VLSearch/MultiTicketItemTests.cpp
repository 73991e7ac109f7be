// The event listings service against the sandbox: the query each page request sends (sort, personalised
// rank, price range, quantity, delivery, seat features, sections, zones, extra parameters), the pages and
// statistics that come back, odd answers, and the page model's reading and archiving.

#include "SearchTestSupport.h"

#include "VLSearch/Search/Managers/VLMultiTicketItemManager.h"

#include "VLCore/Models/VLMoney.h"
#include "VLCore/User/VLUser.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <set>

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using Ids = VLMultiTicketItemManager::Ids;

constexpr const char* kAbsent = "<absent>";

std::shared_ptr<VLSeatFilterParameter> filter(const std::function<void(VLSeatFilterParameter&)>& setUp) {
    auto f = std::make_shared<VLSeatFilterParameter>();
    f->setOriginMinimumPrice(20);
    f->setOriginMaximumPrice(200);
    f->setOriginMinimumPriceWithFee(25);
    f->setOriginMaximumPriceWithFee(240);
    setUp(*f);
    return f;
}

std::vector<double> prices(const VLMultiTicketItem& page) {
    std::vector<double> out;
    for (const auto& listing : page.tickets().value_or(VLMultiTicketItem::Listings{})) {
        out.push_back(listing->price() && listing->price()->amount() ? listing->price()->amount()->doubleValue() : -1);
    }
    return out;
}

class MultiTicketItemTest : public searchtest::SearchTest {
protected:
    struct Request {
        std::string eventId = "9000001";
        unsigned long long rows = 20;
        long sort = 0;
        unsigned long long start = 0;
        std::shared_ptr<VLSeatFilterParameter> filter = nullptr;
        Ids sections = std::nullopt;
        Ids zones = std::nullopt;
        bool blended = true;
        bool pRank = false;
        std::optional<ns::Value> extra = std::nullopt;
    };
    static auto fetch(const Request& r) {
        return searchtest::await<std::shared_ptr<VLMultiTicketItem>>([&](auto success, auto failure) {
            VLMultiTicketItemManager::sharedInstance()->getTicketsWithEventId(r.eventId, r.rows, r.sort, r.start,
                                                                              r.filter, r.sections, r.zones, r.blended,
                                                                              r.pRank, r.extra, success, failure);
        });
    }
};

TEST_F(MultiTicketItemTest, SortStrings) {
    const std::vector<std::tuple<long, std::string, std::string>> table = {
        {0, "value desc", "usercohort desc,value desc"},
        {1, "price asc,value desc", "price asc,usercohort desc,value desc"},
        {2, "quality desc,price asc", "quality desc,price asc"},
        {3, "row asc", "row asc"},
        {7, "price asc,value desc", "price asc,usercohort desc,value desc"},
        {-1, "price asc,value desc", "price asc,usercohort desc,value desc"},
    };
    for (const auto& [type, plain, ranked] : table) {
        EXPECT_EQ(VLMultiTicketItemManager::stringForSortType(type), plain) << type;
        EXPECT_EQ(VLMultiTicketItemManager::stringForSortType(type, true), ranked) << type;
    }
    EXPECT_EQ(VLMultiTicketItemManager::stringByAppendingArrayOfStrings(std::nullopt), "");
    EXPECT_EQ(VLMultiTicketItemManager::stringByAppendingArrayOfStrings(std::vector<std::string>{}), "");
    EXPECT_EQ(VLMultiTicketItemManager::stringByAppendingArrayOfStrings(std::vector<std::string>{"2", "3"}), "2,3");
}

TEST_F(MultiTicketItemTest, EachPageRequestSendsItsFiltersAsQueryItems) {
    struct Case {
        std::string name;
        Request request;
        bool signedIn;
        Items expected; // kAbsent: not sent
    };
    const std::vector<Case> cases = {
        {"defaults and statistics switches",
         {},
         false,
         {{"eventId", "9000001"},
          {"start", "0"},
          {"rows", "20"},
          {"pricingsummary", "true"},
          {"deliveryTypeSummary", "true"},
          {"valuePercentage", "true"},
          {"listingAttributeCategorySummary", "true"},
          {"quantitySummary", "true"},
          {"eventLevelStats", "true"},
          {"sectionStats", "true"},
          {"zoneStats", "true"},
          {"applyBlendedLogic", "true"},
          {"handleName", "Native"},
          {"nativeSource", "iOS"},
          {"sort", "value desc"},
          {"vlstore", "1"},
          {"priceType", kAbsent},
          {"pRankPct", kAbsent},
          {"quantity", kAbsent}}},
        {"personalised rank for a signed-in user",
         {.pRank = true},
         true,
         {{"sort", "usercohort desc,value desc"}, {"pRankPct", "true"}, {"userGuid", "guid-7"}}},
        {"personalised rank without a user",
         {.pRank = true},
         false,
         {{"sort", "value desc"}, {"pRankPct", kAbsent}, {"userGuid", kAbsent}}},
        {"unknown sort types sort by price",
         {.sort = 7, .blended = false},
         false,
         {{"sort", "price asc,value desc"}, {"applyBlendedLogic", "false"}}},
        {"negative sort type", {.sort = -1}, false, {{"sort", "price asc,value desc"}}},
        {"unchanged price range and quantity",
         {.filter = filter([](VLSeatFilterParameter& f) {
              f.setSelectedMinimumPrice(20);
              f.setSelectedMaximumPrice(200);
              f.setSelectedQuantity(2);
          })},
         false,
         {{"priceType", "nonBundledPrice"},
          {"quantity", "2"},
          {"priceMin", kAbsent},
          {"priceMax", kAbsent},
          {"deliveryTypeList", kAbsent}}},
        {"only the maximum lowered",
         {.filter = filter([](VLSeatFilterParameter& f) { f.setSelectedMaximumPrice(90); })},
         false,
         {{"priceMin", "20"}, {"priceMax", "90"}}},
        {"only the minimum raised",
         {.filter = filter([](VLSeatFilterParameter& f) {
              f.setSelectedMinimumPrice(50);
              f.setSelectedMaximumPrice(200);
          })},
         false,
         {{"priceMin", "50"}, {"priceMax", "200"}}},
        {"all-in prices compare with fees",
         {.filter = filter([](VLSeatFilterParameter& f) {
              f.setIsAllInPrice(true);
              f.setSelectedMinimumPrice(25);
              f.setSelectedMaximumPrice(240);
          })},
         false,
         {{"priceType", "bundledPrice"}, {"priceMin", kAbsent}, {"priceMax", kAbsent}}},
        {"any delivery",
         {.filter = filter([](VLSeatFilterParameter& f) {
              f.setSelectedDeliveryMethodIds({"0", "2"});
          })},
         false,
         {{"deliveryTypeList", kAbsent}}},
        {"chosen deliveries and seat features",
         {.filter = filter([](VLSeatFilterParameter& f) {
              f.setSelectedDeliveryMethodIds({"2", "3"});
              f.setSelectedSeatFeatureIds({"1", "6"});
          })},
         false,
         {{"deliveryTypeList", "2,3"},
          {"excludeListingAttributeCategoryList", "1"},
          {"listingAttributeCategoryList", "6"}}},
        {"obstructed view alone",
         {.filter = filter([](VLSeatFilterParameter& f) { f.setSelectedSeatFeatureIds({"1"}); })},
         false,
         {{"excludeListingAttributeCategoryList", "1"}, {"listingAttributeCategoryList", kAbsent}}},
        {"sections and zones",
         {.sections = std::vector<std::string>{"40201", "40202"}, .zones = std::vector<std::string>{"2"}},
         false,
         {{"sectionIdList", "40201,40202"}, {"zoneIdList", "2"}}},
        {"first section empty",
         {.sections = std::vector<std::string>{"", "40202"}, .zones = std::vector<std::string>{}},
         false,
         {{"sectionIdList", kAbsent}, {"zoneIdList", kAbsent}}},
        {"extra parameters replace rules but not the computed sort",
         {.extra = ns::Value::object(
              {{"rows", ns::Value("50")}, {"sort", ns::Value("row asc")}, {"edgeControlEnabled", ns::Value("true")}})},
         false,
         {{"rows", "50"}, {"sort", "value desc"}, {"edgeControlEnabled", "true"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VLUser::currentUser()->setGuid(c.signedIn ? std::optional<std::string>("guid-7") : std::nullopt);
        forgetSent();
        const auto outcome = fetch(c.request);
        EXPECT_TRUE(outcome->value) << (outcome->error ? outcome->error->description() : "");
        ASSERT_EQ(sent().size(), 1u);
        const auto& request = *sent().front();
        EXPECT_EQ(searchtest::target(request), "https://app.velbrin.localhost/search/inventory/v2/listings");
        EXPECT_EQ(request.authorization(), VLRequestAuthorizationUserTokenElseAppToken);
        const Items items = itemsOf(request);
        EXPECT_EQ(items.count("nativeVersion"), 1u);
        for (const auto& [name, value] : c.expected) {
            if (value == kAbsent) {
                EXPECT_EQ(items.count(name), 0u) << name;
            } else {
                EXPECT_EQ(items.count(name) ? items.at(name) : kAbsent, value) << name;
            }
        }
    }
}

TEST_F(MultiTicketItemTest, PagesCarryTheListingsAndTheEventStatistics) {
    const auto first = fetch({.rows = 3, .sort = 1});
    ASSERT_TRUE(first->value);
    const auto& page = *first->value;
    EXPECT_EQ(page.eventId(), "9000001");
    EXPECT_EQ(prices(page), (std::vector<double>{29.5, 42.48, 55.46})) << "cheapest first";
    for (const auto& listing : *page.tickets()) {
        EXPECT_EQ(listing->eventId(), "9000001");
    }
    EXPECT_EQ(page.totalListings(), 9u);
    EXPECT_EQ(page.totalTickets(), 23u);
    EXPECT_EQ(page.minQuantity(), 1u);
    EXPECT_EQ(page.maxQuantity(), 4u);
    EXPECT_TRUE(page.blendedEvent());
    ASSERT_TRUE(page.deliveryMethods());
    std::set<long long> types;
    for (const auto& method : *page.deliveryMethods()) {
        types.insert(method->typeID());
    }
    EXPECT_EQ(types, (std::set<long long>{1, 2, 10}));
    EXPECT_EQ(page.listingAttributeCategorySummary(), (VLMultiTicketItem::Counts{{"2", 1}, {"6", 1}}));
    EXPECT_EQ(page.quantitySummary(), (std::vector<long long>{2, 3, 4}));
    ASSERT_TRUE(page.sectionStats());
    EXPECT_EQ(page.sectionStats()->size(), 6u);
    EXPECT_EQ(page.zoneStats(), (VLMultiTicketItem::Names{{"1", "Floor"}, {"2", "Lower Level"}, {"3", "Upper Level"}}));
    EXPECT_EQ(page.statIds()->size(), 9u);
    EXPECT_EQ(page.avaliableRowsDictionary(),
              (VLMultiTicketItem::Rows{{"40201", {"A"}}, {"40202", {"B"}}, {"40203", {"C"}}}));

    const auto next = fetch({.rows = 3, .sort = 1, .start = 3});
    ASSERT_TRUE(next->value);
    EXPECT_EQ(prices(*next->value), (std::vector<double>{68.44, 81.42, 94.4}));
    EXPECT_EQ(next->value->totalListings(), 9u) << "statistics stay the same from page to page";

    // The sandbox applies the filters the query names.
    const auto zone = fetch({.sort = 1, .zones = std::vector<std::string>{"1"}});
    ASSERT_TRUE(zone->value && zone->value->tickets());
    std::set<std::string> zoneSections;
    for (const auto& listing : *zone->value->tickets()) {
        zoneSections.insert(listing->sectionId().value_or(""));
    }
    EXPECT_EQ(zoneSections, (std::set<std::string>{"40203", "40206"})) << "the floor sections of the configuration";
    const auto cheap = fetch({.sort = 1, .filter = filter([](VLSeatFilterParameter& f) {
                                             f.setSelectedMaximumPrice(60);
                                             f.setSelectedDeliveryMethodIds({"2"});
                                         })});
    ASSERT_TRUE(cheap->value);
    EXPECT_EQ(prices(*cheap->value), (std::vector<double>{29.5, 55.46}));
    const auto none = fetch({.sections = std::vector<std::string>{"99999"}});
    ASSERT_TRUE(none->value);
    EXPECT_FALSE(none->value->tickets()) << "no rows: none, not an empty list";
    EXPECT_EQ(none->value->totalListings(), 9u);
}

TEST_F(MultiTicketItemTest, OddAnswersReadWithoutFailingAndErrorsAreTyped) {
    const auto odd = fetch({.eventId = "9100006"});
    ASSERT_TRUE(odd->value);
    const auto& page = *odd->value;
    ASSERT_TRUE(page.tickets());
    EXPECT_EQ(page.tickets()->size(), 4u) << "entries that are not objects are skipped";
    for (const auto& listing : *page.tickets()) {
        EXPECT_EQ(listing->eventId(), "9100006");
        EXPECT_FALSE(listing->personalizedRank()) << "scores missing";
    }
    EXPECT_EQ(page.totalListings(), 0u);
    ASSERT_TRUE(page.deliveryMethods());
    ASSERT_EQ(page.deliveryMethods()->size(), 1u);
    EXPECT_EQ(page.deliveryMethods()->front()->typeID(), 1);
    EXPECT_FALSE(page.listingAttributeCategorySummary()) << "the count-less entry removed the earlier one";
    EXPECT_EQ(page.quantitySummary(), (std::vector<long long>{1, 2, 4}));
    EXPECT_FALSE(page.sectionStats());
    EXPECT_TRUE(page.zoneStats());
    EXPECT_FALSE(page.sectionAndZoneStats());
    EXPECT_FALSE(page.statIds());
    EXPECT_EQ(page.avaliableRowsDictionary(), (VLMultiTicketItem::Rows{{"101", {"A"}}}));

    const auto list = fetch({.eventId = "9100009"});
    ASSERT_TRUE(list->error);
    EXPECT_EQ(list->error->code(), 406);
    const auto unknown = fetch({.eventId = "unknown-event"});
    ASSERT_TRUE(unknown->error);
    EXPECT_EQ(unknown->error->code(), 404);

    // Nothing usable at all.
    const auto empty = VLMultiTicketItemManager::sharedInstance()->itemResponseFromPayload(ns::Value::array());
    EXPECT_FALSE(empty->eventId());
    EXPECT_FALSE(empty->tickets());
    EXPECT_FALSE(empty->deliveryMethods());
    EXPECT_FALSE(empty->quantitySummary());
    EXPECT_TRUE(empty->avaliableRowsDictionary().empty());
}

TEST_F(MultiTicketItemTest, ZoneStatsOverSectionStatsAndRowsKeptOnceBuilt) {
    const auto page = VLMultiTicketItem::initWithDictionary(*ns::Value::parseJSON(R"({
        "eventId": "e1",
        "listing": [
            {"sectionId": "101", "seats": [{"row": "A", "seatNumber": "1", "listingId": "1"}]},
            {"sectionId": "101", "seats": [{"row": "A", "seatNumber": "2", "listingId": "2"}]},
            {"sectionId": "102", "seats": [{"seatNumber": "3", "listingId": "3"}]}
        ],
        "sectionStats": [{"sectionId": "101", "sectionName": "One"}, {"sectionId": "7", "sectionName": "Seven"},
                         {"sectionName": "no id"}],
        "zoneStats": [{"zoneId": "7", "zoneName": "Zone Seven"}, {"zoneId": "9", "zoneName": "Nine"}]
    })"));
    EXPECT_EQ(page->sectionAndZoneStats(),
              (VLMultiTicketItem::Names{{"101", "One"}, {"7", "Zone Seven"}, {"9", "Nine"}}));
    EXPECT_EQ(page->statIds(), (std::vector<std::string>{"101", "7", "7", "9"}));
    EXPECT_EQ(page->avaliableRowsDictionary(), (VLMultiTicketItem::Rows{{"101", {"A"}}}));
    page->setTickets(std::nullopt);
    EXPECT_EQ(page->avaliableRowsDictionary().size(), 1u) << "kept, not rebuilt";
}

TEST_F(MultiTicketItemTest, ArchivedPageKeepsAllButTheTicketCount) {
    const auto fetched = fetch({.rows = 4});
    ASSERT_TRUE(fetched->value);
    const auto& page = fetched->value;
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(page);
    ASSERT_TRUE(data);
    const auto restored = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLMultiTicketItem>(*data);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->eventId(), page->eventId());
    EXPECT_EQ(restored->minQuantity(), page->minQuantity());
    EXPECT_EQ(restored->maxQuantity(), page->maxQuantity());
    EXPECT_EQ(restored->totalListings(), page->totalListings());
    EXPECT_EQ(restored->totalTickets(), 0u);
    EXPECT_EQ(restored->blendedEvent(), page->blendedEvent());
    EXPECT_EQ(restored->listingAttributeCategorySummary(), page->listingAttributeCategorySummary());
    EXPECT_EQ(restored->sectionStats(), page->sectionStats());
    EXPECT_EQ(restored->zoneStats(), page->zoneStats());
    EXPECT_EQ(restored->quantitySummary(), page->quantitySummary());
    ASSERT_TRUE(restored->deliveryMethods());
    EXPECT_EQ(restored->deliveryMethods()->size(), page->deliveryMethods()->size());
    ASSERT_TRUE(restored->tickets());
    EXPECT_EQ(prices(*restored), prices(*page));
    EXPECT_EQ(restored->tickets()->front()->eventId(), "9000001");
    EXPECT_EQ(restored->avaliableRowsDictionary(), page->avaliableRowsDictionary());

    const auto blank = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLMultiTicketItem>(
        *ns::KeyedArchiver::archivedDataWithRootObject(std::make_shared<VLMultiTicketItem>()));
    ASSERT_TRUE(blank);
    EXPECT_FALSE(blank->tickets());
    EXPECT_FALSE(blank->sectionStats());
}

} // namespace

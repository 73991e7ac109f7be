// The event search service against the sandbox: the query items each search sends (sort, paging, the
// page-size cap, source ids, language, the store item), where it sends them, and what comes back,
// including the searches that send nothing.

#include "SearchTestSupport.h"

#include "VLSearch/Search/Extensions/NSDateExtensions.h"
#include "VLSearch/Search/Extensions/VLEvent+VLSearchExtensions.h"
#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLCore/Models/VLDateRange.h"
#include "VLCore/Models/VLSearchDateRange.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/DateFormatter.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include <set>

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using searchtest::waitFor;
using Success = VLEventListManager::Success;
using Failure = VLEventListManager::Failure;

const std::string kFieldList = "id,name,eventDateLocal,eventDateUTC,venue,ticketInfo,displayAttributes,distance";
constexpr const char* kAbsent = "<absent>";

std::shared_ptr<const cl::Location> chicago() {
    return std::make_shared<cl::Location>(41.8781, -87.6298);
}

std::shared_ptr<VLLocationModel> chicagoModel(double radius) {
    auto model = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value("Chicago")},
                                                                        {"countryCode", ns::Value("US")},
                                                                        {"latitude", ns::Value(41.8781)},
                                                                        {"longitude", ns::Value(-87.6298)}}));
    model->setSelectedRadiusInMeters(radius);
    return model;
}

std::set<std::string> eventIds(const std::shared_ptr<VLEventList>& list) {
    std::set<std::string> ids;
    for (const auto& event : list ? list->events() : VLEventList::Events{}) {
        ids.insert(event->eventId().value_or(""));
    }
    return ids;
}

using TeamLists = std::pair<std::shared_ptr<VLEventList>, std::shared_ptr<VLEventList>>;

class EventListManagerTest : public searchtest::SearchTest {
protected:
    static std::shared_ptr<VLEventListManager> manager() { return VLEventListManager::sharedInstance(); }

    // Runs one search and waits for its answer.
    static auto run(const std::function<void(Success, Failure)>& search) {
        return searchtest::await<std::shared_ptr<VLEventList>>(search);
    }

    // A team's home and away lists, and the request that asked for them.
    static auto team(const std::string& performerId, VLRequestPtr* request = nullptr) {
        return searchtest::await<TeamLists>([&](auto success, auto failure) {
            auto sent = manager()->getTeamEventsWithPerformerId(
                performerId,
                [success](const std::shared_ptr<VLEventList>& home, const std::shared_ptr<VLEventList>& away) {
                    success(TeamLists{home, away});
                },
                failure);
            if (request) {
                *request = sent;
            }
        });
    }
};

TEST_F(EventListManagerTest, EachSearchSendsItsQueryItemsToItsService) {
    struct Case {
        std::string name;
        std::function<void(Success, Failure)> search;
        std::string path;
        bool hawk;
        Items expected; // kAbsent: the item must not be sent
    };
    const std::vector<Case> cases = {
        {"general search, page size capped",
         [](Success s, Failure f) {
             (void)manager()->getEventsWithSearchQuery(
                 VLEventSearchQuery::initWithRules(
                     ns::Value::object({{"q", ns::Value("Foxes")},
                                        {"rows", ns::Value(50)},
                                        {".sort", ns::Value::object({{"eventDateLocal", ns::Value(1)}})}})),
                 s, f);
         },
         "/search/catalog/events/v3/",
         false,
         {{"q", "Foxes"},
          {"rows", "35"},
          {"start", "0"},
          {"sort", "eventDateLocal asc"},
          {"status", "Active |Contingent"},
          {"minAvailableTickets", "0"},
          {"geoExpansion", "false"},
          {"ir", "true"},
          {"lang", "en_US"},
          {"sourceId", "1 |31"},
          {"vlstore", "1"}}},
        {"gateway search keeps the query's own source ids",
         [](Success s, Failure f) {
             (void)manager()->getEventsWithSearchQuery(
                 VLEventSearchQuery::initWithRules(
                     ns::Value::object({{"sourceId", ns::Value("7")},
                                        {"start", ns::Value(10)},
                                        {"rows", ns::Value(5)},
                                        {".sort", ns::Value::object({{"popularity", ns::Value(2)}})}})),
                 VLBFNBrowseEventsPath, true, s, f);
         },
         "/bfn/v1.4/ios/browse/events/",
         true,
         {{"sourceId", "7"},
          {"start", "10"},
          {"rows", "5"},
          {"sort", "popularity desc"},
          {"lang", "en_US"},
          {"vlstore", "1"}}},
        {"venues",
         [](Success s, Failure f) {
             manager()->getEventsForVenueIds({"402", "403"}, s, f);
         },
         "/search/catalog/events/v3/",
         false,
         {{"venueId", "402 |403"},
          {"rows", "35"},
          {"minAvailableTickets", "0"},
          {"status", "Active |Contingent"},
          {"sourceId", "1 |31"},
          {"lang", "en_US"},
          {"vlstore", "1"}}},
        {"my tickets: no language, no source ids",
         [](Success s, Failure f) {
             manager()->getMyTicketsEvents(VLSearchQuery::initWithRules(ns::Value::object({{"rows", ns::Value(10)}})),
                                           s, f);
         },
         "/bfn/v1.4/ios/mytickets/events/",
         true,
         {{"rows", "10"}, {"vlstore", "1"}, {"lang", kAbsent}, {"sourceId", kAbsent}}},
        {"popular near a place",
         [](Success s, Failure f) { manager()->getPopularEventsForLocation(chicago(), s, f); },
         "/search/catalog/events/v3/",
         false,
         {{"start", "0"},
          {"rows", "20"},
          {"point", "41.878,-87.630"},
          {"parking", "false"},
          {"status", "Active"},
          {"sort", "popularity desc"},
          {"fieldList", kFieldList},
          {"sourceId", "1 |31"},
          {"vlstore", "1"},
          {"radius", kAbsent},
          {"units", kAbsent},
          {"lang", kAbsent}}},
        {"popular by date near a place",
         [](Success s, Failure f) { manager()->getPopularEventsByDateForLocation(chicagoModel(25000), s, f); },
         "/search/catalog/events/v3/",
         false,
         {{"start", "0"},
          {"rows", "100"},
          {"point", "41.878,-87.630"},
          {"radius", "25"},
          {"units", "km"},
          {"parking", "false"},
          {"geoExpansion", "false"},
          {"minAvailableTickets", "1"},
          {"status", "Active |Contingent"},
          {"sort", "eventDateUTC asc,popularity desc"},
          {"fieldList", kFieldList},
          {"sourceId", "1 |31"},
          {"vlstore", "1"}}},
        {"popular by date for a performer name",
         [](Success s, Failure f) { manager()->getPopularEventsByDateForPerformerName("Foxes", chicago(), s, f); },
         "/search/catalog/events/v3/",
         false,
         {{"start", "0"},
          {"rows", "20"},
          {"point", "41.878,-87.630"},
          {"q", "Foxes"},
          {"parking", "false"},
          {"minAvailableTickets", "1"},
          {"status", "Active |Contingent"},
          {"sort", "eventDateUTC asc,popularity desc"},
          {"fieldList", kFieldList},
          {"sourceId", "1 |31"},
          {"radius", kAbsent},
          {"dateLocal", kAbsent}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetSent();
        const auto result = run(c.search);
        EXPECT_FALSE(result->error) << (result->error ? result->error->description() : "");
        ASSERT_TRUE(result->value);
        const auto requests = sent();
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = *requests.front();
        EXPECT_EQ(searchtest::target(request), "https://app.velbrin.localhost" + c.path);
        EXPECT_EQ(request.usesHawk(), c.hawk);
        EXPECT_EQ(request.authorization(), VLRequestAuthorizationAppToken);
        const Items items = itemsOf(request);
        for (const auto& [name, value] : c.expected) {
            if (value == kAbsent) {
                EXPECT_EQ(items.count(name), 0u) << name;
            } else {
                EXPECT_EQ(items.count(name) ? items.at(name) : kAbsent, value) << name;
            }
        }
    }
}

TEST_F(EventListManagerTest, SearchResultsComeFromTheSandboxCatalogue) {
    // Each search finds what the sample catalogue holds for it.
    auto venues = run([](Success s, Failure f) { manager()->getEventsForVenueIds({"402"}, s, f); });
    ASSERT_TRUE(venues->value);
    ASSERT_FALSE(venues->value->events().empty());
    for (const auto& event : venues->value->events()) {
        EXPECT_EQ(event->venue()->venueId(), "402");
    }
    EXPECT_EQ(venues->value->totalFound(), static_cast<long long>(venues->value->events().size()));

    auto page = run([](Success s, Failure f) {
        (void)manager()->getEventsWithSearchQuery(
            VLEventSearchQuery::initWithRules(ns::Value::object({{"rows", ns::Value(5)}})), s, f);
    });
    ASSERT_TRUE(page->value);
    EXPECT_EQ(page->value->events().size(), 5u);
    EXPECT_GT(page->value->totalFound().value_or(0), 5) << "the total counts every match, not the page";

    // A team's games: home where the team is named first, away otherwise.
    VLRequestPtr request;
    const auto games = team("5009", &request);
    const auto& [home, away] = games->value;
    ASSERT_TRUE(home && away);
    EXPECT_EQ(eventIds(home), (std::set<std::string>{"9000017", "9000025"}));
    EXPECT_EQ(eventIds(away), (std::set<std::string>{"9000020", "9000026"}));
    EXPECT_EQ(home->totalFound(), 2);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->usesHawk());
    EXPECT_EQ(searchtest::target(*request), "https://app.velbrin.localhost/bfn/v1.4/ios/landingpages/teamEvents");
    EXPECT_EQ(itemsOf(*request), (Items{{"performerId", "5009"}, {"sourceId", "1 |31"}}));

    // Only home games: the away list is none, not empty.
    const auto homeOnly = team("5003")->value;
    ASSERT_TRUE(homeOnly.first);
    EXPECT_EQ(homeOnly.first->totalFound(), static_cast<long long>(homeOnly.first->events().size()));
    EXPECT_FALSE(homeOnly.second);

    // Odd answers: a side that isn't a list is none; "results" that isn't an object gives none for both.
    const auto oddSides = team("9100010")->value;
    EXPECT_FALSE(oddSides.first);
    ASSERT_TRUE(oddSides.second);
    EXPECT_EQ(oddSides.second->totalFound(), 1);
    const auto oddResults = team("9100009")->value;
    EXPECT_FALSE(oddResults.first || oddResults.second);
}

TEST_F(EventListManagerTest, ZeroRowsAndMissingArgumentsSendNothing) {
    int calls = 0;
    std::shared_ptr<VLEventList> list;
    const auto query = VLSearchQuery::initWithRules(ns::Value::object({{"rows", ns::Value(0)}}));
    const auto request = manager()->getEventsWithSearchQuery(
        query,
        [&](const std::shared_ptr<VLEventList>& l) {
            list = l;
            ++calls;
        },
        nullptr);
    EXPECT_FALSE(request);
    EXPECT_EQ(calls, 1) << "answered within the call";
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->events().empty());
    EXPECT_FALSE(list->totalFound());
    EXPECT_EQ(query->queryStringForParameter("lang"), "en_US") << "the caller's query gains the language";

    // The performer name is checked before the location.
    std::vector<VLNetworkErrorPtr> errors;
    const auto failure = [&](const VLNetworkErrorPtr& error) { errors.push_back(error); };
    manager()->getPopularEventsByDateForPerformerName(std::nullopt, nullptr, nullptr, failure);
    manager()->getPopularEventsByDateForPerformerName("Foxes", nullptr, nullptr, failure);
    manager()->getPopularEventsForLocation(nullptr, nullptr, failure);
    manager()->getPopularEventsByDateForLocation(nullptr, nullptr, failure);
    manager()->getPopularEventsForLocation(nullptr, nullptr, nullptr); // no blocks: nothing to tell
    ASSERT_EQ(errors.size(), 4u);
    const std::vector<std::string> arguments = {"performerName", "location", "location", "location"};
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_EQ(errors[i]->domain(), VLErrorDomain);
        EXPECT_EQ(errors[i]->code(), 4);
        EXPECT_EQ(errors[i]->localizedDescription(),
                  "Invalid Argument: VLEventListManager - " + arguments[i] + " is invalid");
    }
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(sent().empty());
}

TEST_F(EventListManagerTest, TheByDateSearchCoversTheNextTwoDays) {
    forgetSent();
    (void)run([](Success s, Failure f) { manager()->getPopularEventsByDateForLocation(chicagoModel(25000), s, f); });
    ASSERT_TRUE(lastSent());
    const std::string range = itemsOf(*lastSent())["dateLocal"];
    const auto split = range.find(" TO ");
    ASSERT_NE(split, std::string::npos) << range;
    ns::DateFormatter formatter;
    formatter.setLocale(VLLocale::posixLocale());
    formatter.setTimeZone(VLTimeZone::gmtTimeZone());
    formatter.setDateFormat("yyyy-MM-dd'T'HH:mm");
    const auto start = formatter.dateFromString(range.substr(0, split));
    ASSERT_TRUE(start);
    EXPECT_EQ(range, VLSearchQueryExtension::valueFromDate(*start, start->dateByAddingTimeInterval(48 * 3600.0)));
    EXPECT_LT(std::abs(start->timeIntervalSince1970() - ns::Date::now().timeIntervalSince1970()), 120);
}

TEST_F(EventListManagerTest, FailedSearchesReachTheCallerAsNetworkErrors) {
    auto missing = run([](Success s, Failure f) {
        (void)manager()->getEventsWithSearchQuery(VLSearchQuery::query(), "/search/catalog/nothing/", false, s, f);
    });
    ASSERT_TRUE(missing->error);
    EXPECT_FALSE(missing->value);
    EXPECT_EQ(missing->error->code(), 404);

    // A cancelled search fails with the cancellation code.
    int calls = 0;
    VLNetworkErrorPtr error;
    const auto request = manager()->getEventsWithSearchQuery(
        VLSearchQuery::query(), [&](const std::shared_ptr<VLEventList>&) { ++calls; },
        [&](const VLNetworkErrorPtr& e) {
            error = e;
            ++calls;
        });
    ASSERT_TRUE(request);
    VLNetwork::sharedInstance()->cancelRequest(request);
    searchtest::settle(calls);
    if (error) { // the answer may have come first
        EXPECT_EQ(error->code(), -999);
    }
}

TEST_F(EventListManagerTest, EventListReadsAnyShapeAndArchives) {
    const auto read = VLEventList::initWithDictionary(*ns::Value::parseJSON(
        R"({"numFound": 7, "events": [{"id": "1", "name": "One"}, 5, "text", null, {"id": "2"}]})"));
    EXPECT_EQ(read->totalFound(), 7);
    ASSERT_EQ(read->events().size(), 5u) << "every element reaches the event model";
    EXPECT_EQ(read->events().front()->eventId(), "1");

    for (const char* odd : {R"({"numFound": "many", "events": {"id": "1"}})", R"({})", R"([1, 2])"}) {
        SCOPED_TRACE(odd);
        const auto list = VLEventList::initWithDictionary(*ns::Value::parseJSON(odd));
        EXPECT_TRUE(list->events().empty());
        EXPECT_FALSE(list->totalFound());
    }

    const auto three =
        VLEventList::initWithEvents({VLEvent::initWithDictionary(ns::Value::object({{"id", ns::Value("a")}})),
                                     VLEvent::initWithDictionary(ns::Value::object({{"id", ns::Value("b")}})),
                                     VLEvent::initWithDictionary(ns::Value::object({{"id", ns::Value("c")}}))});
    EXPECT_EQ(three->totalFound(), 3);
    for (const auto& list : {read, three, std::make_shared<VLEventList>()}) {
        const auto data = ns::KeyedArchiver::archivedDataWithRootObject(list);
        ASSERT_TRUE(data);
        const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLEventList>(*data);
        ASSERT_TRUE(decoded);
        if (list != read) { // events without an id equal nothing, not even themselves
            EXPECT_TRUE(decoded->isEqual(list.get()));
        }
        EXPECT_EQ(decoded->totalFound(), list->totalFound());
        EXPECT_EQ(decoded->events().size(), list->events().size());
    }
}

TEST_F(EventListManagerTest, DateHelpersOfTheSearch) {
    EXPECT_EQ(VLSearchExtensions::defaultSortParameter(), "eventDateLocal asc,distance asc");

    // 2027-03-14 in New York changes to daylight-saving time; the texts stay in GMT.
    const ns::Date before(1805004000); // 2027-03-14T06:00Z
    const ns::Date after(1805090400);  // 2027-03-15T06:00Z
    EXPECT_EQ(NSDateExtensions::dateStringArrayFromStartDate(before, after),
              (std::vector<std::string>{"2027-03-14T06:00", "2027-03-15T06:00"}));
    EXPECT_FALSE(NSDateExtensions::dateStringArrayFromStartDate(before, std::nullopt));
    EXPECT_FALSE(NSDateExtensions::dateStringArrayFromStartDate(std::nullopt, after));

    VLSearchDateRange::setSharedDateRange(std::make_shared<VLDateRange>(before, std::nullopt, std::nullopt));
    EXPECT_FALSE(VLSearchExtensions::dateParameter());
}

} // namespace

// The paged data controllers against the sandbox: paging with load-more until all is loaded, the allowed
// countries, the widening of an empty nearby search to all locations, the bound on the number of items,
// initial data, failures and cancellation, and the event, venue and performer controllers' own rules.

#include "SearchTestSupport.h"

#include "VLSearch/Search/DataControllers/VLEventDataController.h"
#include "VLSearch/Search/DataControllers/VLPerformerDataController.h"
#include "VLSearch/Search/DataControllers/VLVenueDataController.h"
#include "VLSearch/Search/Managers/VLEventListManager.h"
#include "VLSearch/Search/Managers/VLPerformerListManager.h"
#include "VLSearch/Search/Models/VLVenueList.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLSearchDateRange.h"
#include "VLCore/Search/VLEventSearchQuery.h"

#include <set>

namespace {

using searchtest::waitFor;
using Items = VLBaseDataController::Items;

// What the controller told its delegate.
class Recorder : public VLBaseDataControllerDelegate {
public:
    void didFinishLoadingWithError(const VLNetworkErrorPtr& error) override {
        ++finished;
        finishError = error;
    }
    void didLoadData(const Items& data, const VLNetworkErrorPtr& error) override {
        ++loads;
        lastData = data;
        lastError = error;
    }
    void didExpandedSearch() override { ++expanded; }

    int finished = 0;
    int loads = 0;
    int expanded = 0;
    Items lastData;
    VLNetworkErrorPtr lastError;
    VLNetworkErrorPtr finishError;
};

std::shared_ptr<VLLocationModel> place(const char* city, double latitude, double longitude, double radius) {
    auto model = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                        {"countryCode", ns::Value("US")},
                                                                        {"latitude", ns::Value(latitude)},
                                                                        {"longitude", ns::Value(longitude)}}));
    model->setSelectedRadiusInMeters(radius);
    return model;
}

std::string countryOf(const std::shared_ptr<ns::Object>& item) {
    const auto event = std::dynamic_pointer_cast<VLEvent>(item);
    return event && event->venue() && event->venue()->address() ? event->venue()->address()->countryCode().value_or("?")
                                                                : "?";
}

class DataControllerTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        ns::setCurrentTimeZoneNameForTesting("UTC");
    }

    // The default event rules with the given page size (the chosen location's rules included).
    static std::shared_ptr<VLSearchQuery> eventQuery(long rows, ns::Value extra = ns::Value::object({})) {
        ns::Value rules = VLEventDataController::defaultSearchQueryRules();
        rules.set("rows", ns::Value(rows));
        for (const auto& [name, value] : extra.members()) {
            rules.set(name, value);
        }
        return VLEventSearchQuery::initWithRules(rules);
    }

    // Waits for the page in flight.
    static void settle(const VLBaseDataController& controller) {
        EXPECT_TRUE(waitFor([&] { return !controller.isLoading(); })) << "a page did not arrive";
    }

    // The start items of the event searches sent, in order.
    [[nodiscard]] std::vector<std::string> startsSent() const {
        std::vector<std::string> starts;
        for (const auto& request : sent()) {
            starts.push_back(VLURLAdditions::vl_queryParameters(request->url())["start"]);
        }
        return starts;
    }

    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

TEST_F(DataControllerTest, FactoryDefaults) {
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(30));
    EXPECT_EQ(controller->startKey(), "start");
    EXPECT_EQ(controller->rowsKey(), "rows");
    EXPECT_EQ(controller->maxResults(), -1);
    EXPECT_TRUE(controller->shouldExpandLocationAsNeeded());
    EXPECT_EQ(controller->numFound(), -1);
    EXPECT_TRUE(controller->data().empty());
    EXPECT_FALSE(controller->hasStarted());
    EXPECT_FALSE(controller->minAvailableTicketsZeroFlag());
    EXPECT_FALSE(controller->searchQuery());
    EXPECT_EQ(controller->urlPath(), "/search/catalog/events/v3/");
    EXPECT_FALSE(controller->useHawk());
    EXPECT_TRUE(controller->isAllDataLoaded()) << "no working query yet";
    EXPECT_FALSE(controller->canLoadMore());
    controller->loadMore(); // nothing to page
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(
        VLEventDataController::sellDataControllerWithDelegate(recorder_, nullptr)->minAvailableTicketsZeroFlag());
}

TEST_F(DataControllerTest, LoadMorePagesUntilEverythingNearbyIsLoaded) {
    // Chicago with a radius that reaches New York and San Francisco: the 17 US events.
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->reloadData();
    EXPECT_TRUE(controller->isLoading());
    EXPECT_FALSE(controller->canLoadMore()) << "a page is in flight";
    settle(*controller);
    ASSERT_FALSE(recorder_->lastError) << recorder_->lastError->description();
    EXPECT_EQ(controller->data().size(), 5u);
    EXPECT_EQ(controller->numFound(), 17);
    EXPECT_FALSE(controller->isAllDataLoaded());
    int pages = 1;
    while (controller->canLoadMore() && pages < 10) {
        controller->loadMore();
        settle(*controller);
        ++pages;
    }
    EXPECT_EQ(pages, 4);
    EXPECT_TRUE(controller->isAllDataLoaded());
    EXPECT_FALSE(controller->isNoDataFound());
    EXPECT_EQ(controller->data().size(), 17u);
    EXPECT_EQ(startsSent(), (std::vector<std::string>{"0", "5", "10", "15"}));
    std::set<std::optional<std::string>> ids;
    for (const auto& item : controller->data()) {
        ids.insert(std::dynamic_pointer_cast<VLEvent>(item)->eventId());
        EXPECT_EQ(countryOf(item), "US");
    }
    EXPECT_EQ(ids.size(), 17u) << "no page repeated";
    EXPECT_EQ(recorder_->loads, 4);
    EXPECT_EQ(recorder_->finished, 1);
    const auto last = VLURLAdditions::vl_queryParameters(sent().back()->url());
    EXPECT_EQ(last.at("point"), "41.878,-87.630");
    EXPECT_EQ(last.at("radius"), "5000");
    EXPECT_EQ(last.at("units"), "km");
}

TEST_F(DataControllerTest, ItemsLeftOutByTheCountryLimitNeitherRepeatNorStallPaging) {
    // Around Paris: London, Manchester and Berlin (17 events) and Madrid (6, outside the allowed countries).
    VLLocationManager::setChosenLocation(place("Paris", 48.8566, 2.3522, 1500000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->reloadData();
    settle(*controller);
    int pages = 1;
    while (controller->canLoadMore() && pages < 10) {
        controller->loadMore();
        settle(*controller);
        ++pages;
    }
    EXPECT_TRUE(controller->isAllDataLoaded());
    EXPECT_EQ(controller->numFound(), 23);
    EXPECT_EQ(controller->droppedCount(), 6u);
    EXPECT_EQ(startsSent(), (std::vector<std::string>{"0", "5", "10", "15", "20"})) << "the service's own offsets";
    std::set<std::optional<std::string>> ids;
    for (const auto& item : controller->data()) {
        ids.insert(std::dynamic_pointer_cast<VLEvent>(item)->eventId());
        EXPECT_NE(countryOf(item), "ES");
    }
    EXPECT_EQ(controller->data().size(), 17u);
    EXPECT_EQ(ids.size(), 17u) << "no event twice";
}

TEST_F(DataControllerTest, AnAllLocationsSearchKeepsOnlyAllowedCountriesAndEndsWithItsFirstPage) {
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(30));
    controller->reloadData();
    settle(*controller);
    ASSERT_FALSE(controller->data().empty());
    std::set<std::string> countries;
    for (const auto& item : controller->data()) {
        countries.insert(countryOf(item));
    }
    EXPECT_FALSE(countries.count("ES")) << "Madrid is outside the allowed countries";
    EXPECT_LT(controller->data().size(), 30u) << "the Madrid events of the page were dropped";
    EXPECT_EQ(controller->numFound(), static_cast<long>(controller->data().size()));
    EXPECT_TRUE(controller->isAllDataLoaded());
    EXPECT_EQ(recorder_->finished, 1);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(DataControllerTest, AnEmptyNearbySearchWidensToAllLocations) {
    VLLocationManager::setChosenLocation(place("Denver", 39.7392, -104.9903, 50000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(30));
    controller->reloadData();
    settle(*controller);
    EXPECT_TRUE(controller->data().empty());
    EXPECT_EQ(controller->numFound(), 0);
    EXPECT_FALSE(controller->isAllDataLoaded()) << "nothing nearby is not the end";
    EXPECT_TRUE(controller->canLoadMore());

    controller->loadMore();
    EXPECT_TRUE(controller->isExpandedSearch());
    EXPECT_EQ(recorder_->expanded, 1);
    const auto widened = VLURLAdditions::vl_queryParameters(sent().back()->url());
    EXPECT_EQ(widened.at("start"), "0");
    for (const char* name : {"point", "radius", "units"}) {
        EXPECT_FALSE(widened.contains(name)) << name;
    }
    EXPECT_TRUE(controller->originalSearchQuery()->queryStringForParameter("point"))
        << "the owner's query is untouched";
    settle(*controller);
    EXPECT_FALSE(controller->data().empty());
    EXPECT_TRUE(controller->isAllDataLoaded());

    // A new run starts nearby again.
    controller->reloadData();
    EXPECT_FALSE(controller->isExpandedSearch());
    EXPECT_TRUE(VLURLAdditions::vl_queryParameters(sent().back()->url()).contains("point"));
    settle(*controller);
}

TEST_F(DataControllerTest, NothingFoundWithoutALocationOrWithoutWideningEnds) {
    const auto nothing = ns::Value::object({{"q", ns::Value("no such show anywhere")}});
    // No chosen location: the empty answer is complete.
    auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(30, nothing));
    controller->reloadData();
    settle(*controller);
    EXPECT_TRUE(controller->originalLocationIsAll());
    EXPECT_TRUE(controller->isNoDataFound());
    EXPECT_FALSE(controller->canLoadMore());

    // A chosen location but a query without its rules: the same.
    VLLocationManager::setChosenLocation(place("Denver", 39.7392, -104.9903, 50000));
    controller = VLEventDataController::dataControllerWithDelegate(
        recorder_, VLEventSearchQuery::initWithRules(VLEventDataController::defaultSearchQueryRulesWithoutLocation()));
    controller->originalSearchQuery()->setQueryString("no such show anywhere", "q");
    controller->reloadData();
    settle(*controller);
    EXPECT_TRUE(controller->isNoDataFound());

    // Widening off: the nearby search stays incomplete and every load-more asks for page one again.
    controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(30));
    controller->setShouldExpandLocationAsNeeded(false);
    controller->reloadData();
    settle(*controller);
    forgetSent();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(controller->canLoadMore());
        controller->loadMore();
        settle(*controller);
    }
    EXPECT_FALSE(controller->isExpandedSearch());
    EXPECT_EQ(startsSent(), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(recorder_->expanded, 0);
}

TEST_F(DataControllerTest, TheBoundOnItemsShortensTheLastPage) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->setMaxResults(8);
    controller->reloadData();
    settle(*controller);
    controller->loadMore();
    settle(*controller);
    EXPECT_EQ(VLURLAdditions::vl_queryParameters(sent().back()->url()).at("rows"), "3");
    EXPECT_EQ(controller->data().size(), 8u);
    EXPECT_TRUE(controller->isAllDataLoaded());
    EXPECT_FALSE(controller->canLoadMore());
}

TEST_F(DataControllerTest, InitialDataShowsOnceBeforeTheFirstPage) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    Items initial;
    for (int i = 0; i < 3; ++i) {
        initial.push_back(
            VLEvent::initWithDictionary(ns::Value::object({{"id", ns::Value("initial-" + std::to_string(i))}})));
    }
    controller->setInitialData(initial);
    controller->reloadData();
    EXPECT_EQ(controller->data().size(), 3u) << "shown at once";
    EXPECT_EQ(startsSent(), (std::vector<std::string>{"3"}));
    settle(*controller);
    EXPECT_EQ(controller->data().size(), 8u) << "the first page follows them";
    EXPECT_EQ(controller->data().front(), initial.front());

    controller->reloadData();
    EXPECT_TRUE(controller->data().empty()) << "initial data is used once";
    settle(*controller);
}

TEST_F(DataControllerTest, AFailedPageKeepsTheItemsAndReachesTheDelegateTyped) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->reloadData();
    settle(*controller);
    ASSERT_EQ(controller->data().size(), 5u);
    controller->setUrlPath("/sandbox/fault/status/503");
    controller->loadMore();
    settle(*controller);
    ASSERT_TRUE(recorder_->lastError);
    EXPECT_EQ(recorder_->lastError->code(), 503);
    EXPECT_EQ(controller->error(), recorder_->lastError);
    EXPECT_EQ(recorder_->lastData.size(), 5u) << "the items held so far, unchanged";
    EXPECT_EQ(controller->data().size(), 5u);
    EXPECT_FALSE(controller->canLoadMore()) << "paging stops until a reload";
    EXPECT_EQ(recorder_->finished, 0);

    // A reload clears the error.
    controller->setUrlPath(kSearchCatalogEventsPath);
    controller->reloadData();
    EXPECT_FALSE(controller->error());
    settle(*controller);
    EXPECT_TRUE(controller->canLoadMore());
}

TEST_F(DataControllerTest, BrokenAnswersFailTypedAndOddOnesGiveNoItems) {
    struct Case {
        std::string path;
        bool fails;
    };
    // A server error, a body that is not JSON, a list where a dictionary belongs, and a dictionary of
    // another shape (no events, no total).
    for (const auto& c : std::vector<Case>{{"/sandbox/fault/status/500", true},
                                           {"/sandbox/fault/garbage", true},
                                           {"/sandbox/json/array", true},
                                           {"/sandbox/ping", false}}) {
        SCOPED_TRACE(c.path);
        auto recorder = std::make_shared<Recorder>();
        const auto controller = VLEventDataController::dataControllerWithDelegate(recorder, eventQuery(5));
        controller->setUrlPath(c.path);
        controller->reloadData();
        settle(*controller);
        ASSERT_EQ(recorder->loads, 1);
        EXPECT_TRUE(controller->data().empty());
        EXPECT_EQ(recorder->lastError != nullptr, c.fails);
        if (c.fails) {
            EXPECT_FALSE(recorder->lastError->domain().empty());
            EXPECT_FALSE(controller->canLoadMore());
        } else {
            EXPECT_EQ(controller->numFound(), 0);
            EXPECT_TRUE(controller->isNoDataFound());
        }
    }
}

TEST_F(DataControllerTest, ACancelledPageIsSilentAndLoadMoreWaitsForThePageInFlight) {
    const auto logs = searchtest::LogRecorder::install();
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->setUrlPath("/sandbox/fault/delay"); // answers late, so the page is still out
    controller->reloadData();
    forgetSent();
    controller->loadMore();
    EXPECT_EQ(logs->messages(VLLogWarning),
              (std::vector<std::string>{"WARNING: Unable to load more because still loading"}));
    // Cancelled once it is on the wire (the request layer cancels running tasks).
    const auto request = controller->lastRequest();
    ASSERT_TRUE(waitFor([&] { return request->task() != nullptr; }));
    controller->cancelRequest();
    EXPECT_FALSE(controller->isLoading());
    EXPECT_FALSE(controller->lastRequest());
    EXPECT_TRUE(waitFor([&] { return request->task()->state() == ns::URLSessionTaskStateCompleted; }));
    waitFor([] { return false; }, 0.3);
    EXPECT_FALSE(controller->error());
    EXPECT_EQ(recorder_->loads, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DataControllerTest, APageAfterResetIsStillMerged) {
    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 5000000));
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, eventQuery(5));
    controller->reloadData();
    controller->reset(); // does not cancel
    EXPECT_TRUE(waitFor([&] { return recorder_->loads == 1; }));
    EXPECT_EQ(controller->data().size(), 5u);
}

TEST_F(DataControllerTest, SearchWithoutAQueryReportsAnEmptyResultAtOnce) {
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, nullptr);
    controller->reloadData();
    EXPECT_EQ(recorder_->loads, 1);
    EXPECT_TRUE(recorder_->lastData.empty());
    EXPECT_FALSE(recorder_->lastError);
    EXPECT_TRUE(controller->isAllDataLoaded());
    EXPECT_TRUE(sent().empty());
}

TEST_F(DataControllerTest, RowsOfTheQueryDecideWhetherItemsAreFetched) {
    const auto controller = VLEventDataController::dataControllerWithDelegate(recorder_, nullptr);
    EXPECT_TRUE(controller->isTryingToFetchItems());
    for (const auto& [rows, fetching] :
         std::vector<std::pair<std::string, bool>>{{"0", false}, {"1", true}, {"x", false}}) {
        controller->setOriginalSearchQuery(
            VLSearchQuery::initWithRules(ns::Value::object({{"rows", ns::Value(rows)}})));
        controller->reloadData();
        EXPECT_EQ(controller->isTryingToFetchItems(), fetching) << rows;
        controller->cancelRequest();
    }
}

TEST_F(DataControllerTest, EventControllerOptions) {
    // The sell factory lists events without tickets; the gateway path is signed.
    const auto sell = VLEventDataController::sellDataControllerWithDelegate(
        recorder_, eventQuery(5, ns::Value::object({{"minAvailableTickets", ns::Value(1)}})));
    sell->setUrlPath(VLBFNBrowseEventsPath);
    sell->setUseHawk(true);
    sell->reloadData();
    settle(*sell);
    EXPECT_EQ(VLURLAdditions::vl_queryParameters(sent().back()->url()).at("minAvailableTickets"), "0");
    EXPECT_NE(searchtest::target(*sent().back()).find("/bfn/v1.4/ios/browse/events/"), std::string::npos);
    EXPECT_TRUE(sent().back()->usesHawk());
    EXPECT_FALSE(sell->data().empty());
}

TEST_F(DataControllerTest, DefaultEventRules) {
    VLSearchDateRange::setSharedDateRange(std::make_shared<VLDateRange>(ns::Date(1800000000), ns::Date(1800086400)));
    const auto withoutLocation = VLEventDataController::defaultSearchQueryRulesWithoutLocation();
    EXPECT_EQ(withoutLocation.keys(), (std::vector<std::string>{"dateLocal", "minAvailableTickets", "rows", "sort"}));
    EXPECT_EQ(withoutLocation["sort"].stringValue(), "eventDateLocal asc,distance asc");
    EXPECT_EQ(withoutLocation["minAvailableTickets"].integerValue(), 0);
    EXPECT_EQ(withoutLocation["rows"].integerValue(), 30);
    EXPECT_EQ(withoutLocation["dateLocal"].stringValue(), "2027-01-15T08:00 TO 2027-01-16T08:00");
    EXPECT_TRUE(VLEventDataController::defaultSearchQueryRules().isEqual(withoutLocation)) << "no location chosen";

    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298, 40000));
    const auto rules = VLEventDataController::defaultSearchQueryRules();
    EXPECT_EQ(rules["point"].stringValue(), "41.878,-87.630");
    EXPECT_EQ(rules["units"].stringValue(), "km");
    auto noEmpty = VLEventDataController::defaultSearchQueryRulesWithoutEmptyInventoryEvent();
    EXPECT_EQ(noEmpty["minAvailableTickets"].integerValue(), 1);
    noEmpty.set("minAvailableTickets", ns::Value(0));
    EXPECT_TRUE(noEmpty.isEqual(rules)) << "it differs only in minAvailableTickets";

    const auto venueRules = VLVenueDataController::defaultSearchQueryRules();
    EXPECT_EQ(venueRules["fieldList"].stringValue(), "id,name,eventCount,location,address");
    EXPECT_EQ(venueRules["status"].stringValue(), "Active");
    EXPECT_EQ(venueRules["sort"].stringValue(), "name asc");
    EXPECT_EQ(venueRules["rows"].integerValue(), 35);
    EXPECT_EQ(venueRules["point"].stringValue(), "41.878,-87.630");
}

TEST_F(DataControllerTest, VenueAndPerformerControllers) {
    const auto venues = VLVenueDataController::dataControllerWithDelegate(
        recorder_, VLSearchQuery::initWithRules(VLVenueDataController::defaultSearchQueryRules()));
    venues->reloadData();
    settle(*venues);
    EXPECT_EQ(venues->data().size(), 7u) << "venues have no venue country to test and all stay";
    EXPECT_TRUE(venues->isAllDataLoaded());

    // Groupings page with "startIndex" and "limit" and give the groupings without ancestors a category.
    const auto query = VLPerformerListManager::sharedInstance()->searchQueryForRecommendationsEventGroupings(
        {"28"}, {}, 0, 3, nullptr, nullptr);
    const auto groupings = VLPerformerDataController::dataControllerWithDelegate(
        recorder_, query, VLPerformerDataControllerTypeEventGroupings);
    groupings->setDefaultCategoryId("12");
    EXPECT_EQ(groupings->startKey(), "startIndex");
    EXPECT_EQ(groupings->rowsKey(), "limit");
    groupings->setMaxResults(5);
    groupings->reloadData();
    settle(*groupings);
    auto items = VLURLAdditions::vl_queryParameters(sent().back()->url());
    EXPECT_EQ(items.at("startIndex"), "0");
    EXPECT_FALSE(items.contains("start"));
    ASSERT_FALSE(groupings->data().empty());
    for (const auto& item : groupings->data()) {
        const auto performer = std::dynamic_pointer_cast<VLPerformer>(item);
        ASSERT_TRUE(performer && performer->ancestors());
        EXPECT_EQ((*performer->ancestors()->categories())[0]->categoryId(), "12");
    }
    groupings->loadMore();
    settle(*groupings);
    items = VLURLAdditions::vl_queryParameters(sent().back()->url());
    EXPECT_EQ(items.at("startIndex"), "3");
    EXPECT_EQ(items.at("limit"), "2") << "the bound of 5 shortens the page";

    // The performer search ignores the category id.
    const auto performers = VLPerformerDataController::dataControllerWithDelegate(
        recorder_, VLSearchQuery::initWithRules(ns::Value::object({{"q", ns::Value("the")}, {"rows", ns::Value(3)}})));
    performers->setDefaultCategoryId("12");
    performers->reloadData();
    settle(*performers);
    EXPECT_EQ(performers->data().size(), 3u);
    for (const auto& item : performers->data()) {
        const auto performer = std::dynamic_pointer_cast<VLPerformer>(item);
        EXPECT_NE((*performer->ancestors()->categories())[0]->categoryId(), "12");
    }
}

TEST_F(DataControllerTest, ResponsesWithoutATotalCountAsZero) {
    auto events = std::make_shared<VLEventDataController>();
    EXPECT_EQ(events->numFoundFromResponse(VLEventList::initWithDictionary(ns::Value::object({}))), 0);
    EXPECT_EQ(events->numFoundFromResponse(nullptr), 0);
    EXPECT_TRUE(events->dataFromResponse(std::make_shared<VLPerformerList>()).empty()) << "an answer of another kind";
    auto venues = std::make_shared<VLVenueDataController>();
    EXPECT_EQ(venues->numFoundFromResponse(VLVenueList::initWithDictionary(ns::Value::object({}))), 0);
}

} // namespace

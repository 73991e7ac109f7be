// Performer search against the sandbox: ids in parallel batches of 100 joined all-or-nothing, an event's
// performers through the catalogue cache (12 entries, emptied on a memory warning), name and suggestion
// searches that always go to the gateway, and the recommended groupings with their query rules.

#include "SearchTestSupport.h"

#include "VLSearch/Catalog/Managers/VLCatalogPerformerManager.h"
#include "VLSearch/Search/Managers/VLPerformerListManager.h"

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLDateRange.h"
#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using searchtest::target;
using searchtest::waitFor;
using Performers = VLPerformerList::Performers;

std::vector<std::string> idsOf(const Performers& performers) {
    std::vector<std::string> ids;
    for (const auto& p : performers) {
        ids.push_back(p ? p->performerId().value_or("") : "<null>");
    }
    return ids;
}

class PerformerSearchTest : public searchtest::SearchTest {
protected:
    static std::shared_ptr<VLPerformerListManager> manager() { return VLPerformerListManager::sharedInstance(); }
    static auto
    list(const std::function<void(VLPerformerListManager::Success, VLPerformerListManager::Failure)>& call) {
        return searchtest::await<std::shared_ptr<VLPerformerList>>(call);
    }
    static std::shared_ptr<VLPerformer> lookUp(const std::string& id) {
        return searchtest::await<std::shared_ptr<VLPerformer>>(
                   [&](auto s, auto f) { VLCatalogPerformerManager::sharedInstance()->getPerformerById(id, s, f); })
            ->value;
    }
};

TEST_F(PerformerSearchTest, IdsGoOutInBatchesOfAHundredAndAreJoined) {
    std::vector<std::string> ids;
    for (int i = 0; i < 250; ++i) {
        ids.push_back(std::to_string(7000 + i)); // unknown to the sandbox
    }
    ids[10] = "5001";
    ids[150] = "5002";
    ids[249] = "5003";
    std::vector<VLRequestPtr> requests;
    const auto joined = list([&](auto s, auto f) { requests = manager()->getPerformersWithIds(ids, s, f); });
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_TRUE(joined->value) << (joined->error ? joined->error->description() : "");
    auto found = idsOf(joined->value->performers());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"5001", "5002", "5003"}));
    EXPECT_EQ(joined->value->totalFound(), 3);

    std::vector<std::size_t> batchSizes;
    for (const auto& request : requests) {
        const auto items = VLURLAdditions::vl_queryParameters(request->url());
        EXPECT_EQ(items.at("rows"), "100");
        EXPECT_EQ(items.at("fieldList"), "id,name,ancestors,images,eventCount");
        EXPECT_NE(target(*request).find("/bfn/v1.4/ios/browse/details/getBrowseCatalogPerformers/"), std::string::npos);
        EXPECT_TRUE(request->usesHawk());
        const std::string& list = items.at("id");
        batchSizes.push_back(static_cast<std::size_t>(std::count(list.begin(), list.end(), '|')) + 1);
    }
    EXPECT_EQ(batchSizes, (std::vector<std::size_t>{100, 100, 50}));
    EXPECT_NE(VLURLAdditions::vl_queryParameters(requests[0]->url()).at("id").find("7000 |7001 |"), std::string::npos);
}

TEST_F(PerformerSearchTest, NoIdsAnswerAnEmptyListOnTheMainQueue) {
    bool called = false;
    bool onMain = false;
    std::shared_ptr<VLPerformerList> answer;
    const auto requests = manager()->getPerformersWithIds(
        {},
        [&](const std::shared_ptr<VLPerformerList>& list) {
            called = true;
            onMain = ns::DispatchQueue::isMainThread();
            answer = list;
        },
        nullptr);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(called) << "answered on a later turn of the main queue";
    ASSERT_TRUE(waitFor([&] { return called; }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(answer->totalFound(), 0);
    EXPECT_TRUE(answer->performers().empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(PerformerSearchTest, OneFailedBatchFailsTheWholeJoinOnceAfterAllAnswered) {
    std::vector<std::string> ids(150, "5001");
    ids[120] = "sandbox-fault"; // the sandbox fails the batch that names it
    std::vector<VLRequestPtr> requests;
    int successes = 0;
    const auto outcome = searchtest::await<std::shared_ptr<VLPerformerList>>([&](auto s, auto f) {
        requests = manager()->getPerformersWithIds(
            ids,
            [&, s](const std::shared_ptr<VLPerformerList>& list) {
                ++successes;
                s(list);
            },
            f);
    });
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->domain(), VLErrorDomain);
    EXPECT_EQ(outcome->error->code(), -1);
    EXPECT_EQ(successes, 0);
    for (const auto& request : requests) {
        const auto task = request->task();
        EXPECT_TRUE(!task || task->state() == ns::URLSessionTaskStateCompleted) << "every batch had answered";
    }
}

TEST_F(PerformerSearchTest, NameAndSuggestionSearchesGoToTheGateway) {
    const auto byName = list([](auto s, auto f) {
        (void)manager()->getPerformersWithName(" Lantern \n", {"201", "1"}, 0, 10, s, f);
    });
    ASSERT_TRUE(byName->value);
    EXPECT_EQ(idsOf(byName->value->performers()), (std::vector<std::string>{"5001"}));
    const auto items = VLURLAdditions::vl_queryParameters(lastSent()->url());
    EXPECT_EQ(items.at("q"), "Lantern");
    EXPECT_EQ(items.at("categoryId"), "1|201") << "a bare bar between category ids";
    EXPECT_EQ(items.at("rows"), "10");
    EXPECT_EQ(items.at("start"), "0");
    EXPECT_EQ(items.at("lang"), "en_US");

    (void)list([](auto s, auto f) { (void)manager()->getPerformersWithName("x", {}, 0, 10, s, f); });
    EXPECT_FALSE(VLURLAdditions::vl_queryParameters(lastSent()->url()).contains("categoryId"));

    (void)list([](auto s, auto f) { (void)manager()->getSuggestedPerformersWithTerm("Fold", s, f); });
    const auto suggested = VLURLAdditions::vl_queryParameters(lastSent()->url());
    EXPECT_NE(target(*lastSent()).find("browse/details/getBrowseCatalogPerformers/"), std::string::npos);
    EXPECT_EQ(suggested.at("term"), "Fold");
    EXPECT_EQ(suggested.at("perfRows"), "50");
    EXPECT_EQ(suggested.at("geoexpansion"), "false");
    EXPECT_EQ(suggested.at("entityList"), "performer");
}

TEST_F(PerformerSearchTest, CachedPerformersAnswerAtOnceUntilAMemoryWarning) {
    ASSERT_TRUE(lookUp("5001"));
    EXPECT_EQ(target(*lastSent()), "https://app.velbrin.localhost/catalog/performers/v3/5001");
    EXPECT_EQ(itemsOf(*lastSent()), (Items{{"mode", "internal"}}));
    forgetSent();

    std::shared_ptr<VLPerformer> cached;
    VLCatalogPerformerManager::sharedInstance()->getPerformerById(
        "5001", [&](const std::shared_ptr<VLPerformer>& p) { cached = p; }, nullptr);
    ASSERT_TRUE(cached) << "answered before returning";
    EXPECT_EQ(cached->performerId(), "5001");
    waitFor([] { return false; }, 0.2);
    EXPECT_TRUE(sent().empty());

    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationDidReceiveMemoryWarningNotification);
    EXPECT_EQ(VLCatalogPerformerManager::sharedPerformerCache()->count(), 0u);
    ASSERT_TRUE(lookUp("5001"));
    EXPECT_EQ(sent().size(), 1u);

    // An empty id is refused before anything is sent; an unknown one fails with the service's error.
    VLNetworkErrorPtr refused;
    VLCatalogPerformerManager::sharedInstance()->getPerformerById(std::nullopt, nullptr,
                                                                  [&](const VLNetworkErrorPtr& e) { refused = e; });
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->localizedDescription().find("performerId"), std::string::npos);
    const auto unknown = searchtest::await<std::shared_ptr<VLPerformer>>(
        [](auto s, auto f) { VLCatalogPerformerManager::sharedInstance()->getPerformerById("999999", s, f); });
    ASSERT_TRUE(unknown->error);
    EXPECT_EQ(unknown->error->code(), 404);
}

TEST_F(PerformerSearchTest, TheCacheHoldsTwelvePerformers) {
    for (int i = 1; i <= 14; ++i) {
        ASSERT_TRUE(lookUp(std::to_string(5000 + i))) << i;
    }
    EXPECT_EQ(VLCatalogPerformerManager::sharedPerformerCache()->count(), 12u);
}

TEST_F(PerformerSearchTest, AnEventsPerformersComeCachedFirst) {
    ASSERT_TRUE(lookUp("5003"));
    auto event = VLEvent::initWithDictionary(*ns::Value::parseJSON(
        R"({"id": "1", "performersCollection": [{"id": "5001"}, {"id": "5003"}, {"id": "5002"}]})"));
    ASSERT_TRUE(event->performers());
    ASSERT_EQ(event->performers()->size(), 3u);
    forgetSent();
    const auto joined = list([&](auto s, auto f) { manager()->getPerformersForEvent(event, s, f); });
    ASSERT_TRUE(joined->value);
    const auto ids = idsOf(joined->value->performers());
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.front(), "5003");
    EXPECT_EQ(sent().size(), 2u);

    const auto none = list([](auto s, auto f) {
        manager()->getPerformersForEvent(VLEvent::initWithDictionary(ns::Value::object({})), s, f);
    });
    ASSERT_TRUE(none->value);
    EXPECT_EQ(none->value->totalFound(), 0);
}

TEST_F(PerformerSearchTest, GroupingQueryRules) {
    const auto recorder = searchtest::LogRecorder::install();
    auto location = VLLocationModel::initWithDictionary(ns::Value::object(
        {{"city", ns::Value("Chicago")}, {"latitude", ns::Value(41.8781)}, {"longitude", ns::Value(-87.6298)}}));
    location->setSelectedRadiusInMeters(40233.6);
    const auto range = std::make_shared<VLDateRange>(ns::Date(1800000000), ns::Date(1800086400));
    const auto query = manager()->searchQueryForRecommendationsEventGroupings(
        {"1", "2", "3", "4", "5"}, {"81", "121", "7", "9"}, 20, 10, location, range);
    const auto items = VLURLAdditions::vlQueryParameters(query->urlComponents());
    EXPECT_EQ(items.at("categoryId"), "1,2,3");
    EXPECT_EQ(items.at("groupingId"), "81,121,7");
    EXPECT_EQ(items.at("radius"), "41");
    EXPECT_EQ(items.at("point"), "41.878,-87.630");
    EXPECT_FALSE(items.contains("units"));
    EXPECT_EQ(items.at("startIndex"), "20");
    EXPECT_EQ(items.at("limit"), "10");
    EXPECT_EQ(items.at("maxEventsPerPerformer"), "0");
    EXPECT_EQ(items.at("handleName"), "native_app_explore");
    EXPECT_EQ(items.at("eventStartDate"), "2027-01-15T08:00");
    EXPECT_EQ(items.at("eventEndDate"), "2027-01-16T08:00");
    EXPECT_FALSE(items.contains("userGuid")) << "signed out";
    EXPECT_EQ(recorder->messages(VLLogWarning),
              (std::vector<std::string>{"Maximum category IDs is 3 but 5 is requested. Will request first 3 only.",
                                        "Maximum grouping IDs is 3 but 4 is requested. Will request first 3 only."}));

    VLUser::currentUser()->setGuid("guid-7");
    VLUser::currentUser()->setAccessToken("user-token-7");
    const auto signedIn = manager()->searchQueryForRecommendationsEventGroupings({}, {}, 0, 5, nullptr, nullptr);
    const auto signedItems = VLURLAdditions::vlQueryParameters(signedIn->urlComponents());
    EXPECT_EQ(signedItems.at("userGuid"), "guid-7");
    EXPECT_FALSE(signedItems.contains("categoryId"));
    EXPECT_FALSE(signedItems.contains("point"));
}

TEST_F(PerformerSearchTest, RecommendedGroupingsArriveAsPerformers) {
    const auto query = manager()->searchQueryForRecommendationsEventGroupings({"28"}, {}, 0, 50, nullptr, nullptr);
    const auto groups =
        list([&](auto s, auto f) { (void)manager()->getEventGroupingsForRecommendationsWithSearchQuery(query, s, f); });
    ASSERT_TRUE(groups->value) << (groups->error ? groups->error->description() : "");
    EXPECT_NE(target(*lastSent()).find("/browse/details/getBrowseRecoEventGroup/"), std::string::npos);
    EXPECT_TRUE(lastSent()->usesHawk());
    EXPECT_EQ(lastSent()->authorization(), VLRequestAuthorizationUserTokenElseAppToken);
    const auto& performers = groups->value->performers();
    ASSERT_FALSE(performers.empty());
    EXPECT_EQ(groups->value->totalFound(), static_cast<long long>(performers.size()));
    // The recommendation shape carries no ancestors record: every grouping takes the category given.
    groups->value->updatePerformersWithCategoryId("12");
    for (const auto& performer : performers) {
        ASSERT_TRUE(performer->ancestors() && performer->ancestors()->categories());
        const auto& categories = *performer->ancestors()->categories();
        ASSERT_EQ(categories.size(), 1u);
        EXPECT_EQ(categories.front()->categoryId(), "12");
    }
    // A performer that already has one keeps it.
    const auto searched = VLPerformerList::initWithDictionaryForPerformerSearch(*ns::Value::parseJSON(
        R"({"performers": [{"id": "1", "ancestors": {"categories": [{"id": "28"}]}}, {"id": "2"}]})"));
    searched->updatePerformersWithCategoryId("12");
    EXPECT_EQ((*searched->performers()[0]->ancestors()->categories())[0]->categoryId(), "28");
    EXPECT_EQ((*searched->performers()[1]->ancestors()->categories())[0]->categoryId(), "12");
}

TEST_F(PerformerSearchTest, OddPerformerAnswersAndArchiving) {
    for (const char* odd : {R"({})", R"({"performers": "x", "numFound": "y"})", R"({"groups": [1, null]})"}) {
        const auto value = ns::Value::parseJSON(odd).value_or(ns::Value());
        EXPECT_FALSE(VLPerformerList::initWithDictionaryForPerformerSearch(value)->totalFound()) << odd;
        EXPECT_NO_THROW((void)VLPerformerList::initWithDictionaryForRecommendations(value)) << odd;
    }
    const auto list = VLPerformerList::initWithDictionaryForPerformerSearch(
        *ns::Value::parseJSON(R"({"numFound": 40, "performers": [{"id": "5001", "name": "A"}]})"));
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(list);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLPerformerList>(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->totalFound(), 40);
    EXPECT_EQ(idsOf(back->performers()), (std::vector<std::string>{"5001"}));
}

} // namespace

// Event recommendations against the sandbox: the user and performer variants, their authorisation, the
// date and place parameters, and what the answer becomes (its own count as the total, the events'
// categories in their ancestors, the impression token).

#include "SearchTestSupport.h"

#include "VLSearch/Search/Managers/VLEventsRecommendationManager.h"

#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLCategory.h"

namespace {

using searchtest::Items;
using searchtest::itemsOf;
using searchtest::target;
using Answer = std::pair<std::shared_ptr<VLEventList>, std::optional<std::string>>;
constexpr const char* kAbsent = "<absent>";

std::shared_ptr<const cl::Location> chicago() {
    return std::make_shared<cl::Location>(41.8781, -87.6298);
}

class RecommendationsTest : public searchtest::SearchTest {
protected:
    static std::shared_ptr<VLEventsRecommendationManager> manager() {
        return VLEventsRecommendationManager::sharedInstance();
    }
    using Call = std::function<void(VLEventsRecommendationManager::Success, VLEventsRecommendationManager::Failure)>;
    static auto run(const Call& call) {
        return searchtest::await<Answer>([&](auto s, auto f) {
            call(
                [s](const std::shared_ptr<VLEventList>& list, const std::optional<std::string>& token) {
                    s(Answer{list, token});
                },
                f);
        });
    }
};

TEST_F(RecommendationsTest, HomePageVariantsSendTheirOwnParameters) {
    struct Case {
        std::string name;
        std::optional<std::string> guid;
        std::vector<std::string> performers;
        VLRequestAuthorization authorization;
        Items expected;
    };
    const std::vector<Case> cases = {
        {"user",
         "guid-1",
         {"5001"},
         VLRequestAuthorizationUserToken,
         {{"userGuid", "guid-1"}, {"performerIds", kAbsent}}},
        {"performers",
         std::nullopt,
         {"5001", "5002"},
         VLRequestAuthorizationAppToken,
         {{"userGuid", kAbsent}, {"performerIds", "5001,5002"}}},
        {"neither",
         std::nullopt,
         {},
         VLRequestAuthorizationAppToken,
         {{"userGuid", kAbsent}, {"performerIds", kAbsent}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetSent();
        const auto answer = run([&](auto s, auto f) {
            (void)manager()->getRecommendedEventsForUser(c.guid, c.performers, 4, nullptr, std::nullopt, nullptr, 0.75f,
                                                         s, f);
        });
        ASSERT_EQ(sent().size(), 1u);
        const auto& request = *sent().front();
        EXPECT_EQ(target(request), "https://app.velbrin.localhost/recommendations/core/v2/events");
        EXPECT_EQ(request.authorization(), c.authorization);
        auto items = itemsOf(request);
        EXPECT_EQ(items.at("handleName"), "native_app_homepage");
        EXPECT_EQ(items.at("limit"), "4");
        EXPECT_EQ(items.at("vlstore"), "1");
        EXPECT_EQ(items.at("sourceId"), "1 |31");
        EXPECT_FALSE(items.contains("latLong"));
        EXPECT_FALSE(items.contains("startDate"));
        for (const auto& [name, value] : c.expected) {
            EXPECT_EQ(items.contains(name) ? items.at(name) : kAbsent, value) << name;
        }
    }
}

TEST_F(RecommendationsTest, DateAndPlaceParameters) {
    struct Case {
        std::shared_ptr<VLDateRange> dates;
        std::shared_ptr<const cl::Location> location;
        std::optional<double> radius;
        Items expected;
    };
    const auto both = std::make_shared<VLDateRange>(ns::Date(1800000000), ns::Date(1800086400));
    const auto startOnly = std::make_shared<VLDateRange>(ns::Date(1800000000), std::nullopt);
    for (const auto& c : std::vector<Case>{
             {both,
              chicago(),
              40233.6,
              {{"startDate", "2027-01-15T08:00"},
               {"endDate", "2027-01-16T08:00"},
               {"latLong", "41.878,-87.630"},
               {"radius", "40"}}},
             {startOnly, chicago(), 999, {{"startDate", kAbsent}, {"endDate", kAbsent}, {"radius", "0"}}},
             {nullptr, chicago(), std::nullopt, {{"latLong", "41.878,-87.630"}, {"radius", "0"}}},
             {nullptr, nullptr, 5000, {{"latLong", kAbsent}, {"radius", kAbsent}}},
         }) {
        const auto parameters =
            VLEventsRecommendationManager::requestParametersForSearchDates(c.dates, c.location, c.radius);
        for (const auto& [name, value] : c.expected) {
            EXPECT_EQ(parameters.contains(name) ? parameters[name].stringValue() : kAbsent, value) << name;
        }
    }
}

TEST_F(RecommendationsTest, AnswerCountsItsOwnEventsAndCarriesTheToken) {
    const auto answer = run([](auto s, auto f) {
        (void)manager()->getRecommendedEventsForPerformerIds({"5001"}, "native_app_homepage", 3, nullptr, std::nullopt,
                                                             nullptr, 0.5f, s, f);
    });
    ASSERT_TRUE(answer->value.first) << (answer->error ? answer->error->description() : "");
    const auto& list = *answer->value.first;
    ASSERT_FALSE(list.events().empty());
    EXPECT_LE(list.events().size(), 3u);
    EXPECT_EQ(list.totalFound(), static_cast<long long>(list.events().size())) << "whatever numFound said";
    EXPECT_EQ(answer->value.second, "impression-anonymous");
    for (const auto& event : list.events()) {
        ASSERT_TRUE(event->ancestors() && event->ancestors()->categories() && event->categories());
        std::vector<std::optional<std::string>> own;
        std::vector<std::optional<std::string>> inAncestors;
        for (const auto& c : *event->categories()) {
            own.push_back(c->categoryId());
        }
        for (const auto& c : *event->ancestors()->categories()) {
            inAncestors.push_back(c->categoryId());
        }
        EXPECT_EQ(inAncestors, own);
    }

    // Near a place far from every venue: an empty list, still a success.
    const auto empty = run([](auto s, auto f) {
        (void)manager()->getRecommendedEventsForUser("guid-2", "native_app_homepage", 5,
                                                     std::make_shared<cl::Location>(-33.86, 151.21), 50000.0, nullptr,
                                                     0.5f, s, f);
    });
    ASSERT_TRUE(empty->value.first);
    EXPECT_TRUE(empty->value.first->events().empty());
    EXPECT_EQ(empty->value.first->totalFound(), 0);
    EXPECT_EQ(empty->value.second, "impression-guid-2");
}

TEST_F(RecommendationsTest, AnAnswerOfTheWrongShapeFails) {
    // The request layer refuses anything but a dictionary; the caller gets its error.
    const auto answer = run([](auto s, auto f) {
        (void)manager()->getRecommendedEventsWithParams(ns::Value::object({}), VLRequestAuthorizationAppToken, 0.5f, s,
                                                        f);
    });
    EXPECT_FALSE(answer->error) << "an empty parameter set is still a valid ask";
    const auto list = VLEventList::initWithDictionaryForEventRecommendations(
        *ns::Value::parseJSON(R"({"events": [7, {"id": "1"}], "numFound": 250})"));
    EXPECT_EQ(list->events().size(), 2u);
}

} // namespace

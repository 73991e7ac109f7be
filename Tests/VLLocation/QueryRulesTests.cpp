#include "LocationTestSupport.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Utilities/Extensions/VLSearchQuery+VLLocation.h"

#include "VLCore/Search/VLEventSearchQuery.h"

#include <memory>
#include <string>

namespace {

class QueryRulesTest : public locationtest::LocationTest {};

TEST_F(QueryRulesTest, RulesOfALocationAndRadius) {
    const auto london = std::make_shared<cl::Location>(51.50853, -0.12574);
    const struct {
        double radius;
        long long kilometres;
    } cases[] = {
        {80467.2, 81},                             // the 50-mile default
        {1000, 1},     {1500, 2}, {6371000, 6371}, // the whole world
        {999.9, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        const auto rules = VLLocation::locationRulesForSearchAPIWithLocation(london, c.radius);
        EXPECT_EQ(rules.keys().size(), 3u);
        EXPECT_EQ(rules["point"].stringValue(), "51.509,-0.126");
        ASSERT_TRUE(rules["radius"].isNumber());
        EXPECT_EQ(rules["radius"].integerValue(), c.kilometres);
        EXPECT_EQ(rules["units"].stringValue(), "km");
    }
    const auto none = VLLocation::locationRulesForSearchAPIWithLocation(nullptr, 80467.2);
    EXPECT_TRUE(none.isObject());
    EXPECT_TRUE(none.empty());
}

TEST_F(QueryRulesTest, EverySearchQueryCarriesTheChosenLocation) {
    auto query = VLSearchQuery::query();
    query->setQueryString("rock", "q");
    // Nothing chosen: no rules, adding changes nothing, refreshing removes stale parameters.
    EXPECT_TRUE(VLLocation::locationRulesForSearchAPI().empty());
    VLLocation::addLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary().size(), 1u);
    query->setQueryString("1,1", "point");
    query->setQueryString("5", "radius");
    query->setQueryString("km", "units");
    VLLocation::resetLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary(), (VLSearchQuery::ComponentDictionary{{"q", "rock"}}));

    auto chicago = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value("Chicago")},
                                                                          {"countryCode", ns::Value("US")},
                                                                          {"latitude", ns::Value(41.8781)},
                                                                          {"longitude", ns::Value(-87.6298)}}));
    chicago->setSelectedRadiusInMeters(40233.6);
    VLLocationManager::setChosenLocation(chicago);

    const auto expected = VLSearchQuery::ComponentDictionary{
        {"point", "41.878,-87.630"}, {"q", "rock"}, {"radius", "41"}, {"units", "km"}};
    VLLocation::addLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary(), expected);

    // An event query too, and the rendered URL items.
    auto events = VLSearchQuery::create<VLEventSearchQuery>();
    VLLocation::resetLocationForSearchAPI(*events);
    EXPECT_EQ(events->queryStringForParameter("point"), "41.878,-87.630");
    EXPECT_EQ(events->queryStringForParameter("radius"), "41");
    EXPECT_EQ(events->queryStringForParameter("units"), "km");

    // Removing takes the three out and leaves the rest; removing again changes nothing.
    VLLocation::removeLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary(), (VLSearchQuery::ComponentDictionary{{"q", "rock"}}));
    VLLocation::removeLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary(), (VLSearchQuery::ComponentDictionary{{"q", "rock"}}));

    // Clearing the choice: the next refresh removes them.
    VLLocation::addLocationForSearchAPI(*query);
    VLLocationManager::setChosenLocation(nullptr);
    VLLocation::resetLocationForSearchAPI(*query);
    EXPECT_EQ(query->componentDictionary(), (VLSearchQuery::ComponentDictionary{{"q", "rock"}}));
}

} // namespace

#include "LaunchTestSupport.h"

#include "VLTracking/VLTrackingConstants.h"

using namespace launchtest;

namespace {

class LaunchDictionaryTest : public LaunchTest {
protected:
    static std::shared_ptr<VLHandleLaunchURL> parse(const ns::Value& info) {
        auto r = router();
        r->initWithDictionary(info);
        return r;
    }
};

using R = const VLHandleLaunchURL&;
struct DictCase {
    ns::Value info;
    long type;
    std::function<void(R)> check = nullptr;
};

} // namespace

TEST_F(LaunchDictionaryTest, ChoosesTheFirstRowThatHolds) {
    using V = ns::Value;
    const std::vector<DictCase> cases = {
        {V::object({{"EventID", 55}}), 1,
         [](R r) {
             EXPECT_EQ(r.eventID(), "55");
             EXPECT_EQ(r.parsedParameters()["eventid"].integerValue(), 55);
             EXPECT_EQ(r.launchDictionary()["eventid"].integerValue(), 55);
         }},
        {V::object({{"eventid", "55"}, {"event_id", "66"}}), 1, [](R r) { EXPECT_EQ(r.eventID(), "66"); }},
        {V::object({{"performerid", "1"}, {"teamid", "2"}}), 7, [](R r) { EXPECT_EQ(r.performerID(), "2"); }},
        {V::object({{"eventid", "5"}, {"venueid", "7"}}), 1, [](R r) { EXPECT_FALSE(r.venueID()); }},
        {V::object({{"eventids", "1,2"}}), 36, [](R r) { EXPECT_EQ(r.eventIDs(), "1,2"); }},
        {V::object({{"tid", "AB12345678"}}), 2, [](R r) { EXPECT_EQ(r.ticketID(), "AB12345678"); }},
        {V::object({{"genre_id", "3"}}), 3, nullptr},
        {V::object({{"categoryid", "4"}}), 4, nullptr},
        {V::object({{"groupingid", "5"}, {"showFilters", true}}), 5, [](R r) { EXPECT_TRUE(r.showFiltersFlag()); }},
        {V::object({{"geoid", "6"}, {"venueid", "7"}}), 8,
         [](R r) {
             EXPECT_EQ(r.venueID(), "6");
             EXPECT_EQ(r.parsedParameters()["venueid"].stringValue(), "6");
         }},
        {V::object({{"sportcategorypage", 3}}), 9, [](R r) { EXPECT_EQ(r.sportSubcategory(), "3"); }},
        {V::object({{"musiccategorypage", "2"}}), 11, nullptr},
        {V::object({{"theatercategorypage", "2"}}), 12, nullptr},
        {V::object({{"happening_today", ""}}), 18, [](R r) { EXPECT_TRUE(r.happeningTodayCategoryPageFlag()); }},
        {V::object({{"TOPEVENTSCATEGORYPAGE", "true"}}), 19, nullptr},
        {V::object({{"topEventscategorypage", true}}), 19,
         [](R r) { EXPECT_TRUE(r.parsedParameters().contains("topEventscategorypage")); }},
        {V::object({{"topEventscategorypage", false}}), 0, nullptr},
        {V::object({{"recentlyviewedcategorypage", 1}}), 20, nullptr},
        {V::object({{"venuescategorypage", "YES"}}), 21, nullptr},
        {V::object({{"home", "0"}}), 22, nullptr},
        {V::object({{"explore", ""}}), 23, nullptr},
        {V::object({{"favoritespage", true}}), 25, nullptr},
        {V::object({{"favorites", "1"}}), 25, nullptr},
        {V::object({{"favorites", "teams"}}), 28,
         [](R r) {
             EXPECT_TRUE(r.favoritesTeamsPageFlag());
             EXPECT_FALSE(r.favoritesPageFlag());
         }},
        {V::object({{"favorites", "events"}}), 26, nullptr},
        {V::object({{"favorites", "artists"}}), 27, nullptr},
        {V::object({{"favorites", "venues"}}), 29, nullptr},
        {V::object({{"myaccountpage", true}}), 30, nullptr},
        {V::object({{"open_account", "x"}}), 30, nullptr},
        {V::object({{"sellpage", true}}), 16, nullptr},
        {V::object({{"currentorders", true}}), 32, nullptr},
        {V::object({{"activelistings", true}}), 33, nullptr},
        {V::object({{"sales", true}}), 34, nullptr},
        {V::object({{"settings", true}}), 35, nullptr},
        {V::object({{"perklinepage", true}}), 0, [](R r) { EXPECT_TRUE(r.perklineFlag()); }},
        {V::object({{"inbox", ""}}), 37, nullptr},
        {V::object({{"orderid", "9"}}), 13, [](R r) { EXPECT_EQ(r.orderId(), "9"); }},
        {V::object({{"$deeplink_path", "guest/lookup"}, {"order_id", 9}, {"code", "K"}}), 42,
         [](R r) {
             EXPECT_EQ(r.orderId(), "9");
             EXPECT_EQ(r.guestOrderCode(), "K");
         }},
        {V::object({{"$deeplink_path", "guest/orderlookup"},
                    {"EmailId", "a@b.c"},
                    {"accessCode", "X"},
                    {"phoneNumber", "555"},
                    {"animated", "true"}}),
         41,
         [](R r) {
             EXPECT_EQ(r.guestOrderEmail(), "a@b.c");
             EXPECT_EQ(r.guestOrderAccessCode(), "X");
             EXPECT_EQ(r.guestOrderPhone(), "555");
             EXPECT_TRUE(r.animated());
         }},
        {V::object({{"listing_id", "3"}}), 14, [](R r) { EXPECT_EQ(r.listingId(), "3"); }},
        {V::object({{"saleid", "4"}}), 15, nullptr},
        {V::object({{"zones", "1,2"}}), 0,
         [](R r) {
             EXPECT_EQ(r.zonesIdsArray(), (std::vector<std::string>{"1", "2"}));
             EXPECT_EQ(r.parsedParameters()["zones"].stringValue(), "1,2");
         }},
        {V::object({{"zones", "any"}, {"open_document", "d"}}), 0,
         [](R r) { EXPECT_FALSE(r.parsedParameters().contains("zones")); }},
        {V::object({{"open_document", "user_agreement"}}), 17,
         [](R r) { EXPECT_EQ(r.parsedParameters()["open_document"].stringValue(), "user_agreement"); }},
        {V::object({{"current_order", 1}}), 32, nullptr},
        {V::object({{"videos", "x"}}), 10, [](R r) { EXPECT_EQ(r.videosSubcategory(), "x"); }},
        {V::object({{"attendeesaleid", "5"}, {"attendeeeventid", "6"}}), 39,
         [](R r) {
             EXPECT_EQ(r.attendeeEventId(), "6");
             EXPECT_EQ(r.parsedParameters()["attendeeeventid"].stringValue(), "6");
         }},
        {V::object({{"eventid", ""}}), 1, [](R r) { EXPECT_EQ(r.eventID(), ""); }},
        {V::object({{"code", "K"}, {"animated", true}}), 0, [](R r) { EXPECT_TRUE(r.parsedParameters().isNull()); }},
        {V::object(), 0, nullptr},
        {V("not a dictionary"), 0, nullptr},
        {V::object({{"eventid", V::object({{"nested", 1}})}}), 1, [](R r) { EXPECT_FALSE(r.eventID()); }},
    };
    for (const auto& c : cases) {
        const auto r = parse(c.info);
        EXPECT_EQ(r->launchURLType(), c.type) << c.info.jsonString();
        if (c.check) {
            SCOPED_TRACE(c.info.jsonString());
            c.check(*r);
        }
    }
}

TEST_F(LaunchDictionaryTest, CampaignCountAndPriceAddToAnyRow) {
    auto r = parse(ns::Value::object({{"gcid", "abc"}}));
    EXPECT_EQ(r->launchURLType(), 0);
    EXPECT_EQ(r->parsedParameters()["gcid"].stringValue(), "abc");
    ASSERT_EQ(impressions("IOS_HandleLaunchURL").size(), 1u);
    EXPECT_EQ(impressions("IOS_HandleLaunchURL")[0][kTrackingCampaign].stringValue(), "abc");

    r = parse(ns::Value::object({{"numtickets", 2}, {"eventid", 5}, {"maxprice", "150.5"}}));
    EXPECT_EQ(r->launchURLType(), 1);
    EXPECT_EQ(r->quantity(), 2);
    EXPECT_DOUBLE_EQ(r->maxPrice(), 150.5);
    EXPECT_EQ(r->parsedParameters()["quantity"].integerValue(), 2);
    EXPECT_DOUBLE_EQ(r->parsedParameters()["price"].doubleValue(), 150.5);
    EXPECT_EQ(r->parsedParameters().size(), 3u);
}

TEST_F(LaunchDictionaryTest, LinkInsideTakesTheLinkGrammarWithTheCampaign) {
    auto r = parse(ns::Value::object({{"url", "velbrin://eventid=5"}, {"gcid", "abc"}}));
    EXPECT_EQ(r->launchURLType(), 1);
    EXPECT_EQ(r->launchURL()->absoluteString(), "velbrin://eventid=5&gcid=abc");
    EXPECT_EQ(impressions("IOS_HandleLaunchURL").size(), 1u);

    r = parse(ns::Value::object({{"link", "velbrin://eventid=5&gcid=x"}, {"gcid", "abc"}}));
    EXPECT_EQ(r->launchURL()->absoluteString(), "velbrin://eventid=5&gcid=x");

    r = parse(ns::Value::object({{"url", "not a url at all"}, {"eventid", "5"}}));
    EXPECT_EQ(r->launchURLType(), 0) << "a link that forms no URL opens nothing";
}

TEST_F(LaunchDictionaryTest, LaunchWithInfoParsesAndOpens) {
    VLHandleLaunchURL::launchWithInfo(ns::Value::object({{"ticketid", "7"}}));
    EXPECT_EQ(openedTypes, std::vector<long>{2});
    EXPECT_EQ(router()->ticketID(), "7");
}

TEST_F(LaunchDictionaryTest, IdForKeysReturnsTheLastPresent) {
    auto r = parse(ns::Value::object({{"a", 1}, {"c", 3}}));
    EXPECT_EQ(r->idForKeysInLaunchDictionary({"a", "b", "c"})->integerValue(), 3);
    EXPECT_FALSE(r->idForKeysInLaunchDictionary({"b"}));
    EXPECT_TRUE(VLHandleLaunchURL::dictionaryWithLowercaseKeys(ns::Value::object({{"AbC", 1}})).contains("abc"));
}

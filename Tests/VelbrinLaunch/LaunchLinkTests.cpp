#include "LaunchTestSupport.h"

#include "Source/Controllers/VLVersionedDeepLink.h"

#include "VLTracking/VLTrackingConstants.h"

using namespace launchtest;

namespace {

class LaunchLinkTest : public LaunchTest {};

struct LinkCase {
    std::string link;
    long type;
    std::function<void(const VLHandleLaunchURL&)> check = nullptr;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.link;
}

using R = const VLHandleLaunchURL&;

std::vector<LinkCase> linkTable() {
    return {
        // Host, path and query forms of one key, and its synonyms in any case.
        {"velbrin://eventid=123", 1,
         [](R r) {
             EXPECT_EQ(r.eventID(), "123");
             EXPECT_EQ(r.parsedParameters()["eventid"].stringValue(), "123");
         }},
        {"velbrin://EventId=123", 1, [](R r) { EXPECT_EQ(r.eventID(), "123"); }},
        {"velbrix://eid=9", 1, [](R r) { EXPECT_EQ(r.eventID(), "9"); }},
        {"https://www.velbrin.com/x?event_id=9", 1, [](R r) { EXPECT_EQ(r.eventID(), "9"); }},
        {"velbrin://www.velbrin.com?venue_id=77", 8, [](R r) { EXPECT_EQ(r.venueID(), "77"); }},
        {"velbrin:/venue_id=77/", 8, [](R r) { EXPECT_EQ(r.venueID(), "77"); }},
        {"velbrin:///venue_id=77/", 8, [](R r) { EXPECT_EQ(r.venueID(), "77"); }},
        {"velbrin://VENUEID=7", 8, [](R r) { EXPECT_EQ(r.venueID(), "7"); }},
        {"velbrin://geo_id=6", 8, [](R r) { EXPECT_EQ(r.venueID(), "6"); }},
        {"velbrin://eventids=1,2", 36, [](R r) { EXPECT_EQ(r.eventIDs(), "1,2"); }},
        {"velbrin://infoeventid=9", 40, [](R r) { EXPECT_EQ(r.eventID(), "9"); }},
        {"velbrin://ticketid=AB12345678", 2,
         [](R r) {
             EXPECT_EQ(r.ticketID(), "AB12345678");
             EXPECT_EQ(r.eventID(), "12345678");
         }},
        {"velbrin://tid=123456", 2,
         [](R r) {
             EXPECT_EQ(r.ticketID(), "123456");
             EXPECT_FALSE(r.eventID());
         }},
        {"velbrin://genre_id=3", 3, [](R r) { EXPECT_EQ(r.genreID(), "3"); }},
        {"velbrin://categoryid=4", 4, [](R r) { EXPECT_EQ(r.categoryID(), "4"); }},
        {"velbrin://groupingid=5", 5, [](R r) { EXPECT_EQ(r.groupingID(), "5"); }},
        {"velbrin://groupingid=5&showFilters=1", 6, [](R r) { EXPECT_TRUE(r.showFiltersFlag()); }},
        {"velbrin://showfilters=1&grouping_id=5", 6, [](R r) { EXPECT_EQ(r.groupingID(), "5"); }},
        {"velbrin://teamid=8", 7, [](R r) { EXPECT_EQ(r.performerID(), "8"); }},
        {"velbrin://artisid=8", 7, nullptr},
        {"velbrin://sportcategorypage", 9, [](R r) { EXPECT_EQ(r.sportSubcategory(), "1"); }},
        {"velbrin://videos", 10, [](R r) { EXPECT_FALSE(r.videosSubcategory()); }},
        {"velbrin://musiccategorypage=2", 11, [](R r) { EXPECT_EQ(r.musicSubcategory(), "2"); }},
        {"velbrin://theatercategorypage", 12, [](R r) { EXPECT_EQ(r.theaterSubcategory(), "1"); }},
        {"velbrin://order_id=12", 13, [](R r) { EXPECT_EQ(r.orderId(), "12"); }},
        {"velbrin://saleid=7", 15, [](R r) { EXPECT_EQ(r.saleId(), "7"); }},
        {"velbrin://sellpage", 16, nullptr},
        {"velbrin://sell_tickets", 16, nullptr},
        {"velbrin://x?inbox&ds=DS", 16, nullptr},
        {"velbrin://x?inbox&ds=other", 37, nullptr},
        {"velbrin://open_document=privacy_policy", 17, [](R r) { EXPECT_EQ(r.documentId(), "privacy_policy"); }},
        {"velbrin://happening_today", 18, [](R r) { EXPECT_TRUE(r.happeningTodayCategoryPageFlag()); }},
        {"velbrin://home", 22, nullptr},
        {"velbrin://explore", 23, nullptr},
        {"velbrin://x?home&open_search", 24, nullptr},
        {"velbrin://favoritespage", 25, nullptr},
        {"velbrin://favorites=1", 25, nullptr},
        {"velbrin://favorites=events", 26, nullptr},
        {"velbrin://favorites=artists", 27, nullptr},
        {"velbrin://favorites=teams", 28, nullptr},
        {"velbrin://favorites=venues", 29, nullptr},
        {"velbrin://favorites=Teams", 25, nullptr},
        {"velbrin://open_account", 30, nullptr},
        {"velbrin://current_order", 32, nullptr},
        {"velbrin://active_listings", 33, nullptr},
        {"velbrin://inbox", 37, nullptr},
        {"velbrin://x?home&reviewOrder", 38, nullptr},
        {"velbrin://x?home&revieworder", 22, nullptr},
        {"velbrin://attendeesaleid=5&attendeeeventid=6", 39,
         [](R r) {
             EXPECT_EQ(r.attendeeSaleId(), "5");
             EXPECT_EQ(r.attendeeEventId(), "6");
         }},
        {"velbrin://www.velbrin.com/orderlookup?EmailId=a%40b.c&accessCode=X1&phoneNumber=555&animated=true", 41,
         [](R r) {
             EXPECT_EQ(r.guestOrderEmail(), "a@b.c");
             EXPECT_EQ(r.guestOrderAccessCode(), "X1");
             EXPECT_EQ(r.guestOrderPhone(), "555");
             EXPECT_TRUE(r.animated());
         }},
        {"velbrin://x/lookup?order_id=9&code=K", 42,
         [](R r) {
             EXPECT_EQ(r.orderId(), "9");
             EXPECT_EQ(r.guestOrderCode(), "K");
         }},
        {"velbrin://request_push_notifications", 43, nullptr},
        // Event page presets travel with the page.
        {"velbrin://zones=12,14&eventid=5", 1,
         [](R r) {
             EXPECT_EQ(r.zonesIdsArray(), (std::vector<std::string>{"12", "14"}));
         }},
        {"velbrin://zones=ANY&eventid=5", 1, [](R r) { EXPECT_TRUE(r.zonesIdsArray().empty()); }},
        {"velbrin://eventid=5&quantity=2&price=99.5", 1,
         [](R r) {
             EXPECT_EQ(r.quantity(), 2);
             EXPECT_DOUBLE_EQ(r.maxPrice(), 99.5);
         }},
        {"velbrin://maxprice=abc&eventid=5", 1, [](R r) { EXPECT_EQ(r.maxPrice(), 0); }},
        {"velbrin://numtickets=3x", 0, [](R r) { EXPECT_EQ(r.ticketQuantity(), 3); }},
        // Recognised for normalisation but no page of their own.
        {"velbrin://listingid=5", 0, nullptr},
        {"velbrin://explorepage", 0, nullptr},
        {"velbrin://perklinepage", 0, nullptr},
        {"velbrin://settings", 0, nullptr},
        {"velbrin://url=x", 0, nullptr},
        // Not recognised keys.
        {"velbrin://open_search", 0, nullptr},
        {"velbrin://sell", 0, nullptr},
        // Malformed and hostile links: none type, nothing set.
        {"Velbrin://eventid=123", 0, [](R r) { EXPECT_FALSE(r.eventID()); }},
        {"other://eventid=123", 0, [](R r) { EXPECT_FALSE(r.eventID()); }},
        {"eventid=123", 0, nullptr},
        {"velbrin://eventid=", 0, [](R r) { EXPECT_EQ(r.parsedParameters()["eventid"], ns::Value()); }},
        {"velbrin://eventid", 0, nullptr},
        {"velbrin://", 0, nullptr},
        {"velbrin:", 0, nullptr},
        {"velbrin://eventid=1%ZZ", 0, nullptr},
        {"velbrin://x?eventid=a%20b%26c", 1, [](R r) { EXPECT_EQ(r.eventID(), "a b&c"); }},
        {"velbrin://eventid=%31%32%33", 1, [](R r) { EXPECT_EQ(r.eventID(), "123"); }},
        {"velbrin://x?eventid=%E2%82%AC", 1, [](R r) { EXPECT_EQ(r.eventID(), "\xE2\x82\xAC"); }},
        {"velbrin://x?eventid=" + std::string(200000, '7'), 1, [](R r) { EXPECT_EQ(r.eventID()->size(), 200000u); }},
        {"velbrin://x?quantity=99999999999999999999999&eventid=1", 1,
         [](R r) { EXPECT_EQ(r.quantity(), std::numeric_limits<long long>::max()); }},
        {"velbrin://x?price=1e999&eventid=1", 1, [](R r) { EXPECT_EQ(r.maxPrice(), 0); }},
    };
}

class LinkTable : public LaunchLinkTest, public ::testing::WithParamInterface<LinkCase> {};

} // namespace

TEST_P(LinkTable, YieldsItsPageType) {
    const auto& c = GetParam();
    const auto r = parseLink(c.link);
    EXPECT_EQ(r->launchURLType(), c.type) << VLLaunchURLTypeName(r->launchURLType());
    if (c.check) {
        c.check(*r);
    }
    if (c.type == 0) {
        EXPECT_TRUE(logged("Launch link ignored")) << "a bad link says why it opened nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTable, ::testing::ValuesIn(linkTable()));

TEST_F(LaunchLinkTest, TypeNamesCoverAllPages) {
    EXPECT_STREQ(VLLaunchURLTypeName(VLLaunchURLTypeNone), "VLLaunchURLTypeNone");
    EXPECT_STREQ(VLLaunchURLTypeName(42), "VLLaunchURLTypeGuestOrderLookupWithCode");
    EXPECT_STREQ(VLLaunchURLTypeName(VLLaunchURLTypePushPermission), "VLLaunchURLTypePushPermission");
    EXPECT_STREQ(VLLaunchURLTypeName(44), "VLLaunchURLTypeUnknown");
    EXPECT_STREQ(VLLaunchURLTypeName(-1), "VLLaunchURLTypeUnknown");
}

TEST_F(LaunchLinkTest, CampaignIdIsTrackedAndOpensHomeOnlyWithoutAnotherPage) {
    EXPECT_EQ(parseLink("velbrin://gcid=spring")->launchURLType(), VLLaunchURLTypeHome);
    const auto sent = impressions("IOS_HandleLaunchURL");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][kTrackingCampaign].stringValue(), "spring");
    EXPECT_TRUE(logged("Tracking GCID: spring"));

    EXPECT_EQ(parseLink("velbrin://gcid=spring&eventid=5")->launchURLType(), VLLaunchURLTypeEvent);
    EXPECT_EQ(parseLink("velbrin://eventid=5&gcid=spring")->launchURLType(), VLLaunchURLTypeEvent);

    EXPECT_EQ(parseLink("velbrin://x?gcid=&home")->launchURLType(), VLLaunchURLTypeHome);
    EXPECT_TRUE(logged("Tracking GCID param found but string is empty: (null)"));
    EXPECT_EQ(impressions("IOS_HandleLaunchURL").size(), 3u) << "the empty campaign id records nothing";
}

TEST_F(LaunchLinkTest, KeywordAndCreativeAreTrackedInTheirVariables) {
    EXPECT_EQ(parseLink("velbrin://x?home&keyword=tix&creative=blue")->launchURLType(), VLLaunchURLTypeHome);
    bool keyword = false;
    bool creative = false;
    for (const auto& dispatch : dispatches()) {
        keyword = keyword || dispatch.dataLayer[kTrackingEVar32].stringValue() == "tix";
        creative = creative || dispatch.dataLayer[kTrackingEVar33].stringValue() == "blue";
    }
    EXPECT_TRUE(keyword);
    EXPECT_TRUE(creative);
}

TEST_F(LaunchLinkTest, ClickTrackingSuffixAndHostAreCleanedUp) {
    const auto r = parseLink("velbrin://www.velbrin.com/?mat_click_id=abc123&eventid=5");
    EXPECT_EQ(r->launchURLType(), VLLaunchURLTypeEvent);
    ASSERT_TRUE(r->launchURL());
    EXPECT_EQ(r->launchURL()->absoluteString(), "velbrin://eventid=5");
    EXPECT_EQ(r->eventID(), "5");

    EXPECT_EQ(VLHandleLaunchURL::sanitizedDeepLink("velbrin://h/?mat_click_id=1"), "velbrin://h");
    EXPECT_EQ(VLHandleLaunchURL::sanitizedDeepLink("velbrin://eventid=1"), "velbrin://eventid=1");
}

TEST_F(LaunchLinkTest, ResetKeepsTheListedFields) {
    auto r = router();
    r->setFavoritesTeamsPageFlag(true);
    r->setAnimated(true);
    r->setDisclosureType(2);
    r->setShowHomePageDisclosure(true);
    r->setHasShownDisclosure(true);
    r->setPresentDeepLinkViewControllerAnimated(true);
    r->setLoginCompletion([](bool) {});
    parseLink("velbrin://eventid=1&zones=3&quantity=2&numtickets=4&price=5");
    r->setSaveFavorite(true);
    r->performParamsCleanUp();
    EXPECT_FALSE(r->eventID());
    EXPECT_TRUE(r->zonesIdsArray().empty());
    EXPECT_EQ(r->quantity(), 0);
    EXPECT_EQ(r->ticketQuantity(), 0);
    EXPECT_EQ(r->maxPrice(), 0);
    EXPECT_FALSE(r->saveFavorite());
    EXPECT_TRUE(r->parsedParameters().isNull());
    EXPECT_EQ(r->launchURLType(), 0);
    EXPECT_TRUE(r->launchURL()) << "the link stays";
    EXPECT_TRUE(r->favoritesTeamsPageFlag());
    EXPECT_TRUE(r->animated());
    EXPECT_EQ(r->disclosureType(), 2u);
    EXPECT_TRUE(r->showHomePageDisclosure());
    EXPECT_TRUE(r->hasShownDisclosure());
    EXPECT_TRUE(r->presentDeepLinkViewControllerAnimated());
    EXPECT_TRUE(r->loginCompletion());
}

TEST_F(LaunchLinkTest, SharedRouterStartsEmptyAndNoLinkLeavesItReset) {
    EXPECT_FALSE(router()->presentDeepLinkViewControllerAnimated());
    EXPECT_EQ(router(), VLHandleLaunchURL::currentVLHandleLaunchURL());
    parseLink("velbrin://eventid=1");
    router()->initWithParseLaunchURL(std::nullopt);
    EXPECT_EQ(router()->launchURLType(), 0);
    EXPECT_FALSE(router()->eventID());
    EXPECT_FALSE(router()->launchURL());
}

TEST_F(LaunchLinkTest, AcceptedSchemesAreExact) {
    for (const char* scheme : {"http", "https", "velbrin", "velbrix", "fbvelbrin"}) {
        EXPECT_TRUE(VLHandleLaunchURL::isURLSchemeValid(std::string(scheme))) << scheme;
    }
    for (const char* scheme : {"HTTP", "Velbrin", "", "velbrinx", "ftp"}) {
        EXPECT_FALSE(VLHandleLaunchURL::isURLSchemeValid(std::string(scheme))) << scheme;
    }
    EXPECT_FALSE(VLHandleLaunchURL::isURLSchemeValid(std::nullopt));
    VLHandleLaunchURL::setSocialCallbackScheme("fb123");
    EXPECT_TRUE(VLHandleLaunchURL::isURLSchemeValid(std::string("fb123")));
    EXPECT_FALSE(VLHandleLaunchURL::isURLSchemeValid(std::string("fbvelbrin")));
}

TEST_F(LaunchLinkTest, ValueHelpers) {
    EXPECT_EQ(VLHandleLaunchURL::integerValueFromParam(ns::Value(" 42abc")), 42);
    EXPECT_EQ(VLHandleLaunchURL::integerValueFromParam(ns::Value(42)), 0) << "only text counts";
    EXPECT_DOUBLE_EQ(VLHandleLaunchURL::doubleValueFromParam(ns::Value("2.5x")), 2.5);
    EXPECT_EQ(VLHandleLaunchURL::stringParamOrNilIfNSNull(ns::Value()), std::nullopt);
    EXPECT_EQ(VLHandleLaunchURL::findEventIDFromURLParamValue("ab123456x1234567z"), "1234567");
    EXPECT_EQ(VLHandleLaunchURL::findEventIDFromURLParamValue("123456"), std::nullopt);
    EXPECT_TRUE(VLHandleLaunchURL::validateStringContainsValidKeys(std::string("xxHAPPENING_TODAYxx")));
    EXPECT_FALSE(VLHandleLaunchURL::validateStringContainsValidKeys(std::string()));
    EXPECT_FALSE(VLHandleLaunchURL::validateStringContainsValidKeys(std::nullopt));
}

TEST_F(LaunchLinkTest, GotoPageHandsTheTypeToTheOpener) {
    parseLink("velbrin://eventid=1");
    router()->gotoPage(0);
    router()->gotoPage(VLLaunchURLTypeHome);
    EXPECT_EQ(openedTypes, (std::vector<long>{1, 22}));
}

// ---- Versioned deep links ----

TEST_F(LaunchLinkTest, VersionedLinksOpenOnlyWhenUnderstood) {
    struct Case {
        std::string link;
        bool answer;
        std::vector<long> opened;
    };
    const std::vector<Case> cases = {
        {"velbrin://h/my_activity?min_version=1&current_order=1", true, {32}},
        {"velbrin://h/my_activity?min_version=2&current_order=1", true, {0}},
        {"velbrin://h/my_activity?current_order=1", true, {0}},
        {"velbrin://h/my_activity?min_version=abc&current_order=1", true, {32}},
        {"velbrin://h/my_activity?min_version=1", true, {0}},
        {"velbrin://h/other?min_version=1", false, {}},
        {"other://h/my_activity?min_version=1", false, {}},
        {"velbrin://h/MY_ACTIVITY?min_version=1&current_order=1", false, {}},
    };
    for (const auto& c : cases) {
        openedTypes.clear();
        EXPECT_EQ(VLVersionedDeepLink::launchURL(*ns::URL::URLWithString(c.link)), c.answer) << c.link;
        EXPECT_EQ(openedTypes, c.opened) << c.link;
    }
}

TEST_F(LaunchLinkTest, VersionedLinkGoesThroughTheInstalledLaunchHandler) {
    std::vector<std::optional<std::string>> handed;
    VLVersionedDeepLink::setLaunchURLHandler([&](const std::optional<ns::URL>& url) {
        handed.push_back(url ? std::optional(url->absoluteString()) : std::nullopt);
        return true;
    });
    EXPECT_TRUE(VLVersionedDeepLink::launchURL(*ns::URL::URLWithString("velbrin://h/my_activity?min_version=0")));
    EXPECT_TRUE(VLVersionedDeepLink::launchURL(*ns::URL::URLWithString("velbrin://h/my_activity?min_version=5")));
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0], "velbrin://h/my_activity?min_version=0");
    EXPECT_EQ(handed[1], std::nullopt);
}

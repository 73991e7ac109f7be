#include "LaunchTestSupport.h"

using namespace launchtest;

namespace {

class UniversalLinkTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        VLHandleLaunchURL::setWebpagePresenter(
            [this](VLHandleLaunchURL&, const ns::URL& url) { browsed.push_back(url.absoluteString()); });
    }
    static std::shared_ptr<VLHandleLaunchURL> open(const std::string& pathAndQuery) {
        auto r = router();
        r->initWithWebpageURL("https://www.velbrin.com" + pathAndQuery);
        return r;
    }
    std::vector<std::string> browsed;
};

using R = const VLHandleLaunchURL&;

} // namespace

TEST_F(UniversalLinkTest, PathAndQueryPartsSelectThePage) {
    struct Case {
        std::string link;
        long type;
        std::function<void(R)> check = nullptr;
    };
    const std::vector<Case> cases = {
        {"/some-team-tickets/performer/4321", 7, [](R r) { EXPECT_EQ(r.performerID(), "4321"); }},
        {"/event/123/venue/77", 8,
         [](R r) {
             EXPECT_EQ(r.eventID(), "123");
             EXPECT_EQ(r.venueID(), "77");
         }},
        {"/?event=123", 1, [](R r) { EXPECT_EQ(r.eventID(), "123"); }},
        {"/EVENT/123", 1, nullptr},
        {"/grouping/5", 5, nullptr},
        {"/category/4", 4, nullptr},
        {"/ticket_id/AB1", 2, [](R r) { EXPECT_EQ(r.ticketID(), "AB1"); }},
        {"/my/profile", 30, nullptr},
        {"/my/profile/resetPassword", 31, nullptr},
        {"/my/profile/resetpassword", 30, nullptr},
        {"/sell", 16, nullptr},
        {"/orders", 32, nullptr},
        {"/listings", 33, nullptr},
        {"/sales?sale_id=42", 15, [](R r) { EXPECT_EQ(r.saleId(), "42"); }},
        {"/sales", 34, nullptr},
        {"/preferences", 35, nullptr},
        {"/orderlookup/event/5?emailId=a%40b.c&accessCode=X&phoneNumber=555", 41,
         [](R r) {
             EXPECT_EQ(r.guestOrderEmail(), "a@b.c");
             EXPECT_EQ(r.guestOrderAccessCode(), "X");
             EXPECT_EQ(r.guestOrderPhone(), "555");
             EXPECT_FALSE(r.eventID()) << "parts after orderlookup are not walked";
         }},
        {"/lookup?order_id=9&code=K", 42,
         [](R r) {
             EXPECT_EQ(r.orderId(), "9");
             EXPECT_EQ(r.guestOrderCode(), "K");
         }},
    };
    for (const auto& c : cases) {
        const auto r = open(c.link);
        EXPECT_EQ(r->launchURLType(), c.type) << c.link;
        EXPECT_TRUE(r->parsedParameters().isNull()) << c.link;
        if (c.check) {
            SCOPED_TRACE(c.link);
            c.check(*r);
        }
    }
    EXPECT_TRUE(browsed.empty());
}

TEST_F(UniversalLinkTest, UnknownWebLinksOpenTheInAppBrowser) {
    for (const std::string link : {"/my/account", "/category", "/"}) {
        browsed.clear();
        EXPECT_EQ(open(link)->launchURLType(), 0) << link;
        EXPECT_EQ(browsed, std::vector<std::string>{"https://www.velbrin.com" + link}) << link;
    }
    EXPECT_TRUE(logged("Unsupport universal link 'https://www.velbrin.com/'"));
}

TEST_F(UniversalLinkTest, CampaignIdSetsTheDisclosureOfThePage) {
    auto r = open("/event/123?gcid=ad1");
    EXPECT_EQ(r->launchURLType(), 1);
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeEventPage);
    EXPECT_TRUE(r->showHomePageDisclosure());
    EXPECT_EQ(impressions("IOS_HandleLaunchURL").size(), 1u);

    r = open("/performer/5?gcid=ad1&src=x");
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeLandingPage);
    EXPECT_EQ(impressions("IOS_HandleLaunchURL").size(), 1u) << "not the only parameter: not recorded";

    r = open("/?gcid=ad1");
    EXPECT_EQ(r->launchURLType(), 22) << "the link grammar opens home";
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeHomePage);
    EXPECT_EQ(impressions("IOS_HandleLaunchURL").size(), 3u) << "recorded by both grammars";

    r = open("/orders?gcid=ad1");
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeNone);

    r = open("/event/123");
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeNone);
    EXPECT_TRUE(r->showHomePageDisclosure()) << "never set back";
}

TEST_F(UniversalLinkTest, DisclosureResetsOnlyAfterItWasShown) {
    auto r = open("/event/123?gcid=ad1");
    r->resetDisclosureTypeForType(VLDisclosureTypeEventPage);
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeEventPage);
    r->displayedDisclosure();
    EXPECT_TRUE(logged("Flag that disclosure for '2' has been shown"));
    r->resetDisclosureTypeForType(VLDisclosureTypeLandingPage);
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeEventPage);
    r->resetDisclosureTypeForType(VLDisclosureTypeEventPage);
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeNone);
    EXPECT_TRUE(logged("Reset disclosure type '2'"));
}

TEST_F(UniversalLinkTest, CustomSchemeLinksTakeTheLinkGrammarAlone) {
    auto r = router();
    r->initWithWebpageURL("velbrin://eventid=5");
    EXPECT_EQ(r->launchURLType(), 1);
    EXPECT_EQ(r->disclosureType(), 0u);
    EXPECT_TRUE(browsed.empty());
    r->initWithWebpageURL("not a link");
    EXPECT_EQ(r->launchURLType(), 0);
    EXPECT_TRUE(browsed.empty());
}

TEST_F(UniversalLinkTest, LogsHideGuestLookupValues) {
    open("/orderlookup?emailId=a%40b.c&accessCode=SECRET1&phoneNumber=555");
    for (const auto& [level, line] : logLines) {
        EXPECT_EQ(line.find("SECRET1"), std::string::npos) << line;
    }
}

TEST_F(UniversalLinkTest, LaunchWithWebpageURLOpensTheParsedPage) {
    VLHandleLaunchURL::launchWithWebpageURL("https://www.velbrin.com/venue/77");
    EXPECT_EQ(openedTypes, std::vector<long>{8});
}

TEST_F(UniversalLinkTest, NetworkErrorSwitchesAPendingDisclosureToHome) {
    int shown = 0;
    VLHandleLaunchURL::setHomeDisclosurePresenter([&](VLHandleLaunchURL&) { ++shown; });
    auto r = router();
    r->handleNetworkError();
    EXPECT_EQ(shown, 0);
    open("/event/1?gcid=x");
    r->handleNetworkError();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(r->disclosureType(), VLDisclosureTypeHomePage);
}

#include "TrackingTestSupport.h"

#include "VLTracking/Analytics/AnalyticsTrackable.h"
#include "VLTracking/Analytics/MarketingAnalyticsManagerContainer.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "PerformanceMonitor/Agent.h"

#include "VLNetwork/VLNetwork.h"

using namespace tracktest;

namespace {

struct ExploreHeader : AnalyticsTrackable {
    std::string component = "header";
    std::string pageName() const override { return "Explore"; }
    std::string componentName() const override { return component; }
};

class AnalyticsTrackableTest : public TrackingTest {
protected:
    ExploreHeader screen;
};

} // namespace

TEST_F(AnalyticsTrackableTest, PageViewCarriesThePageVariables) {
    EXPECT_FALSE(screen.pageNameOverride());
    screen.trackPageView();
    const auto sent = lastDispatch();
    EXPECT_EQ(sent.name, "");
    EXPECT_EQ(sent.dataLayer["prop61"].stringValue(), "Page View: Explore");
    EXPECT_EQ(sent.dataLayer["prop62"].stringValue(), "header");
    for (const char* key : {"pageName", "prop1", "prop11", "prop63"}) {
        EXPECT_EQ(sent.dataLayer[key].stringValue(), "Explore") << key;
    }
    screen.trackPageView("Filters");
    EXPECT_EQ(lastDispatch().dataLayer["prop61"].stringValue(), "Page View: Filters");
    screen.component = "";
    screen.trackScroll("Carousel");
    EXPECT_EQ(lastDispatch().name, "");
    EXPECT_EQ(lastDispatch().dataLayer["prop61"].stringValue(), "Scroll: Carousel");
    EXPECT_EQ(lastDispatch().dataLayer["prop62"].stringValue(), "page view") << "empty component";
}

TEST_F(AnalyticsTrackableTest, ClicksAndTheirIds) {
    screen.trackClick("See All");
    auto sent = lastDispatch();
    EXPECT_EQ(sent.name, "See All");
    EXPECT_EQ(sent.dataLayer["pageName"].stringValue(), "See All");
    EXPECT_EQ(sent.dataLayer["prop1"].stringValue(), "Explore");
    EXPECT_EQ(sent.dataLayer["prop11"].stringValue(), "Explore");
    EXPECT_EQ(sent.dataLayer["prop63"].stringValue(), "Explore");
    EXPECT_EQ(sent.dataLayer["prop61"].stringValue(), "Click: See All");

    screen.trackEventClick("123", std::nullopt, "", "token-1", "Event Card");
    sent = lastDispatch();
    EXPECT_EQ(sent.name, "");
    EXPECT_EQ(sent.dataLayer["products"].stringValue(), "123");
    EXPECT_FALSE(sent.dataLayer.contains("prop70"));
    EXPECT_FALSE(sent.dataLayer.contains("eVar8")) << "an empty venue id is left out";
    EXPECT_EQ(sent.dataLayer["eVar145"].stringValue(), VLNetwork::deviceIdentifier()) << "the token never travels";
    EXPECT_EQ(sent.dataLayer["pageName"].stringValue(), "Explore");

    screen.trackVenueClick("", "Venue");
    EXPECT_TRUE(lastDispatch().dataLayer.contains("eVar8"));
    EXPECT_EQ(lastDispatch().dataLayer["eVar8"].stringValue(), "");
    screen.trackPerformerClick("5009", "Performer");
    EXPECT_EQ(lastDispatch().dataLayer["prop70"].stringValue(), "5009");
}

namespace {
struct RecordingMarketing : MarketingAnalyticsManager {
    std::vector<std::string> calls;
    void trackInitiatePurchase(double, const std::string&, const ns::Value&) override { calls.push_back("initiate"); }
    void trackPurchase(const std::string& id, double, const std::string&, const ns::Value&) override {
        calls.push_back("purchase " + id);
    }
    void trackListingSuccess(ns::Value&) override { calls.push_back("listing"); }
    void trackViewItem(const std::string& id) override { calls.push_back("view " + id); }
    void trackCompleteRegistration() override { calls.push_back("registration"); }
    void trackLogin() override { calls.push_back("login"); }
};
} // namespace

TEST(MarketingAnalyticsManagerContainer, HoldsTheApplicationsManagerAndSkipsWithoutOne) {
    MarketingAnalyticsManagerContainer::resetForTesting();
    EXPECT_FALSE(MarketingAnalyticsManagerContainer::hasInstance());
    auto skipping = MarketingAnalyticsManagerContainer::getInstance();
    ASSERT_TRUE(skipping);
    skipping->trackViewItem("9000001"); // an extension's report: nothing happens, nothing stops

    auto first = std::make_shared<RecordingMarketing>();
    auto second = std::make_shared<RecordingMarketing>();
    MarketingAnalyticsManagerContainer::setInstance(first);
    EXPECT_EQ(MarketingAnalyticsManagerContainer::getInstance(), first);
    MarketingAnalyticsManagerContainer::setInstance(second);
    EXPECT_EQ(MarketingAnalyticsManagerContainer::getInstance(), second);
    MarketingAnalyticsManagerContainer::getInstance()->trackPurchase("O-1", 10.5, "USD", ns::Value::array());
    EXPECT_EQ(second->calls, std::vector<std::string>{"purchase O-1"});
    EXPECT_TRUE(first->calls.empty());
    MarketingAnalyticsManagerContainer::resetForTesting();
}

TEST(VLTrackingNewRelicClient, StartsOnceAndThenRecords) {
    VLTrackingNewRelicClient::resetForTesting();
    auto& agent = perfmonitor::Agent::shared();
    EXPECT_FALSE(VLTrackingNewRelicClient::isStarted());
    EXPECT_FALSE(VLTrackingNewRelicClient::recordCustomEvent("Early", ns::Value::object())) << "not started";

    VLTrackingNewRelicClient::startWithApplicationToken("AA0123456789abcdef0123456789abcdef01234567");
    VLTrackingNewRelicClient::startWithApplicationToken("AA-second");
    EXPECT_TRUE(VLTrackingNewRelicClient::isStarted());
    EXPECT_TRUE(agent.isStarted());
    EXPECT_EQ(agent.startCount(), 1);
    EXPECT_EQ(agent.disabledFeatures(), 0x80u);
    EXPECT_EQ(agent.logLevels(), 0xFFFFu);

    const std::string interaction = VLTrackingNewRelicClient::startInteractionWithName("EventViewController");
    EXPECT_FALSE(interaction.empty());
    VLTrackingNewRelicClient::stopCurrentInteraction(interaction);
    EXPECT_TRUE(VLTrackingNewRelicClient::recordBreadcrumb("Event loaded", ns::Value::object({{"id", "1"}})));
    VLTrackingNewRelicClient::recordHandledError(ns::Error::make("VLAPIErrorDomain", 409), std::nullopt);
    VLTrackingNewRelicClient::trackHandledException(ns::Exception("NSRangeException", "index 3"), std::nullopt);

    const auto error = ns::Error::make(
        "VLAPIErrorDomain", 409,
        ns::Value::object(
            {{"code", "CART_EXPIRED"}, {"status", 409}, {"list", ns::Value::array({1})}, {"NSError.code", "mine"}}));
    VLTrackingNewRelicClient::trackError(error, "Checkout - Review and Submit");
    const auto records = agent.records();
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[0].kind, "interactionStart");
    EXPECT_EQ(records[1].kind, "interactionStop");
    EXPECT_EQ(records[2].kind, "breadcrumb");
    EXPECT_EQ(records[3].kind, "error");
    EXPECT_EQ(records[4].kind, "exception");
    EXPECT_EQ(records[5].kind, "customEvent");
    EXPECT_EQ(records[5].name, "Checkout - Review and Submit");
    EXPECT_EQ(records[5].attributes, ns::Value::object({{"code", "CART_EXPIRED"},
                                                        {"status", 409},
                                                        {"NSError.domain", "VLAPIErrorDomain"},
                                                        {"NSError.code", 409}}));
    VLTrackingNewRelicClient::resetForTesting();
}

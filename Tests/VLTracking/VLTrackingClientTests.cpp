#include "TrackingTestSupport.h"

#include "VLNetwork/VLNetwork.h"

#include "UIKit/Controllers/Device.h"

using namespace tracktest;

namespace {

class VLTrackingClientTest : public TrackingTest {};

ns::Value impression(const std::optional<std::string>& key, const std::optional<ns::Value>& values) {
    const auto before = dispatches().size();
    VLTrackingClient::sharedClient()->queueImpressionByKey(key, values);
    const auto after = dispatches();
    return after.size() > before ? after.back().dataLayer : ns::Value();
}

} // namespace

TEST_F(VLTrackingClientTest, PageVariablesComeFromTheKey) {
    const ns::Value sent = impression("Event", ns::Value::object({{"prop62", "filter"}}));
    EXPECT_EQ(lastDispatch().name, "Event");
    EXPECT_EQ(lastDispatch().kind, tagmanager::Dispatch::Kind::Event);
    EXPECT_EQ(sent["pageName"].stringValue(), "Event");
    EXPECT_EQ(sent["prop11"].stringValue(), "Event");
    EXPECT_EQ(sent["prop63"].stringValue(), "Event");
    EXPECT_EQ(sent["prop61"].stringValue(), "filter: Event");
    EXPECT_EQ(sent["prop62"].stringValue(), "filter");
    EXPECT_EQ(sent["eVar145"].stringValue(), VLNetwork::deviceIdentifier());
    EXPECT_EQ(sent["eVar72"].stringValue(), "US");
    EXPECT_EQ(sent["eVar68"].stringValue(), "All Locations");
    EXPECT_FALSE(sent.contains("eVar27")) << "no delegate";
    const auto client = VLTrackingClient::sharedClient();
    const std::string system = client->systemVersion().value_or("(null)");
    EXPECT_EQ(sent["prop65"].stringValue(), client->appVersion().value_or("") + "|" + system + "|iPhone");
    EXPECT_EQ(sent["eVar74"].stringValue(), "iPhone|iOS|iOS " + system);

    EXPECT_EQ(impression("My Account: Current Orders", ns::Value::object())["prop11"].stringValue(), "My Account");
}

TEST_F(VLTrackingClientTest, CallersValuesAgainstTheClientsOwn) {
    const ns::Value kept = impression("Key", ns::Value::object({{"prop61", "a"},
                                                                {"prop11", "b"},
                                                                {"prop63", "c"},
                                                                {"pageName", "given"},
                                                                {"eVar145", "caller"},
                                                                {"eVar72", "FR"},
                                                                {"prop62", ""}}));
    EXPECT_EQ(kept["prop61"].stringValue(), "a");
    EXPECT_EQ(kept["prop11"].stringValue(), "b");
    EXPECT_EQ(kept["prop63"].stringValue(), "c");
    EXPECT_EQ(kept["pageName"].stringValue(), "Key") << "a non-empty key replaces a given pageName";
    EXPECT_EQ(kept["eVar145"].stringValue(), VLNetwork::deviceIdentifier());
    EXPECT_EQ(kept["eVar72"].stringValue(), "FR");
    EXPECT_EQ(kept["prop62"].stringValue(), "page view");

    const ns::Value emptyKey = impression("", ns::Value::object({{"pageName", "given"}}));
    EXPECT_EQ(emptyKey["pageName"].stringValue(), "given");
    EXPECT_FALSE(emptyKey.contains("prop61"));
}

TEST_F(VLTrackingClientTest, WhatIsSentWithoutKeyOrDictionary) {
    const ns::Value launched = impression("Application Launched", std::nullopt);
    EXPECT_EQ(lastDispatch().name, "Application Launched");
    EXPECT_FALSE(launched.contains("eVar145"));
    EXPECT_EQ(launched["prop62"].stringValue(), "page view");

    const ns::Value onlyIdentifier = impression("", ns::Value::object());
    EXPECT_EQ(onlyIdentifier["eVar145"].stringValue(), VLNetwork::deviceIdentifier());
    EXPECT_EQ(onlyIdentifier["prop62"].stringValue(), "page view");
    EXPECT_FALSE(onlyIdentifier.contains("pageName"));

    const auto before = dispatches().size();
    VLTrackingClient::sharedClient()->queueImpressionByKey("", std::nullopt);
    VLTrackingClient::sharedClient()->queueImpressionByKey(std::nullopt, std::nullopt);
    EXPECT_EQ(dispatches().size(), before) << "nothing to send";
}

TEST_F(VLTrackingClientTest, ContextFromRegionDeviceAndDelegate) {
    VLLocale::testWithDeviceRegion("GB");
    ui::Device::currentDevice()->setUserInterfaceIdiom(ui::UserInterfaceIdiomPad);
    VLTrackingClient::resetSharedInstanceForTesting();
    auto client = VLTrackingClient::sharedClient();
    ui::Device::currentDevice()->setUserInterfaceIdiom(ui::UserInterfaceIdiomPhone);
    EXPECT_EQ(client->countryCode(), "UK");
    EXPECT_EQ(client->platformString(), "iPad");
    EXPECT_FALSE(client->city());
    auto user = std::make_shared<SignedInUser>("guid-7");
    client->setTrackingDelegate(user);
    ns::Value sent = impression("Home", ns::Value::object());
    EXPECT_EQ(sent["eVar72"].stringValue(), "UK");
    EXPECT_EQ(sent["eVar27"].stringValue(), "guid-7");
    user->guid.reset();
    EXPECT_FALSE(impression("Home", ns::Value::object()).contains("eVar27"));
    user.reset();
    EXPECT_FALSE(impression("Home", ns::Value::object()).contains("eVar27")) << "held weakly";

    VLLocale::testWithDeviceRegion("");
    client->setCountryCode(std::nullopt);
    client->setPlatformString(std::nullopt);
    client->setAppVersion(std::nullopt);
    client->setSystemVersion(std::nullopt);
    sent = impression("Home", ns::Value::object());
    EXPECT_EQ(sent["eVar72"].stringValue(), "All Locations");
    EXPECT_EQ(sent["prop65"].stringValue(), "(null)|(null)|(null)");
    EXPECT_EQ(sent["eVar74"].stringValue(), "(null)|iOS|iOS (null)");
}

TEST_F(VLTrackingClientTest, InteractionFormQueuesAnImpressionAndAnInternalEvent) {
    VLTrackingClient::trackPageViewWithName("Home");
    ns::Value sent = lastDispatch().dataLayer;
    EXPECT_EQ(lastDispatch().name, "");
    EXPECT_EQ(sent["prop61"].stringValue(), "Page view: Home");
    EXPECT_EQ(sent["prop62"].stringValue(), "Home");
    EXPECT_EQ(sent["prop11"].stringValue(), "Home");
    EXPECT_EQ(sent["prop63"].stringValue(), "Home");
    EXPECT_EQ(sent["pageName"].stringValue(), "Home");
    EXPECT_TRUE(sent.contains("eVar145"));

    VLTrackingClient::trackClickWithPageName("Event", "Buy");
    EXPECT_EQ(lastDispatch().dataLayer["prop61"].stringValue(), "click: Buy");
    VLTrackingClient::trackWithPageName("Event", VLTrackingInteractionTypeToggle, "Map", std::nullopt);
    EXPECT_EQ(lastDispatch().dataLayer["prop61"].stringValue(), "Toggle: Map");
    EXPECT_EQ(lastDispatch().dataLayer["prop62"].stringValue(), "page view") << "missing detail is empty";
    VLTrackingClient::trackWithPageName(std::nullopt, static_cast<VLTrackingInteractionType>(7), "X", "d");
    EXPECT_EQ(lastDispatch().dataLayer["prop61"].stringValue(), ": X");

    drainMainQueue();
    const auto& events = VLTrackingManager::sharedClient()->eventsArray();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]->eventName(), "Home");
    EXPECT_EQ(*events[0]->properties(), ns::Value::object({{"prop11", "Home"},
                                                           {"prop61", "Page view: Home"},
                                                           {"prop62", "Home"},
                                                           {"prop63", "Home"},
                                                           {"pageName", "Home"}}))
        << "only the five variables of the interaction";
    EXPECT_FALSE(events[3]->eventName()) << "a missing page name stays missing";

    VLTrackingClient::sharedClient()->setIsInternalTrackingEnabled(false);
    VLTrackingClient::trackPageViewWithName("Off");
    drainMainQueue();
    EXPECT_EQ(VLTrackingManager::sharedClient()->eventsArray().size(), 4u);
}

TEST_F(VLTrackingClientTest, TrackEventGoesOnlyToTheBatcher) {
    const auto before = dispatches().size();
    VLTrackingClient::sharedClient()->trackEvent("Seats", ns::Value::object({{"a", 1}}));
    drainMainQueue();
    EXPECT_EQ(dispatches().size(), before);
    ASSERT_EQ(VLTrackingManager::sharedClient()->eventsArray().size(), 1u);
    EXPECT_EQ(VLTrackingManager::sharedClient()->eventsArray()[0]->eventName(), "Seats");
}

TEST_F(VLTrackingClientTest, DeepLinkVariablesAndCampaign) {
    auto client = VLTrackingClient::sharedClient();
    client->trackDeeplink("https://www.velbrin.localhost/event/9000001?keyword=jazz&creative=banner&gcid=Q1",
                          "https://search.example.org/results?q=tickets", std::nullopt);
    ns::Value sent = lastDispatch().dataLayer;
    EXPECT_EQ(lastDispatch().name, "");
    EXPECT_EQ(sent["webpageURL"].stringValue(),
              "https://www.velbrin.localhost/event/9000001?keyword=jazz&creative=banner&gcid=Q1");
    EXPECT_EQ(sent["eVar111"].stringValue(), "www.velbrin.localhost");
    EXPECT_EQ(sent["eVar97"].stringValue(), "/event/9000001");
    EXPECT_EQ(sent["eVar99"].stringValue(), "keyword=jazz&creative=banner&gcid=Q1");
    EXPECT_EQ(sent["eVar32"].stringValue(), "jazz");
    EXPECT_EQ(sent["eVar33"].stringValue(), "banner");
    EXPECT_EQ(sent["campaign"].stringValue(), "Q1");
    EXPECT_EQ(sent["referrer"].stringValue(), "https://search.example.org/results?q=tickets");
    EXPECT_EQ(sent["eVar98"].stringValue(), "https://search.example.org/results?q=tickets");
    EXPECT_EQ(sent["eVar40"].stringValue(), "search.example.org");
    EXPECT_EQ(sent["prop62"].stringValue(), "page view");

    struct Case {
        ns::Value extra;
        std::string link;
        std::optional<std::string> campaign;
    } cases[] = {
        {ns::Value::object({{"GCID", "upper"}, {"~campaign", "c"}}), "velbrin://event?gcid=q", "upper"},
        {ns::Value::object({{"gcid", "lower"}, {"GCID", "upper"}}), "velbrin://event", "lower"},
        {ns::Value::object({{"~campaign", "c"}}), "velbrin://event?gcid=q", "q"},
        {ns::Value::object({{"~campaign", "c"}}), "velbrin://event", "c"},
        {ns::Value::object(), "velbrin://event", std::nullopt},
    };
    for (const auto& c : cases) {
        client->trackDeeplink(c.link, std::nullopt, c.extra);
        sent = lastDispatch().dataLayer;
        EXPECT_EQ(sent["campaign"].asString(), c.campaign) << c.extra.jsonString();
        EXPECT_FALSE(sent.contains("referrer"));
    }
    client->trackDeeplink("not a link at all", std::nullopt, std::nullopt);
    sent = lastDispatch().dataLayer;
    EXPECT_EQ(sent["webpageURL"].stringValue(), "not a link at all");
    EXPECT_FALSE(sent.contains("eVar111"));
}

#include "VLTracking/Analytics/AnalyticsBrazeConfig.h"
#include "VLTracking/Analytics/VLAnalyticsConstants.h"
#include "VLTracking/Analytics/VLAnalyticsSwrveConfig.h"

#include "Engagement/SDK.h"
#include "MarketingMessaging/SDK.h"

#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

namespace {

template <class Config> bool offer(Config& config, const std::string& tag, std::optional<ns::Value> extra) {
    const auto event = VLAnalyticsEvent::eventWithTag(tag, std::move(extra));
    if (!config.filter(*event)) {
        return false;
    }
    config.append(*event);
    ns::RunLoop::main().runPending();
    return true;
}

class EngagementMappingTest : public ::testing::Test {
protected:
    void SetUp() override { engagement::SDK::shared().clearForTesting(); }
    engagement::SentEvent last() {
        const auto sent = engagement::SDK::shared().sentEvents();
        EXPECT_FALSE(sent.empty());
        return sent.empty() ? engagement::SentEvent{} : sent.back();
    }
    VLAnalyticsSwrveConfig config;
};

class MessagingMappingTest : public ::testing::Test {
protected:
    void SetUp() override { messaging::SDK::shared().clearForTesting(); }
    std::vector<messaging::Logged> logged() { return messaging::SDK::shared().logged(); }
    AnalyticsBrazeConfig config;
};

} // namespace

TEST_F(EngagementMappingTest, ElevenTagsWithTheirNames) {
    EXPECT_EQ(config.eventMap().size(), 11u);
    const std::pair<std::string, std::string> plain[] = {
        {kAnalyticsTagMenuExplore, "menu.explore"},
        {kAnalyticsTagMenuSell, "menu.sell"},
        {kAnalyticsTagMenuMyTickets, "menu.my_tickets"},
        {kAnalyticsTagMenuProfile, "menu.profile"},
        {kAnalyticsTagTicketsOrder, "tickets.order"},
        {kAnalyticsTagTicketsOrderHistory, "tickets.order_history"},
        {kAnalyticsTagProfilePriceAlerts, "profile.price_alerts"},
    };
    for (const auto& [tag, name] : plain) {
        ASSERT_TRUE(offer(config, tag, ns::Value::object({{"source", "x"}}))) << tag;
        EXPECT_EQ(last().name, name);
        EXPECT_FALSE(last().payload) << tag;
    }
    for (const auto& tag : {kAnalyticsTagTicketDetail, kAnalyticsTagEventInitiatePurchase, std::string("")}) {
        EXPECT_FALSE(offer(config, tag, std::nullopt)) << tag;
    }
}

TEST_F(EngagementMappingTest, MenuHomeAndCopiedValues) {
    offer(config, kAnalyticsTagMenuHome, ns::Value::object({{"source", "open_app"}}));
    EXPECT_EQ(last().name, "menu.home");
    EXPECT_EQ(last().payload, ns::Value::object({{"source", "open_app"}}));
    offer(config, kAnalyticsTagMenuHome, std::nullopt);
    EXPECT_FALSE(last().payload);

    const ns::Value partial = ns::Value::object({{"event_id", "9000001"}, {"genre", "Jazz"}});
    offer(config, kAnalyticsTagEventDetail, partial);
    EXPECT_EQ(last().name, "event.detail");
    EXPECT_EQ(last().payload, ns::Value::object({{"event_id", "9000001"}, {"event_category", "Jazz"}}));
    offer(config, kAnalyticsTagEventFavorite, partial);
    EXPECT_EQ(last().name, "event.favorite");
    EXPECT_EQ(last().payload, ns::Value::object({{"event_id", "9000001"}, {"event_category", "Jazz"}}));

    offer(config, kAnalyticsTagEventPurchase,
          ns::Value::object({{"event_id", 9000001},
                             {"event_name", "Riverton Foxes"},
                             {"event_date", "2026-03-01"},
                             {"days_to_event", 12},
                             {"venue_id", "401"},
                             {"quantity", "2"},
                             {"ticket_price", 42.5},
                             {"total_price", "85.00"},
                             {"checkout_method", "card"},
                             {"genre", "Sports"},
                             {"main_performer_id", "5009"},
                             {"order_id", "not copied"}}));
    EXPECT_EQ(last().name, "event.purchase");
    EXPECT_EQ(last().payload, ns::Value::object({{"event_id", 9000001},
                                                 {"event_name", "Riverton Foxes"},
                                                 {"event_date", "2026-03-01"},
                                                 {"days_to_event", 12},
                                                 {"venue_id", "401"},
                                                 {"quantity", "2"},
                                                 {"ticket_price", 42.5},
                                                 {"total_price", "85.00"},
                                                 {"checkout_method", "card"},
                                                 {"event_category", "Sports"},
                                                 {"performer", "5009"}}));
    offer(config, kAnalyticsTagEventPurchase, std::nullopt);
    EXPECT_EQ(last().payload, ns::Value::object()) << "an empty payload is still sent";
}

TEST_F(MessagingMappingTest, CustomEvents) {
    for (const auto& tag :
         {kAnalyticsTagEventFavorite, kAnalyticsTagEventInitiatePurchase, kAnalyticsTagMenuHome, std::string("")}) {
        EXPECT_FALSE(offer(config, tag, std::nullopt)) << tag;
    }
    struct Case {
        std::string tag;
        std::optional<ns::Value> extra;
        std::string name;
        ns::Value properties;
    } cases[] = {
        {kAnalyticsTagEventDetail, std::nullopt, "Event_View",
         ns::Value::object({{"event_id", ""}, {"event_description", ""}})},
        {kAnalyticsTagPerformerPage, ns::Value::object({{"performer_id", "5009"}, {"performer_name", "Foxes"}}),
         "Performer_View", ns::Value::object({{"performer_id", "5009"}, {"performer_name", "Foxes"}})},
        {kAnalyticsTagTicketDetail, ns::Value::object({{"event_id", "1"}, {"listing_id", "7"}, {"quantity", 4}}),
         "Tickets_View",
         ns::Value::object({{"event_id", "1"}, {"event_description", ""}, {"listing_id", "7"}, {"quantity", 4}})},
        {kAnalyticsTagTicketCheckoutPage, ns::Value::object({{"event_name", "Gala"}, {"quantity", 4}}), "Checkout_View",
         ns::Value::object({{"event_id", ""}, {"event_description", "Gala"}, {"listing_id", ""}, {"quantity", 1}})},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(offer(config, c.tag, c.extra)) << c.tag;
        const auto entry = logged().back();
        EXPECT_EQ(entry.kind, messaging::Logged::Kind::CustomEvent);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.properties, c.properties) << c.tag;
    }
}

TEST_F(MessagingMappingTest, PurchaseNeedsCurrencyProductAndPrice) {
    const ns::Value full = ns::Value::object({{"currency", "USD"},
                                              {"product_id", "P-1"},
                                              {"total_price", "85.5"},
                                              {"order_id", "O-9"},
                                              {"event_id", "9000001"},
                                              {"genre", "Sports"}});
    ASSERT_TRUE(offer(config, kAnalyticsTagEventPurchase, full));
    auto entry = logged().back();
    EXPECT_EQ(entry.kind, messaging::Logged::Kind::Purchase);
    EXPECT_EQ(entry.name, "P-1");
    EXPECT_EQ(entry.currency, "USD");
    EXPECT_EQ(entry.price.stringValue(), "85.5");
    EXPECT_EQ(entry.properties, ns::Value::object({{"transaction_id", "O-9"},
                                                   {"event_id", "9000001"},
                                                   {"performer_id", ""},
                                                   {"grouping_id", ""},
                                                   {"category_id", "Sports"},
                                                   {"venue_id", ""},
                                                   {"event_date_utc", ""},
                                                   {"event_description", ""},
                                                   {"price", "85.5"},
                                                   {"currency", "USD"},
                                                   {"quantity", 1},
                                                   {"productId", "P-1"}}));

    ns::Value number = full;
    number.set("total_price", 85.5);
    offer(config, kAnalyticsTagEventPurchase, number);
    EXPECT_EQ(logged().back().price.stringValue(), "85.5");
    EXPECT_EQ((*logged().back().properties)["price"], ns::Value(85.5));
    number.set("total_price", 123.45);
    offer(config, kAnalyticsTagEventPurchase, number);
    EXPECT_EQ(logged().back().price.stringValue().rfind("123.4499969", 0), 0u) << logged().back().price.stringValue();
    number.set("total_price", " 12.5 EUR");
    offer(config, kAnalyticsTagEventPurchase, number);
    EXPECT_EQ(logged().back().price.stringValue(), "12.5");

    const auto count = logged().size();
    for (const char* drop : {"currency", "product_id", "total_price"}) {
        ns::Value missing = full;
        missing.remove(drop);
        offer(config, kAnalyticsTagEventPurchase, missing);
    }
    ns::Value numericCurrency = full;
    numericCurrency.set("currency", 840);
    offer(config, kAnalyticsTagEventPurchase, numericCurrency);
    EXPECT_EQ(logged().size(), count) << "nothing sent";
}

#include "VLTracking/Tealium/TealiumHelper.h"

#include "StandIn/LocalLog.h"
#include "VLTracking/VLTrackingConstants.h"

#include <gtest/gtest.h>

namespace {

tagmanager::Dispatch lastDispatch() {
    const auto dispatches = TealiumHelper::shared()->tracker().recordedDispatches();
    return dispatches.empty() ? tagmanager::Dispatch{} : dispatches.back();
}

} // namespace

TEST(TealiumHelper, ConfiguresTheTagManagerOnce) {
    auto helper = TealiumHelper::shared();
    EXPECT_EQ(helper, TealiumHelper::shared());
    const auto& config = helper->tracker().config();
    EXPECT_EQ(config.account, "velbrin");
    EXPECT_EQ(config.profile, "main");
    EXPECT_EQ(config.environment, "prod");
    EXPECT_EQ(helper->environment(), "prod");
    EXPECT_EQ(config.logLevel, tagmanager::LogLevel::Silent);
    EXPECT_TRUE(config.batchingEnabled);
    EXPECT_EQ(config.batchSize, 10);
    EXPECT_EQ(config.dispatchAfter, 25);
    EXPECT_EQ(config.dispatchQueueLimit, 100);
    EXPECT_EQ(config.dispatchExpirationDays, 5);
    EXPECT_EQ(config.dispatchers,
              (std::vector{tagmanager::Dispatcher::Collect, tagmanager::Dispatcher::RemoteCommands}));
    EXPECT_EQ(config.dataSourceKey.size(), 6u);
}

TEST(TealiumHelper, CleansVariableNamesAsWholeCharacters) {
    struct Case {
        std::string name;
        std::string cleaned;
    } cases[] = {
        {"&&products", "products"},
        {"Quantity Selected", "QuantitySelected"},
        {"prop11", "prop11"},
        {"eVar145", "eVar145"},
        {"TRACK_TYPE", "TRACK_TYPE"},
        {"pageName", "pageName"},
        {"a$[b].c", "a$[b].c"},
        {"&: -", ""},
        {"caf\xC3\xA9", "caf"},    // precomposed e with acute
        {"cafe\xCC\x81x", "cafx"}, // e followed by a combining acute: one character, removed whole
        {"\xF0\x9F\x8E\xAB"
         "ticket",
         "ticket"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TealiumHelper::cleanedName(c.name), c.cleaned) << c.name;
    }
}

TEST(TealiumHelper, PageStateMakesAViewAndOtherwiseAnEvent) {
    auto helper = TealiumHelper::shared();
    ns::Value state = ns::Value::object(
        {{kTrackingTrackType, kTrackingTrackState}, {kTrackingProducts, ";123"}, {"Quantity Selected", "2 & more"}});
    helper->track("Event", state);
    auto dispatch = lastDispatch();
    EXPECT_EQ(dispatch.kind, tagmanager::Dispatch::Kind::View);
    EXPECT_EQ(dispatch.name, "Event");
    EXPECT_FALSE(dispatch.dataLayer.contains(kTrackingTrackType));
    EXPECT_FALSE(state.contains(kTrackingTrackType)) << "the marker leaves the caller's dictionary";
    EXPECT_EQ(dispatch.dataLayer["products"].stringValue(), ";123");
    EXPECT_EQ(dispatch.dataLayer["QuantitySelected"].stringValue(), "2 & more") << "values stay as they are";

    for (const ns::Value& marker : {ns::Value("state"), ns::Value(1)}) {
        ns::Value other = ns::Value::object({{kTrackingTrackType, marker}});
        helper->track("", other);
        dispatch = lastDispatch();
        EXPECT_EQ(dispatch.kind, tagmanager::Dispatch::Kind::Event);
        EXPECT_EQ(dispatch.name, "");
        EXPECT_EQ(dispatch.dataLayer[kTrackingTrackType], marker);
        EXPECT_TRUE(other.contains(kTrackingTrackType));
    }
}

TEST(TealiumHelper, TheTrackerSendsInBatchesToItsLocalLog) {
    tagmanager::Config config("acct", "prof", "test", "abc123");
    config.batchingEnabled = true;
    config.batchSize = 10;
    config.dispatchAfter = 25;
    config.dispatchQueueLimit = 100;
    tagmanager::Tracker tracker(config);
    for (int i = 0; i < 24; ++i) {
        tracker.track(tagmanager::Dispatch::event("e" + std::to_string(i), ns::Value::object()));
    }
    EXPECT_EQ(tracker.sentCount(), 0u) << "nothing goes before 25 are queued";
    tracker.track(tagmanager::Dispatch::view("last", ns::Value::object({{"a", 1}})));
    EXPECT_EQ(tracker.sentCount(), 25u);
    standin::LocalLog reader("TagManager", "acct-prof-test");
    const auto lines = reader.readBack();
    ASSERT_EQ(lines.size(), 3u) << "batches of ten";
    EXPECT_EQ(lines[0].size(), 10u);
    EXPECT_EQ(lines[2].size(), 5u);
    EXPECT_EQ(lines[2][4]["type"].stringValue(), "view");
    EXPECT_EQ(lines[2][4]["data"]["a"].integerValue(), 1);
}

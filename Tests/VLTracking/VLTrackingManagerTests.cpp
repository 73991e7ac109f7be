#include "TrackingTestSupport.h"
#include "VLNetwork/NetworkTestSupport.h"

#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Dispatch/Clock.h"

#include <cmath>

using namespace tracktest;
using namespace vlnettest;

namespace {

// The batcher against the sandbox marketplace's tracking endpoint.
class VLTrackingManagerTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        resetTracking();
        putTrackingState(ns::Value::object({{"failNext", 0}}));
    }
    void TearDown() override {
        resetTracking();
        NetworkTest::TearDown();
    }

    static ns::Value trackingState() {
        return load(echo(VLRequestAuthorizationNone, "/sandbox/state/tracking"))->json();
    }
    static void putTrackingState(const ns::Value& state) {
        auto request = echo(VLRequestAuthorizationNone, "/sandbox/state/tracking");
        request->setMethod(VLRequestMethodPUT);
        request->setParameters(state);
        ASSERT_FALSE(load(request)->error);
    }
    static void track(int count, const std::string& prefix = "e") {
        for (int i = 0; i < count; ++i) {
            VLTrackingClient::sharedClient()->trackEvent(prefix + std::to_string(i), ns::Value::object({{"i", i}}));
        }
        drainMainQueue();
    }
    static bool waitForState(const std::function<bool(const ns::Value&)>& predicate) {
        return waitFor([&] { return predicate(trackingState()); });
    }
    static std::vector<std::string> names(const ns::Value& events) {
        std::vector<std::string> out;
        for (const auto& e : events.elements()) {
            out.push_back(e["name"].stringValue());
        }
        return out;
    }
};

} // namespace

TEST_F(VLTrackingManagerTest, SixthEventSendsOneBatchInQueueOrder) {
    auto manager = VLTrackingManager::sharedClient();
    auto user = std::make_shared<SignedInUser>("user-42");
    VLTrackingClient::sharedClient()->setTrackingDelegate(user);
    track(5);
    EXPECT_EQ(manager->eventsArray().size(), 5u);
    ns::RunLoop::main().runUntil([] { return false; }, 0.2);
    EXPECT_EQ(trackingState()["batches"].integerValue(), 0) << "five events send nothing";

    track(1, "sixth");
    EXPECT_TRUE(manager->eventsArray().empty());
    ASSERT_TRUE(waitForState([](const ns::Value& s) { return s["batches"].integerValue() == 1; }));
    const ns::Value state = trackingState();
    EXPECT_EQ(state["events"].integerValue(), 6);
    EXPECT_TRUE(state["lastAuthorized"].boolValue()) << "application token";
    const ns::Value body = state["last"];
    EXPECT_EQ(body.keys(), (std::vector<std::string>{"account", "context", "events"}));
    EXPECT_EQ(body["account"].stringValue(), "iosapp");
    EXPECT_EQ(names(body["events"]), (std::vector<std::string>{"e0", "e1", "e2", "e3", "e4", "sixth0"}));
    EXPECT_EQ(body["events"][0]["properties"], ns::Value::object({{"i", 0}}));
    EXPECT_EQ(body["context"],
              ns::Value::object({{"userId", "user-42"}, {"sessionId", ""}, {"visitorId", "2342342343"}}));
}

TEST_F(VLTrackingManagerTest, FailedBatchReturnsBehindNewerEventsAndTravelsNextTime) {
    auto manager = VLTrackingManager::sharedClient();
    putTrackingState(ns::Value::object({{"failNext", 1}}));
    track(6, "a");
    ASSERT_TRUE(waitFor([&] { return manager->eventsArray().size() == 6; })) << "the batch came back";
    EXPECT_EQ(trackingState()["failed"].integerValue(), 1);
    track(1, "b"); // seven waiting now: all go in one request

    ASSERT_TRUE(waitForState([](const ns::Value& s) { return s["batches"].integerValue() == 1; }));
    const ns::Value body = trackingState()["last"];
    EXPECT_EQ(names(body["events"]), (std::vector<std::string>{"a0", "a1", "a2", "a3", "a4", "a5", "b0"}));
    EXPECT_TRUE(manager->eventsArray().empty());
}

TEST_F(VLTrackingManagerTest, EventsQueuedDuringAFailingRequestStayAhead) {
    auto manager = VLTrackingManager::sharedClient();
    putTrackingState(ns::Value::object({{"failNext", 1}}));
    track(6, "a");
    track(2, "b"); // queued while the request is in flight
    ASSERT_TRUE(waitFor([&] { return manager->eventsArray().size() == 8; }));
    std::vector<std::string> queued;
    for (const auto& e : manager->eventsArray()) {
        queued.push_back(*e->eventName());
    }
    EXPECT_EQ(queued, (std::vector<std::string>{"b0", "b1", "a0", "a1", "a2", "a3", "a4", "a5"}));
}

TEST_F(VLTrackingManagerTest, EventsWithoutNameOrPropertiesAndWholeMilliseconds) {
    ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>(1700000000.1237));
    const VLTrackingEvent bare(std::nullopt, std::nullopt);
    ns::Clock::setCurrentForTesting(nullptr);
    EXPECT_EQ(bare.timeStamp(), 1700000000123.0);
    const ns::Value values = bare.dictionaryValues();
    EXPECT_EQ(values["name"].stringValue(), "");
    EXPECT_TRUE(values["properties"].isObject());
    EXPECT_TRUE(values["properties"].empty());
    EXPECT_TRUE(values["timestamp"].isIntegral());
    EXPECT_EQ(values["timestamp"].integerValue(), 1700000000123);

    EXPECT_EQ(VLTrackingManager::sharedClient()->contextDictionary()["userId"].stringValue(), "") << "nobody signed in";
}

TEST_F(VLTrackingManagerTest, FlushAtZeroSendsEveryEvent) {
    VLTrackingManager::sharedClient()->setFlushAt(0);
    track(3);
    ASSERT_TRUE(waitForState([](const ns::Value& s) { return s["batches"].integerValue() == 3; }));
    EXPECT_EQ(trackingState()["events"].integerValue(), 3);
}

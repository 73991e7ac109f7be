// Bridges to the platform: notification streams, user-defaults key streams and creation helpers.

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"
#include "Rx/NotificationStream.h"
#include "Rx/UserDefaultsStream.h"
#include "RxFixture.h"

#include <thread>

namespace {

class BridgeTests : public RxFixture {};

TEST_F(BridgeTests, notificationStreamObservesFromSubscriptionToDisposalOnThePostingThread) {
    auto center = std::make_shared<ns::NotificationCenter>();
    auto stream = rx::notifications(center, "Changed");
    EXPECT_EQ(center->observerCount(), 0u);
    std::vector<std::string> names;
    std::vector<bool> onMain;
    auto subscription = stream.subscribe([&](const ns::Notification& n) {
        names.push_back(n.name());
        onMain.push_back(ns::RunLoop::isMainThread());
    });
    EXPECT_EQ(center->observerCount(), 1u);
    center->postNotificationName("Changed");
    center->postNotificationName("Other");
    std::thread([&] { center->postNotificationName("Changed"); }).join();
    EXPECT_EQ(names, (std::vector<std::string>{"Changed", "Changed"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, false}));
    subscription.dispose();
    EXPECT_EQ(center->observerCount(), 0u);
    center->postNotificationName("Changed");
    EXPECT_EQ(names.size(), 2u);
}

TEST_F(BridgeTests, notificationStreamFiltersBySender) {
    auto center = std::make_shared<ns::NotificationCenter>();
    auto sender = std::make_shared<ns::Object>();
    int count = 0;
    auto subscription =
        rx::notifications(center, "Changed", sender).subscribe([&](const ns::Notification&) { ++count; });
    center->postNotificationName("Changed", sender);
    center->postNotificationName("Changed", std::make_shared<ns::Object>());
    EXPECT_EQ(count, 1);
}

TEST_F(BridgeTests, userDefaultsStreamGivesTheValueAtSubscriptionThenEachWrite) {
    auto defaults = ns::UserDefaults::standardUserDefaults();
    defaults->removeObjectForKey("rx.bridge.key");
    rx::Recorder<std::optional<ns::PropertyValue>> recorder;
    recorder.subscribe(rx::userDefaultsValue("rx.bridge.key", defaults));
    defaults->setInteger(3, "rx.bridge.key");
    defaults->removeObjectForKey("rx.bridge.key");
    recorder.dispose();
    defaults->setInteger(4, "rx.bridge.key");
    auto values = recorder.values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_FALSE(values[0]);
    ASSERT_TRUE(values[1]);
    EXPECT_EQ(values[1]->integerValue(), 3);
    EXPECT_FALSE(values[2]);
}

TEST_F(BridgeTests, deferredReadsAtSubscriptionWhileJustReadsWhenMade) {
    int current = 1;
    auto atCall = rx::Observable<int>::just(current);
    auto atSubscription = rx::Observable<int>::deferred([&] { return rx::Observable<int>::just(current); });
    current = 2;
    rx::Recorder<int> a;
    rx::Recorder<int> b;
    a.subscribe(atCall);
    b.subscribe(atSubscription);
    EXPECT_EQ(marbles(a), "1 |");
    EXPECT_EQ(marbles(b), "2 |");
}

TEST_F(BridgeTests, createRunsItsDisposalActionOnceOnDisposeOrEnd) {
    int cleanups = 0;
    auto stream = rx::Observable<int>::create([&](const rx::AnyObserver<int>& observer) {
        observer.onNext(1);
        return rx::Disposable::create([&] { ++cleanups; });
    });
    auto subscription = stream.subscribe();
    EXPECT_EQ(cleanups, 0);
    subscription.dispose();
    subscription.dispose();
    EXPECT_EQ(cleanups, 1);

    rx::Recorder<int> recorder;
    recorder.subscribe(rx::Observable<int>::empty());
    recorder.subscribe(rx::Observable<int>::never());
    recorder.subscribe(rx::Observable<int>::error(testError(2)));
    EXPECT_EQ(marbles(recorder), "| #2");
}

} // namespace

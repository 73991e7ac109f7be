#include "Foundation/IO/NotificationCenter.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using ns::Notification;
using ns::NotificationCenter;
using ns::ObserverToken;

namespace {

class Sender : public ns::Object {};

class Listener : public ns::Object {
public:
    void heard(const Notification& n) { names.push_back(n.name()); }
    std::vector<std::string> names;
};

} // namespace

TEST(NotificationCenter, FiltersByNameAndSender) {
    auto center = std::make_shared<NotificationCenter>();
    auto a = std::make_shared<Sender>();
    auto b = std::make_shared<Sender>();
    struct Registration {
        std::optional<std::string> name;
        std::shared_ptr<Sender> sender;
        int expected;
    };
    // Posts below: ("X", a), ("X", b), ("Y", a), ("X", nullptr).
    Registration cases[] = {
        {std::nullopt, nullptr, 4}, {"X", nullptr, 3}, {"X", a, 1}, {std::nullopt, a, 2}, {"Z", nullptr, 0}};
    std::vector<int> counts(std::size(cases));
    std::vector<ObserverToken> tokens;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        tokens.push_back(center->addObserverForName(cases[i].name, cases[i].sender, nullptr,
                                                    [&counts, i](const Notification&) { ++counts[i]; }));
    }
    center->postNotificationName("X", a);
    center->postNotificationName("X", b);
    center->postNotificationName("Y", a);
    center->postNotificationName("X");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(counts[i], cases[i].expected) << i;
    }
}

TEST(NotificationCenter, CarriesUserInfoAndObject) {
    auto center = std::make_shared<NotificationCenter>();
    auto sender = std::make_shared<Sender>();
    auto payload = std::make_shared<Sender>();
    std::optional<Notification> received;
    auto token = center->addObserverForName("N", nullptr, nullptr, [&](const Notification& n) { received = n; });
    center->postNotificationName("N", sender, ns::Value::object({{"isLoading", true}}), payload);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->object(), sender);
    EXPECT_TRUE(received->userInfo()["isLoading"].boolValue());
    EXPECT_EQ(received->userObjectAs<Sender>(), payload);
}

TEST(NotificationCenter, TokensRemoveOnDestructionOrExplicitly) {
    auto center = std::make_shared<NotificationCenter>();
    int count = 0;
    {
        auto token = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) { ++count; });
        center->postNotificationName("N");
    }
    center->postNotificationName("N");
    EXPECT_EQ(count, 1);

    auto token = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) { ++count; });
    token.remove();
    EXPECT_FALSE(token.isActive());
    center->postNotificationName("N");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(center->observerCount(), 0u);

    // A sender that died never matches a new object that happens to reuse its address.
    auto sender = std::make_shared<Sender>();
    auto bound = center->addObserverForName("N", sender, nullptr, [&](const Notification&) { ++count; });
    sender.reset();
    center->postNotificationName("N", std::make_shared<Sender>());
    EXPECT_EQ(count, 1);
}

TEST(NotificationCenter, WeakObservers) {
    auto center = std::make_shared<NotificationCenter>();
    auto listener = std::make_shared<Listener>();
    center->addObserver(listener, &Listener::heard, "A");
    center->addObserver(listener, &Listener::heard, "B");
    center->postNotificationName("A");
    center->removeObserver(listener.get(), std::string("A"), nullptr);
    center->postNotificationName("A");
    center->postNotificationName("B");
    EXPECT_EQ(listener->names, (std::vector<std::string>{"A", "B"}));
    center->removeObserver(listener.get());
    center->postNotificationName("B");
    EXPECT_EQ(listener->names.size(), 2u);

    // Not kept alive by the centre, and never called once gone.
    auto shortLived = std::make_shared<Listener>();
    std::weak_ptr<Listener> weak = shortLived;
    center->addObserver(shortLived, &Listener::heard, "A");
    shortLived.reset();
    EXPECT_TRUE(weak.expired());
    center->postNotificationName("A");
    EXPECT_EQ(center->observerCount(), 0u);
}

TEST(NotificationCenter, ChangesDuringDelivery) {
    auto center = std::make_shared<NotificationCenter>();
    std::vector<std::string> log;
    ObserverToken second;
    ObserverToken late;
    auto first = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) {
        log.push_back("first");
        second.remove(); // removed before its turn: not called
        late = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) { log.push_back("late"); });
        center->postNotificationName("Inner");
    });
    second = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) { log.push_back("second"); });
    auto inner =
        center->addObserverForName("Inner", nullptr, nullptr, [&](const Notification&) { log.push_back("inner"); });
    ObserverToken self;
    self = center->addObserverForName("N", nullptr, nullptr, [&](const Notification&) {
        log.push_back("self");
        self.remove();
    });
    center->postNotificationName("N");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "inner", "self"}));
}

TEST(NotificationCenter, QueueDeliveryAndThreads) {
    auto center = std::make_shared<NotificationCenter>();
    std::atomic<bool> onMain{false};
    auto token = center->addObserverForName("N", nullptr, ns::DispatchQueue::main(),
                                            [&](const Notification&) { onMain = ns::DispatchQueue::isMainThread(); });
    std::thread poster([&] { center->postNotificationName("N"); });
    poster.join();
    EXPECT_TRUE(ns::RunLoop::main().runUntil([&] { return onMain.load(); }, 5));

    // Posting, observing and removing from several threads at once.
    std::atomic<int> delivered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                auto own = center->addObserverForName("T", nullptr, nullptr, [&](const Notification&) { ++delivered; });
                center->postNotificationName("T");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_GE(delivered.load(), 800);
    EXPECT_EQ(center->observerCount(), 1u);
}

TEST(NotificationCenter, LocaleChangesArePostedOnTheDefaultCenter) {
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    int notices = 0;
    auto token = NotificationCenter::defaultCenter()->addObserverForName(
        ns::NSCurrentLocaleDidChangeNotification, nullptr, nullptr, [&](const Notification&) { ++notices; });
    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    EXPECT_EQ(notices, 1) << "setting the same locale again changes nothing";
    ns::setCurrentLocaleIdentifierForTesting("en_GB");
    EXPECT_EQ(notices, 2);
    ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
}

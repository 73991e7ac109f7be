#include "DispatchFixture.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using ManualClockTest = DispatchFixture;

double secondsSince(ns::Clock::TimePoint start) {
    return ns::Clock::seconds(ns::Clock::current()->now() - start);
}

TEST_F(ManualClockTest, AdvanceMovesMonotonicAndWallTimeAndDrivesDateNow) {
    auto clock = installManualClock();
    const auto start = clock->now();
    EXPECT_EQ(ns::Date::now().timeIntervalSince1970(), ns::ManualClock::kDefaultWallTime);
    clock->advance(2.5);
    EXPECT_DOUBLE_EQ(secondsSince(start), 2.5);
    EXPECT_DOUBLE_EQ(ns::Date::now().timeIntervalSince1970(), ns::ManualClock::kDefaultWallTime + 2.5);
    clock->setWallTime(1000);
    EXPECT_EQ(ns::Date::now().timeIntervalSince1970(), 1000);
    EXPECT_DOUBLE_EQ(secondsSince(start), 2.5);
    EXPECT_THROW(clock->advance(-1), ns::AssertionFailure);

    ns::Clock::setCurrentForTesting(nullptr);
    EXPECT_GT(ns::Date::now().timeIntervalSince1970(), 1.6e9);
    EXPECT_FALSE(ns::Clock::current()->isManual());
}

// Delayed tasks fire in due order (ties in scheduling order), each seeing the clock at its own due time, and
// only once the clock reaches them.
TEST_F(ManualClockTest, DelayedMainTasksFireInDueOrderAtTheirDueTime) {
    auto clock = installManualClock();
    const auto start = clock->now();
    struct Case {
        std::string name;
        double delay;
    };
    const std::vector<Case> cases = {{"c", 0.3}, {"a", 0.1}, {"b1", 0.2}, {"b2", 0.2}, {"z", 0}};
    std::vector<std::string> fired;
    std::vector<double> firedAt;
    for (const auto& c : cases) {
        ns::DispatchQueue::main()->after(c.delay, [&, name = c.name] {
            fired.push_back(name);
            firedAt.push_back(secondsSince(start));
        });
    }
    EXPECT_FALSE(loop().runUntil([&] { return fired.size() > 1; }, 0.02)); // waiting does not move the clock
    EXPECT_EQ(fired, (std::vector<std::string>{"z"}));

    clock->advance(0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"z", "a", "b1", "b2"}));
    clock->advance(0.05);
    EXPECT_EQ(fired, (std::vector<std::string>{"z", "a", "b1", "b2", "c"}));
    const std::vector<double> expectedAt = {0, 0.1, 0.2, 0.2, 0.3};
    ASSERT_EQ(firedAt.size(), expectedAt.size());
    for (std::size_t i = 0; i < expectedAt.size(); ++i) {
        EXPECT_NEAR(firedAt[i], expectedAt[i], 1e-9) << fired[i];
    }
}

TEST_F(ManualClockTest, AdvanceRunsWorkThatDueWorkSchedulesOnTheWay) {
    auto clock = installManualClock();
    const auto start = clock->now();
    double chainedAt = -1;
    ns::DispatchQueue::main()->after(1.0, [&] {
        ns::DispatchQueue::main()->async(
            [&] { ns::DispatchQueue::main()->after(0.5, [&] { chainedAt = secondsSince(start); }); });
    });
    clock->advance(2.0);
    EXPECT_NEAR(chainedAt, 1.5, 1e-9);
}

TEST_F(ManualClockTest, CancelledAfterNeverRuns) {
    auto clock = installManualClock();
    int kept = 0;
    int cancelled = 0;
    auto item = ns::DispatchQueue::main()->after(1.0, [&] { ++cancelled; });
    ns::DispatchQueue::main()->after(1.0, [&] { ++kept; });
    item->cancel();
    EXPECT_TRUE(item->isCancelled());
    clock->advance(1.0);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(ManualClockTest, AfterOnABackgroundQueueWaitsForTheClock) {
    auto clock = installManualClock();
    auto queue = ns::DispatchQueue::create("test.after");
    std::atomic<int> fired{0};
    queue->after(1.0, [&] { ++fired; });
    auto cancelled = queue->after(1.0, [&] { fired += 100; });
    cancelled->cancel();
    EXPECT_FALSE(loop().runUntil([&] { return fired.load() > 0; }, 0.02));
    clock->advance(1.0);
    EXPECT_TRUE(loop().runUntil([&] { return fired.load() > 0; }, 30));
    queue->sync([] {});
    EXPECT_EQ(fired.load(), 1);
}

using TimerTest = DispatchFixture;

TEST_F(TimerTest, OneShotFiresOnceAtItsFireDateAndInvalidatesItself) {
    auto clock = installManualClock();
    int fired = 0;
    auto timer = ns::Timer::scheduledTimerWithTimeInterval(0.5, false, [&](ns::Timer&) { ++fired; });
    EXPECT_DOUBLE_EQ(timer->fireDate().timeIntervalSince1970(), ns::ManualClock::kDefaultWallTime + 0.5);
    clock->advance(0.4);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->isValid());
    clock->advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer->isValid());
    clock->advance(5);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, RepeatingFiresEveryIntervalUntilInvalidatedFromItsBlock) {
    auto clock = installManualClock();
    const auto start = clock->now();
    std::vector<double> firedAt;
    auto timer = ns::Timer::scheduledTimerWithTimeInterval(0.3, true, [&](ns::Timer& t) {
        firedAt.push_back(secondsSince(start));
        if (firedAt.size() == 4) {
            t.invalidate();
        }
    });
    clock->advance(1.0);
    ASSERT_EQ(firedAt.size(), 3u);
    EXPECT_NEAR(firedAt[0], 0.3, 1e-9);
    EXPECT_NEAR(firedAt[2], 0.9, 1e-9);
    EXPECT_TRUE(timer->isValid());
    clock->advance(10);
    EXPECT_EQ(firedAt.size(), 4u);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(loop().pendingTimerCount(), 0u);
}

TEST_F(TimerTest, InvalidatedTimerNeverFiresAndIsReleasedByTheRunLoop) {
    auto clock = installManualClock();
    int fired = 0;
    auto timer = ns::Timer::scheduledTimerWithTimeInterval(1, true, [&](ns::Timer&) { ++fired; });
    std::weak_ptr<ns::Timer> weak = timer;
    timer->invalidate();
    timer.reset();
    EXPECT_TRUE(weak.expired());
    clock->advance(3);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, ScheduledTimerStaysAliveWithoutOwnerAndFireKeepsARepeatingSchedule) {
    auto clock = installManualClock();
    std::vector<std::string> fired;
    {
        auto unowned = ns::Timer::scheduledTimerWithTimeInterval(1, false, [&](ns::Timer&) { fired.push_back("a"); });
    }
    auto repeating = ns::Timer::scheduledTimerWithTimeInterval(1, true, [&](ns::Timer&) { fired.push_back("r"); });
    repeating->fire();
    EXPECT_TRUE(repeating->isValid());
    clock->advance(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"r", "a", "r"}));
    repeating->invalidate();
}

TEST_F(TimerTest, UnscheduledTimerWaitsForScheduleAndMovingTheFireDateReschedules) {
    auto clock = installManualClock();
    int fired = 0;
    auto timer = ns::Timer::timerWithTimeInterval(1, false, [&](ns::Timer&) { ++fired; });
    clock->advance(2);
    EXPECT_EQ(fired, 0);
    timer->schedule();
    EXPECT_THROW(timer->schedule(), ns::AssertionFailure);
    timer->setFireDate(ns::Date::now().dateByAddingTimeInterval(5));
    clock->advance(4);
    EXPECT_EQ(fired, 0);
    clock->advance(1);
    EXPECT_EQ(fired, 1);
}

} // namespace

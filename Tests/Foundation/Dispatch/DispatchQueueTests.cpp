#include "DispatchFixture.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using DispatchQueueTest = DispatchFixture;

// Raises `peak` to the number of tasks inside the region while it runs.
class Occupancy {
public:
    void enter() {
        const int now = ++inside_;
        int peak = peak_.load();
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    void leave() { --inside_; }
    [[nodiscard]] int peak() const { return peak_.load(); }

private:
    std::atomic<int> inside_{0};
    std::atomic<int> peak_{0};
};

TEST_F(DispatchQueueTest, SerialQueueRunsTasksOneAtATimeInSubmissionOrder) {
    auto queue = ns::DispatchQueue::create("test.serial");
    EXPECT_TRUE(queue->isSerial());
    EXPECT_EQ(queue->label(), "test.serial");
    std::vector<int> order;
    Occupancy occupancy;
    bool current = true;
    for (int i = 0; i < 500; ++i) {
        queue->async([&, i] {
            occupancy.enter();
            current = current && queue->isCurrent();
            order.push_back(i);
            occupancy.leave();
        });
    }
    const auto seen = queue->sync([&] { return order; });
    ASSERT_EQ(seen.size(), 500u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(occupancy.peak(), 1);
    EXPECT_TRUE(current);
    EXPECT_FALSE(queue->isCurrent());
}

TEST_F(DispatchQueueTest, SyncRunsOnTheCallerAndPassesResultsAndExceptionsBack) {
    auto queue = ns::DispatchQueue::create("test.sync");
    std::thread::id ranOn;
    EXPECT_EQ(queue->sync([&] {
        ranOn = std::this_thread::get_id();
        return queue->isCurrent() ? 42 : 0;
    }),
              42);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_THROW(queue->sync([] { throw std::runtime_error("inside"); }), std::runtime_error);
    EXPECT_EQ(queue->sync([] { return 7; }), 7); // the queue is not stuck after the exception
}

TEST_F(DispatchQueueTest, SyncThatWouldWaitForItsOwnTaskAssertsInsteadOfDeadlocking) {
    using Attribute = ns::DispatchQueue::Attribute;
    struct Case {
        Attribute attribute;
        bool barrier;
        bool asserts;
    };
    const Case cases[] = {{Attribute::Serial, false, true},
                          {Attribute::Serial, true, true},
                          {Attribute::Concurrent, true, true},
                          {Attribute::Concurrent, false, false}};
    for (const auto& c : cases) {
        auto queue = ns::DispatchQueue::create("test.reentrant", c.attribute);
        std::string message;
        bool innerRan = false;
        queue->sync([&] {
            try {
                if (c.barrier) {
                    queue->barrierSync([&] { innerRan = true; });
                } else {
                    queue->sync([&] { innerRan = true; });
                }
            } catch (const ns::AssertionFailure& failure) {
                message = failure.what();
            }
        });
        EXPECT_EQ(innerRan, !c.asserts);
        EXPECT_EQ(message,
                  c.asserts ? "sync onto the queue \"test.reentrant\" from a task of that queue would deadlock" : "");
    }
}

TEST_F(DispatchQueueTest, MainQueueSyncRunsInlineOnMainAndOnTheMainThreadFromAWorker) {
    bool inlineRan = false;
    ns::DispatchQueue::main()->sync([&] { inlineRan = true; });
    EXPECT_TRUE(inlineRan);
    EXPECT_TRUE(ns::DispatchQueue::main()->isCurrent());

    std::atomic<bool> onMain{false};
    std::atomic<bool> done{false};
    ns::DispatchQueue::global()->async([&] {
        EXPECT_FALSE(ns::DispatchQueue::isMainThread());
        EXPECT_FALSE(ns::DispatchQueue::main()->isCurrent());
        onMain = ns::DispatchQueue::main()->sync([] { return ns::DispatchQueue::isMainThread(); });
        done = true;
    });
    EXPECT_TRUE(loop().runUntil([&] { return done.load(); }, 30));
    EXPECT_TRUE(onMain.load());
}

TEST_F(DispatchQueueTest, MainQueueAsyncNeverRunsInsideTheCall) {
    bool ran = false;
    ns::DispatchQueue::main()->async([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(loop().runUntil([&] { return ran; }, 5));
}

TEST_F(DispatchQueueTest, BarrierRunsAloneBetweenTheTasksAroundIt) {
    auto queue = ns::DispatchQueue::create("test.concurrent", ns::DispatchQueue::Attribute::Concurrent);
    EXPECT_FALSE(queue->isSerial());
    constexpr int kEach = 50;
    std::atomic<int> before{0};
    std::atomic<int> after{0};
    std::atomic<int> inside{0};
    int beforeSeenByBarrier = -1;
    int afterSeenByBarrier = -1;
    int insideSeenByBarrier = -1;
    for (int i = 0; i < kEach; ++i) {
        queue->async([&] {
            ++inside;
            ++before;
            --inside;
        });
    }
    queue->barrierAsync([&] {
        beforeSeenByBarrier = before.load();
        afterSeenByBarrier = after.load();
        insideSeenByBarrier = inside.load();
    });
    for (int i = 0; i < kEach; ++i) {
        queue->async([&] { ++after; });
    }
    queue->barrierSync([] {});
    EXPECT_EQ(beforeSeenByBarrier, kEach);
    EXPECT_EQ(afterSeenByBarrier, 0);
    EXPECT_EQ(insideSeenByBarrier, 0);
    EXPECT_EQ(after.load(), kEach);
}

TEST_F(DispatchQueueTest, GlobalQueuesRunTasksSideBySide) {
    // Two tasks that each wait for the other can only finish when they run at the same time.
    ns::Semaphore first(0);
    ns::Semaphore second(0);
    std::atomic<int> done{0};
    auto queue = ns::DispatchQueue::global(ns::QualityOfService::Background);
    EXPECT_EQ(queue, ns::DispatchQueue::global(ns::QualityOfService::Background));
    queue->async([&] {
        first.signal();
        second.wait();
        ++done;
    });
    queue->async([&] {
        second.signal();
        first.wait();
        ++done;
    });
    EXPECT_TRUE(loop().runUntil([&] { return done.load() == 2; }, 30));
}

TEST_F(DispatchQueueTest, GroupNotifiesOnMainOnceEveryMemberLeft) {
    auto group = std::make_shared<ns::DispatchGroup>();
    std::atomic<int> finished{0};
    constexpr int kMembers = 20;
    for (int i = 0; i < kMembers; ++i) {
        ns::DispatchQueue::global()->async(group, [&] { ++finished; });
    }
    group->enter(); // a member that ends on main
    ns::DispatchQueue::main()->async([group] { group->leave(); });
    int notified = 0;
    int finishedWhenNotified = -1;
    bool notifiedOnMain = false;
    group->notify(ns::DispatchQueue::main(), [&] {
        ++notified;
        finishedWhenNotified = finished.load();
        notifiedOnMain = ns::DispatchQueue::isMainThread();
    });
    EXPECT_TRUE(loop().runUntil([&] { return notified == 1; }, 30));
    EXPECT_EQ(finishedWhenNotified, kMembers);
    EXPECT_TRUE(notifiedOnMain);
    EXPECT_TRUE(group->wait(0));

    // An empty group notifies on the next turn.
    group->notify(ns::DispatchQueue::main(), [&] { ++notified; });
    EXPECT_EQ(notified, 1);
    loop().runPending();
    EXPECT_EQ(notified, 2);
}

TEST_F(DispatchQueueTest, GroupWaitTimesOutAndUnbalancedLeaveAsserts) {
    ns::DispatchGroup group;
    group.enter();
    EXPECT_FALSE(group.wait(0.01));
    group.leave();
    EXPECT_TRUE(group.wait(0.01));
    EXPECT_THROW(group.leave(), ns::AssertionFailure);
}

TEST_F(DispatchQueueTest, SemaphoreCountsAndTimesOut) {
    struct Case {
        long initial;
        int signals;
        int successfulWaits;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {2, 0, 2}, {1, 2, 3}};
    for (const auto& c : cases) {
        ns::Semaphore semaphore(c.initial);
        for (int i = 0; i < c.signals; ++i) {
            semaphore.signal();
        }
        int taken = 0;
        while (semaphore.wait(0.005)) {
            ++taken;
        }
        EXPECT_EQ(taken, c.successfulWaits) << "initial " << c.initial << " signals " << c.signals;
    }
}

TEST_F(DispatchQueueTest, OnceRunsOnceAcrossThreads) {
    ns::OnceFlag flag;
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&] { ns::once(flag, [&] { ++runs; }); });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(runs.load(), 1);
}

TEST_F(DispatchQueueTest, CancelledWorkItemDoesNotRun) {
    auto queue = ns::DispatchQueue::create("test.item");
    int ran = 0;
    auto kept = std::make_shared<ns::DispatchWorkItem>([&] { ++ran; });
    auto dropped = std::make_shared<ns::DispatchWorkItem>([&] { ran += 100; });
    ns::Semaphore hold(0);
    queue->async([&] { hold.wait(); });
    queue->async(kept);
    queue->async(dropped);
    dropped->cancel();
    hold.signal();
    queue->sync([] {});
    EXPECT_EQ(ran, 1);
}

} // namespace

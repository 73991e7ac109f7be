#include "DispatchFixture.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using RunLoopTest = DispatchFixture;

TEST_F(RunLoopTest, TasksFromEachThreadRunInPostingOrderOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    int ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                ns::RunLoop::main().perform([&, t, i] {
                    offMain += ns::RunLoop::isMainThread() ? 0 : 1;
                    seen[t].push_back(i);
                    ++ran;
                });
            }
        });
    }
    EXPECT_TRUE(loop().runUntil([&] { return ran == kThreads * kPerThread; }, 30));
    for (auto& poster : posters) {
        poster.join();
    }
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) {
            EXPECT_EQ(list[i], i);
        }
    }
}

TEST_F(RunLoopTest, WorkPostedDuringATurnWaitsForTheNextTurn) {
    std::vector<std::string> order;
    loop().perform([&] {
        order.push_back("a");
        loop().perform([&] { order.push_back("c"); });
    });
    loop().perform([&] { order.push_back("b"); });
    EXPECT_TRUE(loop().runOnce());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(loop().pendingTaskCount(), 1u);
    EXPECT_EQ(loop().runPending(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(loop().runOnce());
}

TEST_F(RunLoopTest, RunUntilGivesUpAtTheTimeoutAndStopEndsRun) {
    EXPECT_FALSE(loop().runUntil([] { return false; }, 0.02));

    int turns = 0;
    loop().perform([&] {
        ++turns;
        loop().stop();
    });
    loop().run();
    EXPECT_EQ(turns, 1);
}

TEST_F(RunLoopTest, RunUntilSeesStateChangedByAnotherThreadWithoutAPost) {
    std::atomic<bool> done{false};
    ns::DispatchQueue::global()->async([&] { done = true; });
    EXPECT_TRUE(loop().runUntil([&] { return done.load(); }, 30));
}

// A worker blocks on a semaphore until a main-queue completion signals it, while the test pumps the main queue.
TEST_F(RunLoopTest, WorkerWaitingForAMainQueueCompletionFinishesWhileTheTestPumps) {
    std::atomic<bool> workerDone{false};
    bool completionRanOnMain = false;
    ns::DispatchQueue::global(ns::QualityOfService::UserInitiated)->async([&] {
        ns::Semaphore semaphore(0);
        ns::DispatchQueue::main()->async([&] {
            completionRanOnMain = ns::DispatchQueue::isMainThread();
            semaphore.signal();
        });
        semaphore.wait();
        workerDone = true;
    });
    EXPECT_TRUE(loop().runUntil([&] { return workerDone.load(); }, 30));
    EXPECT_TRUE(completionRanOnMain);
}

TEST_F(RunLoopTest, TimersFireUnderTheSystemClockWhilePumping) {
    bool mainFired = false;
    std::atomic<bool> backgroundFired{false};
    ns::DispatchQueue::main()->after(0.01, [&] { mainFired = true; });
    ns::DispatchQueue::global()->after(0.01, [&] { backgroundFired = true; });
    EXPECT_TRUE(loop().runUntil([&] { return mainFired && backgroundFired.load(); }, 30));
}

TEST_F(RunLoopTest, PumpingFromAnotherThreadAsserts) {
    std::string message;
    std::thread([&] {
        try {
            loop().runUntil([] { return true; });
        } catch (const ns::AssertionFailure& failure) {
            message = failure.what();
        }
    }).join();
    EXPECT_EQ(message, "RunLoop::runUntil must be called on the main thread");
}

TEST_F(RunLoopTest, AnExceptionInAMainTaskReachesThePumpAndLaterTasksStillRun) {
    bool later = false;
    loop().perform([] { throw std::runtime_error("boom"); });
    loop().perform([&] { later = true; });
    EXPECT_THROW(loop().runPending(), std::runtime_error);
    EXPECT_TRUE(loop().runUntil([&] { return later; }, 5));
}

} // namespace

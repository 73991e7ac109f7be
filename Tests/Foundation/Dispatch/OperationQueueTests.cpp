#include "DispatchFixture.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/OperationQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using OperationQueueTest = DispatchFixture;

TEST_F(OperationQueueTest, NeverRunsMoreOperationsThanTheLimit) {
    for (const long limit : {1L, 2L, 4L}) {
        auto queue = std::make_shared<ns::OperationQueue>();
        queue->setMaxConcurrentOperationCount(limit);
        constexpr int kOperations = 12;
        std::atomic<int> started{0};
        std::atomic<int> inside{0};
        std::atomic<int> peak{0};
        ns::Semaphore release(0);
        for (int i = 0; i < kOperations; ++i) {
            queue->addOperationWithBlock([&] {
                ++started;
                const int now = ++inside;
                int seen = peak.load();
                while (now > seen && !peak.compare_exchange_weak(seen, now)) {
                }
                release.wait();
                --inside;
            });
        }
        // The first `limit` operations hold their slots until released, so exactly that many have started.
        EXPECT_TRUE(loop().runUntil([&] { return started.load() == limit; }, 30)) << limit;
        EXPECT_EQ(queue->operationCount(), static_cast<std::size_t>(kOperations));
        for (int i = 0; i < kOperations; ++i) {
            release.signal();
        }
        queue->waitUntilAllOperationsAreFinished();
        EXPECT_EQ(peak.load(), limit);
        EXPECT_EQ(started.load(), kOperations);
        EXPECT_EQ(queue->operationCount(), 0u);
    }
}

TEST_F(OperationQueueTest, CancelAllSkipsQueuedOperationsAndFlagsTheRunningOne) {
    auto queue = std::make_shared<ns::OperationQueue>();
    queue->setMaxConcurrentOperationCount(1);
    ns::Semaphore running(0);
    ns::Semaphore release(0);
    bool sawCancel = false;
    // The running operation checks its own flag, as long work does.
    struct Checking : ns::Operation {
        ns::Semaphore* running;
        ns::Semaphore* release;
        bool* sawCancel;
        void main() override {
            running->signal();
            release->wait();
            *sawCancel = isCancelled();
        }
    };
    auto checking = std::make_shared<Checking>();
    checking->running = &running;
    checking->release = &release;
    checking->sawCancel = &sawCancel;
    queue->addOperation(checking);
    std::atomic<int> laterRan{0};
    std::vector<std::shared_ptr<ns::Operation>> later;
    for (int i = 0; i < 5; ++i) {
        later.push_back(queue->addOperationWithBlock([&] { ++laterRan; }));
    }
    running.wait();
    queue->cancelAllOperations();
    release.signal();
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_TRUE(sawCancel);
    EXPECT_EQ(laterRan.load(), 0);
    for (const auto& operation : later) {
        EXPECT_TRUE(operation->isCancelled());
        EXPECT_TRUE(operation->isFinished());
    }
    EXPECT_EQ(queue->operationCount(), 0u);
    EXPECT_THROW(queue->addOperation(checking), ns::AssertionFailure); // finished operations cannot be re-added
}

TEST_F(OperationQueueTest, MainQueueRunsOperationsInOrderOnTheMainThreadWithCompletionBlocks) {
    auto queue = ns::OperationQueue::mainQueue();
    EXPECT_EQ(queue->maxConcurrentOperationCount(), 1);
    std::vector<int> order;
    bool allOnMain = true;
    for (int i = 0; i < 5; ++i) {
        auto operation = ns::BlockOperation::blockOperationWithBlock([&, i] {
            allOnMain = allOnMain && ns::DispatchQueue::isMainThread();
            order.push_back(i);
        });
        operation->setCompletionBlock([&order] { order.push_back(-1); });
        queue->addOperation(operation);
    }
    EXPECT_EQ(queue->operationCount(), 5u);
    EXPECT_TRUE(loop().runUntil([&] { return queue->operationCount() == 0; }, 30));
    EXPECT_EQ(order, (std::vector<int>{0, -1, 1, -1, 2, -1, 3, -1, 4, -1}));
    EXPECT_TRUE(allOnMain);
    EXPECT_THROW(queue->waitUntilAllOperationsAreFinished(), ns::AssertionFailure);
}

TEST_F(OperationQueueTest, SuspendedQueueStartsNothingUntilResumed) {
    auto queue = std::make_shared<ns::OperationQueue>();
    queue->setSuspended(true);
    std::atomic<int> ran{0};
    queue->addOperationWithBlock([&] { ++ran; });
    EXPECT_FALSE(loop().runUntil([&] { return ran.load() > 0; }, 0.02));
    queue->setSuspended(false);
    queue->waitUntilAllOperationsAreFinished();
    EXPECT_EQ(ran.load(), 1);
}

} // namespace

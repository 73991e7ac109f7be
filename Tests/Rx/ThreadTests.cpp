// Moving between threads: observeOn delivers one event at a time in order; the main scheduler runs inline on
// the main thread and posts otherwise; subscribeOn starts the work on the scheduler.

#include "Rx/ConcurrentDispatchQueueScheduler.h"
#include "Rx/MainScheduler.h"
#include "Rx/PublishSubject.h"
#include "Rx/SerialDispatchQueueScheduler.h"
#include "RxFixture.h"

#include <atomic>
#include <thread>

namespace {

class ThreadTests : public RxFixture {};

TEST_F(ThreadTests, observeOnMainIsInlineOnMainAndPostsFromOtherThreads) {
    rx::PublishSubject<int> subject;
    rx::Recorder<int> recorder;
    recorder.subscribe(subject.asObservable().observeOn(rx::MainScheduler::instance()));
    subject.onNext(1);
    EXPECT_EQ(marbles(recorder), "1"); // inline

    std::thread([&] { subject.onNext(2); }).join();
    EXPECT_EQ(marbles(recorder), "1");
    subject.onNext(3); // queued behind 2, not ahead of it
    EXPECT_EQ(marbles(recorder), "1");
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return recorder.count() == 3; }));
    EXPECT_EQ(marbles(recorder), "1 2 3");
    for (const auto& record : recorder.records()) {
        EXPECT_TRUE(record.onMainThread);
    }

    rx::Recorder<int> async;
    async.subscribe(rx::Observable<int>::just(1).observeOn(rx::MainScheduler::asyncInstance()));
    EXPECT_EQ(async.count(), 0u);
    ns::RunLoop::main().runPending();
    EXPECT_EQ(marbles(async), "1 |");
}

TEST_F(ThreadTests, observeOnConcurrentBackgroundIsSerialAndOrderedPerSubscription) {
    auto scheduler = std::make_shared<rx::ConcurrentDispatchQueueScheduler>(ns::QualityOfService::UserInitiated);
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> onMain{false};
    std::vector<int> seen; // touched only by the serialised deliveries
    std::atomic<bool> done{false};
    constexpr int kCount = 500;
    std::vector<int> values(kCount);
    for (int i = 0; i < kCount; ++i) {
        values[i] = i;
    }
    auto subscription = rx::Observable<int>::from(values).observeOn(scheduler).subscribe(
        [&](int v) {
            if (inside.fetch_add(1) != 0) {
                overlapped = true;
            }
            onMain = onMain || ns::RunLoop::isMainThread();
            seen.push_back(v);
            inside.fetch_sub(1);
        },
        nullptr, [&] { done = true; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return done.load(); }));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(seen, values);
}

TEST_F(ThreadTests, subscribeOnStartsTheWorkOnTheScheduler) {
    auto scheduler = std::make_shared<rx::SerialDispatchQueueScheduler>("rx.test.serial");
    std::atomic<bool> subscribedOnQueue{false};
    auto source = rx::Observable<int>::create([&](const rx::AnyObserver<int>& observer) {
        subscribedOnQueue = scheduler->queue()->isCurrent();
        observer.onNext(1);
        observer.onCompleted();
        return rx::Disposable();
    });
    rx::Recorder<int> recorder;
    recorder.subscribe(source.subscribeOn(scheduler).observeOn(rx::MainScheduler::instance()));
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return recorder.isCompleted(); }));
    EXPECT_TRUE(subscribedOnQueue);
    EXPECT_EQ(marbles(recorder), "1 |");
}

TEST_F(ThreadTests, subscribeOnMainOnTheMainThreadSubscribesAtOnce) {
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::Observable<int>::just(1).subscribeOn(rx::MainScheduler::instance()));
    EXPECT_EQ(marbles(recorder), "1 |");
}

TEST_F(ThreadTests, disposingAnObserveOnDropsWhatIsStillQueued) {
    rx::PublishSubject<int> subject;
    rx::Recorder<int> recorder;
    recorder.subscribe(subject.asObservable().observeOn(rx::MainScheduler::asyncInstance()));
    subject.onNext(1);
    recorder.dispose();
    ns::RunLoop::main().runPending();
    EXPECT_EQ(recorder.count(), 0u);
}

} // namespace

// Time operators on virtual time: the test scheduler installs a manual clock and advancing it runs what
// falls due on the main run loop.

#include "Rx/MainScheduler.h"
#include "Rx/PublishSubject.h"
#include "Rx/TestScheduler.h"
#include "RxFixture.h"

#include <memory>

namespace {

class TimeTests : public RxFixture {
protected:
    std::shared_ptr<rx::TestScheduler> scheduler_ = std::make_shared<rx::TestScheduler>();
    rx::PublishSubject<int> subject_;

    // Sends `value` at virtual time `at`.
    void sendAt(double at, int value) {
        scheduler_->advanceTo(at);
        subject_.onNext(value);
    }
};

TEST_F(TimeTests, throttleWithLatestPassesTheFirstAtOnceAndTheLastAtTheWindowEnd) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().throttle(1.0, scheduler_, true));
    sendAt(0.0, 1);
    sendAt(0.2, 2);
    sendAt(0.5, 3);
    scheduler_->advanceTo(1.0);
    sendAt(1.4, 4); // inside the window that began when 3 was sent at 1.0
    sendAt(3.0, 5); // a quiet period: passes at once
    scheduler_->advanceTo(5.0);
    EXPECT_EQ(timedMarbles(recorder), "1@0 3@1 4@2 5@3");
}

TEST_F(TimeTests, throttleWithoutLatestDropsTheRestOfTheWindow) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().throttle(1.0, scheduler_, false));
    sendAt(0.0, 1);
    sendAt(0.5, 2);
    sendAt(1.0, 3);
    scheduler_->advanceTo(3.0);
    EXPECT_EQ(timedMarbles(recorder), "1@0 3@1");
}

TEST_F(TimeTests, throttleCompletesAfterDeliveringThePendingValue) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().throttle(1.0, scheduler_));
    sendAt(0.0, 1);
    sendAt(0.5, 2);
    subject_.onCompleted();
    EXPECT_EQ(timedMarbles(recorder), "1@0");
    scheduler_->advanceTo(1.0);
    EXPECT_EQ(timedMarbles(recorder), "1@0 2@1 |@1");
}

TEST_F(TimeTests, throttleOnTheMainSchedulerUsesTheInstalledClock) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().throttle(1.0, rx::MainScheduler::instance()));
    sendAt(0.0, 1);
    sendAt(0.3, 2);
    scheduler_->advanceTo(2.0);
    EXPECT_EQ(timedMarbles(recorder), "1@0 2@1");
}

TEST_F(TimeTests, debounceWaitsForQuietAndFlushesOnCompletion) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().debounce(1.0, scheduler_));
    sendAt(0.0, 1);
    sendAt(0.5, 2);
    scheduler_->advanceTo(1.5);
    sendAt(2.0, 3);
    subject_.onCompleted();
    EXPECT_EQ(timedMarbles(recorder), "2@1.5 3@2 |@2");
}

TEST_F(TimeTests, delayMovesValuesAndCompletionButNotFailures) {
    rx::Recorder<int> recorder;
    recorder.subscribe(subject_.asObservable().delay(2.0, scheduler_));
    sendAt(0.0, 1);
    sendAt(1.0, 2);
    subject_.onCompleted();
    scheduler_->advanceTo(5.0);
    EXPECT_EQ(timedMarbles(recorder), "1@2 2@3 |@3");

    rx::PublishSubject<int> failing;
    rx::Recorder<int> failed;
    failed.subscribe(failing.asObservable().delay(2.0, scheduler_));
    failing.onNext(1);
    failing.onError(testError(4));
    scheduler_->advance(3.0);
    EXPECT_EQ(marbles(failed), "#4");
}

TEST_F(TimeTests, delaySubscriptionSubscribesLateAndNotAtAllWhenDisposedBefore) {
    int subscriptions = 0;
    auto source = rx::Observable<int>::deferred([&] {
        ++subscriptions;
        return rx::Observable<int>::just(1);
    });
    rx::Recorder<int> recorder;
    recorder.subscribe(source.delaySubscription(3.0, rx::MainScheduler::asyncInstance()));
    rx::Recorder<int> early;
    early.subscribe(source.delaySubscription(3.0, rx::MainScheduler::asyncInstance()));
    scheduler_->advanceTo(2.0);
    early.dispose();
    EXPECT_EQ(subscriptions, 0);
    scheduler_->advanceTo(4.0);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(timedMarbles(recorder), "1@3 |@3");
    EXPECT_EQ(early.count(), 0u);
}

TEST_F(TimeTests, intervalAndTimerTickOnVirtualTimeUntilDisposed) {
    rx::Recorder<int> ticks;
    ticks.subscribe(rx::Observable<int>::interval(1.0, scheduler_));
    rx::Recorder<int> once;
    once.subscribe(rx::Observable<int>::timer(2.5, scheduler_));
    scheduler_->advanceTo(3.0);
    ticks.dispose();
    scheduler_->advanceTo(10.0);
    EXPECT_EQ(timedMarbles(ticks), "0@1 1@2 2@3");
    EXPECT_EQ(timedMarbles(once), "0@2.5 |@2.5");
    EXPECT_EQ(ns::RunLoop::main().pendingTimerCount(), 0u);
}

} // namespace

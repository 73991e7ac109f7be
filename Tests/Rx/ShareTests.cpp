// share(): one source subscription for all subscribers, replay to newcomers, reference-counted teardown and
// a fresh start for the next subscriber.

#include "Rx/PublishSubject.h"
#include "RxFixture.h"

namespace {

class ShareTests : public RxFixture {
protected:
    int subscriptions_ = 0;
    int disposals_ = 0;
    rx::PublishSubject<int> subject_;

    rx::Observable<int> counted() {
        return subject_.asObservable().doOnSubscribe([this] { ++subscriptions_; }).doOnDispose([this] {
            ++disposals_;
        });
    }
};

TEST_F(ShareTests, whileConnectedSharesReplaysTearsDownAndStartsAfresh) {
    auto shared = counted().share(1);
    rx::Recorder<int> first;
    rx::Recorder<int> second;
    first.subscribe(shared);
    subject_.onNext(1);
    second.subscribe(shared); // gets the replayed 1 during subscribe
    subject_.onNext(2);
    EXPECT_EQ(marbles(first), "1 2");
    EXPECT_EQ(marbles(second), "1 2");
    EXPECT_EQ(subscriptions_, 1);

    first.dispose();
    EXPECT_EQ(disposals_, 0);
    second.dispose();
    EXPECT_EQ(disposals_, 1);
    EXPECT_FALSE(subject_.hasObservers());

    // The next subscriber starts the source again, with no stale replay.
    rx::Recorder<int> third;
    third.subscribe(shared);
    EXPECT_EQ(subscriptions_, 2);
    subject_.onNext(3);
    EXPECT_EQ(marbles(third), "3");
}

TEST_F(ShareTests, withoutReplayLateSubscribersSeeOnlyLaterValues) {
    auto shared = counted().share();
    rx::Recorder<int> first;
    rx::Recorder<int> late;
    first.subscribe(shared);
    subject_.onNext(1);
    late.subscribe(shared);
    subject_.onNext(2);
    EXPECT_EQ(marbles(late), "2");
    EXPECT_EQ(subscriptions_, 1);
}

TEST_F(ShareTests, completionEndsTheConnectionAndTheNextSubscriberRestarts) {
    int runs = 0;
    auto shared = rx::Observable<int>::deferred([&] { return rx::Observable<int>::just(++runs); }).share(1);
    rx::Recorder<int> a;
    rx::Recorder<int> b;
    a.subscribe(shared);
    b.subscribe(shared);
    EXPECT_EQ(marbles(a), "1 |");
    EXPECT_EQ(marbles(b), "2 |");
}

TEST_F(ShareTests, foreverKeepsTheConnectionAndReplaysTheEnd) {
    auto shared = counted().share(2, rx::SubjectLifetimeScope::forever);
    rx::Recorder<int> first;
    first.subscribe(shared);
    subject_.onNext(1);
    subject_.onNext(2);
    subject_.onNext(3);
    first.dispose();
    EXPECT_EQ(disposals_, 0);
    subject_.onCompleted();
    rx::Recorder<int> late;
    late.subscribe(shared);
    EXPECT_EQ(marbles(late), "2 3 |");
    EXPECT_EQ(subscriptions_, 1);
}

TEST_F(ShareTests, failureReachesEverySubscriber) {
    auto shared = counted().share(1);
    rx::Recorder<int> a;
    rx::Recorder<int> b;
    a.subscribe(shared);
    b.subscribe(shared);
    subject_.onError(testError(3));
    EXPECT_EQ(marbles(a), "#3");
    EXPECT_EQ(marbles(b), "#3");
}

} // namespace

// The other kinds: Single, Completable, Maybe, the UI streams Driver and Signal, and Binder.

#include "Rx/AsyncRequest.h"
#include "Rx/BehaviorRelay.h"
#include "Rx/Binder.h"
#include "Rx/ConcurrentDispatchQueueScheduler.h"
#include "Rx/DisposeBag.h"
#include "Rx/PublishRelay.h"
#include "Rx/PublishSubject.h"
#include "RxFixture.h"

#include <atomic>
#include <thread>

namespace {

class KindsTests : public RxFixture {
protected:
    static rx::SchedulerPtr background() {
        return std::make_shared<rx::ConcurrentDispatchQueueScheduler>(ns::QualityOfService::UserInitiated);
    }
};

TEST_F(KindsTests, singleIsLazyRunsPerSubscriptionAndReportsOneOutcome) {
    int runs = 0;
    auto single = rx::Single<int>::create([&](const rx::SingleObserver<int>& observer) {
        ++runs;
        observer.onSuccess(runs * 10);
        return rx::Disposable();
    });
    EXPECT_EQ(runs, 0);
    std::vector<int> got;
    single.map([](int v) { return v + 1; }).subscribe([&](int v) { got.push_back(v); });
    single.subscribe([&](int v) { got.push_back(v); });
    EXPECT_EQ(got, (std::vector<int>{11, 20}));

    ns::ErrorPtr failure;
    rx::Single<int>::error(testError(4))
        .subscribe([&](int) { ADD_FAILURE(); }, [&](const ns::ErrorPtr& e) { failure = e; });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), 4);

    // flatMap and catchError chain singles.
    int chained = 0;
    rx::Single<int>::just(2)
        .flatMap([](int v) { return rx::Single<int>::error(ns::Error::make("RxTest", v)); })
        .catchError([](const ns::ErrorPtr& e) { return rx::Single<int>::just(static_cast<int>(e->code()) * 100); })
        .subscribe([&](int v) { chained = v; });
    EXPECT_EQ(chained, 200);
}

TEST_F(KindsTests, singleDisposedBeforeTheAnswerCancelsAndDeliversNothing) {
    std::function<void(int)> answer;
    int cancels = 0;
    auto single = rx::fromAsync<int>([&](auto onSuccess, auto) {
        answer = onSuccess;
        return [&] { ++cancels; };
    });
    bool delivered = false;
    rx::DisposeBag bag;
    single.subscribe([&](int) { delivered = true; }).disposed(bag);
    EXPECT_EQ(bag.count(), 1u);
    bag = rx::DisposeBag();
    answer(1);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(cancels, 1);

    // Answered: the subscription is over and nothing is cancelled.
    single.subscribe([&](int) { delivered = true; }).disposed(bag);
    answer(2);
    EXPECT_TRUE(delivered);
    EXPECT_EQ(bag.count(), 0u);
    bag = rx::DisposeBag();
    EXPECT_EQ(cancels, 1);
}

TEST_F(KindsTests, singleDoHooksRunAroundTheAnswer) {
    std::vector<std::string> log;
    rx::Single<int>::just(1)
        .doOnSubscribe([&] { log.push_back("subscribe"); })
        .doOnSuccess([&](int) { log.push_back("success"); })
        .doAfterSuccess([&](int) { log.push_back("after"); })
        .subscribe([&](int) { log.push_back("deliver"); });
    EXPECT_EQ(log, (std::vector<std::string>{"subscribe", "success", "deliver", "after"}));
}

TEST_F(KindsTests, completableRunsOnSubscriptionAndChains) {
    int runs = 0;
    auto work = rx::Completable::create([&](const rx::CompletableObserver& observer) {
        ++runs;
        observer.onCompleted();
        return rx::Disposable();
    });
    EXPECT_EQ(runs, 0);
    int value = 0;
    work.andThen(rx::Single<int>::just(3)).subscribe([&](int v) { value = v; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(value, 3);

    bool failed = false;
    rx::Completable::error(testError())
        .andThen(work)
        .subscribe([] { ADD_FAILURE(); }, [&](const ns::ErrorPtr&) { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(runs, 1);

    bool completed = false;
    rx::Observable<int>::from({1, 2}).ignoreElements().subscribe([&] { completed = true; });
    EXPECT_TRUE(completed);
}

// A server call as a completable: disposing the subscription silences it but the call runs to its end, and a
// subscription nobody keeps still runs to its end.
TEST_F(KindsTests, completableDisposalSilencesButDoesNotCancelTheCall) {
    std::vector<rx::CompletableObserver> pending;
    auto call = rx::Completable::create([&](const rx::CompletableObserver& observer) {
        pending.push_back(observer);
        return rx::Disposable();
    });
    int heard = 0;
    auto subscription = call.subscribe([&] { ++heard; });
    subscription.dispose();
    ASSERT_EQ(pending.size(), 1u);
    pending[0].onCompleted();
    EXPECT_EQ(heard, 0);

    bool done = false;
    (void)call.doOnCompleted([&] { done = true; }).subscribe();
    ASSERT_EQ(pending.size(), 2u);
    pending[1].onCompleted();
    EXPECT_TRUE(done);
}

TEST_F(KindsTests, maybeGivesAValueOrCompletionOrFailure) {
    std::vector<std::string> log;
    auto record = [&](const rx::Maybe<int>& maybe) {
        maybe.subscribe([&](int v) { log.push_back(std::to_string(v)); },
                        [&](const ns::ErrorPtr&) { log.push_back("#"); }, [&] { log.push_back("|"); });
    };
    record(rx::Maybe<int>::just(1));
    record(rx::Maybe<int>::empty());
    record(rx::Maybe<int>::error(testError()));
    record(rx::Single<int>::just(5).filter([](int v) { return v > 9; }));
    EXPECT_EQ(log, (std::vector<std::string>{"1", "|", "#", "|"}));
}

TEST_F(KindsTests, driverFallsBackOnFailureAndDeliversOnMain) {
    auto failingOffMain = rx::Observable<int>::create([](const rx::AnyObserver<int>& observer) {
                              observer.onNext(1);
                              observer.onError(ns::Error::make("RxTest", 1));
                              return rx::Disposable();
                          }).subscribeOn(background());
    rx::Recorder<int> recorder;
    recorder.subscribe(failingOffMain.asDriver(-1));
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return recorder.isCompleted(); }));
    EXPECT_EQ(marbles(recorder), "1 -1 |");
    for (const auto& record : recorder.records()) {
        EXPECT_TRUE(record.onMainThread);
    }

    // Falling back to another driver.
    rx::Recorder<int> other;
    other.subscribe(rx::Observable<int>::error(testError()).asDriver(rx::Driver<int>::just(7)));
    EXPECT_EQ(marbles(other), "7 |");
}

TEST_F(KindsTests, driverSharesOneSubscriptionAndReplaysTheLatest) {
    rx::BehaviorRelay<int> relay(1);
    int subscriptions = 0;
    auto driver =
        relay.asObservable().doOnSubscribe([&] { ++subscriptions; }).asDriver(0).map([](int v) { return v * 2; });
    rx::Recorder<int> first;
    rx::Recorder<int> second;
    first.subscribe(driver);
    relay.accept(2);
    second.subscribe(driver); // replayed synchronously on main
    EXPECT_EQ(marbles(second), "4");
    relay.accept(3);
    EXPECT_EQ(marbles(first), "2 4 6");
    EXPECT_EQ(subscriptions, 1);

    auto combined = rx::combineLatest(relay.asDriver(), rx::Driver<int>::just(10), [](int a, int b) { return a + b; });
    rx::Recorder<int> sum;
    sum.subscribe(combined);
    EXPECT_EQ(marbles(sum), "13");
}

TEST_F(KindsTests, signalDoesNotReplay) {
    rx::PublishRelay<int> relay;
    auto signal = relay.asSignal();
    rx::Recorder<int> first;
    first.subscribe(signal);
    relay.accept(1);
    rx::Recorder<int> late;
    late.subscribe(signal);
    relay.accept(2);
    EXPECT_EQ(marbles(first), "1 2");
    EXPECT_EQ(marbles(late), "2");
}

TEST_F(KindsTests, binderSetsOnMainAndHoldsItsTargetWeakly) {
    struct Label {
        std::string text;
        std::atomic<bool> setOnMain{false};
    };
    auto label = std::make_shared<Label>();
    rx::Binder<std::string> binder(label, [](Label& l, const std::string& text) {
        l.text = text;
        l.setOnMain = ns::RunLoop::isMainThread();
    });
    rx::Observable<std::string>::just("inline").bind(binder);
    EXPECT_EQ(label->text, "inline");

    std::thread([&] { binder.onNext("from worker"); }).join();
    EXPECT_EQ(label->text, "inline");
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return label->text == "from worker"; }));
    EXPECT_TRUE(label->setOnMain);

    std::weak_ptr<Label> weak = label;
    label.reset();
    EXPECT_TRUE(weak.expired());
    binder.onNext("dropped");
}

} // namespace

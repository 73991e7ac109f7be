// Operators over several streams: order of subscription and emission, completion rules, and the
// cancellation of older inner streams by flatMapLatest.

#include "Rx/AsyncRequest.h"
#include "Rx/BehaviorRelay.h"
#include "Rx/PublishSubject.h"
#include "RxFixture.h"

#include <map>
#include <string>
#include <tuple>

namespace {

class CombineTests : public RxFixture {};

TEST_F(CombineTests, mergeDeliversSynchronousSourcesInSubscriptionOrderAndCompletesAfterAll) {
    rx::PublishSubject<int> live;
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::merge(rx::Observable<int>::just(1), live.asObservable(), rx::Observable<int>::from({2, 3})));
    EXPECT_EQ(marbles(recorder), "1 2 3");
    live.onNext(4);
    live.onCompleted();
    EXPECT_EQ(marbles(recorder), "1 2 3 4 |");
}

TEST_F(CombineTests, mergeFailsAtTheFirstFailure) {
    rx::PublishSubject<int> a;
    rx::PublishSubject<int> b;
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::merge(a.asObservable(), b.asObservable()));
    a.onNext(1);
    b.onError(testError(5));
    a.onNext(2);
    EXPECT_EQ(marbles(recorder), "1 #5");
    EXPECT_FALSE(a.hasObservers());
}

TEST_F(CombineTests, concatSubscribesTheNextOnlyAfterTheFirstCompletes) {
    rx::PublishSubject<int> first;
    int secondSubscriptions = 0;
    auto second = rx::Observable<int>::deferred([&] {
        ++secondSubscriptions;
        return rx::Observable<int>::just(9);
    });
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::concat(first.asObservable(), second));
    first.onNext(1);
    EXPECT_EQ(secondSubscriptions, 0);
    first.onCompleted();
    EXPECT_EQ(secondSubscriptions, 1);
    EXPECT_EQ(marbles(recorder), "1 9 |");
}

TEST_F(CombineTests, concatOfSynchronousSourcesKeepsEveryValue) {
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::Observable<int>::concat(
        {rx::Observable<int>::just(1), rx::Observable<int>::empty(), rx::Observable<int>::from({2, 3})}));
    EXPECT_EQ(marbles(recorder), "1 2 3 |");
}

TEST_F(CombineTests, combineLatestWaitsForEverySourceThenEmitsOnEachChange) {
    rx::PublishSubject<int> a;
    rx::PublishSubject<std::string> b;
    rx::Recorder<std::string> recorder;
    recorder.subscribe(rx::combineLatest(a.asObservable(), b.asObservable(),
                                         [](int x, const std::string& y) { return std::to_string(x) + y; }));
    a.onNext(1);
    a.onNext(2);
    b.onNext("a");
    a.onNext(3);
    b.onNext("b");
    a.onCompleted();
    b.onNext("c");
    b.onCompleted();
    EXPECT_EQ(marbles(recorder), "\"2a\" \"3a\" \"3b\" \"3c\" |");
}

TEST_F(CombineTests, combineLatestOfThreeAndOfAListAndEarlyCompletion) {
    rx::BehaviorRelay<int> a(1);
    rx::BehaviorRelay<int> b(2);
    rx::PublishSubject<int> c;
    rx::Recorder<int> three;
    three.subscribe(rx::combineLatest(a.asObservable(), b.asObservable(), c.asObservable(),
                                      [](int x, int y, int z) { return x * 100 + y * 10 + z; }));
    rx::Recorder<std::vector<int>> list;
    list.subscribe(rx::combineLatest(std::vector{a.asObservable(), b.asObservable()}));
    c.onNext(3);
    a.accept(4);
    EXPECT_EQ(marbles(three), "123 423");
    EXPECT_EQ(list.values(), (std::vector<std::vector<int>>{{1, 2}, {4, 2}}));

    // A source ending without a value means no combination can come.
    rx::PublishSubject<int> silent;
    rx::Recorder<std::tuple<int, int>> ended;
    ended.subscribe(rx::combineLatest(a.asObservable(), silent.asObservable()));
    silent.onCompleted();
    EXPECT_TRUE(ended.isCompleted());
}

TEST_F(CombineTests, withLatestFromDropsTriggersBeforeAnyValueAndIgnoresTheOthersCompletion) {
    rx::PublishSubject<int> taps;
    rx::PublishSubject<std::string> text;
    rx::Recorder<std::string> recorder;
    recorder.subscribe(taps.asObservable().withLatestFrom(
        text.asObservable(), [](int tap, const std::string& t) { return t + std::to_string(tap); }));
    taps.onNext(1);
    text.onNext("a");
    text.onNext("b");
    taps.onNext(2);
    text.onCompleted();
    taps.onNext(3);
    taps.onCompleted();
    EXPECT_EQ(marbles(recorder), "\"b2\" \"b3\" |");
}

TEST_F(CombineTests, withLatestFromSeesAReplayingSourceAtOnce) {
    rx::BehaviorRelay<int> valid(7);
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::Observable<int>::just(0).withLatestFrom(valid.asObservable()));
    EXPECT_EQ(marbles(recorder), "7 |");
}

TEST_F(CombineTests, zipPairsInOrderAndCompletesWhenASourceRunsDry) {
    rx::PublishSubject<int> a;
    rx::PublishSubject<int> b;
    rx::Recorder<int> recorder;
    recorder.subscribe(rx::zip(a.asObservable(), b.asObservable(), [](int x, int y) { return x * 10 + y; }));
    a.onNext(1);
    a.onNext(2);
    b.onNext(1);
    a.onCompleted();
    EXPECT_EQ(marbles(recorder), "11");
    b.onNext(2);
    EXPECT_EQ(marbles(recorder), "11 22 |");
}

TEST_F(CombineTests, flatMapMergesInnerStreamsAndCompletesAfterAllOfThem) {
    rx::PublishSubject<int> outer;
    std::map<int, rx::PublishSubject<int>> inners;
    rx::Recorder<int> recorder;
    recorder.subscribe(outer.asObservable().flatMap([&](int key) { return inners[key].asObservable(); }));
    outer.onNext(1);
    outer.onNext(2);
    inners[2].onNext(20);
    inners[1].onNext(10);
    outer.onCompleted();
    inners[1].onCompleted();
    EXPECT_FALSE(recorder.isCompleted());
    inners[2].onNext(21);
    inners[2].onCompleted();
    EXPECT_EQ(marbles(recorder), "20 10 21 |");
}

TEST_F(CombineTests, flatMapLatestCancelsTheOlderRequest) {
    rx::PublishSubject<std::string> queries;
    std::map<std::string, std::function<void(std::string)>> answer;
    std::vector<std::string> cancelled;
    auto request = [&](const std::string& query) {
        return rx::fromAsync<std::string>([&, query](auto onSuccess, auto) {
            answer[query] = onSuccess;
            return [&, query] { cancelled.push_back(query); };
        });
    };
    rx::Recorder<std::string> recorder;
    recorder.subscribe(queries.asObservable().flatMapLatest(request));
    queries.onNext("a");
    queries.onNext("ab");
    EXPECT_EQ(cancelled, std::vector<std::string>{"a"});
    answer["a"]("late answer"); // already cancelled: dropped
    answer["ab"]("result ab");
    queries.onCompleted();
    EXPECT_EQ(marbles(recorder), "\"result ab\" |");
    EXPECT_EQ(cancelled, std::vector<std::string>{"a"}); // an answered request is not cancelled
}

TEST_F(CombineTests, flatMapLatestWaitsForTheLatestInnerBeforeCompleting) {
    rx::PublishSubject<int> outer;
    rx::PublishSubject<int> inner;
    rx::Recorder<int> recorder;
    recorder.subscribe(outer.asObservable().flatMapLatest([&](int) { return inner.asObservable(); }));
    outer.onNext(1);
    outer.onCompleted();
    inner.onNext(5);
    EXPECT_FALSE(recorder.isCompleted());
    inner.onCompleted();
    EXPECT_EQ(marbles(recorder), "5 |");
}

TEST_F(CombineTests, takeUntilCompletesWhenTheOtherEmits) {
    rx::PublishSubject<int> source;
    rx::PublishSubject<rx::Unit> stop;
    rx::Recorder<int> recorder;
    recorder.subscribe(source.asObservable().takeUntil(stop.asObservable()));
    source.onNext(1);
    stop.onNext(rx::Unit{});
    source.onNext(2);
    EXPECT_EQ(marbles(recorder), "1 |");
    EXPECT_FALSE(source.hasObservers());
    EXPECT_FALSE(stop.hasObservers());
}

} // namespace

// Per-value operators as marble tables: a subject plays the input script, a recorder checks the output.

#include "Rx/PublishSubject.h"
#include "RxFixture.h"

#include <functional>
#include <optional>
#include <sstream>

namespace {

using Op = std::function<rx::Observable<int>(const rx::Observable<int>&)>;

struct Case {
    const char* name;
    Op op;
    const char* input;
    const char* expected;
};

// Plays "1 2 #5 |" into the subject: numbers are values, "|" completes, "#n" fails with code n.
void play(const rx::PublishSubject<int>& subject, const std::string& script) {
    std::istringstream in(script);
    std::string token;
    while (in >> token) {
        if (token == "|") {
            subject.onCompleted();
        } else if (token[0] == '#') {
            subject.onError(ns::Error::make("RxTest", std::stol(token.substr(1))));
        } else {
            subject.onNext(std::stoi(token));
        }
    }
}

class OperatorTable : public RxFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(OperatorTable, producesExpectedMarbles) {
    const Case& c = GetParam();
    rx::PublishSubject<int> subject;
    rx::Recorder<int> recorder;
    recorder.subscribe(c.op(subject.asObservable()));
    play(subject, c.input);
    EXPECT_EQ(marbles(recorder), c.expected);
    // After the end nothing keeps listening to the source.
    if (recorder.isCompleted() || recorder.error()) {
        EXPECT_FALSE(subject.hasObservers());
    }
}

const Case kCases[] = {
    {"map", [](auto s) { return s.map([](int v) { return v * 10; }); }, "1 2 |", "10 20 |"},
    {"mapFailure", [](auto s) { return s.map([](int v) { return v * 10; }); }, "1 #3 2", "10 #3"},
    {"filter", [](auto s) { return s.filter([](int v) { return v % 2 == 0; }); }, "1 2 3 4 |", "2 4 |"},
    {"compactMap",
     [](auto s) { return s.compactMap([](int v) { return v > 1 ? std::optional<int>(v * 2) : std::nullopt; }); },
     "1 2 3 |", "4 6 |"},
    {"scan", [](auto s) { return s.scan(100, [](int acc, int v) { return acc + v; }); }, "1 2 3 |", "101 103 106 |"},
    {"reduce", [](auto s) { return s.reduce(0, [](int acc, int v) { return acc + v; }); }, "1 2 3 |", "6 |"},
    {"reduceFailure", [](auto s) { return s.reduce(0, [](int acc, int v) { return acc + v; }); }, "1 #2", "#2"},
    {"distinctUntilChanged", [](auto s) { return s.distinctUntilChanged(); }, "1 1 2 2 1 |", "1 2 1 |"},
    {"distinctComparator", [](auto s) { return s.distinctUntilChanged([](int a, int b) { return a / 10 == b / 10; }); },
     "11 12 21 15 |", "11 21 15 |"},
    {"startWith", [](auto s) { return s.startWith(0).startWith(-2, -1); }, "1 |", "-2 -1 0 1 |"},
    {"take", [](auto s) { return s.take(2); }, "1 2 3 |", "1 2 |"},
    {"takeZero", [](auto s) { return s.take(0); }, "1 |", "|"},
    {"takeBeforeEnough", [](auto s) { return s.take(5); }, "1 |", "1 |"},
    {"skip", [](auto s) { return s.skip(1); }, "1 2 3 |", "2 3 |"},
    {"materializeValues",
     [](auto s) {
         return s.materialize().map([](const rx::Event<int>& e) {
             return e.isNext() ? *e.element() : e.isError() ? -static_cast<int>(e.error()->code()) : 0;
         });
     },
     "1 #4", "1 -4 |"},
    {"dematerializeRoundTrip", [](auto s) { return s.materialize().dematerialize(); }, "1 2 #4", "1 2 #4"},
    {"catchAndReturn", [](auto s) { return s.catchAndReturn(-1); }, "1 #2 3", "1 -1 |"},
    {"catchError",
     [](auto s) {
         return s.catchError([](const ns::ErrorPtr& e) {
             return rx::Observable<int>::from({static_cast<int>(e->code()), 9});
         });
     },
     "1 #7", "1 7 9 |"},
    {"ignoreElements", [](const rx::Observable<int>& s) { return s.ignoreElements().asObservableOf<int>(); }, "1 2 |",
     "|"},
    {"asSingleOne", [](auto s) { return s.asSingle().asObservable(); }, "5 |", "5 |"},
    {"asSingleNone", [](auto s) { return s.asSingle().asObservable(); }, "|", "#2"},
    {"asSingleTwo", [](auto s) { return s.asSingle().asObservable(); }, "1 2 |", "#3"},
    {"asMaybeNone", [](auto s) { return s.asMaybe().asObservable(); }, "|", "|"},
    {"doOnSideEffectsKeepStream", [](auto s) { return s.doOnNext([](int) {}).doOnCompleted([] {}); }, "1 |", "1 |"},
};

INSTANTIATE_TEST_SUITE_P(Rx, OperatorTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class OperatorTests : public RxFixture {};

TEST_F(OperatorTests, doHandlersRunAroundDeliveryAndOnDisposal) {
    std::vector<std::string> log;
    rx::PublishSubject<int> subject;
    auto stream = subject.asObservable().doOn({
        .onNext = [&](int v) { log.push_back("next" + std::to_string(v)); },
        .afterNext = [&](int v) { log.push_back("after" + std::to_string(v)); },
        .onSubscribe = [&] { log.push_back("subscribe"); },
        .onSubscribed = [&] { log.push_back("subscribed"); },
        .onDispose = [&] { log.push_back("dispose"); },
    });
    auto subscription = stream.subscribe([&](int v) { log.push_back("got" + std::to_string(v)); });
    subject.onNext(1);
    subscription.dispose();
    subject.onNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"subscribe", "subscribed", "next1", "got1", "after1", "dispose"}));
}

TEST_F(OperatorTests, retrySubscribesAgainUpToTheAttemptCount) {
    int subscriptions = 0;
    auto failing = rx::Observable<int>::create([&](const rx::AnyObserver<int>& observer) {
        ++subscriptions;
        observer.onNext(subscriptions);
        observer.onError(testError(subscriptions));
        return rx::Disposable();
    });
    rx::Recorder<int> recorder;
    recorder.subscribe(failing.retry(3));
    EXPECT_EQ(marbles(recorder), "1 2 3 #3");
    EXPECT_EQ(subscriptions, 3);
}

TEST_F(OperatorTests, disposalStopsDeliveryAndReleasesTheSource) {
    rx::PublishSubject<int> subject;
    rx::Recorder<int> recorder;
    recorder.subscribe(subject.asObservable().map([](int v) { return v; }).filter([](int) { return true; }));
    subject.onNext(1);
    EXPECT_TRUE(subject.hasObservers());
    recorder.dispose();
    subject.onNext(2);
    EXPECT_FALSE(subject.hasObservers());
    EXPECT_EQ(marbles(recorder), "1");
}

TEST_F(OperatorTests, subscribeHandlersAndOnDisposedRunOnce) {
    int disposed = 0;
    std::vector<int> values;
    bool completed = false;
    auto subscription = rx::Observable<int>::from({1, 2}).subscribe([&](int v) { values.push_back(v); }, nullptr,
                                                                    [&] { completed = true; }, [&] { ++disposed; });
    subscription.dispose();
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(disposed, 1);
    EXPECT_TRUE(subscription.isDisposed());
}

} // namespace

// Subjects and relays: replay rules, ends, and serialised delivery when written from two threads.

#include "Rx/BehaviorRelay.h"
#include "Rx/BehaviorSubject.h"
#include "Rx/PublishRelay.h"
#include "Rx/PublishSubject.h"
#include "Rx/ReplaySubject.h"
#include "RxFixture.h"

#include <atomic>
#include <thread>

namespace {

class SubjectTests : public RxFixture {};

TEST_F(SubjectTests, behaviorRelayReplaysItsValueSynchronouslyAndNeverEnds) {
    rx::BehaviorRelay<int> relay(1);
    rx::Recorder<int> early;
    early.subscribe(relay);
    EXPECT_EQ(marbles(early), "1"); // during subscribe
    relay.accept(2);
    rx::Recorder<int> late;
    late.subscribe(relay);
    relay.accept(2); // equal values are not suppressed
    EXPECT_EQ(marbles(early), "1 2 2");
    EXPECT_EQ(marbles(late), "2 2");
    EXPECT_EQ(relay.value(), 2);

    // Copies share the relay.
    auto copy = relay;
    copy.accept(5);
    EXPECT_EQ(relay.value(), 5);
    // Binding a failing stream into a relay does not end it.
    rx::Observable<int>::error(testError()).bind(relay);
    relay.accept(6);
    EXPECT_EQ(marbles(late), "2 2 5 6");
}

TEST_F(SubjectTests, publishRelayAndSubjectReachOnlyCurrentSubscribers) {
    rx::PublishRelay<int> relay;
    relay.accept(1);
    rx::Recorder<int> recorder;
    recorder.subscribe(relay);
    relay.accept(2);
    EXPECT_EQ(marbles(recorder), "2");

    rx::PublishSubject<int> subject;
    rx::Recorder<int> before;
    before.subscribe(subject);
    subject.onNext(1);
    subject.onCompleted();
    subject.onNext(2);
    rx::Recorder<int> after;
    after.subscribe(subject);
    EXPECT_EQ(marbles(before), "1 |");
    EXPECT_EQ(marbles(after), "|");
}

TEST_F(SubjectTests, behaviorAndReplaySubjectsAfterTheirEnd) {
    rx::BehaviorSubject<int> behavior(1);
    behavior.onNext(2);
    behavior.onError(testError(9));
    rx::Recorder<int> lateBehavior;
    lateBehavior.subscribe(behavior);
    EXPECT_EQ(marbles(lateBehavior), "#9");
    EXPECT_EQ(behavior.value(), 2);

    auto replay = rx::ReplaySubject<int>::create(2);
    replay.onNext(1);
    replay.onNext(2);
    replay.onNext(3);
    replay.onCompleted();
    rx::Recorder<int> lateReplay;
    lateReplay.subscribe(replay);
    EXPECT_EQ(marbles(lateReplay), "2 3 |");

    auto all = rx::ReplaySubject<int>::createUnbounded();
    all.onNext(1);
    all.onNext(2);
    rx::Recorder<int> everything;
    everything.subscribe(all);
    EXPECT_EQ(marbles(everything), "1 2");
}

TEST_F(SubjectTests, anObserverWritingBackIsDeliveredInOrder) {
    rx::BehaviorRelay<int> relay(0);
    std::vector<int> seen;
    auto subscription = relay.subscribe([&](int v) {
        seen.push_back(v);
        if (v == 1) {
            relay.accept(2);
        }
    });
    relay.accept(1);
    subscription.dispose();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(SubjectTests, relaysWrittenFromTwoThreadsDeliverEveryValueOneAtATime) {
    for (int round = 0; round < 2; ++round) {
        rx::BehaviorRelay<int> behavior(0);
        rx::PublishRelay<int> publish;
        std::atomic<int> inside{0};
        std::atomic<bool> overlapped{false};
        int count = 0; // only touched inside the serialised delivery
        auto observe = [&](int) {
            if (inside.fetch_add(1) != 0) {
                overlapped = true;
            }
            ++count;
            inside.fetch_sub(1);
        };
        auto a = behavior.subscribe(observe);
        auto b = publish.subscribe(observe);
        constexpr int kPerThread = 2000;
        auto write = [&] {
            for (int i = 0; i < kPerThread; ++i) {
                if (round == 0) {
                    behavior.accept(i);
                } else {
                    publish.accept(i);
                }
            }
        };
        std::thread other(write);
        write();
        other.join();
        a.dispose();
        b.dispose();
        EXPECT_FALSE(overlapped);
        EXPECT_EQ(count, 2 * kPerThread + 1); // plus the replayed initial value
    }
}

TEST_F(SubjectTests, disposalFromAnotherThreadWhileWriting) {
    rx::PublishRelay<int> relay;
    std::atomic<int> received{0};
    auto subscription = relay.subscribe([&](int) { received.fetch_add(1); });
    std::thread writer([&] {
        for (int i = 0; i < 5000; ++i) {
            relay.accept(i);
        }
    });
    subscription.dispose();
    writer.join();
    const int afterDisposal = received.load();
    relay.accept(1);
    EXPECT_EQ(received.load(), afterDisposal);
    EXPECT_FALSE(relay.hasObservers());
}

} // namespace

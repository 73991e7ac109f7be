// Disposables: run once, composite and serial rules, and the bag that ends its subscriptions when it goes.

#include "Rx/CompositeDisposable.h"
#include "Rx/DisposeBag.h"
#include "Rx/SerialDisposable.h"
#include "RxFixture.h"

namespace {

class DisposableTests : public RxFixture {};

TEST_F(DisposableTests, actionRunsOnceAndCopiesShareTheState) {
    int runs = 0;
    auto disposable = rx::Disposable::create([&] { ++runs; });
    auto copy = disposable;
    EXPECT_FALSE(copy.isDisposed());
    disposable.dispose();
    copy.dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(copy.isDisposed());
    EXPECT_TRUE(rx::Disposable().isDisposed());
}

TEST_F(DisposableTests, compositeAndSerialDisposeLateComersAtOnce) {
    int runs = 0;
    rx::CompositeDisposable composite;
    auto key = composite.insert(rx::Disposable::create([&] { ++runs; }));
    ASSERT_TRUE(key);
    composite.insert(rx::Disposable::create([&] { ++runs; }));
    composite.remove(*key);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(composite.count(), 1u);
    rx::Disposable(composite).dispose();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(composite.insert(rx::Disposable::create([&] { ++runs; })));
    EXPECT_EQ(runs, 3);

    rx::SerialDisposable serial;
    serial.setDisposable(rx::Disposable::create([&] { runs += 10; }));
    serial.setDisposable(rx::Disposable::create([&] { runs += 100; }));
    EXPECT_EQ(runs, 13);
    serial.dispose();
    EXPECT_EQ(runs, 113);
    serial.setDisposable(rx::Disposable::create([&] { runs += 1000; }));
    EXPECT_EQ(runs, 1113);
}

TEST_F(DisposableTests, bagEndsItsSubscriptionsWhenDestroyedOrReplaced) {
    int runs = 0;
    {
        rx::DisposeBag bag;
        rx::Disposable::create([&] { ++runs; }).disposed(bag);
        rx::Disposable::create([&] { ++runs; }).disposed(bag);
        EXPECT_EQ(bag.count(), 2u);
    }
    EXPECT_EQ(runs, 2);

    rx::DisposeBag bag;
    rx::Disposable::create([&] { ++runs; }).disposed(bag);
    bag = rx::DisposeBag(); // a cell rebinding
    EXPECT_EQ(runs, 3);
    rx::Disposable::create([&] { ++runs; }).disposed(bag);
    EXPECT_EQ(bag.count(), 1u);
    EXPECT_EQ(runs, 3);
}

TEST_F(DisposableTests, bagCountsOnlyLiveSubscriptions) {
    rx::DisposeBag bag;
    rx::Observable<int>::just(1).subscribe().disposed(bag);
    rx::Observable<int>::never().subscribe().disposed(bag);
    EXPECT_EQ(bag.count(), 1u);
}

} // namespace

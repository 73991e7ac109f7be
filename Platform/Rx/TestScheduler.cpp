#include "Rx/TestScheduler.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Rx/MainScheduler.h"

namespace rx {

TestScheduler::TestScheduler() : clock_(std::make_shared<ns::ManualClock>()) {
    ns::Clock::setCurrentForTesting(clock_);
    origin_ = clock_->now();
}

TestScheduler::~TestScheduler() {
    ns::Clock::setCurrentForTesting(nullptr);
}

Disposable TestScheduler::schedule(Action action) {
    return MainScheduler::asyncInstance()->schedule(std::move(action));
}

Disposable TestScheduler::scheduleAfter(double seconds, Action action) {
    return MainScheduler::asyncInstance()->scheduleAfter(seconds, std::move(action));
}

void TestScheduler::advance(double seconds) {
    clock_->advance(seconds);
}

void TestScheduler::advanceTo(double seconds) {
    const double delta = seconds - clock();
    if (delta > 0) {
        advance(delta);
    } else {
        runPending();
    }
}

void TestScheduler::runPending() {
    ns::RunLoop::main().runPending();
}

double TestScheduler::clock() const {
    return ns::Clock::seconds(clock_->now() - origin_);
}

} // namespace rx

#pragma once
// Virtual time for tests: installs an ns::ManualClock for its lifetime and schedules on the main run loop, so
// advance() runs every delay, throttle window and timer that falls due, in order, without sleeping.

#include "Foundation/Dispatch/Clock.h"
#include "Rx/Scheduler.h"

#include <memory>

namespace rx {

class TestScheduler final : public Scheduler {
public:
    TestScheduler();
    // Puts the system clock back.
    ~TestScheduler() override;
    TestScheduler(const TestScheduler&) = delete;
    TestScheduler& operator=(const TestScheduler&) = delete;

    Disposable schedule(Action action) override;
    Disposable scheduleAfter(double seconds, Action action) override;

    // Moves virtual time on, running what falls due on the way (main thread).
    void advance(double seconds);
    // Moves virtual time to `seconds` after the scheduler was made.
    void advanceTo(double seconds);
    // Runs what is ready now without moving time.
    void runPending();
    // Seconds of virtual time since the scheduler was made.
    [[nodiscard]] double clock() const;
    [[nodiscard]] const std::shared_ptr<ns::ManualClock>& manualClock() const { return clock_; }

private:
    std::shared_ptr<ns::ManualClock> clock_;
    ns::Clock::TimePoint origin_;
};

} // namespace rx

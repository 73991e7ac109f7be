#pragma once
// A timer on the main run loop: fires its block once or at a fixed interval until invalidated. It follows
// ns::Clock, so tests fire it by advancing a ManualClock.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ns {

class Timer : public Object {
public:
    using Block = std::function<void(Timer&)>;

    // A timer already scheduled on the main run loop, first firing after `interval` seconds.
    [[nodiscard]] static std::shared_ptr<Timer> scheduledTimerWithTimeInterval(double interval, bool repeats,
                                                                               Block block);
    // A timer that does nothing until schedule() adds it to the main run loop.
    [[nodiscard]] static std::shared_ptr<Timer> timerWithTimeInterval(double interval, bool repeats, Block block);

    Timer(double interval, bool repeats, Block block);
    ~Timer() override;

    [[nodiscard]] std::string className() const override { return "Timer"; }

    // Adds the timer to the main run loop, first firing `timeInterval()` from now; the loop keeps it alive until
    // it is invalidated (a one-shot timer invalidates itself after firing). Scheduling twice asserts.
    void schedule();
    // Runs the block now. A one-shot timer is then invalidated; a repeating one keeps its schedule.
    void fire();
    // Stops the timer for good and releases the run loop's hold on it. Safe from any thread.
    void invalidate();
    [[nodiscard]] bool isValid() const;

    [[nodiscard]] double timeInterval() const { return interval_; }
    [[nodiscard]] bool repeats() const { return repeats_; }
    // Next firing as a wall-clock date; moving it reschedules the timer.
    [[nodiscard]] Date fireDate() const;
    void setFireDate(const Date& date);

private:
    void scheduleAtLocked(Clock::TimePoint due);
    void timerDidFire(Clock::TimePoint due);

    const double interval_;
    const bool repeats_;
    Block block_;
    mutable std::mutex mutex_;
    bool valid_ = true;
    bool scheduled_ = false;
    Clock::TimePoint due_{};
    bool fireDateSet_ = false;
    RunLoop::TimerId timerId_ = 0;
};

} // namespace ns

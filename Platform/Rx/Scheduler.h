#pragma once
// Where and when stream work runs. Time always comes from ns::Clock::current(), so a test that installs
// ns::ManualClock drives every delay, throttle and timer by advancing it.

#include "Foundation/Dispatch/Clock.h"
#include "Rx/Disposable.h"

#include <functional>
#include <memory>

namespace rx {

class Scheduler {
public:
    using Action = std::function<void()>;

    virtual ~Scheduler() = default;

    // Runs `action` as soon as the scheduler allows; dispose to drop it if it has not started.
    virtual Disposable schedule(Action action) = 0;
    // Runs `action` after `seconds` of the current clock.
    virtual Disposable scheduleAfter(double seconds, Action action) = 0;

    [[nodiscard]] ns::Clock::TimePoint now() const { return ns::Clock::current()->now(); }
};

using SchedulerPtr = std::shared_ptr<Scheduler>;

} // namespace rx

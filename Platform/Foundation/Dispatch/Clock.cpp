#include "Foundation/Dispatch/Clock.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Date.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchTimerThread.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <mutex>
#include <new>

namespace ns {

namespace {

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<Clock> installed;
    std::shared_ptr<Clock> system = std::make_shared<SystemClock>();
};

// Never destroyed: worker threads read the clock while statics are torn down.
ClockSlot& clockSlot() {
    alignas(ClockSlot) static unsigned char storage[sizeof(ClockSlot)];
    static ClockSlot* slot = ::new (storage) ClockSlot();
    return *slot;
}

// Everything that waits on the clock re-reads it.
void clockDidChange() {
    RunLoop::main().wake();
    DispatchTimerThread::shared().wake();
}

} // namespace

std::shared_ptr<Clock> Clock::current() {
    ClockSlot& slot = clockSlot();
    std::lock_guard lock(slot.mutex);
    return slot.installed ? slot.installed : slot.system;
}

static void resetClock() {
    Clock::setCurrentForTesting(nullptr);
}

void Clock::setCurrentForTesting(std::shared_ptr<Clock> clock) {
    enlistSharedState<&resetClock>("ns::Clock");
    const bool installed = clock != nullptr;
    {
        ClockSlot& slot = clockSlot();
        std::lock_guard lock(slot.mutex);
        slot.installed = std::move(clock);
    }
    if (installed) {
        setNowProviderForTesting([] { return Clock::current()->wallTime(); });
    } else {
        setNowProviderForTesting(nullptr);
    }
    clockDidChange();
}

Clock::Duration Clock::duration(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

double Clock::seconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

Clock::TimePoint SystemClock::now() const {
    return std::chrono::steady_clock::now();
}

double SystemClock::wallTime() const {
    return systemTimeSince1970();
}

// Starts at the real monotonic time so that timers scheduled before a test installed the clock stay comparable.
ManualClock::ManualClock(double wallTime)
    : monotonic_(std::chrono::steady_clock::now().time_since_epoch().count()), wall_(wallTime) {}

Clock::TimePoint ManualClock::now() const {
    return TimePoint(Duration(monotonic_.load()));
}

double ManualClock::wallTime() const {
    return wall_.load();
}

void ManualClock::setWallTime(double wallTime) {
    wall_.store(wallTime);
}

void ManualClock::moveTo(TimePoint target) {
    Duration::rep current = monotonic_.load();
    const Duration::rep wanted = target.time_since_epoch().count();
    while (current < wanted) {
        if (monotonic_.compare_exchange_weak(current, wanted)) {
            double wall = wall_.load();
            while (!wall_.compare_exchange_weak(wall, wall + seconds(Duration(wanted - current)))) {
            }
            break;
        }
    }
    clockDidChange();
}

void ManualClock::advance(double seconds) {
    VL_ASSERT(seconds >= 0, "ManualClock can only move forward (asked to advance by %f s)", seconds);
    const TimePoint target = now() + duration(seconds);
    if (RunLoop::isMainThread() && Clock::current().get() == this) {
        RunLoop::main().advanceTo(target, [this](TimePoint due) { moveTo(due); });
    }
    moveTo(target);
}

} // namespace ns

#include "Foundation/Dispatch/Timer.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

namespace ns {

namespace {

// A non-positive interval becomes the shortest one, so a repeating timer cannot spin.
constexpr double kMinimumInterval = 0.0001;

} // namespace

std::shared_ptr<Timer> Timer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block) {
    auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
    timer->schedule();
    return timer;
}

std::shared_ptr<Timer> Timer::timerWithTimeInterval(double interval, bool repeats, Block block) {
    return std::make_shared<Timer>(interval, repeats, std::move(block));
}

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(std::max(interval, kMinimumInterval)), repeats_(repeats), block_(std::move(block)) {}

Timer::~Timer() = default;

void Timer::schedule() {
    std::lock_guard lock(mutex_);
    VL_ASSERT(!scheduled_, "a timer can be scheduled only once");
    if (!valid_) {
        return;
    }
    scheduled_ = true;
    scheduleAtLocked(fireDateSet_ ? due_ : Clock::current()->now() + Clock::duration(interval_));
}

void Timer::scheduleAtLocked(Clock::TimePoint due) {
    due_ = due;
    // The run loop's task holds the timer alive until it is invalidated.
    timerId_ = RunLoop::main().schedule(due, [self = selfAs<Timer>(), due] { self->timerDidFire(due); });
}

void Timer::timerDidFire(Clock::TimePoint due) {
    {
        std::lock_guard lock(mutex_);
        if (!valid_ || due != due_) {
            return;
        }
        if (repeats_) {
            // A late timer skips the firings it missed rather than firing them in a burst.
            const auto now = Clock::current()->now();
            const auto step = Clock::duration(interval_);
            auto next = due + step;
            if (next <= now) {
                next += step * ((now - next) / step + 1);
            }
            scheduleAtLocked(next);
        } else {
            valid_ = false;
        }
    }
    if (block_) {
        block_(*this);
    }
}

void Timer::fire() {
    if (!isValid()) {
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    if (block_) {
        block_(*this);
    }
    if (!repeats_) {
        invalidate();
    }
}

void Timer::invalidate() {
    const auto keepAlive = weak_from_this().lock(); // cancelling drops the run loop's hold on this timer
    std::lock_guard lock(mutex_);
    if (!valid_) {
        return;
    }
    valid_ = false;
    if (scheduled_) {
        RunLoop::main().cancel(timerId_);
    }
}

bool Timer::isValid() const {
    std::lock_guard lock(mutex_);
    return valid_;
}

Date Timer::fireDate() const {
    const auto clock = Clock::current();
    std::lock_guard lock(mutex_);
    const auto due = (scheduled_ || fireDateSet_) ? due_ : clock->now() + Clock::duration(interval_);
    return Date(clock->wallTime() + Clock::seconds(due - clock->now()));
}

void Timer::setFireDate(const Date& date) {
    const auto clock = Clock::current();
    const auto due = clock->now() + Clock::duration(date.timeIntervalSince1970() - clock->wallTime());
    const auto keepAlive = weak_from_this().lock();
    std::lock_guard lock(mutex_);
    fireDateSet_ = true;
    if (!valid_ || !scheduled_) {
        due_ = due;
        return;
    }
    RunLoop::main().cancel(timerId_);
    scheduleAtLocked(due);
}

} // namespace ns

#pragma once
// The source of time for everything that waits, throttles, counts down or animates. Production uses the
// system clock; tests install a ManualClock and advance it instead of sleeping.

#include <atomic>
#include <chrono>
#include <memory>

namespace ns {

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;

    // Monotonic time: never goes back, unaffected by changes of the wall clock.
    [[nodiscard]] virtual TimePoint now() const = 0;
    // Wall time in seconds since 1970-01-01 00:00:00 GMT.
    [[nodiscard]] virtual double wallTime() const = 0;
    // True for clocks that only move when told to (timers then never fire by waiting).
    [[nodiscard]] virtual bool isManual() const { return false; }

    // The clock in use: the system clock unless a test installed another.
    [[nodiscard]] static std::shared_ptr<Clock> current();
    // Installs `clock` for the whole process; nullptr restores the system clock. While a clock is installed,
    // ns::Date::now() reads its wall time.
    static void setCurrentForTesting(std::shared_ptr<Clock> clock);

    // Conversions between seconds and the clock's durations.
    [[nodiscard]] static Duration duration(double seconds);
    [[nodiscard]] static double seconds(Duration duration);
};

// The real clocks of the machine (steady clock and system clock).
class SystemClock final : public Clock {
public:
    [[nodiscard]] TimePoint now() const override;
    [[nodiscard]] double wallTime() const override;
};

// A clock that stands still until a test advances it. advance() runs the main run loop as if the time had
// passed: ready tasks, then every timer and delayed task that falls due, in due order, each at its due time.
class ManualClock final : public Clock {
public:
    // 2026-01-01 00:00:00 GMT: a fixed, known wall time for tests.
    static constexpr double kDefaultWallTime = 1767225600.0;

    explicit ManualClock(double wallTime = kDefaultWallTime);

    [[nodiscard]] TimePoint now() const override;
    [[nodiscard]] double wallTime() const override;
    [[nodiscard]] bool isManual() const override { return true; }

    // Moves both monotonic and wall time forward. On the main thread it also runs the main run loop's work
    // that falls due on the way (see the class comment); from another thread it only moves the clock and
    // wakes the loops, which fire what is due on their next turn.
    void advance(double seconds);
    // Sets the wall time alone (a change of the system date); monotonic time and timers are unaffected.
    void setWallTime(double wallTime);

private:
    // Moves the clock to `target` without running anything.
    void moveTo(TimePoint target);

    std::atomic<Duration::rep> monotonic_;
    std::atomic<double> wall_;
};

} // namespace ns

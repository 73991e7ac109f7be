#pragma once
// The main thread's loop: a FIFO of tasks posted from any thread plus timers ordered by due time.
// Screens, models handed to screens and UI objects live on it; tests pump it with runUntil().

#include "Foundation/Dispatch/Clock.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

namespace ns {

class RunLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    // The main run loop. Its thread is the process's main thread (the one that ran static initialisation).
    [[nodiscard]] static RunLoop& main();
    // True on the main thread.
    [[nodiscard]] static bool isMainThread();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // Queues a task for a later turn of the loop; safe from any thread (wakes the loop). Tasks run in the order
    // they were posted.
    void perform(Task task);

    // Schedules `task` to run once the current clock reaches `due` (timers with equal due times run in the order
    // they were scheduled). Safe from any thread.
    TimerId schedule(Clock::TimePoint due, Task task);
    // Schedules `task` after `delaySeconds` of the current clock (0 or less: on the next turn).
    TimerId scheduleAfter(double delaySeconds, Task task);
    // Removes a timer that has not fired; returns whether it was pending.
    bool cancel(TimerId id);

    // Runs the loop on the main thread until stop() is called.
    void run();
    // Asks run() to return after the current task.
    void stop();
    // Turns the loop until `predicate` holds (checked before each turn) or `timeoutSeconds` of real time have
    // passed; returns the predicate's last value. The timeout is real time whatever the clock: under a
    // ManualClock timers do not fire by waiting, so a predicate that needs one returns false at the timeout
    // unless something advances the clock.
    bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds = 10.0);
    // One turn: runs the tasks that were queued when it began and the timers now due. When nothing is ready it
    // waits up to `timeoutSeconds` of real time for work. Returns whether anything ran.
    bool runOnce(double timeoutSeconds = 0.0);
    // Turns the loop until no task is queued and no timer is due; returns how many tasks and timers ran. Work
    // that keeps posting more is cut off after a large, fixed number of turns.
    std::size_t runPending();

    // Runs the queued tasks and the timers due at or before `target`, in time order, moving `moveClock` to each
    // timer's due time before firing it. Used by ManualClock::advance; main thread only.
    void advanceTo(Clock::TimePoint target, const std::function<void(Clock::TimePoint)>& moveClock);

    // Number of queued tasks and of pending timers (for tests and diagnostics).
    [[nodiscard]] std::size_t pendingTaskCount() const;
    [[nodiscard]] std::size_t pendingTimerCount() const;
    // Due time of the earliest pending timer.
    [[nodiscard]] std::optional<Clock::TimePoint> nextTimerDue() const;

    // Drops every queued task and pending timer (between tests).
    void removeAllForTesting();

    // Wakes a waiting loop so it re-reads the clock (called when a manual clock moves).
    void wake();

private:
    RunLoop();

    void assertMainThread(const char* what) const;
    // Runs the tasks queued now; returns how many ran.
    std::size_t runQueuedTasks();
    // Fires the timers due at `now`; returns how many fired.
    std::size_t fireDueTimers(Clock::TimePoint now);
    // Pops the earliest timer if it is due at `now` and was scheduled before `sequenceLimit`.
    std::optional<Task> popDueTimer(Clock::TimePoint now, std::uint64_t sequenceLimit);
    // Waits for new work up to `realDeadline`, and no longer than the next timer under a running clock.
    void waitForWork(std::chrono::steady_clock::time_point realDeadline);

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<Task> tasks_;
    // Ordered by (due, id); ids grow, so equal due times keep their scheduling order.
    std::map<std::pair<Clock::TimePoint, TimerId>, Task> timers_;
    std::unordered_map<TimerId, Clock::TimePoint> timerDues_;
    TimerId nextTimerId_ = 1;
    bool stopRequested_ = false;
    std::uint64_t wakeCount_ = 0;
};

} // namespace ns

#pragma once
// Holds delayed tasks of the queues other than the main one and hands each on when the current clock reaches
// its due time. Under a ManualClock it only moves when the clock is advanced.

#include "Foundation/Dispatch/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace ns {

class DispatchTimerThread {
public:
    // The process's timer thread, started on first use and never destroyed.
    [[nodiscard]] static DispatchTimerThread& shared();

    DispatchTimerThread(const DispatchTimerThread&) = delete;
    DispatchTimerThread& operator=(const DispatchTimerThread&) = delete;

    // Calls `task` on the timer thread once the current clock reaches `due`; `task` should only hand work on.
    void schedule(Clock::TimePoint due, std::function<void()> task);
    // Makes the thread re-read the clock (it moved or was replaced).
    void wake();

private:
    DispatchTimerThread() = default;
    void threadLoop();

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::map<std::pair<Clock::TimePoint, std::uint64_t>, std::function<void()>> timers_;
    std::uint64_t nextSequence_ = 0;
    std::uint64_t wakeCount_ = 0;
    bool started_ = false;
};

} // namespace ns

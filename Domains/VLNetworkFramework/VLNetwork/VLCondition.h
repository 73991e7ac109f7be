#pragma once
// A lock with wait and broadcast, whose timed wait counts on the current clock (so tests move a
// ManualClock instead of waiting). The barrier of the network object waits on one.

#include <condition_variable>
#include <cstdint>
#include <mutex>

class VLCondition {
public:
    VLCondition() = default;
    VLCondition(const VLCondition&) = delete;
    VLCondition& operator=(const VLCondition&) = delete;

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

    // Called with the lock held; returns with it held after a broadcast or signal.
    void wait();
    // As wait(), also returning once `seconds` of the current clock have passed; true when woken.
    bool waitFor(double seconds);
    void signal();
    void broadcast();

    // Threads waiting now (for tests and diagnostics).
    [[nodiscard]] int waiterCount();

private:
    std::mutex mutex_;
    std::condition_variable_any condition_;
    std::uint64_t generation_ = 0;
    int pendingSignals_ = 0;
    int waiters_ = 0;
};

#pragma once
// The threads behind every queue but the main one. The pool grows when all its threads are busy (so tasks
// that block waiting for other tasks cannot starve it) and idle threads leave after a while.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace ns {

class WorkerPool {
public:
    // The process's pool. It is never destroyed: its threads may still run while statics are torn down.
    [[nodiscard]] static WorkerPool& shared();

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `task` on a pool thread soon. An exception escaping it is logged and stops the process, since no
    // exception may cross a thread boundary.
    void post(std::function<void()> task);

    // Number of threads now in the pool (for tests and diagnostics).
    [[nodiscard]] std::size_t threadCount() const;

    // Waits until no task is queued or running (other than the caller's own, on a pool thread), for at most
    // `timeout`; answers whether the pool went idle. For shutdown: work still running when exit() destroys
    // the statics would use them after their end.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    WorkerPool() = default;
    void workerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::condition_variable becameIdle_;
    std::deque<std::function<void()>> tasks_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    // Wake-ups handed to idle threads; a thread that takes one goes back to the queue.
    std::size_t wakeTokens_ = 0;
};

} // namespace ns

#pragma once
// A counting semaphore: the way a worker thread blocks until a main-queue completion signals it.

#include <condition_variable>
#include <mutex>

namespace ns {

class Semaphore {
public:
    explicit Semaphore(long value = 0);

    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Blocks until the count is positive, then decrements it.
    void wait();
    // As wait(), giving up after `timeoutSeconds` of real time; returns whether the count was taken.
    [[nodiscard]] bool wait(double timeoutSeconds);
    // Increments the count, waking one waiter.
    void signal();

private:
    std::mutex mutex_;
    std::condition_variable available_;
    long value_;
};

} // namespace ns

#include "Foundation/Dispatch/Semaphore.h"

#include "Foundation/Dispatch/Clock.h"

namespace ns {

Semaphore::Semaphore(long value) : value_(value) {}

void Semaphore::wait() {
    std::unique_lock lock(mutex_);
    available_.wait(lock, [this] { return value_ > 0; });
    --value_;
}

bool Semaphore::wait(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    const auto timeout = Clock::duration(timeoutSeconds > 0 ? timeoutSeconds : 0);
    if (!available_.wait_for(lock, timeout, [this] { return value_ > 0; })) {
        return false;
    }
    --value_;
    return true;
}

void Semaphore::signal() {
    // Notified under the lock: a waiter often destroys the semaphore as soon as it returns.
    std::lock_guard lock(mutex_);
    ++value_;
    available_.notify_one();
}

} // namespace ns

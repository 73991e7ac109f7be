#include "Foundation/Dispatch/DispatchTimerThread.h"

#include <new>
#include <thread>

namespace ns {

DispatchTimerThread& DispatchTimerThread::shared() {
    alignas(DispatchTimerThread) static unsigned char storage[sizeof(DispatchTimerThread)];
    static DispatchTimerThread* timers = ::new (storage) DispatchTimerThread();
    return *timers;
}

void DispatchTimerThread::schedule(Clock::TimePoint due, std::function<void()> task) {
    bool start = false;
    {
        std::lock_guard lock(mutex_);
        timers_.emplace(std::make_pair(due, nextSequence_++), std::move(task));
        ++wakeCount_;
        start = !started_;
        started_ = true;
    }
    if (start) {
        std::thread([this] { threadLoop(); }).detach();
    } else {
        wakeUp_.notify_all();
    }
}

void DispatchTimerThread::wake() {
    {
        std::lock_guard lock(mutex_);
        ++wakeCount_;
    }
    wakeUp_.notify_all();
}

void DispatchTimerThread::threadLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const std::uint64_t seen = wakeCount_;
        if (timers_.empty()) {
            wakeUp_.wait(lock, [&] { return wakeCount_ != seen; });
            continue;
        }
        lock.unlock();
        const auto clock = Clock::current();
        const auto now = clock->now();
        lock.lock();
        const auto first = timers_.begin();
        if (first->first.first <= now) {
            std::function<void()> task = std::move(first->second);
            timers_.erase(first);
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            continue;
        }
        if (clock->isManual()) {
            wakeUp_.wait(lock, [&] { return wakeCount_ != seen; });
        } else {
            const auto until = std::chrono::steady_clock::now() + (first->first.first - now);
            wakeUp_.wait_until(lock, until, [&] { return wakeCount_ != seen; });
        }
    }
}

} // namespace ns

#include "Foundation/Dispatch/WorkerPool.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <thread>

namespace ns {

namespace {

// Enough for every task that blocks on another to find a thread, without letting a runaway loop exhaust the
// process.
constexpr std::size_t kMaxThreads = 128;
constexpr auto kIdleLifetime = std::chrono::seconds(10);

thread_local bool tOnPoolThread = false;

void runGuarded(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Uncaught exception on a worker thread: %s\n", error.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "Uncaught exception on a worker thread\n");
        std::abort();
    }
}

} // namespace

WorkerPool& WorkerPool::shared() {
    alignas(WorkerPool) static unsigned char storage[sizeof(WorkerPool)];
    static WorkerPool* pool = ::new (storage) WorkerPool();
    return *pool;
}

void WorkerPool::post(std::function<void()> task) {
    bool spawn = false;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (idle_ > 0) {
            --idle_;
            ++wakeTokens_;
        } else if (threads_ < kMaxThreads) {
            ++threads_;
            spawn = true;
        }
    }
    if (spawn) {
        std::thread([this] { workerLoop(); }).detach();
    } else {
        wakeUp_.notify_one();
    }
}

std::size_t WorkerPool::threadCount() const {
    std::lock_guard lock(mutex_);
    return threads_;
}

bool WorkerPool::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const std::size_t own = tOnPoolThread ? 1 : 0;
    return becameIdle_.wait_for(lock, timeout, [&] { return tasks_.empty() && threads_ - idle_ <= own; });
}

void WorkerPool::workerLoop() {
    tOnPoolThread = true;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!tasks_.empty()) {
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            runGuarded(task);
            task = nullptr; // its captures go before the lock is taken again
            lock.lock();
            continue;
        }
        ++idle_;
        becameIdle_.notify_all();
        if (wakeUp_.wait_for(lock, kIdleLifetime, [this] { return wakeTokens_ > 0; })) {
            --wakeTokens_; // the poster already took this thread off the idle count
            continue;
        }
        --idle_;
        --threads_;
        return;
    }
}

} // namespace ns

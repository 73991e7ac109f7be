#include "Foundation/Dispatch/DispatchQueue.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Dispatch/DispatchTimerThread.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Dispatch/WorkerPool.h"

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace ns {

namespace {

// The queues whose tasks the calling thread is running, innermost last (a sync nests one queue in another).
thread_local std::vector<const DispatchQueue*> tCurrentQueues;

class CurrentQueueScope {
public:
    explicit CurrentQueueScope(const DispatchQueue* queue) { tCurrentQueues.push_back(queue); }
    ~CurrentQueueScope() { tCurrentQueues.pop_back(); }
    CurrentQueueScope(const CurrentQueueScope&) = delete;
    CurrentQueueScope& operator=(const CurrentQueueScope&) = delete;
};

bool runningOn(const DispatchQueue* queue) {
    return std::find(tCurrentQueues.begin(), tCurrentQueues.end(), queue) != tCurrentQueues.end();
}

// Tasks on the main run loop.
class MainQueue final : public DispatchQueue {
public:
    MainQueue() : DispatchQueue("main", QualityOfService::UserInteractive) {}
    bool isSerial() const override { return true; }
    bool isCurrent() const override { return RunLoop::isMainThread(); }

protected:
    void submit(Task task, bool) override { RunLoop::main().perform(std::move(task)); }

    void runSync(const std::function<void()>& fn, bool) override {
        if (RunLoop::isMainThread()) {
            fn();
            return;
        }
        // The block must run on the main thread itself: it may touch objects that live there.
        Semaphore done;
        std::exception_ptr error;
        submit(
            [&] {
                try {
                    fn();
                } catch (...) {
                    error = std::current_exception();
                }
                done.signal();
            },
            false);
        done.wait();
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

// One task at a time, in order, on pool threads.
class SerialQueue final : public DispatchQueue {
public:
    SerialQueue(std::string label, QualityOfService qos) : DispatchQueue(std::move(label), qos) {}
    bool isSerial() const override { return true; }
    bool isCurrent() const override { return runningOn(this); }

protected:
    void submit(Task task, bool) override {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            if (draining_) {
                return;
            }
            draining_ = true;
        }
        auto self = selfAs<SerialQueue>();
        WorkerPool::shared().post([self] { self->drain(); });
    }

private:
    void drain() {
        CurrentQueueScope scope(this);
        for (;;) {
            Task task;
            {
                std::lock_guard lock(mutex_);
                if (tasks_.empty()) {
                    draining_ = false;
                    return;
                }
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::deque<Task> tasks_;
    bool draining_ = false;
};

// Tasks side by side on pool threads; a barrier task waits for the running ones and runs alone.
class ConcurrentQueue final : public DispatchQueue {
public:
    ConcurrentQueue(std::string label, QualityOfService qos, bool honoursBarriers)
        : DispatchQueue(std::move(label), qos), honoursBarriers_(honoursBarriers) {}
    bool isSerial() const override { return false; }
    bool isCurrent() const override { return runningOn(this); }
    bool syncWouldDeadlock(bool barrier) const override { return barrier && honoursBarriers_ && isCurrent(); }

protected:
    void submit(Task task, bool barrier) override {
        if (!honoursBarriers_) {
            auto self = selfAs<ConcurrentQueue>();
            WorkerPool::shared().post([self, task = std::move(task)] {
                CurrentQueueScope scope(self.get());
                task();
            });
            return;
        }
        {
            std::lock_guard lock(mutex_);
            pending_.push_back(Item{std::move(task), barrier});
        }
        startReady();
    }

private:
    struct Item {
        Task task;
        bool barrier;
    };

    void startReady() {
        std::vector<Item> ready;
        {
            std::lock_guard lock(mutex_);
            while (!pending_.empty() && !barrierRunning_) {
                if (pending_.front().barrier) {
                    if (running_ > 0) {
                        break;
                    }
                    barrierRunning_ = true;
                } else {
                    ++running_;
                }
                ready.push_back(std::move(pending_.front()));
                pending_.pop_front();
            }
        }
        auto self = selfAs<ConcurrentQueue>();
        for (Item& item : ready) {
            WorkerPool::shared().post([self, item = std::move(item)] {
                {
                    CurrentQueueScope scope(self.get());
                    item.task();
                }
                self->finished(item.barrier);
            });
        }
    }

    void finished(bool barrier) {
        {
            std::lock_guard lock(mutex_);
            if (barrier) {
                barrierRunning_ = false;
            } else {
                --running_;
            }
        }
        startReady();
    }

    const bool honoursBarriers_;
    std::mutex mutex_;
    std::deque<Item> pending_;
    std::size_t running_ = 0;
    bool barrierRunning_ = false;
};

const char* globalLabel(QualityOfService qos) {
    switch (qos) {
    case QualityOfService::Background:
        return "global.background";
    case QualityOfService::Utility:
        return "global.utility";
    case QualityOfService::Default:
        return "global.default";
    case QualityOfService::UserInitiated:
        return "global.user-initiated";
    case QualityOfService::UserInteractive:
        return "global.user-interactive";
    }
    return "global.default";
}

} // namespace

DispatchQueue::DispatchQueue(std::string label, QualityOfService qos) : label_(std::move(label)), qos_(qos) {}

std::shared_ptr<DispatchQueue> DispatchQueue::main() {
    static NeverDestroyed<std::shared_ptr<DispatchQueue>> queue(std::make_shared<MainQueue>());
    return *queue;
}

std::shared_ptr<DispatchQueue> DispatchQueue::global(QualityOfService qos) {
    static NeverDestroyed<std::array<std::shared_ptr<DispatchQueue>, 5>> queues([] {
        std::array<std::shared_ptr<DispatchQueue>, 5> made;
        for (std::size_t i = 0; i < made.size(); ++i) {
            const auto q = static_cast<QualityOfService>(i);
            made[i] = std::make_shared<ConcurrentQueue>(globalLabel(q), q, false);
        }
        return made;
    }());
    return queues->at(static_cast<std::size_t>(qos));
}

std::shared_ptr<DispatchQueue> DispatchQueue::create(std::string_view label, Attribute attribute,
                                                     QualityOfService qos) {
    if (attribute == Attribute::Concurrent) {
        return std::make_shared<ConcurrentQueue>(std::string(label), qos, true);
    }
    return std::make_shared<SerialQueue>(std::string(label), qos);
}

bool DispatchQueue::isMainThread() {
    return RunLoop::isMainThread();
}

std::string DispatchQueue::description() const {
    return "<" + className() + ": " + label_ + (isSerial() ? " (serial)>" : " (concurrent)>");
}

void DispatchQueue::async(Task task) {
    submit(std::move(task), false);
}

void DispatchQueue::async(const std::shared_ptr<DispatchWorkItem>& item) {
    VL_PARAMETER_ASSERT(item != nullptr);
    submit([item] { item->perform(); }, false);
}

void DispatchQueue::async(const std::shared_ptr<DispatchGroup>& group, Task task) {
    VL_PARAMETER_ASSERT(group != nullptr);
    group->enter();
    submit(
        [group, task = std::move(task)] {
            struct Leave {
                DispatchGroup& group;
                ~Leave() { group.leave(); }
            } leave{*group};
            task();
        },
        false);
}

std::shared_ptr<DispatchWorkItem> DispatchQueue::after(double delaySeconds, Task task) {
    auto item = std::make_shared<DispatchWorkItem>(std::move(task));
    const auto clock = Clock::current();
    const auto due = clock->now() + Clock::duration(delaySeconds > 0 ? delaySeconds : 0);
    if (this == main().get()) {
        RunLoop::main().schedule(due, [item] { item->perform(); });
    } else {
        auto self = selfAs<DispatchQueue>();
        DispatchTimerThread::shared().schedule(due, [self, item] {
            if (!item->isCancelled()) {
                self->submit([item] { item->perform(); }, false);
            }
        });
    }
    return item;
}

void DispatchQueue::barrierAsync(Task task) {
    submit(std::move(task), true);
}

void DispatchQueue::runSync(const std::function<void()>& fn, bool barrier) {
    VL_ASSERT(!syncWouldDeadlock(barrier), "sync onto the queue \"%s\" from a task of that queue would deadlock",
              label_);
    // The task runs on the caller's thread while a gate holds the queue's place in line.
    struct Gate {
        Semaphore entered;
        Semaphore done;
    };
    auto gate = std::make_shared<Gate>();
    submit(
        [gate] {
            gate->entered.signal();
            gate->done.wait();
        },
        barrier);
    gate->entered.wait();
    struct Release {
        Gate& gate;
        ~Release() { gate.done.signal(); }
    } release{*gate};
    CurrentQueueScope scope(this);
    fn();
}

} // namespace ns

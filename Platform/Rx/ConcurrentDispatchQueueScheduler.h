#pragma once
// Runs work on a global concurrent queue of a quality of service: a pool thread, possibly a different one
// each time. Operators that use it (observeOn) still deliver one event at a time, in order.

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Rx/Scheduler.h"

#include <memory>

namespace rx {

class ConcurrentDispatchQueueScheduler final : public Scheduler {
public:
    explicit ConcurrentDispatchQueueScheduler(ns::QualityOfService qos = ns::QualityOfService::Default);
    explicit ConcurrentDispatchQueueScheduler(std::shared_ptr<ns::DispatchQueue> queue);

    Disposable schedule(Action action) override;
    Disposable scheduleAfter(double seconds, Action action) override;

    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& queue() const { return queue_; }

private:
    std::shared_ptr<ns::DispatchQueue> queue_;
};

} // namespace rx

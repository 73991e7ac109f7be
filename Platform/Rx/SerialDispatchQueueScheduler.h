#pragma once
// Runs work on one serial dispatch queue: one task at a time, in the order scheduled.

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Rx/Scheduler.h"

#include <memory>
#include <string_view>

namespace rx {

class SerialDispatchQueueScheduler final : public Scheduler {
public:
    explicit SerialDispatchQueueScheduler(std::string_view label,
                                          ns::QualityOfService qos = ns::QualityOfService::Default);
    explicit SerialDispatchQueueScheduler(std::shared_ptr<ns::DispatchQueue> serialQueue);

    Disposable schedule(Action action) override;
    Disposable scheduleAfter(double seconds, Action action) override;

    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& queue() const { return queue_; }

private:
    std::shared_ptr<ns::DispatchQueue> queue_;
};

} // namespace rx

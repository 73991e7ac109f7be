#include "Rx/ConcurrentDispatchQueueScheduler.h"

#include "Rx/detail/DispatchScheduling.h"

namespace rx {

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(ns::QualityOfService qos)
    : queue_(ns::DispatchQueue::global(qos)) {}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(std::shared_ptr<ns::DispatchQueue> queue)
    : queue_(std::move(queue)) {}

Disposable ConcurrentDispatchQueueScheduler::schedule(Action action) {
    return detail::dispatchAsync(*queue_, std::move(action));
}

Disposable ConcurrentDispatchQueueScheduler::scheduleAfter(double seconds, Action action) {
    return detail::dispatchAfter(*queue_, seconds, std::move(action));
}

} // namespace rx

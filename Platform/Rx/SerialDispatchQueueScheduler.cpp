#include "Rx/SerialDispatchQueueScheduler.h"

#include "Foundation/Core/Assert.h"
#include "Rx/detail/DispatchScheduling.h"

namespace rx {

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::string_view label, ns::QualityOfService qos)
    : queue_(ns::DispatchQueue::create(label, ns::DispatchQueue::Attribute::Serial, qos)) {}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::shared_ptr<ns::DispatchQueue> serialQueue)
    : queue_(std::move(serialQueue)) {
    VL_ASSERT(queue_ && queue_->isSerial(), "SerialDispatchQueueScheduler needs a serial queue");
}

Disposable SerialDispatchQueueScheduler::schedule(Action action) {
    return detail::dispatchAsync(*queue_, std::move(action));
}

Disposable SerialDispatchQueueScheduler::scheduleAfter(double seconds, Action action) {
    return detail::dispatchAfter(*queue_, seconds, std::move(action));
}

} // namespace rx

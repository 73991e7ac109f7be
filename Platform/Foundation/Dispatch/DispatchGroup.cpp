#include "Foundation/Dispatch/DispatchGroup.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/DispatchQueue.h"

namespace ns {

void DispatchGroup::enter() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void DispatchGroup::leave() {
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> due;
    {
        std::lock_guard lock(mutex_);
        VL_ASSERT(count_ > 0, "DispatchGroup::leave() without a matching enter()");
        if (--count_ > 0) {
            return;
        }
        due.swap(notifications_);
        empty_.notify_all(); // under the lock: a waiter may destroy the group as soon as it returns
    }
    for (auto& [queue, block] : due) {
        queue->async(std::move(block));
    }
}

void DispatchGroup::notify(const std::shared_ptr<DispatchQueue>& queue, std::function<void()> block) {
    VL_PARAMETER_ASSERT(queue != nullptr);
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0) {
            notifications_.emplace_back(queue, std::move(block));
            return;
        }
    }
    queue->async(std::move(block));
}

void DispatchGroup::wait() {
    std::unique_lock lock(mutex_);
    empty_.wait(lock, [this] { return count_ == 0; });
}

bool DispatchGroup::wait(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return empty_.wait_for(lock, Clock::duration(timeoutSeconds > 0 ? timeoutSeconds : 0),
                           [this] { return count_ == 0; });
}

} // namespace ns

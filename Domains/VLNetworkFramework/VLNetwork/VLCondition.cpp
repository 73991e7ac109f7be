#include "VLNetwork/VLCondition.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <memory>

namespace {

struct Timeout {
    std::mutex* mutex;
    std::condition_variable_any* condition;
    bool fired = false;
};

} // namespace

void VLCondition::wait() {
    const std::uint64_t generation = generation_;
    ++waiters_;
    condition_.wait(mutex_, [&] {
        if (generation_ != generation) {
            return true;
        }
        if (pendingSignals_ > 0) {
            --pendingSignals_;
            return true;
        }
        return false;
    });
    --waiters_;
}

bool VLCondition::waitFor(double seconds) {
    const std::uint64_t generation = generation_;
    // The time-out is a delayed task on the clock's timer, so a manual clock ends the wait when advanced.
    auto timeout = std::make_shared<Timeout>(Timeout{&mutex_, &condition_});
    auto item = ns::DispatchQueue::global()->after(seconds, [timeout] {
        std::lock_guard lock(*timeout->mutex);
        timeout->fired = true;
        timeout->condition->notify_all();
    });
    ++waiters_;
    bool woken = false;
    condition_.wait(mutex_, [&] {
        if (generation_ != generation) {
            woken = true;
            return true;
        }
        if (pendingSignals_ > 0) {
            --pendingSignals_;
            woken = true;
            return true;
        }
        return timeout->fired;
    });
    --waiters_;
    // A fired time-out no longer touches this condition; one still pending is dropped here.
    item->cancel();
    return woken;
}

void VLCondition::signal() {
    if (waiters_ > pendingSignals_) {
        ++pendingSignals_;
    }
    condition_.notify_all();
}

void VLCondition::broadcast() {
    ++generation_;
    pendingSignals_ = 0;
    condition_.notify_all();
}

int VLCondition::waiterCount() {
    std::lock_guard lock(mutex_);
    return waiters_;
}

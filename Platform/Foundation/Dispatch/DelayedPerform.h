#pragma once
// Delayed calls on the main run loop keyed by target and name, so that a new request can cancel the pending
// ones of a target (debounces, dismissals after a delay).

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ns {

class DelayedPerform {
public:
    // Runs `action` on the main run loop after `delaySeconds` of the current clock, unless cancelled first or
    // unless `target` is gone by then (only a weak reference to it is kept). `argument` only takes part in
    // matching for cancellation (compared with isEqual).
    static void perform(const std::shared_ptr<const void>& target, std::string_view name, double delaySeconds,
                        std::function<void()> action, std::shared_ptr<const Object> argument = nullptr);

    // Cancels every pending perform of `target`. Works from the target's destructor (identity by address).
    static void cancelPreviousPerformRequests(const void* target);
    // Cancels the pending performs of `target` with this name and an equal argument (nullptr matches only
    // performs made without one).
    static void cancelPreviousPerformRequests(const void* target, std::string_view name,
                                              const Object* argument = nullptr);

    // Performs waiting to run (for tests).
    [[nodiscard]] static std::size_t pendingCount();
    [[nodiscard]] static std::size_t pendingCount(const void* target);

private:
    DelayedPerform() = delete;
};

} // namespace ns

#pragma once
// Tracks a set of outstanding tasks: enter/leave balance them, notify runs a block when none is left.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ns {

class DispatchQueue;

class DispatchGroup {
public:
    DispatchGroup() = default;
    DispatchGroup(const DispatchGroup&) = delete;
    DispatchGroup& operator=(const DispatchGroup&) = delete;

    // Marks one more task as outstanding.
    void enter();
    // Marks one task as done; a leave without a matching enter asserts.
    void leave();
    // Submits `block` to `queue` once no task is outstanding (at once when none is now). Each notify fires once.
    void notify(const std::shared_ptr<DispatchQueue>& queue, std::function<void()> block);
    // Blocks until no task is outstanding.
    void wait();
    // As wait(), giving up after `timeoutSeconds` of real time; returns whether the group emptied.
    [[nodiscard]] bool wait(double timeoutSeconds);

private:
    std::mutex mutex_;
    std::condition_variable empty_;
    long count_ = 0;
    std::vector<std::pair<std::shared_ptr<DispatchQueue>, std::function<void()>>> notifications_;
};

} // namespace ns

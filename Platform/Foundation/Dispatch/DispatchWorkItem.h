#pragma once
// A block submitted to a queue that can be cancelled until it starts; the handle DispatchQueue::after returns.

#include <atomic>
#include <functional>
#include <memory>

namespace ns {

class DispatchWorkItem {
public:
    explicit DispatchWorkItem(std::function<void()> block);

    DispatchWorkItem(const DispatchWorkItem&) = delete;
    DispatchWorkItem& operator=(const DispatchWorkItem&) = delete;

    // Runs the block on the calling thread unless cancelled (at most once per call).
    void perform();
    // Stops the block from starting; a block already running finishes. Safe from any thread.
    void cancel();
    [[nodiscard]] bool isCancelled() const { return cancelled_.load(); }

private:
    std::function<void()> block_;
    std::atomic<bool> cancelled_{false};
};

} // namespace ns

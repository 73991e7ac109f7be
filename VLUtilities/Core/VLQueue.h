#pragma once
// A first-in first-out queue handed out in batches of at most `batchSize` items. Thread-safe.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

template <class T> class VLQueue {
public:
    [[nodiscard]] std::size_t batchSize() const {
        std::lock_guard lock(mutex_);
        return batchSize_;
    }
    void setBatchSize(std::size_t size) {
        std::lock_guard lock(mutex_);
        batchSize_ = size;
    }
    // Appends the items in their order.
    void enqueue(const std::vector<T>& items) {
        std::lock_guard lock(mutex_);
        items_.insert(items_.end(), items.begin(), items.end());
    }
    // The next items, at most batchSize of them, oldest first.
    [[nodiscard]] std::vector<T> dequeue() {
        std::lock_guard lock(mutex_);
        const auto count = std::min(batchSize_, items_.size());
        std::vector<T> batch(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(count));
        return batch;
    }
    [[nodiscard]] bool isEmpty() const {
        std::lock_guard lock(mutex_);
        return items_.empty();
    }
    [[nodiscard]] std::size_t count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }
    void clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
    std::size_t batchSize_ = 10;
};

#pragma once
// A thread-safe in-memory cache of shared objects by key with an optional count limit; beyond the limit
// the least recently used entries go first. Owners that must drop everything on a memory warning call
// removeAllObjects() from their observer.

#include "Foundation/Core/Object.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ns {

template <class Key, class T> class Cache : public Object {
public:
    Cache() = default;

    [[nodiscard]] std::string className() const override { return "NSCache"; }

    [[nodiscard]] std::string name() const {
        std::lock_guard lock(mutex_);
        return name_;
    }
    void setName(std::string_view name) {
        std::lock_guard lock(mutex_);
        name_ = name;
    }

    // 0 means no limit; lowering it evicts at once.
    [[nodiscard]] std::size_t countLimit() const {
        std::lock_guard lock(mutex_);
        return countLimit_;
    }
    void setCountLimit(std::size_t limit) {
        std::lock_guard lock(mutex_);
        countLimit_ = limit;
        evictLocked();
    }

    // nullptr when absent; a hit makes the entry the most recently used.
    [[nodiscard]] std::shared_ptr<T> objectForKey(const Key& key) {
        std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end()) {
            return nullptr;
        }
        order_.splice(order_.begin(), order_, found->second);
        return found->second->second;
    }

    // Storing nullptr removes the key.
    void setObject(std::shared_ptr<T> object, const Key& key) {
        if (!object) {
            removeObjectForKey(key);
            return;
        }
        std::lock_guard lock(mutex_);
        if (const auto found = index_.find(key); found != index_.end()) {
            found->second->second = std::move(object);
            order_.splice(order_.begin(), order_, found->second);
            return;
        }
        order_.emplace_front(key, std::move(object));
        index_.emplace(key, order_.begin());
        evictLocked();
    }

    void removeObjectForKey(const Key& key) {
        std::lock_guard lock(mutex_);
        if (const auto found = index_.find(key); found != index_.end()) {
            order_.erase(found->second);
            index_.erase(found);
        }
    }

    void removeAllObjects() {
        std::lock_guard lock(mutex_);
        index_.clear();
        order_.clear();
    }

    [[nodiscard]] std::size_t count() const {
        std::lock_guard lock(mutex_);
        return order_.size();
    }

private:
    using Entries = std::list<std::pair<Key, std::shared_ptr<T>>>;

    void evictLocked() {
        while (countLimit_ > 0 && order_.size() > countLimit_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

    mutable std::mutex mutex_;
    std::string name_;
    std::size_t countLimit_ = 0;
    Entries order_;
    std::unordered_map<Key, typename Entries::iterator> index_;
};

} // namespace ns

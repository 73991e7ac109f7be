#pragma once
// One shared instance per class for classes that define no accessor of their own: made with the plain
// constructor on first use, safe under concurrent first use, resettable by tests. The slots are never
// destroyed, so work still running on other threads during exit() finds its instance intact.

#include "Foundation/Core/NeverDestroyed.h"

#include <memory>
#include <mutex>

namespace vl {

namespace detail {
template <class T> struct SharedSlot {
    std::mutex mutex;
    std::shared_ptr<T> instance;
};
template <class T> SharedSlot<T>& sharedSlot() {
    static ns::NeverDestroyed<SharedSlot<T>> slot;
    return *slot;
}
} // namespace detail

// The process's instance of T (std::make_shared<T>() on first use).
template <class T> std::shared_ptr<T> shared() {
    auto& slot = detail::sharedSlot<T>();
    std::lock_guard lock(slot.mutex);
    if (!slot.instance) {
        slot.instance = std::make_shared<T>();
    }
    return slot.instance;
}

// Forgets the instance so the next shared<T>() makes a fresh one; holders keep theirs.
template <class T> void resetShared() {
    auto& slot = detail::sharedSlot<T>();
    std::shared_ptr<T> old;
    {
        std::lock_guard lock(slot.mutex);
        old.swap(slot.instance);
    }
}

// Installs a given instance (a subclass or a fake) as the shared one.
template <class T> void setShared(std::shared_ptr<T> instance) {
    auto& slot = detail::sharedSlot<T>();
    std::lock_guard lock(slot.mutex);
    slot.instance = std::move(instance);
}

} // namespace vl

#pragma once
// One shared instance per class for classes that define no accessor of their own: made with the plain
// constructor on first use, safe under concurrent first use, resettable by tests (and enlisted in
// ns::SharedState, so the test main resets it between tests).

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <memory>
#include <typeinfo>

namespace vl {

namespace detail {
template <class T> ns::SharedSlot<T>& sharedSlot() {
    static ns::NeverDestroyed<ns::SharedSlot<T>> slot; // work on other threads may outlive exit()
    return *slot;
}
} // namespace detail

// Forgets the instance so the next shared<T>() makes a fresh one; holders keep theirs.
template <class T> void resetShared() {
    detail::sharedSlot<T>().reset();
}

// The process's instance of T (std::make_shared<T>() on first use).
template <class T> std::shared_ptr<T> shared() {
    ns::enlistSharedState<&resetShared<T>>(typeid(T).name());
    return detail::sharedSlot<T>().get([] { return std::make_shared<T>(); });
}

// The process's instance of T, made by `make` on first use (for set-up that needs the instance's own pointer).
template <class T, class Make> std::shared_ptr<T> shared(Make&& make) {
    ns::enlistSharedState<&resetShared<T>>(typeid(T).name());
    return detail::sharedSlot<T>().get(std::forward<Make>(make));
}

// Installs a given instance (a subclass or a fake) as the shared one.
template <class T> void setShared(std::shared_ptr<T> instance) {
    ns::enlistSharedState<&resetShared<T>>(typeid(T).name());
    detail::sharedSlot<T>().set(std::move(instance));
}

} // namespace vl

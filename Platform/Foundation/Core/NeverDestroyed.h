#pragma once
// Storage for a process-wide object that is never destroyed. Worker threads may still run while exit()
// tears down the statics, so every shared instance background work can reach lives here rather than in a
// plain function-local static. The object sits in static storage, so leak checkers see it as reachable.

#include <new>
#include <utility>

namespace ns {

template <class T> class NeverDestroyed {
public:
    template <class... A> explicit NeverDestroyed(A&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<A>(args)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    [[nodiscard]] T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    [[nodiscard]] T& operator*() { return get(); }
    [[nodiscard]] T* operator->() { return &get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

} // namespace ns

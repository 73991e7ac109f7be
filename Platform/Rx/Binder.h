#pragma once
// A main-thread sink that sets something on a target it holds weakly: once the target is gone, values are
// dropped. Values arriving off the main thread are handed to the main run loop.

#include "Rx/AnyObserver.h"
#include "Rx/MainScheduler.h"

#include <functional>
#include <memory>

namespace rx {

template <class T> class Binder {
public:
    using Element = T;

    // `binding(target, value)` runs on the main thread (inline when already there) while `target` lives.
    template <class Target, class F>
    Binder(const std::shared_ptr<Target>& target, F binding, SchedulerPtr scheduler = MainScheduler::instance()) {
        std::weak_ptr<Target> weak = target;
        onNext_ = [weak, binding = std::move(binding), scheduler = std::move(scheduler)](const T& value) {
            scheduler->schedule([weak, binding, value] {
                if (auto strong = weak.lock()) {
                    binding(*strong, value);
                }
            });
        };
    }

    void onNext(const T& value) const { onNext_(value); }
    // Binding targets take values only: failure and completion are ignored.
    [[nodiscard]] AnyObserver<T> asObserver() const {
        return AnyObserver<T>::onNextOnly([onNext = onNext_](const T& value) { onNext(value); });
    }

private:
    std::function<void(const T&)> onNext_;
};

} // namespace rx

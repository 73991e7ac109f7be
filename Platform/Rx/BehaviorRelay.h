#pragma once
// A value relay: holds a current value, gives it to each new subscriber synchronously during subscribe, then
// every accepted value on the writer's thread; never fails or completes. A handle: copies share the relay.

#include "Rx/Observable.h"
#include "Rx/detail/RelayHandle.h"

namespace rx {

template <class T> class BehaviorRelay : public detail::RelayHandle<T> {
public:
    explicit BehaviorRelay(T value) : detail::RelayHandle<T>(detail::SubjectCore<T>::behavior(std::move(value))) {}

    [[nodiscard]] T value() const { return this->core_->value(); }
    [[nodiscard]] Driver<T> asDriver() const {
        return Driver<T>::fromSource(this->asObservable().observeOn(MainScheduler::instance()));
    }
};

} // namespace rx

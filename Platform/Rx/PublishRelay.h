#pragma once
// An event relay: accept() passes a value to the subscribers of that moment, on the writer's thread; it
// never fails or completes. A handle: copies share the relay (value-type view models rely on that).

#include "Rx/Observable.h"
#include "Rx/detail/RelayHandle.h"

namespace rx {

template <class T> class PublishRelay : public detail::RelayHandle<T> {
public:
    PublishRelay() : detail::RelayHandle<T>(detail::SubjectCore<T>::publish()) {}

    [[nodiscard]] Signal<T> asSignal() const {
        return Signal<T>::fromSource(this->asObservable().observeOn(MainScheduler::instance()));
    }
};

} // namespace rx

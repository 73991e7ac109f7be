#pragma once
// The write side of relays: values only; a failure or completion sent to a relay is ignored.

#include "Rx/detail/SubjectHandle.h"

namespace rx::detail {

template <class T> class RelayHandle : public SubjectHandle<T> {
public:
    void accept(const T& value) const { this->core_->on(Event<T>::next(value)); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        return AnyObserver<T>::onNextOnly([core = this->core_](const T& v) { core->on(Event<T>::next(v)); });
    }

protected:
    using SubjectHandle<T>::SubjectHandle;
};

} // namespace rx::detail

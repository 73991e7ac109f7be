#pragma once
// A property of a control as a stream and as a sink: subscribing gives the current value at once, then the
// value after each of the control's change events; values sent to it set the property on the main thread.

#include "Rx/Binder.h"
#include "Rx/Observable.h"

namespace rx {

template <class T> class ControlProperty {
public:
    using Element = T;

    ControlProperty(Observable<T> values, Binder<T> sink) : values_(std::move(values)), sink_(std::move(sink)) {}

    [[nodiscard]] const Observable<T>& asObservable() const { return values_; }
    [[nodiscard]] AnyObserver<T> asObserver() const { return sink_.asObserver(); }
    void onNext(const T& value) const { sink_.onNext(value); }
    // Only the changes after subscription, without the current value.
    [[nodiscard]] Observable<T> changed() const { return values_.skip(1); }

    template <class... Args> Disposable subscribe(Args&&... args) const {
        return values_.subscribe(std::forward<Args>(args)...);
    }

private:
    Observable<T> values_;
    Binder<T> sink_;
};

} // namespace rx

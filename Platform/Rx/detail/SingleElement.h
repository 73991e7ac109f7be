#pragma once
// The element check shared by asSingle and asMaybe: holds the one value until the source completes and
// fails at a second one; a source that completes empty fails only where a value is required.

#include "Rx/Observable.h"
#include "Rx/RxError.h"

#include <memory>
#include <optional>

namespace rx::detail {

template <class T> Observable<T> atMostOneElement(const Observable<T>& source, bool requireElement) {
    return Observable<T>::create([source, requireElement](const AnyObserver<T>& observer) {
        auto value = std::make_shared<std::optional<T>>();
        return source.subscribe(AnyObserver<T>::make(
            [observer, value](const T& element) {
                if (*value) {
                    observer.onError(makeRxError(RxErrorMoreThanOneElement));
                    return;
                }
                *value = element;
            },
            [observer](const ns::ErrorPtr& error) { observer.onError(error); },
            [observer, value, requireElement] {
                if (*value) {
                    observer.onNext(**value);
                } else if (requireElement) {
                    observer.onError(makeRxError(RxErrorNoElements));
                    return;
                }
                observer.onCompleted();
            }));
    });
}

} // namespace rx::detail

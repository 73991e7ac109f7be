#pragma once
// The receiving end of the one-answer streams (Single, Maybe): a value that is the whole answer, or a failure.

#include "Rx/AnyObserver.h"

#include <utility>

namespace rx::detail {

template <class T> class SuccessObserver {
public:
    explicit SuccessObserver(AnyObserver<T> observer) : observer_(std::move(observer)) {}
    void onSuccess(const T& value) const {
        observer_.onNext(value);
        observer_.onCompleted();
    }
    void onError(const ns::ErrorPtr& error) const { observer_.onError(error); }

protected:
    AnyObserver<T> observer_;
};

} // namespace rx::detail

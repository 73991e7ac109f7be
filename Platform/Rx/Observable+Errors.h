#pragma once
// Recovery from failures: catchError, catchAndReturn and retry.

#include "Rx/Observable.h"
#include "Rx/SerialDisposable.h"

namespace rx {

template <class T> template <class F> Observable<T> Observable<T>::catchError(F handler) const {
    return create([source = *this, handler = std::move(handler)](const AnyObserver<T>& observer) {
        SerialDisposable serial;
        // A slot of its own, so that a source failing during subscribe does not lose the recovery's subscription.
        SerialDisposable first;
        serial.setDisposable(first);
        first.setDisposable(source.subscribe(
            AnyObserver<T>::make([observer](const T& value) { observer.onNext(value); },
                                 [observer, handler, serial](const ns::ErrorPtr& error) {
                                     serial.setDisposable(detail::toObservable(handler(error)).subscribe(observer));
                                 },
                                 [observer] { observer.onCompleted(); })));
        return serial.asDisposable();
    });
}

template <class T> Observable<T> Observable<T>::catchAndReturn(T value) const {
    return create([source = *this, value = std::move(value)](const AnyObserver<T>& observer) {
        return source.subscribe(AnyObserver<T>::make([observer](const T& element) { observer.onNext(element); },
                                                     [observer, value](const ns::ErrorPtr&) {
                                                         observer.onNext(value);
                                                         observer.onCompleted();
                                                     },
                                                     [observer] { observer.onCompleted(); }));
    });
}

namespace detail {

template <class T> class RetryState : public std::enable_shared_from_this<RetryState<T>> {
public:
    RetryState(Observable<T> source, AnyObserver<T> observer, std::size_t maxAttempts)
        : source_(std::move(source)), observer_(std::move(observer)), maxAttempts_(maxAttempts) {}

    void attempt() {
        ++attempts_;
        SerialDisposable slot;
        serial_.setDisposable(slot);
        auto self = this->shared_from_this();
        slot.setDisposable(source_.subscribe(
            AnyObserver<T>::make([self](const T& value) { self->observer_.onNext(value); },
                                 [self](const ns::ErrorPtr& error) {
                                     if (self->maxAttempts_ == 0 || self->attempts_ < self->maxAttempts_) {
                                         self->attempt();
                                     } else {
                                         self->observer_.onError(error);
                                     }
                                 },
                                 [self] { self->observer_.onCompleted(); })));
    }

    [[nodiscard]] Disposable disposable() const { return serial_; }

private:
    Observable<T> source_;
    AnyObserver<T> observer_;
    std::size_t maxAttempts_;
    std::size_t attempts_ = 0;
    SerialDisposable serial_;
};

} // namespace detail

template <class T> Observable<T> Observable<T>::retry(std::size_t maxAttemptCount) const {
    return create([source = *this, maxAttemptCount](const AnyObserver<T>& observer) {
        auto state = std::make_shared<detail::RetryState<T>>(source, observer, maxAttemptCount);
        state->attempt();
        return state->disposable();
    });
}

} // namespace rx

#pragma once
// A stream of at most one value: one value, completion without a value, or a failure.

#include "Rx/Observable.h"
#include "Rx/RxError.h"
#include "Rx/detail/SingleElement.h"
#include "Rx/detail/SuccessObserver.h"

namespace rx {

template <class T> class MaybeObserver : public detail::SuccessObserver<T> {
public:
    using detail::SuccessObserver<T>::SuccessObserver;
    // The answer is that there is no value.
    void onCompleted() const { this->observer_.onCompleted(); }
};

template <class T> class Maybe {
public:
    using Element = T;

    Maybe() = default;

    template <class F> [[nodiscard]] static Maybe create(F subscribe) {
        return Maybe(Observable<T>::create([subscribe = std::move(subscribe)](const AnyObserver<T>& observer) {
            return subscribe(MaybeObserver<T>(observer));
        }));
    }
    [[nodiscard]] static Maybe just(T value) { return Maybe(Observable<T>::just(std::move(value))); }
    [[nodiscard]] static Maybe empty() { return Maybe(Observable<T>::empty()); }
    [[nodiscard]] static Maybe error(ns::ErrorPtr error) { return Maybe(Observable<T>::error(std::move(error))); }
    [[nodiscard]] static Maybe never() { return Maybe(); }
    [[nodiscard]] static Maybe fromObservableUnchecked(Observable<T> source) { return Maybe(std::move(source)); }

    Disposable subscribe(std::function<void(const T&)> onSuccess,
                         std::function<void(const ns::ErrorPtr&)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr,
                         std::function<void()> onDisposed = nullptr) const {
        // A value is the whole answer: completion after it is not reported.
        auto gotValue = std::make_shared<bool>(false);
        return source_.subscribe(
            [onSuccess = std::move(onSuccess), gotValue](const T& value) {
                *gotValue = true;
                if (onSuccess) {
                    onSuccess(value);
                }
            },
            std::move(onError),
            [onCompleted = std::move(onCompleted), gotValue] {
                if (!*gotValue && onCompleted) {
                    onCompleted();
                }
            },
            std::move(onDisposed));
    }

    [[nodiscard]] const Observable<T>& asObservable() const { return source_; }

    template <class F> [[nodiscard]] auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Maybe<U>::fromObservableUnchecked(source_.map(std::move(transform)));
    }
    [[nodiscard]] Maybe filter(std::function<bool(const T&)> predicate) const {
        return Maybe(source_.filter(std::move(predicate)));
    }
    [[nodiscard]] Maybe observeOn(SchedulerPtr scheduler) const {
        return Maybe(source_.observeOn(std::move(scheduler)));
    }
    [[nodiscard]] Maybe catchAndReturn(T value) const { return Maybe(source_.catchAndReturn(std::move(value))); }

private:
    explicit Maybe(Observable<T> source) : source_(std::move(source)) {}

    Observable<T> source_;
};

template <class T> Maybe<T> Observable<T>::asMaybe() const {
    return Maybe<T>::fromObservableUnchecked(detail::atMostOneElement(*this, false));
}

} // namespace rx

#pragma once
// A stream of exactly one value or one failure. Cold and lazy: nothing happens before a subscription, and
// each subscription does the work anew; disposing before the answer cancels the work and delivers nothing.

#include "Rx/Observable.h"
#include "Rx/RxError.h"
#include "Rx/detail/SingleElement.h"
#include "Rx/detail/SuccessObserver.h"

namespace rx {

// The receiving end handed to Single::create.
template <class T> class SingleObserver : public detail::SuccessObserver<T> {
public:
    using detail::SuccessObserver<T>::SuccessObserver;
};

template <class T> class Single {
public:
    using Element = T;

    // A single that never answers.
    Single() = default;

    // `subscribe` receives a SingleObserver and returns what cancels the work.
    template <class F> [[nodiscard]] static Single create(F subscribe) {
        return Single(Observable<T>::create([subscribe = std::move(subscribe)](const AnyObserver<T>& observer) {
            return subscribe(SingleObserver<T>(observer));
        }));
    }
    [[nodiscard]] static Single just(T value) { return Single(Observable<T>::just(std::move(value))); }
    [[nodiscard]] static Single error(ns::ErrorPtr error) { return Single(Observable<T>::error(std::move(error))); }
    [[nodiscard]] static Single never() { return Single(); }
    // `factory` returns the Single to run, at each subscription.
    template <class F> [[nodiscard]] static Single deferred(F factory) {
        return Single(Observable<T>::deferred([factory = std::move(factory)] { return factory().asObservable(); }));
    }
    // Wraps a stream known to give one value or one failure.
    [[nodiscard]] static Single fromObservableUnchecked(Observable<T> source) { return Single(std::move(source)); }

    Disposable subscribe(std::function<void(const T&)> onSuccess,
                         std::function<void(const ns::ErrorPtr&)> onError = nullptr,
                         std::function<void()> onDisposed = nullptr) const {
        return source_.subscribe(std::move(onSuccess), std::move(onError), nullptr, std::move(onDisposed));
    }
    Disposable subscribe(const AnyObserver<T>& observer) const { return source_.subscribe(observer); }
    // Runs the work to its end without handlers.
    Disposable subscribe() const { return source_.subscribe(); }
    template <class Target> Disposable bind(const Target& target) const { return source_.bind(target); }

    [[nodiscard]] const Observable<T>& asObservable() const { return source_; }
    [[nodiscard]] auto asCompletable() const {
        return detail::DependentType<Completable, T>::type::fromObservable(source_);
    }
    [[nodiscard]] Maybe<T> asMaybe() const { return Maybe<T>::fromObservableUnchecked(source_); }

    template <class F> [[nodiscard]] auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return Single<U>::fromObservableUnchecked(source_.map(std::move(transform)));
    }
    // `selector` returns the Single to continue with.
    template <class F> [[nodiscard]] auto flatMap(F selector) const {
        using U = detail::ObservableElement<std::invoke_result_t<const F&, const T&>>;
        return Single<U>::fromObservableUnchecked(source_.flatMap(std::move(selector)));
    }
    // `selector` returns any stream; the result is that stream.
    template <class F> [[nodiscard]] auto flatMapObservable(F selector) const {
        return source_.flatMap(std::move(selector));
    }
    [[nodiscard]] Maybe<T> filter(std::function<bool(const T&)> predicate) const {
        return Maybe<T>::fromObservableUnchecked(source_.filter(std::move(predicate)));
    }

    [[nodiscard]] Single doOnSuccess(std::function<void(const T&)> f) const {
        return wrap(source_.doOnNext(std::move(f)));
    }
    [[nodiscard]] Single doAfterSuccess(std::function<void(const T&)> f) const {
        return wrap(source_.doOn({.afterNext = std::move(f)}));
    }
    [[nodiscard]] Single doOnError(std::function<void(const ns::ErrorPtr&)> f) const {
        return wrap(source_.doOnError(std::move(f)));
    }
    [[nodiscard]] Single doOnSubscribe(std::function<void()> f) const {
        return wrap(source_.doOnSubscribe(std::move(f)));
    }
    [[nodiscard]] Single doOnDispose(std::function<void()> f) const { return wrap(source_.doOnDispose(std::move(f))); }

    // `handler(error)` returns the Single to continue with.
    template <class F> [[nodiscard]] Single catchError(F handler) const {
        return wrap(source_.catchError(
            [handler = std::move(handler)](const ns::ErrorPtr& e) { return detail::toObservable(handler(e)); }));
    }
    [[nodiscard]] Single catchAndReturn(T value) const { return wrap(source_.catchAndReturn(std::move(value))); }
    [[nodiscard]] Single retry(std::size_t maxAttemptCount = 0) const { return wrap(source_.retry(maxAttemptCount)); }
    [[nodiscard]] Single observeOn(SchedulerPtr scheduler) const {
        return wrap(source_.observeOn(std::move(scheduler)));
    }
    [[nodiscard]] Single subscribeOn(SchedulerPtr scheduler) const {
        return wrap(source_.subscribeOn(std::move(scheduler)));
    }
    [[nodiscard]] Single delay(double seconds, SchedulerPtr scheduler) const {
        return wrap(source_.delay(seconds, std::move(scheduler)));
    }
    [[nodiscard]] Single delaySubscription(double seconds, SchedulerPtr scheduler) const {
        return wrap(source_.delaySubscription(seconds, std::move(scheduler)));
    }
    [[nodiscard]] auto asDriver(T onErrorJustReturn) const { return source_.asDriver(std::move(onErrorJustReturn)); }
    [[nodiscard]] auto asSignal(T onErrorJustReturn) const { return source_.asSignal(std::move(onErrorJustReturn)); }

private:
    explicit Single(Observable<T> source) : source_(std::move(source)) {}
    static Single wrap(Observable<T> source) { return Single(std::move(source)); }

    Observable<T> source_;
};

template <class T> Single<T> Observable<T>::asSingle() const {
    return Single<T>::fromObservableUnchecked(detail::atMostOneElement(*this, true));
}

} // namespace rx

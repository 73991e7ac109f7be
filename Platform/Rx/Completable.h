#pragma once
// A stream without values that completes or fails once; its work runs on subscription.

#include "Rx/Observable.h"

namespace rx {

class CompletableObserver {
public:
    explicit CompletableObserver(AnyObserver<Unit> observer) : observer_(std::move(observer)) {}
    void onCompleted() const { observer_.onCompleted(); }
    void onError(const ns::ErrorPtr& error) const { observer_.onError(error); }

private:
    AnyObserver<Unit> observer_;
};

class Completable {
public:
    // A completable that never ends.
    Completable() = default;

    template <class F> [[nodiscard]] static Completable create(F subscribe) {
        return Completable(
            Observable<Unit>::create([subscribe = std::move(subscribe)](const AnyObserver<Unit>& observer) {
                return subscribe(CompletableObserver(observer));
            }));
    }
    [[nodiscard]] static Completable empty() { return Completable(Observable<Unit>::empty()); }
    [[nodiscard]] static Completable error(ns::ErrorPtr error) {
        return Completable(Observable<Unit>::error(std::move(error)));
    }
    [[nodiscard]] static Completable never() { return Completable(); }
    template <class F> [[nodiscard]] static Completable deferred(F factory) {
        return Completable(
            Observable<Unit>::deferred([factory = std::move(factory)] { return factory().asObservable(); }));
    }
    // The end of any stream, its values dropped.
    template <class T> [[nodiscard]] static Completable fromObservable(const Observable<T>& source) {
        return Completable(Observable<Unit>::create([source](const AnyObserver<Unit>& observer) {
            return source.subscribe(AnyObserver<T>::make([](const T&) {},
                                                         [observer](const ns::ErrorPtr& e) { observer.onError(e); },
                                                         [observer] { observer.onCompleted(); }));
        }));
    }

    Disposable subscribe(std::function<void()> onCompleted = nullptr,
                         std::function<void(const ns::ErrorPtr&)> onError = nullptr,
                         std::function<void()> onDisposed = nullptr) const {
        return source_.subscribe(nullptr, std::move(onError), std::move(onCompleted), std::move(onDisposed));
    }

    [[nodiscard]] const Observable<Unit>& asObservable() const { return source_; }
    // As a stream of T that ends without values.
    template <class T> [[nodiscard]] Observable<T> asObservableOf() const {
        return Observable<T>::create([source = source_](const AnyObserver<T>& observer) {
            return source.subscribe(AnyObserver<Unit>::make([](const Unit&) {},
                                                            [observer](const ns::ErrorPtr& e) { observer.onError(e); },
                                                            [observer] { observer.onCompleted(); }));
        });
    }

    // Runs `next` after this completes.
    [[nodiscard]] Completable andThen(const Completable& next) const {
        return Completable(Observable<Unit>::concat({source_, next.source_}));
    }
    template <class T> [[nodiscard]] Single<T> andThen(const Single<T>& next) const {
        return Single<T>::fromObservableUnchecked(Observable<T>::concat({asObservableOf<T>(), next.asObservable()}));
    }
    template <class T> [[nodiscard]] Observable<T> andThen(const Observable<T>& next) const {
        return Observable<T>::concat({asObservableOf<T>(), next});
    }

    [[nodiscard]] Completable doOnCompleted(std::function<void()> f) const {
        return Completable(source_.doOnCompleted(std::move(f)));
    }
    [[nodiscard]] Completable doOnError(std::function<void(const ns::ErrorPtr&)> f) const {
        return Completable(source_.doOnError(std::move(f)));
    }
    [[nodiscard]] Completable doOnSubscribe(std::function<void()> f) const {
        return Completable(source_.doOnSubscribe(std::move(f)));
    }
    [[nodiscard]] Completable doOnDispose(std::function<void()> f) const {
        return Completable(source_.doOnDispose(std::move(f)));
    }
    template <class F> [[nodiscard]] Completable catchError(F handler) const {
        return Completable(source_.catchError(
            [handler = std::move(handler)](const ns::ErrorPtr& e) { return detail::toObservable(handler(e)); }));
    }
    [[nodiscard]] Completable retry(std::size_t maxAttemptCount = 0) const {
        return Completable(source_.retry(maxAttemptCount));
    }
    [[nodiscard]] Completable observeOn(SchedulerPtr scheduler) const {
        return Completable(source_.observeOn(std::move(scheduler)));
    }
    [[nodiscard]] Completable subscribeOn(SchedulerPtr scheduler) const {
        return Completable(source_.subscribeOn(std::move(scheduler)));
    }
    [[nodiscard]] Completable delaySubscription(double seconds, SchedulerPtr scheduler) const {
        return Completable(source_.delaySubscription(seconds, std::move(scheduler)));
    }

private:
    explicit Completable(Observable<Unit> source) : source_(std::move(source)) {}

    Observable<Unit> source_;
};

template <class T> Completable Observable<T>::ignoreElements() const {
    return Completable::fromObservable(*this);
}
template <class T> Completable Observable<T>::asCompletable() const {
    return Completable::fromObservable(*this);
}

} // namespace rx

#pragma once
// The streams of user interfaces: they deliver on the main thread, never fail, and share one subscription to
// their source among all subscribers while any is subscribed. Driver<T> replays the latest value to each new
// subscriber; Signal<T> does not. Every conversion from a stream that may fail names its fallback.

#include "Rx/MainScheduler.h"
#include "Rx/Observable.h"

namespace rx {

struct DriverSharing {
    static constexpr std::size_t replay = 1;
};
struct SignalSharing {
    static constexpr std::size_t replay = 0;
};

template <class T, class Sharing> class SharedSequence {
public:
    using Element = T;

    // A stream that never emits.
    SharedSequence() = default;

    // Shares `mainThreadSource`, which must deliver on the main thread and never fail.
    [[nodiscard]] static SharedSequence fromSource(const Observable<T>& mainThreadSource) {
        SharedSequence result;
        result.source_ = mainThreadSource.share(Sharing::replay, SubjectLifetimeScope::whileConnected);
        return result;
    }
    [[nodiscard]] static SharedSequence just(T value) {
        return fromSource(Observable<T>::just(std::move(value)).subscribeOn(MainScheduler::instance()));
    }
    [[nodiscard]] static SharedSequence from(std::vector<T> values) {
        return fromSource(Observable<T>::from(std::move(values)).subscribeOn(MainScheduler::instance()));
    }
    [[nodiscard]] static SharedSequence empty() {
        return fromSource(Observable<T>::empty().subscribeOn(MainScheduler::instance()));
    }
    [[nodiscard]] static SharedSequence never() { return SharedSequence(); }
    [[nodiscard]] static SharedSequence merge(const std::vector<SharedSequence>& sources) {
        std::vector<Observable<T>> observables;
        for (const auto& source : sources) {
            observables.push_back(source.asObservable());
        }
        return fromSource(Observable<T>::merge(std::move(observables)));
    }

    // ---- Subscription ----
    Disposable drive(std::function<void(const T&)> onNext, std::function<void()> onCompleted = nullptr,
                     std::function<void()> onDisposed = nullptr) const {
        return source_.subscribe(std::move(onNext), nullptr, std::move(onCompleted), std::move(onDisposed));
    }
    // Into a binder, relay or observer.
    template <class Target> Disposable drive(const Target& target) const { return source_.bind(target); }
    Disposable drive() const { return source_.subscribe(); }

    [[nodiscard]] const Observable<T>& asObservable() const { return source_; }

    // ---- Operators: the results are UI streams of the same kind ----
    template <class F> [[nodiscard]] auto map(F transform) const {
        using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        return SharedSequence<U, Sharing>::fromSource(source_.map(std::move(transform)));
    }
    template <class F> [[nodiscard]] SharedSequence filter(F predicate) const {
        return fromSource(source_.filter(std::move(predicate)));
    }
    template <class F> [[nodiscard]] auto compactMap(F transform) const {
        using U = typename std::decay_t<std::invoke_result_t<const F&, const T&>>::value_type;
        return SharedSequence<U, Sharing>::fromSource(source_.compactMap(std::move(transform)));
    }
    template <class A, class F> [[nodiscard]] SharedSequence<A, Sharing> scan(A seed, F accumulator) const {
        return SharedSequence<A, Sharing>::fromSource(source_.scan(std::move(seed), std::move(accumulator)));
    }
    [[nodiscard]] SharedSequence distinctUntilChanged() const { return fromSource(source_.distinctUntilChanged()); }
    template <class F> [[nodiscard]] SharedSequence distinctUntilChanged(F equal) const {
        return fromSource(source_.distinctUntilChanged(std::move(equal)));
    }
    [[nodiscard]] SharedSequence startWith(T value) const { return fromSource(source_.startWith(std::move(value))); }
    [[nodiscard]] SharedSequence skip(std::size_t count) const { return fromSource(source_.skip(count)); }
    [[nodiscard]] SharedSequence take(std::size_t count) const { return fromSource(source_.take(count)); }
    [[nodiscard]] SharedSequence doOn(DoHandlers<T> handlers) const {
        return fromSource(source_.doOn(std::move(handlers)));
    }
    [[nodiscard]] SharedSequence doOnNext(std::function<void(const T&)> f) const {
        return fromSource(source_.doOnNext(std::move(f)));
    }
    // `selector` returns a UI stream of the same kind.
    template <class F> [[nodiscard]] auto flatMapLatest(F selector) const {
        using U = detail::ObservableElement<std::invoke_result_t<const F&, const T&>>;
        return SharedSequence<U, Sharing>::fromSource(source_.flatMapLatest(std::move(selector)));
    }
    template <class F> [[nodiscard]] auto flatMap(F selector) const {
        using U = detail::ObservableElement<std::invoke_result_t<const F&, const T&>>;
        return SharedSequence<U, Sharing>::fromSource(source_.flatMap(std::move(selector)));
    }
    template <class U, class S, class F>
    [[nodiscard]] auto withLatestFrom(const SharedSequence<U, S>& other, F combine) const {
        using R = std::decay_t<std::invoke_result_t<const F&, const T&, const U&>>;
        return SharedSequence<R, Sharing>::fromSource(source_.withLatestFrom(other.asObservable(), std::move(combine)));
    }
    template <class U, class S>
    [[nodiscard]] SharedSequence<U, Sharing> withLatestFrom(const SharedSequence<U, S>& other) const {
        return SharedSequence<U, Sharing>::fromSource(source_.withLatestFrom(other.asObservable()));
    }
    // Time operators on the main scheduler.
    [[nodiscard]] SharedSequence throttle(double seconds, bool latest = true) const {
        return fromSource(source_.throttle(seconds, MainScheduler::instance(), latest));
    }
    [[nodiscard]] SharedSequence debounce(double seconds) const {
        return fromSource(source_.debounce(seconds, MainScheduler::instance()));
    }
    [[nodiscard]] SharedSequence delay(double seconds) const {
        return fromSource(source_.delay(seconds, MainScheduler::instance()));
    }

private:
    Observable<T> source_;
};

template <class T> using Driver = SharedSequence<T, DriverSharing>;
template <class T> using Signal = SharedSequence<T, SignalSharing>;

template <class A, class B, class S, class F>
requires(!std::is_same_v<F, SharedSequence<A, S>>)
    [[nodiscard]] auto combineLatest(const SharedSequence<A, S>& a, const SharedSequence<B, S>& b, F combine) {
    using R = std::decay_t<std::invoke_result_t<const F&, const A&, const B&>>;
    return SharedSequence<R, S>::fromSource(combineLatest(a.asObservable(), b.asObservable(), std::move(combine)));
}

template <class A, class B, class C, class S, class F>
[[nodiscard]] auto combineLatest(const SharedSequence<A, S>& a, const SharedSequence<B, S>& b,
                                 const SharedSequence<C, S>& c, F combine) {
    using R = std::decay_t<std::invoke_result_t<const F&, const A&, const B&, const C&>>;
    return SharedSequence<R, S>::fromSource(
        combineLatest(a.asObservable(), b.asObservable(), c.asObservable(), std::move(combine)));
}

template <class T, class S, class... Rest>
[[nodiscard]] SharedSequence<T, S> merge(const SharedSequence<T, S>& first, const Rest&... rest) {
    return SharedSequence<T, S>::merge({first, rest...});
}

template <class T> Driver<T> Observable<T>::asDriver(T onErrorJustReturn) const {
    return Driver<T>::fromSource(observeOn(MainScheduler::instance()).catchAndReturn(std::move(onErrorJustReturn)));
}

template <class T> Driver<T> Observable<T>::asDriver(Driver<T> onErrorDriveWith) const {
    return Driver<T>::fromSource(
        observeOn(MainScheduler::instance()).catchError([onErrorDriveWith](const ns::ErrorPtr&) {
            return onErrorDriveWith.asObservable();
        }));
}

template <class T> template <class F> Driver<T> Observable<T>::asDriverOnErrorRecover(F recover) const {
    return Driver<T>::fromSource(
        observeOn(MainScheduler::instance()).catchError([recover = std::move(recover)](const ns::ErrorPtr& e) {
            return recover(e).asObservable();
        }));
}

template <class T> Signal<T> Observable<T>::asSignal(T onErrorJustReturn) const {
    return Signal<T>::fromSource(observeOn(MainScheduler::instance()).catchAndReturn(std::move(onErrorJustReturn)));
}

template <class T> Signal<T> Observable<T>::asSignal(Signal<T> onErrorSignalWith) const {
    return Signal<T>::fromSource(
        observeOn(MainScheduler::instance()).catchError([onErrorSignalWith](const ns::ErrorPtr&) {
            return onErrorSignalWith.asObservable();
        }));
}

} // namespace rx

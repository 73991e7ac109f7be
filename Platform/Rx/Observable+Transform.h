#pragma once
// Per-value operators: map, filter, compactMap, scan, reduce, distinctUntilChanged, startWith, take, skip,
// takeUntil, materialize, dematerialize and doOn.

#include "Rx/CompositeDisposable.h"
#include "Rx/Observable.h"

#include <mutex>

namespace rx {
namespace detail {

// An observer that handles values with `onNext` and passes failure and completion on to `observer`.
template <class T, class U, class N> auto forwarding(const AnyObserver<U>& observer, N onNext) {
    return makeHandlers<T>(
        std::move(onNext), [observer](const ns::ErrorPtr& error) { observer.onError(error); },
        [observer] { observer.onCompleted(); });
}

} // namespace detail

template <class T> template <class F> auto Observable<T>::map(F transform) const {
    using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, transform = std::move(transform)](const AnyObserver<U>& observer) {
        return source.subscribe(detail::forwarding<T>(
            observer, [observer, transform](const T& value) { observer.onNext(transform(value)); }));
    });
}

template <class T> template <class F> Observable<T> Observable<T>::filter(F predicate) const {
    return create([source = *this, predicate = std::move(predicate)](const AnyObserver<T>& observer) {
        return source.subscribe(detail::forwarding<T>(observer, [observer, predicate](const T& value) {
            if (predicate(value)) {
                observer.onNext(value);
            }
        }));
    });
}

template <class T> template <class F> auto Observable<T>::compactMap(F transform) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    static_assert(detail::IsOptional<R>::value, "compactMap needs a function returning std::optional");
    using U = typename R::value_type;
    return Observable<U>::create([source = *this, transform = std::move(transform)](const AnyObserver<U>& observer) {
        return source.subscribe(detail::forwarding<T>(observer, [observer, transform](const T& value) {
            if (auto result = transform(value)) {
                observer.onNext(*result);
            }
        }));
    });
}

template <class T> template <class A, class F> Observable<A> Observable<T>::scan(A seed, F accumulator) const {
    return Observable<A>::create(
        [source = *this, seed = std::move(seed), accumulator = std::move(accumulator)](const AnyObserver<A>& observer) {
            auto state = std::make_shared<A>(seed);
            return source.subscribe(detail::forwarding<T>(observer, [observer, accumulator, state](const T& value) {
                *state = accumulator(*state, value);
                observer.onNext(*state);
            }));
        });
}

template <class T> template <class A, class F> Observable<A> Observable<T>::reduce(A seed, F accumulator) const {
    return Observable<A>::create(
        [source = *this, seed = std::move(seed), accumulator = std::move(accumulator)](const AnyObserver<A>& observer) {
            auto state = std::make_shared<A>(seed);
            return source.subscribe(
                AnyObserver<T>::make([accumulator, state](const T& value) { *state = accumulator(*state, value); },
                                     [observer](const ns::ErrorPtr& error) { observer.onError(error); },
                                     [observer, state] {
                                         observer.onNext(*state);
                                         observer.onCompleted();
                                     }));
        });
}

template <class T> Observable<T> Observable<T>::distinctUntilChanged() const {
    return distinctUntilChanged([](const T& a, const T& b) { return a == b; });
}

template <class T> template <class F> Observable<T> Observable<T>::distinctUntilChanged(F equal) const {
    return create([source = *this, equal = std::move(equal)](const AnyObserver<T>& observer) {
        auto last = std::make_shared<std::optional<T>>();
        return source.subscribe(detail::forwarding<T>(observer, [observer, equal, last](const T& value) {
            if (*last && equal(**last, value)) {
                return;
            }
            *last = value;
            observer.onNext(value);
        }));
    });
}

template <class T> template <class... More> Observable<T> Observable<T>::startWith(T value, More... more) const {
    std::vector<T> prefix{std::move(value), T(std::move(more))...};
    return create([source = *this, prefix = std::move(prefix)](const AnyObserver<T>& observer) {
        for (const T& v : prefix) {
            observer.onNext(v);
        }
        return source.subscribe(observer);
    });
}

template <class T> Observable<T> Observable<T>::take(std::size_t count) const {
    if (count == 0) {
        return empty();
    }
    return create([source = *this, count](const AnyObserver<T>& observer) {
        auto remaining = std::make_shared<std::size_t>(count);
        return source.subscribe(detail::forwarding<T>(observer, [observer, remaining](const T& value) {
            if (*remaining == 0) {
                return;
            }
            --*remaining;
            observer.onNext(value);
            if (*remaining == 0) {
                observer.onCompleted();
            }
        }));
    });
}

template <class T> template <class U> Observable<T> Observable<T>::takeUntil(const Observable<U>& other) const {
    return create([source = *this, other](const AnyObserver<T>& observer) {
        auto mutex = std::make_shared<std::recursive_mutex>();
        CompositeDisposable group;
        group.insert(other.subscribe(AnyObserver<U>::make(
            [mutex, observer](const U&) {
                std::lock_guard lock(*mutex);
                observer.onCompleted();
            },
            [mutex, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(*mutex);
                observer.onError(error);
            },
            [] {})));
        group.insert(source.subscribe(AnyObserver<T>::make(
            [mutex, observer](const T& value) {
                std::lock_guard lock(*mutex);
                observer.onNext(value);
            },
            [mutex, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(*mutex);
                observer.onError(error);
            },
            [mutex, observer] {
                std::lock_guard lock(*mutex);
                observer.onCompleted();
            })));
        return group.asDisposable();
    });
}

template <class T> Observable<T> Observable<T>::skip(std::size_t count) const {
    return create([source = *this, count](const AnyObserver<T>& observer) {
        auto remaining = std::make_shared<std::size_t>(count);
        return source.subscribe(detail::forwarding<T>(observer, [observer, remaining](const T& value) {
            if (*remaining > 0) {
                --*remaining;
                return;
            }
            observer.onNext(value);
        }));
    });
}

template <class T> Observable<Event<T>> Observable<T>::materialize() const {
    return Observable<Event<T>>::create([source = *this](const AnyObserver<Event<T>>& observer) {
        return source.subscribe(
            AnyObserver<T>::make([observer](const T& value) { observer.onNext(Event<T>::next(value)); },
                                 [observer](const ns::ErrorPtr& error) {
                                     observer.onNext(Event<T>::error(error));
                                     observer.onCompleted();
                                 },
                                 [observer] {
                                     observer.onNext(Event<T>::completed());
                                     observer.onCompleted();
                                 }));
    });
}

template <class T> auto Observable<T>::dematerialize() const {
    using U = typename T::ElementType;
    return Observable<U>::create([source = *this](const AnyObserver<U>& observer) {
        return source.subscribe(detail::forwarding<T>(observer, [observer](const T& event) { observer.on(event); }));
    });
}

template <class T> Observable<T> Observable<T>::doOn(DoHandlers<T> handlers) const {
    auto shared = std::make_shared<const DoHandlers<T>>(std::move(handlers));
    return create([source = *this, shared](const AnyObserver<T>& observer) {
        const DoHandlers<T>& h = *shared;
        if (h.onSubscribe) {
            h.onSubscribe();
        }
        auto subscription = source.subscribe(AnyObserver<T>::make(
            [observer, shared](const T& value) {
                if (shared->onNext) {
                    shared->onNext(value);
                }
                observer.onNext(value);
                if (shared->afterNext) {
                    shared->afterNext(value);
                }
            },
            [observer, shared](const ns::ErrorPtr& error) {
                if (shared->onError) {
                    shared->onError(error);
                }
                observer.onError(error);
            },
            [observer, shared] {
                if (shared->onCompleted) {
                    shared->onCompleted();
                }
                observer.onCompleted();
            }));
        if (h.onSubscribed) {
            h.onSubscribed();
        }
        if (!h.onDispose) {
            return subscription;
        }
        return Disposable::create(subscription, Disposable::create([shared] { shared->onDispose(); }));
    });
}

} // namespace rx

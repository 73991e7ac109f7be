#pragma once
// Operators over several streams: flatMap, flatMapLatest, withLatestFrom, combineLatest and zip.

#include "Rx/CompositeDisposable.h"
#include "Rx/Observable.h"
#include "Rx/SerialDisposable.h"

#include <array>
#include <deque>
#include <mutex>

namespace rx {

template <class T> template <class F> auto Observable<T>::flatMap(F selector) const {
    using U = detail::ObservableElement<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, selector = std::move(selector)](const AnyObserver<U>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::size_t active = 1; // the outer stream counts as one
            CompositeDisposable group;
        };
        auto state = std::make_shared<State>();
        auto finishOne = [state, observer] {
            std::lock_guard lock(state->mutex);
            if (--state->active == 0) {
                observer.onCompleted();
            }
        };
        auto onError = [state, observer](const ns::ErrorPtr& error) {
            std::lock_guard lock(state->mutex);
            observer.onError(error);
        };
        state->group.insert(source.subscribe(AnyObserver<T>::make(
            [state, observer, selector, finishOne, onError](const T& value) {
                auto inner = detail::toObservable(selector(value));
                {
                    std::lock_guard lock(state->mutex);
                    ++state->active;
                }
                // The key is known only after subscribe returns; an inner stream that ended before then is
                // not kept at all.
                struct Slot {
                    std::optional<CompositeDisposable::Key> key;
                    bool finished = false;
                };
                auto slot = std::make_shared<Slot>();
                auto subscription = inner.subscribe(AnyObserver<U>::make(
                    [state, observer](const U& element) {
                        std::lock_guard lock(state->mutex);
                        observer.onNext(element);
                    },
                    onError,
                    [state, slot, finishOne] {
                        std::optional<CompositeDisposable::Key> key;
                        {
                            std::lock_guard lock(state->mutex);
                            slot->finished = true;
                            key = slot->key;
                        }
                        if (key) {
                            state->group.remove(*key);
                        }
                        finishOne();
                    }));
                std::lock_guard lock(state->mutex);
                if (!slot->finished) {
                    slot->key = state->group.insert(subscription);
                }
            },
            onError, finishOne)));
        return state->group.asDisposable();
    });
}

template <class T> template <class F> auto Observable<T>::flatMapLatest(F selector) const {
    using U = detail::ObservableElement<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, selector = std::move(selector)](const AnyObserver<U>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::uint64_t latest = 0;
            bool hasInner = false;
            bool outerStopped = false;
            SerialDisposable inner;
        };
        auto state = std::make_shared<State>();
        auto outer = source.subscribe(AnyObserver<T>::make(
            [state, observer, selector](const T& value) {
                auto stream = detail::toObservable(selector(value));
                std::uint64_t id = 0;
                {
                    std::lock_guard lock(state->mutex);
                    id = ++state->latest;
                    state->hasInner = true;
                }
                // The older inner stream is disposed before the newer one starts.
                SerialDisposable slot;
                state->inner.setDisposable(slot);
                slot.setDisposable(stream.subscribe(AnyObserver<U>::make(
                    [state, observer, id](const U& element) {
                        std::lock_guard lock(state->mutex);
                        if (id == state->latest) {
                            observer.onNext(element);
                        }
                    },
                    [state, observer, id](const ns::ErrorPtr& error) {
                        std::lock_guard lock(state->mutex);
                        if (id == state->latest) {
                            observer.onError(error);
                        }
                    },
                    [state, observer, id] {
                        std::lock_guard lock(state->mutex);
                        if (id == state->latest) {
                            state->hasInner = false;
                            if (state->outerStopped) {
                                observer.onCompleted();
                            }
                        }
                    })));
            },
            [state, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                observer.onError(error);
            },
            [state, observer] {
                std::lock_guard lock(state->mutex);
                state->outerStopped = true;
                if (!state->hasInner) {
                    observer.onCompleted();
                }
            }));
        return Disposable::create(outer, state->inner);
    });
}

template <class T>
template <class U, class F>
auto Observable<T>::withLatestFrom(const Observable<U>& other, F combine) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&, const U&>>;
    return Observable<R>::create([source = *this, other, combine = std::move(combine)](const AnyObserver<R>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::optional<U> latest;
        };
        auto state = std::make_shared<State>();
        // The other stream first, so that a value it has at once is there for the first trigger.
        auto second = other.subscribe(AnyObserver<U>::make(
            [state](const U& value) {
                std::lock_guard lock(state->mutex);
                state->latest = value;
            },
            [state, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                observer.onError(error);
            },
            [] {}));
        auto first = source.subscribe(AnyObserver<T>::make(
            [state, observer, combine](const T& value) {
                std::lock_guard lock(state->mutex);
                if (state->latest) {
                    observer.onNext(combine(value, *state->latest));
                }
            },
            [state, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                observer.onError(error);
            },
            [state, observer] {
                std::lock_guard lock(state->mutex);
                observer.onCompleted();
            }));
        return Disposable::create(first, second);
    });
}

template <class T> template <class U> Observable<U> Observable<T>::withLatestFrom(const Observable<U>& other) const {
    return withLatestFrom(other, [](const T&, const U& latest) { return latest; });
}

namespace detail {

template <class... Ts> class CombineLatestState {
public:
    static constexpr std::size_t N = sizeof...(Ts);
    using Tuple = std::tuple<Ts...>;

    explicit CombineLatestState(AnyObserver<Tuple> observer) : observer_(std::move(observer)) {}

    template <std::size_t I> void next(const std::tuple_element_t<I, Tuple>& value) {
        std::lock_guard lock(mutex_);
        auto& slot = std::get<I>(latest_);
        if (!slot) {
            ++withValue_;
        }
        slot = value;
        if (withValue_ == N) {
            observer_.onNext(std::apply([](const auto&... v) { return Tuple(*v...); }, latest_));
        }
    }
    void error(const ns::ErrorPtr& error) {
        std::lock_guard lock(mutex_);
        observer_.onError(error);
    }
    template <std::size_t I> void completed() {
        std::lock_guard lock(mutex_);
        ++completed_;
        // A source that ends without a value means no combination can ever be made.
        if (completed_ == N || !std::get<I>(latest_)) {
            observer_.onCompleted();
        }
    }

private:
    std::recursive_mutex mutex_;
    AnyObserver<Tuple> observer_;
    std::tuple<std::optional<Ts>...> latest_;
    std::size_t withValue_ = 0;
    std::size_t completed_ = 0;
};

template <class... Ts, std::size_t... I>
Disposable subscribeCombineLatest(const std::shared_ptr<CombineLatestState<Ts...>>& state,
                                  const std::tuple<Observable<Ts>...>& sources, std::index_sequence<I...>) {
    CompositeDisposable group;
    (group.insert(std::get<I>(sources).subscribe(AnyObserver<Ts>::make(
         [state](const Ts& value) { state->template next<I>(value); },
         [state](const ns::ErrorPtr& error) { state->error(error); }, [state] { state->template completed<I>(); }))),
     ...);
    return group.asDisposable();
}

template <class... Ts> class ZipState {
public:
    static constexpr std::size_t N = sizeof...(Ts);
    using Tuple = std::tuple<Ts...>;

    explicit ZipState(AnyObserver<Tuple> observer) : observer_(std::move(observer)) {}

    template <std::size_t I> void next(const std::tuple_element_t<I, Tuple>& value) {
        std::lock_guard lock(mutex_);
        std::get<I>(queues_).push_back(value);
        const bool ready = std::apply([](const auto&... q) { return (!q.empty() && ...); }, queues_);
        if (!ready) {
            return;
        }
        auto tuple = std::apply(
            [](auto&... q) {
                Tuple t(std::move(q.front())...);
                (q.pop_front(), ...);
                return t;
            },
            queues_);
        observer_.onNext(tuple);
        checkCompletion(std::make_index_sequence<N>());
    }
    void error(const ns::ErrorPtr& error) {
        std::lock_guard lock(mutex_);
        observer_.onError(error);
    }
    template <std::size_t I> void completed() {
        std::lock_guard lock(mutex_);
        done_[I] = true;
        checkCompletion(std::make_index_sequence<N>());
    }

private:
    // Done once a finished source has nothing left to pair.
    template <std::size_t... I> void checkCompletion(std::index_sequence<I...>) {
        if (((done_[I] && std::get<I>(queues_).empty()) || ...)) {
            observer_.onCompleted();
        }
    }

    std::recursive_mutex mutex_;
    AnyObserver<Tuple> observer_;
    std::tuple<std::deque<Ts>...> queues_;
    std::array<bool, N> done_{};
};

template <class... Ts, std::size_t... I>
Disposable subscribeZip(const std::shared_ptr<ZipState<Ts...>>& state, const std::tuple<Observable<Ts>...>& sources,
                        std::index_sequence<I...>) {
    CompositeDisposable group;
    (group.insert(std::get<I>(sources).subscribe(AnyObserver<Ts>::make(
         [state](const Ts& value) { state->template next<I>(value); },
         [state](const ns::ErrorPtr& error) { state->error(error); }, [state] { state->template completed<I>(); }))),
     ...);
    return group.asDisposable();
}

} // namespace detail

// The latest value of every source as a tuple: first once all emitted, then on each change.
template <class... Ts>
requires(sizeof...(Ts) >= 2)
    [[nodiscard]] Observable<std::tuple<Ts...>> combineLatest(const Observable<Ts>&... sources) {
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources = std::make_tuple(sources...)](const AnyObserver<Tuple>& observer) {
        auto state = std::make_shared<detail::CombineLatestState<Ts...>>(observer);
        return detail::subscribeCombineLatest(state, sources, std::index_sequence_for<Ts...>());
    });
}

template <class A, class B, class F>
requires(!detail::IsObservable<F>::value)
    [[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b, F combine) {
    return combineLatest(a, b).map(
        [combine = std::move(combine)](const std::tuple<A, B>& t) { return std::apply(combine, t); });
}

template <class A, class B, class C, class F>
requires(!detail::IsObservable<F>::value)
    [[nodiscard]] auto combineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c,
                                     F combine) {
    return combineLatest(a, b, c).map(
        [combine = std::move(combine)](const std::tuple<A, B, C>& t) { return std::apply(combine, t); });
}

// The latest value of each of a list of sources; an empty list completes at once.
template <class T> [[nodiscard]] Observable<std::vector<T>> combineLatest(std::vector<Observable<T>> sources) {
    auto shared = std::make_shared<const std::vector<Observable<T>>>(std::move(sources));
    return Observable<std::vector<T>>::create([shared](const AnyObserver<std::vector<T>>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::vector<std::optional<T>> latest;
            std::size_t withValue = 0;
            std::size_t completed = 0;
        };
        auto state = std::make_shared<State>();
        const std::size_t n = shared->size();
        state->latest.resize(n);
        if (n == 0) {
            observer.onCompleted();
            return Disposable();
        }
        CompositeDisposable group;
        for (std::size_t i = 0; i < n; ++i) {
            group.insert((*shared)[i].subscribe(AnyObserver<T>::make(
                [state, observer, i, n](const T& value) {
                    std::lock_guard lock(state->mutex);
                    if (!state->latest[i]) {
                        ++state->withValue;
                    }
                    state->latest[i] = value;
                    if (state->withValue == n) {
                        std::vector<T> values;
                        values.reserve(n);
                        for (const auto& v : state->latest) {
                            values.push_back(*v);
                        }
                        observer.onNext(values);
                    }
                },
                [state, observer](const ns::ErrorPtr& error) {
                    std::lock_guard lock(state->mutex);
                    observer.onError(error);
                },
                [state, observer, i, n] {
                    std::lock_guard lock(state->mutex);
                    if (++state->completed == n || !state->latest[i]) {
                        observer.onCompleted();
                    }
                })));
        }
        return group.asDisposable();
    });
}

// Values of the sources paired in order of arrival: the k-th of each source together.
template <class... Ts>
requires(sizeof...(Ts) >= 2) [[nodiscard]] Observable<std::tuple<Ts...>> zip(const Observable<Ts>&... sources) {
    using Tuple = std::tuple<Ts...>;
    return Observable<Tuple>::create([sources = std::make_tuple(sources...)](const AnyObserver<Tuple>& observer) {
        auto state = std::make_shared<detail::ZipState<Ts...>>(observer);
        return detail::subscribeZip(state, sources, std::index_sequence_for<Ts...>());
    });
}

template <class A, class B, class F>
requires(!detail::IsObservable<F>::value)
    [[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, F combine) {
    return zip(a, b).map([combine = std::move(combine)](const std::tuple<A, B>& t) { return std::apply(combine, t); });
}

template <class A, class B, class C, class F>
requires(!detail::IsObservable<F>::value)
    [[nodiscard]] auto zip(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F combine) {
    return zip(a, b, c).map(
        [combine = std::move(combine)](const std::tuple<A, B, C>& t) { return std::apply(combine, t); });
}

} // namespace rx

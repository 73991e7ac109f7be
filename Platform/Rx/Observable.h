#pragma once
// A stream of values: next* then at most one error or completion. Cold unless made hot by share() or a
// subject: each subscription runs the source anew. Copies are cheap and refer to the same source.
// Including this header gives the whole library of kinds and operators.

#include "Foundation/Core/Error.h"
#include "Rx/AnyObserver.h"
#include "Rx/Disposable.h"
#include "Rx/Event.h"
#include "Rx/Scheduler.h"
#include "Rx/Unit.h"
#include "Rx/detail/SubscriptionSink.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

template <class T> class Observable;
template <class T> class Single;
template <class T> class Maybe;
class Completable;
template <class T, class Sharing> class SharedSequence;
struct DriverSharing;
struct SignalSharing;

// How long share() keeps its connection: while anyone is subscribed (torn down with the last subscriber and
// made afresh by the next), or for ever once connected.
enum class SubjectLifetimeScope { whileConnected, forever };

// Side effects of doOn(); every member is optional.
template <class T> struct DoHandlers {
    std::function<void(const T&)> onNext = nullptr;
    std::function<void(const T&)> afterNext = nullptr;
    std::function<void(const ns::ErrorPtr&)> onError = nullptr;
    std::function<void()> onCompleted = nullptr;
    std::function<void()> onSubscribe = nullptr;
    std::function<void()> onSubscribed = nullptr;
    std::function<void()> onDispose = nullptr;
};

namespace detail {
template <class X> struct IsObservable : std::false_type {};
template <class U> struct IsObservable<Observable<U>> : std::true_type {};
template <class X> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

// The observable of anything stream-like (Observable, Single, Driver ...).
template <class X> auto toObservable(const X& x) {
    return x.asObservable();
}
template <class X> using ObservableElement = typename decltype(toObservable(std::declval<X>()))::Element;
// Names a class through a template parameter so that its use waits for instantiation (kinds refer to each other).
template <class C, class> struct DependentType { using type = C; };
} // namespace detail

template <class T> class Observable {
public:
    using Element = T;
    using SubscribeFunction = std::function<Disposable(const AnyObserver<T>&)>;

    // A stream that never emits.
    Observable() = default;

    // ---- Creation ----
    // `subscribe` receives the observer and returns what ends the subscription.
    template <class F> [[nodiscard]] static Observable create(F subscribe) {
        Observable result;
        result.source_ = std::make_shared<const SubscribeFunction>(std::move(subscribe));
        return result;
    }
    [[nodiscard]] static Observable just(T value);
    [[nodiscard]] static Observable from(std::vector<T> values);
    [[nodiscard]] static Observable empty();
    [[nodiscard]] static Observable never() { return Observable(); }
    [[nodiscard]] static Observable error(ns::ErrorPtr error);
    // `factory` makes a new stream at each subscription.
    template <class F> [[nodiscard]] static Observable deferred(F factory);
    // Values of all sources as they come; sources are subscribed in the order given.
    [[nodiscard]] static Observable merge(std::vector<Observable> sources);
    // Each source subscribed after the previous completed.
    [[nodiscard]] static Observable concat(std::vector<Observable> sources);
    // 0, 1, 2 ... every `period` seconds.
    [[nodiscard]] static Observable interval(double period, SchedulerPtr scheduler) requires std::is_integral_v<T>;
    // 0 after `dueTime`, then completion; with a period, 0, 1, 2 ... from `dueTime` on.
    [[nodiscard]] static Observable timer(double dueTime, SchedulerPtr scheduler) requires std::is_integral_v<T>;
    [[nodiscard]] static Observable timer(double dueTime, double period,
                                          SchedulerPtr scheduler) requires std::is_integral_v<T>;

    // ---- Subscription ----
    Disposable subscribe(const AnyObserver<T>& observer) const { return subscribeWith(observer, nullptr); }
    // Handlers called without a type-erased hop (what the operators use).
    template <class N, class E, class C> Disposable subscribe(detail::Handlers<T, N, E, C> handlers) const {
        return subscribeWith(std::move(handlers), nullptr);
    }
    // `onDisposed` runs once when the subscription ends, by disposal, error or completion.
    Disposable subscribe(std::function<void(const T&)> onNext,
                         std::function<void(const ns::ErrorPtr&)> onError = nullptr,
                         std::function<void()> onCompleted = nullptr, std::function<void()> onDisposed = nullptr) const;
    // Runs the stream without handlers (it runs until it ends unless the result is disposed).
    Disposable subscribe() const { return subscribe(AnyObserver<T>()); }
    // Sends the values to a relay, subject, binder or observer (anything with asObserver()), or to a function.
    template <class Target> Disposable bind(const Target& target) const;

    [[nodiscard]] Observable asObservable() const { return *this; }

    // ---- Transforming and filtering ----
    template <class F> [[nodiscard]] auto map(F transform) const;
    template <class F> [[nodiscard]] Observable filter(F predicate) const;
    // `transform` returns std::optional; empty results are dropped.
    template <class F> [[nodiscard]] auto compactMap(F transform) const;
    // Emits every accumulated value, starting from `seed`.
    template <class A, class F> [[nodiscard]] Observable<A> scan(A seed, F accumulator) const;
    // Emits the final accumulated value at completion.
    template <class A, class F> [[nodiscard]] Observable<A> reduce(A seed, F accumulator) const;
    [[nodiscard]] Observable distinctUntilChanged() const;
    // `equal(previous, next)` says when `next` repeats `previous` and is dropped.
    template <class F> [[nodiscard]] Observable distinctUntilChanged(F equal) const;
    // Emits `values` in the order given, then the source's values.
    template <class... More> [[nodiscard]] Observable startWith(T value, More... more) const;
    [[nodiscard]] Observable take(std::size_t count) const;
    template <class U> [[nodiscard]] Observable takeUntil(const Observable<U>& other) const;
    [[nodiscard]] Observable skip(std::size_t count) const;
    // Each event as a value, then completion: failures become items.
    [[nodiscard]] Observable<Event<T>> materialize() const;
    // The inverse of materialize(), for streams of events.
    [[nodiscard]] auto dematerialize() const;
    [[nodiscard]] Observable doOn(DoHandlers<T> handlers) const;
    [[nodiscard]] Observable doOnNext(std::function<void(const T&)> f) const { return doOn({.onNext = std::move(f)}); }
    [[nodiscard]] Observable doOnError(std::function<void(const ns::ErrorPtr&)> f) const {
        return doOn({.onError = std::move(f)});
    }
    [[nodiscard]] Observable doOnCompleted(std::function<void()> f) const {
        return doOn({.onCompleted = std::move(f)});
    }
    [[nodiscard]] Observable doOnSubscribe(std::function<void()> f) const {
        return doOn({.onSubscribe = std::move(f)});
    }
    [[nodiscard]] Observable doOnDispose(std::function<void()> f) const { return doOn({.onDispose = std::move(f)}); }
    // ---- Conversions to the other kinds ----
    // Completion or failure only.
    [[nodiscard]] Completable ignoreElements() const;
    [[nodiscard]] Completable asCompletable() const;
    // Exactly one value: none fails with RxErrorNoElements, a second with RxErrorMoreThanOneElement.
    [[nodiscard]] Single<T> asSingle() const;
    [[nodiscard]] Maybe<T> asMaybe() const;
    // Main thread, shared with replay of the latest; a failure becomes `onErrorJustReturn` then completion.
    [[nodiscard]] SharedSequence<T, DriverSharing> asDriver(T onErrorJustReturn) const;
    [[nodiscard]] SharedSequence<T, DriverSharing> asDriver(SharedSequence<T, DriverSharing> onErrorDriveWith) const;
    template <class F> [[nodiscard]] SharedSequence<T, DriverSharing> asDriverOnErrorRecover(F recover) const;
    // Main thread, shared without replay.
    [[nodiscard]] SharedSequence<T, SignalSharing> asSignal(T onErrorJustReturn) const;
    [[nodiscard]] SharedSequence<T, SignalSharing> asSignal(SharedSequence<T, SignalSharing> onErrorSignalWith) const;

    // ---- Combining ----
    // Each value mapped to a stream; all inner streams merged.
    template <class F> [[nodiscard]] auto flatMap(F selector) const;
    // Each value mapped to a stream; a new value disposes the previous inner stream (cancelling its work).
    template <class F> [[nodiscard]] auto flatMapLatest(F selector) const;
    [[nodiscard]] Observable concat(const Observable& next) const { return concat({*this, next}); }
    // Each value paired with the latest of `other`; values before `other` emitted anything are dropped.
    template <class U, class F> [[nodiscard]] auto withLatestFrom(const Observable<U>& other, F combine) const;
    template <class U> [[nodiscard]] Observable<U> withLatestFrom(const Observable<U>& other) const;

    // ---- Time ----
    // The first value passes at once; with `latest`, the last value of each window passes when it ends.
    [[nodiscard]] Observable throttle(double seconds, SchedulerPtr scheduler, bool latest = true) const;
    // A value passes once `seconds` went by without a newer one.
    [[nodiscard]] Observable debounce(double seconds, SchedulerPtr scheduler) const;
    // Values and completion moved later by `seconds`; failures pass at once.
    [[nodiscard]] Observable delay(double seconds, SchedulerPtr scheduler) const;
    // Subscribes to the source only after `seconds`; disposal before then means no subscription at all.
    [[nodiscard]] Observable delaySubscription(double seconds, SchedulerPtr scheduler) const;

    // ---- Sharing ----
    // One subscription to the source for all subscribers, replaying the last `replay` values to newcomers.
    [[nodiscard]] Observable share(std::size_t replay = 0,
                                   SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected) const;

    // ---- Errors ----
    // On failure continues with the stream `handler(error)` returns.
    template <class F> [[nodiscard]] Observable catchError(F handler) const;
    // On failure emits `value` and completes.
    [[nodiscard]] Observable catchAndReturn(T value) const;
    // Subscribes again after a failure, for ever or up to `maxAttemptCount` attempts in all.
    [[nodiscard]] Observable retry() const { return retry(0); }
    [[nodiscard]] Observable retry(std::size_t maxAttemptCount) const;

    // ---- Threads ----
    // Delivers every event through `scheduler`, one at a time and in order.
    [[nodiscard]] Observable observeOn(SchedulerPtr scheduler) const;
    // Subscribes (and so starts the source's work) through `scheduler`.
    [[nodiscard]] Observable subscribeOn(SchedulerPtr scheduler) const;

private:
    template <class Downstream>
    Disposable subscribeWith(Downstream downstream, std::function<void()> onDisposed) const {
        auto sink =
            std::make_shared<detail::SubscriptionSink<T, Downstream>>(std::move(downstream), std::move(onDisposed));
        auto disposer = std::make_shared<detail::SinkDisposer>();
        disposer->set(sink);
        sink->setDisposer(disposer);
        if (source_) {
            sink->setUpstream((*source_)(AnyObserver<T>(sink)));
        }
        return Disposable(disposer);
    }

    std::shared_ptr<const SubscribeFunction> source_;
};

// Free forms of the combining operators.
template <class T, class... Rest> [[nodiscard]] Observable<T> merge(const Observable<T>& first, const Rest&... rest) {
    return Observable<T>::merge({first, rest...});
}
template <class T, class... Rest> [[nodiscard]] Observable<T> concat(const Observable<T>& first, const Rest&... rest) {
    return Observable<T>::concat({first, rest...});
}

template <class T>
Disposable Observable<T>::subscribe(std::function<void(const T&)> onNext,
                                    std::function<void(const ns::ErrorPtr&)> onError, std::function<void()> onCompleted,
                                    std::function<void()> onDisposed) const {
    return subscribeWith(detail::makeHandlers<T>(
                             [onNext = std::move(onNext)](const T& value) {
                                 if (onNext) {
                                     onNext(value);
                                 }
                             },
                             [onError = std::move(onError)](const ns::ErrorPtr& error) {
                                 if (onError) {
                                     onError(error);
                                 }
                             },
                             [onCompleted = std::move(onCompleted)] {
                                 if (onCompleted) {
                                     onCompleted();
                                 }
                             }),
                         std::move(onDisposed));
}

template <class T> template <class Target> Disposable Observable<T>::bind(const Target& target) const {
    if constexpr (std::is_invocable_v<const Target&, const T&>) {
        return subscribe(std::function<void(const T&)>(target));
    } else {
        return subscribe(AnyObserver<T>(target.asObserver()));
    }
}

} // namespace rx

#include "Rx/Completable.h"
#include "Rx/Maybe.h"
#include "Rx/Observable+Combine.h"
#include "Rx/Observable+Create.h"
#include "Rx/Observable+Errors.h"
#include "Rx/Observable+Share.h"
#include "Rx/Observable+Threads.h"
#include "Rx/Observable+Time.h"
#include "Rx/Observable+Transform.h"
#include "Rx/SharedSequence.h"
#include "Rx/Single.h"

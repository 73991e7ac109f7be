#pragma once
// Operators on time: throttle, debounce, delay and delaySubscription. Time is the scheduler's, which reads
// ns::Clock::current(), so a manual clock drives them in tests.

#include "Rx/Observable.h"
#include "Rx/SerialDisposable.h"

#include <deque>
#include <mutex>

namespace rx {

template <class T> Observable<T> Observable<T>::throttle(double seconds, SchedulerPtr scheduler, bool latest) const {
    return create([source = *this, seconds, scheduler, latest](const AnyObserver<T>& observer) {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex mutex;
            std::optional<ns::Clock::TimePoint> lastSent;
            std::optional<T> pending;
            bool timerScheduled = false;
            bool completeAfterPending = false;
            SerialDisposable timer;
        };
        auto state = std::make_shared<State>();
        const auto window = ns::Clock::duration(seconds);
        auto subscription = source.subscribe(AnyObserver<T>::make(
            [state, observer, scheduler, window, latest](const T& value) {
                std::lock_guard lock(state->mutex);
                const auto now = scheduler->now();
                if (!state->lastSent || now - *state->lastSent >= window) {
                    // A window has passed: this value is newer than anything still waiting.
                    state->pending.reset();
                    state->timerScheduled = false;
                    state->timer.setDisposable(Disposable());
                    state->lastSent = now;
                    observer.onNext(value);
                    return;
                }
                if (!latest) {
                    return;
                }
                state->pending = value;
                if (state->timerScheduled) {
                    return;
                }
                state->timerScheduled = true;
                const double remaining = ns::Clock::seconds(*state->lastSent + window - now);
                std::weak_ptr<State> weak = state;
                state->timer.setDisposable(scheduler->scheduleAfter(remaining, [weak, observer, scheduler] {
                    auto state = weak.lock();
                    if (!state) {
                        return;
                    }
                    std::lock_guard lock(state->mutex);
                    state->timerScheduled = false;
                    if (state->pending) {
                        T value = std::move(*state->pending);
                        state->pending.reset();
                        state->lastSent = scheduler->now();
                        observer.onNext(value);
                    }
                    if (state->completeAfterPending) {
                        observer.onCompleted();
                    }
                }));
            },
            [state, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                state->pending.reset();
                observer.onError(error);
            },
            [state, observer] {
                std::lock_guard lock(state->mutex);
                if (state->pending) {
                    state->completeAfterPending = true;
                } else {
                    observer.onCompleted();
                }
            }));
        // The state must outlive the source subscription: a pending value or end still waits for the timer.
        return Disposable::create(subscription, Disposable::create([state] { state->timer.dispose(); }));
    });
}

template <class T> Observable<T> Observable<T>::debounce(double seconds, SchedulerPtr scheduler) const {
    return create([source = *this, seconds, scheduler](const AnyObserver<T>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::optional<T> pending;
            std::uint64_t generation = 0;
            SerialDisposable timer;
        };
        auto state = std::make_shared<State>();
        auto subscription = source.subscribe(AnyObserver<T>::make(
            [state, observer, seconds, scheduler](const T& value) {
                std::lock_guard lock(state->mutex);
                state->pending = value;
                const auto generation = ++state->generation;
                std::weak_ptr<State> weak = state;
                state->timer.setDisposable(scheduler->scheduleAfter(seconds, [weak, observer, generation] {
                    auto state = weak.lock();
                    if (!state) {
                        return;
                    }
                    std::lock_guard lock(state->mutex);
                    if (generation == state->generation && state->pending) {
                        T value = std::move(*state->pending);
                        state->pending.reset();
                        observer.onNext(value);
                    }
                }));
            },
            [state, observer](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                state->pending.reset();
                state->timer.setDisposable(Disposable());
                observer.onError(error);
            },
            [state, observer] {
                std::lock_guard lock(state->mutex);
                state->timer.setDisposable(Disposable());
                if (state->pending) {
                    T value = std::move(*state->pending);
                    state->pending.reset();
                    observer.onNext(value);
                }
                observer.onCompleted();
            }));
        // The state must outlive the source subscription: a pending value or end still waits for the timer.
        return Disposable::create(subscription, Disposable::create([state] { state->timer.dispose(); }));
    });
}

template <class T> Observable<T> Observable<T>::delay(double seconds, SchedulerPtr scheduler) const {
    return create([source = *this, seconds, scheduler](const AnyObserver<T>& observer) {
        struct State : std::enable_shared_from_this<State> {
            std::recursive_mutex mutex;
            std::deque<std::pair<ns::Clock::TimePoint, Event<T>>> queue;
            bool timerScheduled = false;
            SerialDisposable timer;
            AnyObserver<T> observer;
            SchedulerPtr scheduler;

            void enqueue(Event<T> event, ns::Clock::TimePoint due) {
                std::lock_guard lock(mutex);
                queue.emplace_back(due, std::move(event));
                armTimer();
            }
            void armTimer() {
                if (timerScheduled || queue.empty()) {
                    return;
                }
                timerScheduled = true;
                const double wait = std::max(0.0, ns::Clock::seconds(queue.front().first - scheduler->now()));
                std::weak_ptr<State> weak = this->shared_from_this();
                timer.setDisposable(scheduler->scheduleAfter(wait, [weak] {
                    if (auto self = weak.lock()) {
                        self->fire();
                    }
                }));
            }
            void fire() {
                std::lock_guard lock(mutex);
                timerScheduled = false;
                const auto now = scheduler->now();
                while (!queue.empty() && queue.front().first <= now) {
                    Event<T> event = std::move(queue.front().second);
                    queue.pop_front();
                    observer.on(event);
                }
                armTimer();
            }
        };
        auto state = std::make_shared<State>();
        state->observer = observer;
        state->scheduler = scheduler;
        const auto delay = ns::Clock::duration(seconds);
        auto subscription = source.subscribe(AnyObserver<T>::make(
            [state, delay](const T& value) { state->enqueue(Event<T>::next(value), state->scheduler->now() + delay); },
            [state](const ns::ErrorPtr& error) {
                std::lock_guard lock(state->mutex);
                state->queue.clear();
                state->observer.onError(error);
            },
            [state, delay] { state->enqueue(Event<T>::completed(), state->scheduler->now() + delay); }));
        // The state must outlive the source subscription: a pending value or end still waits for the timer.
        return Disposable::create(subscription, Disposable::create([state] { state->timer.dispose(); }));
    });
}

template <class T> Observable<T> Observable<T>::delaySubscription(double seconds, SchedulerPtr scheduler) const {
    return create([source = *this, seconds, scheduler](const AnyObserver<T>& observer) {
        SerialDisposable inner;
        auto scheduled = scheduler->scheduleAfter(
            seconds, [source, observer, inner] { inner.setDisposable(source.subscribe(observer)); });
        return Disposable::create(scheduled, inner);
    });
}

} // namespace rx

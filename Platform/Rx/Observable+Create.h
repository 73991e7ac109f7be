#pragma once
// Creation of streams: just, from, empty, error, deferred, merge, concat, interval and timer.

#include "Rx/CompositeDisposable.h"
#include "Rx/Observable.h"
#include "Rx/SerialDisposable.h"

#include <mutex>

namespace rx {

template <class T> Observable<T> Observable<T>::just(T value) {
    return create([value = std::move(value)](const AnyObserver<T>& observer) {
        observer.onNext(value);
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::from(std::vector<T> values) {
    auto shared = std::make_shared<const std::vector<T>>(std::move(values));
    return create([shared](const AnyObserver<T>& observer) {
        for (const T& value : *shared) {
            observer.onNext(value);
        }
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::empty() {
    return create([](const AnyObserver<T>& observer) {
        observer.onCompleted();
        return Disposable();
    });
}

template <class T> Observable<T> Observable<T>::error(ns::ErrorPtr error) {
    return create([error = std::move(error)](const AnyObserver<T>& observer) {
        observer.onError(error);
        return Disposable();
    });
}

template <class T> template <class F> Observable<T> Observable<T>::deferred(F factory) {
    return create([factory = std::move(factory)](const AnyObserver<T>& observer) {
        return detail::toObservable(factory()).subscribe(observer);
    });
}

template <class T> Observable<T> Observable<T>::merge(std::vector<Observable> sources) {
    auto shared = std::make_shared<const std::vector<Observable>>(std::move(sources));
    return create([shared](const AnyObserver<T>& observer) {
        struct State {
            std::recursive_mutex mutex;
            std::size_t active = 0;
        };
        auto state = std::make_shared<State>();
        state->active = shared->size() + 1; // one for the subscribing loop itself
        CompositeDisposable group;
        auto finishOne = [state, observer] {
            std::lock_guard lock(state->mutex);
            if (--state->active == 0) {
                observer.onCompleted();
            }
        };
        for (const auto& source : *shared) {
            group.insert(source.subscribe(AnyObserver<T>::make(
                [state, observer](const T& value) {
                    std::lock_guard lock(state->mutex);
                    observer.onNext(value);
                },
                [state, observer](const ns::ErrorPtr& error) {
                    std::lock_guard lock(state->mutex);
                    observer.onError(error);
                },
                finishOne)));
        }
        finishOne();
        return group.asDisposable();
    });
}

namespace detail {

// Subscribes the sources of concat one after another.
template <class T> class ConcatState : public std::enable_shared_from_this<ConcatState<T>> {
public:
    ConcatState(std::shared_ptr<const std::vector<Observable<T>>> sources, AnyObserver<T> observer)
        : sources_(std::move(sources)), observer_(std::move(observer)) {}

    void subscribeNext() {
        if (index_ == sources_->size()) {
            observer_.onCompleted();
            return;
        }
        const Observable<T>& source = (*sources_)[index_++];
        // A slot per step: a source that completes during subscribe moves on before its subscription is stored.
        SerialDisposable slot;
        current_.setDisposable(slot);
        auto self = this->shared_from_this();
        slot.setDisposable(source.subscribe(AnyObserver<T>::make(
            [self](const T& value) { self->observer_.onNext(value); },
            [self](const ns::ErrorPtr& error) { self->observer_.onError(error); }, [self] { self->subscribeNext(); })));
    }

    [[nodiscard]] Disposable disposable() const { return current_; }

private:
    std::shared_ptr<const std::vector<Observable<T>>> sources_;
    AnyObserver<T> observer_;
    std::size_t index_ = 0;
    SerialDisposable current_;
};

// Periodic ticks 0, 1, 2 ... measured from the start, so late timers do not drift.
template <class T>
void scheduleTick(const std::shared_ptr<Scheduler>& scheduler, ns::Clock::TimePoint start, double firstDelay,
                  double period, T index, AnyObserver<T> observer, SerialDisposable slot, bool periodic) {
    const auto due = start + ns::Clock::duration(firstDelay + period * static_cast<double>(index));
    const double delay = std::max(0.0, ns::Clock::seconds(due - scheduler->now()));
    slot.setDisposable(
        scheduler->scheduleAfter(delay, [scheduler, start, firstDelay, period, index, observer, slot, periodic] {
            observer.onNext(index);
            if (!periodic) {
                observer.onCompleted();
                return;
            }
            scheduleTick<T>(scheduler, start, firstDelay, period, index + 1, observer, slot, true);
        }));
}

} // namespace detail

template <class T> Observable<T> Observable<T>::concat(std::vector<Observable> sources) {
    auto shared = std::make_shared<const std::vector<Observable>>(std::move(sources));
    return create([shared](const AnyObserver<T>& observer) {
        auto state = std::make_shared<detail::ConcatState<T>>(shared, observer);
        state->subscribeNext();
        return state->disposable();
    });
}

template <class T>
Observable<T> Observable<T>::interval(double period, SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return timer(period, period, std::move(scheduler));
}

template <class T>
Observable<T> Observable<T>::timer(double dueTime, SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return create([dueTime, scheduler](const AnyObserver<T>& observer) {
        SerialDisposable slot;
        detail::scheduleTick<T>(scheduler, scheduler->now(), dueTime, 0.0, T(0), observer, slot, false);
        return slot.asDisposable();
    });
}

template <class T>
Observable<T> Observable<T>::timer(double dueTime, double period,
                                   SchedulerPtr scheduler) requires std::is_integral_v<T> {
    return create([dueTime, period, scheduler](const AnyObserver<T>& observer) {
        SerialDisposable slot;
        detail::scheduleTick<T>(scheduler, scheduler->now(), dueTime, period, T(0), observer, slot, true);
        return slot.asDisposable();
    });
}

} // namespace rx

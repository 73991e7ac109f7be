#pragma once
// Moving work between threads: observeOn and subscribeOn.

#include "Rx/Observable.h"
#include "Rx/SerialDisposable.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace rx {
namespace detail {

// The events of one subscription on their way to a scheduler: queued in order and delivered one at a time by
// a single drain, wherever the scheduler runs it.
template <class T> class ObserveOnState : public std::enable_shared_from_this<ObserveOnState<T>> {
public:
    ObserveOnState(AnyObserver<T> observer, SchedulerPtr scheduler)
        : observer_(std::move(observer)), scheduler_(std::move(scheduler)) {}

    void enqueue(Event<T> event) {
        {
            std::lock_guard lock(mutex_);
            if (disposed_.load()) {
                return;
            }
            queue_.push_back(std::move(event));
            if (draining_) {
                return;
            }
            draining_ = true;
        }
        auto self = this->shared_from_this();
        scheduler_->schedule([self] { self->drain(); });
    }

    void dispose() {
        disposed_.store(true);
        std::lock_guard lock(mutex_);
        queue_.clear();
    }

private:
    void drain() {
        for (;;) {
            std::optional<Event<T>> event;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty() || disposed_.load()) {
                    queue_.clear();
                    draining_ = false;
                    return;
                }
                event.emplace(std::move(queue_.front()));
                queue_.pop_front();
            }
            observer_.on(*event);
        }
    }

    AnyObserver<T> observer_;
    SchedulerPtr scheduler_;
    std::mutex mutex_;
    std::deque<Event<T>> queue_;
    bool draining_ = false;
    std::atomic<bool> disposed_{false};
};

} // namespace detail

template <class T> Observable<T> Observable<T>::observeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        auto state = std::make_shared<detail::ObserveOnState<T>>(observer, scheduler);
        auto subscription = source.subscribe(
            AnyObserver<T>::make([state](const T& value) { state->enqueue(Event<T>::next(value)); },
                                 [state](const ns::ErrorPtr& error) { state->enqueue(Event<T>::error(error)); },
                                 [state] { state->enqueue(Event<T>::completed()); }));
        return Disposable::create(subscription, Disposable::create([state] { state->dispose(); }));
    });
}

template <class T> Observable<T> Observable<T>::subscribeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const AnyObserver<T>& observer) {
        // The scheduler may run the action inline, before schedule() returns.
        SerialDisposable inner;
        auto scheduled =
            scheduler->schedule([source, observer, inner] { inner.setDisposable(source.subscribe(observer)); });
        return Disposable::create(scheduled, inner);
    });
}

} // namespace rx

#pragma once
// Records what a stream delivers, with the time of each event (seconds of the current clock since the
// recorder was made) and whether it arrived on the main thread. For tests of streams and of their users.

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Rx/Observable.h"

#include <mutex>
#include <vector>

namespace rx {

template <class T> class Recorder {
public:
    struct Record {
        double time;
        Event<T> event;
        bool onMainThread;
    };

    Recorder() : state_(std::make_shared<State>()) { state_->origin = ns::Clock::current()->now(); }

    [[nodiscard]] AnyObserver<T> observer() const {
        // Weak: the recorder keeps its own subscriptions, and they must not keep it.
        return AnyObserver<T>([weak = std::weak_ptr<State>(state_)](const Event<T>& event) {
            if (auto state = weak.lock()) {
                state->add(event);
            }
        });
    }
    // Subscribes to `source`; the subscription lasts until dispose() or the recorder's last copy goes.
    template <class Source> const Recorder& subscribe(const Source& source) const {
        auto subscription = detail::toObservable(source).subscribe(observer());
        std::lock_guard lock(state_->mutex);
        state_->subscriptions.push_back(subscription);
        return *this;
    }
    void dispose() const {
        std::vector<Disposable> subscriptions;
        {
            std::lock_guard lock(state_->mutex);
            subscriptions.swap(state_->subscriptions);
        }
        for (auto& subscription : subscriptions) {
            subscription.dispose();
        }
    }

    [[nodiscard]] std::vector<Record> records() const {
        std::lock_guard lock(state_->mutex);
        return state_->records;
    }
    [[nodiscard]] std::vector<Event<T>> events() const {
        std::vector<Event<T>> result;
        for (const auto& record : records()) {
            result.push_back(record.event);
        }
        return result;
    }
    [[nodiscard]] std::vector<T> values() const {
        std::vector<T> result;
        for (const auto& record : records()) {
            if (const T* value = record.event.element()) {
                result.push_back(*value);
            }
        }
        return result;
    }
    [[nodiscard]] bool isCompleted() const {
        auto all = records();
        return !all.empty() && all.back().event.isCompleted();
    }
    [[nodiscard]] ns::ErrorPtr error() const {
        auto all = records();
        return all.empty() ? nullptr : all.back().event.error();
    }
    [[nodiscard]] std::size_t count() const {
        std::lock_guard lock(state_->mutex);
        return state_->records.size();
    }

private:
    struct State {
        void add(const Event<T>& event) {
            const double time = ns::Clock::seconds(ns::Clock::current()->now() - origin);
            std::lock_guard lock(mutex);
            records.push_back({time, event, ns::RunLoop::isMainThread()});
        }
        ~State() {
            for (auto& subscription : subscriptions) {
                subscription.dispose();
            }
        }

        std::mutex mutex;
        ns::Clock::TimePoint origin;
        std::vector<Record> records;
        std::vector<Disposable> subscriptions;
    };

    std::shared_ptr<State> state_;
};

} // namespace rx

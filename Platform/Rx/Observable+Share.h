#pragma once
// share(): one subscription to the source for all subscribers, with replay of the latest values.

#include "Rx/Observable.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace rx {
namespace detail {

template <class T> class ShareState : public std::enable_shared_from_this<ShareState<T>> {
public:
    ShareState(Observable<T> source, std::size_t replay, bool forever)
        : source_(std::move(source)), replay_(replay), forever_(forever) {}

    Disposable subscribe(const AnyObserver<T>& observer) {
        std::unique_lock lock(mutex_);
        auto connection = connection_;
        const bool connect = !connection;
        if (connect) {
            connection = std::make_shared<Connection>(this->weak_from_this());
            connection_ = connection;
        }
        for (const T& value : connection->buffer) {
            observer.onNext(value);
        }
        if (connection->terminal) {
            observer.on(*connection->terminal);
            return Disposable();
        }
        const auto id = nextId_++;
        connection->observers.emplace(id, observer);
        lock.unlock();
        if (connect) {
            // Outside the lock: the source may take locks of its own that its deliveries hold.
            auto subscription =
                source_.subscribe(AnyObserver<T>(std::static_pointer_cast<ObserverType<T>>(connection)));
            std::unique_lock relock(mutex_);
            if (connection->ended) {
                relock.unlock();
                subscription.dispose();
            } else {
                connection->subscription = subscription;
            }
        }
        // A subscription keeps the shared state alive: the stream object that made it may be gone.
        return Disposable::create([self = this->shared_from_this(),
                                   weakConnection = std::weak_ptr<Connection>(connection),
                                   id] { self->unsubscribe(weakConnection, id); });
    }

private:
    // One subscription to the source and the subscribers that share it.
    struct Connection final : ObserverType<T> {
        explicit Connection(std::weak_ptr<ShareState> parent) : parent(std::move(parent)) {}
        void onNext(const T& value) override {
            if (auto p = parent.lock()) {
                p->deliver(*this, Event<T>::next(value));
            }
        }
        void onError(const ns::ErrorPtr& error) override {
            if (auto p = parent.lock()) {
                p->deliver(*this, Event<T>::error(error));
            }
        }
        void onCompleted() override {
            if (auto p = parent.lock()) {
                p->deliver(*this, Event<T>::completed());
            }
        }

        std::weak_ptr<ShareState> parent;
        std::deque<T> buffer;
        std::map<std::uint64_t, AnyObserver<T>> observers;
        std::optional<Event<T>> terminal;
        Disposable subscription;
        bool ended = false;
    };

    void deliver(Connection& connection, const Event<T>& event) {
        std::vector<AnyObserver<T>> targets;
        Disposable finished;
        {
            std::lock_guard lock(mutex_);
            if (connection.ended) {
                return;
            }
            if (const T* value = event.element()) {
                if (replay_ > 0) {
                    connection.buffer.push_back(*value);
                    if (connection.buffer.size() > replay_) {
                        connection.buffer.pop_front();
                    }
                }
            } else {
                connection.ended = true;
                if (forever_) {
                    connection.terminal = event;
                } else if (connection_.get() == &connection) {
                    // The next subscriber starts the source afresh.
                    connection_ = nullptr;
                }
                finished = std::exchange(connection.subscription, Disposable());
            }
            targets.reserve(connection.observers.size());
            for (const auto& [id, observer] : connection.observers) {
                targets.push_back(observer);
            }
            if (event.isStopEvent()) {
                connection.observers.clear();
            }
        }
        for (const auto& observer : targets) {
            observer.on(event);
        }
        finished.dispose();
    }

    void unsubscribe(const std::weak_ptr<Connection>& weakConnection, std::uint64_t id) {
        Disposable disconnect;
        {
            std::lock_guard lock(mutex_);
            auto connection = weakConnection.lock();
            if (!connection || connection->observers.erase(id) == 0) {
                return;
            }
            if (connection->observers.empty() && !forever_ && connection_ == connection) {
                connection_ = nullptr;
                connection->ended = true;
                disconnect = std::exchange(connection->subscription, Disposable());
            }
        }
        disconnect.dispose();
    }

    std::recursive_mutex mutex_;
    Observable<T> source_;
    std::size_t replay_;
    bool forever_;
    std::shared_ptr<Connection> connection_;
    std::uint64_t nextId_ = 1;
};

} // namespace detail

template <class T> Observable<T> Observable<T>::share(std::size_t replay, SubjectLifetimeScope scope) const {
    auto state = std::make_shared<detail::ShareState<T>>(*this, replay, scope == SubjectLifetimeScope::forever);
    return create([state](const AnyObserver<T>& observer) { return state->subscribe(observer); });
}

} // namespace rx

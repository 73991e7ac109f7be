#pragma once
// The shared state of subjects and relays: subscribers, the current value or replay buffer, and the end.
// Emissions are serialised: one writer at a time delivers, on its own thread; a writer on the delivering
// thread (an observer writing back) is delivered to at once. A new subscriber gets its replay first.

#include "Rx/AnyObserver.h"
#include "Rx/Disposable.h"
#include "Rx/Event.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace rx::detail {

template <class T> class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    enum class Mode { Publish, Behavior, Replay };

    static std::shared_ptr<SubjectCore> publish() { return std::make_shared<SubjectCore>(Mode::Publish, 0); }
    static std::shared_ptr<SubjectCore> behavior(T value) {
        auto core = std::make_shared<SubjectCore>(Mode::Behavior, 1);
        core->buffer_.push_back(std::move(value));
        return core;
    }
    // bufferSize 0 keeps everything.
    static std::shared_ptr<SubjectCore> replay(std::size_t bufferSize) {
        return std::make_shared<SubjectCore>(Mode::Replay, bufferSize);
    }

    SubjectCore(Mode mode, std::size_t bufferSize)
        : mode_(mode), bufferSize_(bufferSize), observers_(std::make_shared<const Observers>()) {}

    void on(const Event<T>& event) {
        std::lock_guard emitting(emitMutex_);
        std::shared_ptr<const Observers> targets;
        std::vector<const Entry*> direct;
        {
            std::lock_guard lock(stateMutex_);
            if (terminal_) {
                return;
            }
            if (const T* value = event.element()) {
                if (mode_ != Mode::Publish) {
                    buffer_.push_back(*value);
                    if (bufferSize_ > 0 && buffer_.size() > bufferSize_) {
                        buffer_.pop_front();
                    }
                }
                targets = observers_;
            } else {
                terminal_ = event;
                targets = std::exchange(observers_, std::make_shared<const Observers>());
            }
            // A subscriber still receiving its replay gets this event after it, from its own thread.
            direct.reserve(targets->size());
            for (const auto& entry : *targets) {
                if (entry.joining->active) {
                    entry.joining->queue.push_back(event);
                } else {
                    direct.push_back(&entry);
                }
            }
        }
        for (const Entry* entry : direct) {
            entry->observer.on(event);
        }
    }

    // The replay is delivered during subscribe on the caller's thread; events sent meanwhile by other threads
    // wait behind it. The emission lock is not taken here, so subscribing never waits for a delivery.
    Disposable subscribe(const AnyObserver<T>& observer) {
        std::deque<T> replayed;
        std::optional<Event<T>> terminal;
        std::uint64_t id = 0;
        auto joining = std::make_shared<Joining>();
        {
            std::lock_guard lock(stateMutex_);
            if (mode_ == Mode::Replay || !terminal_) {
                replayed = buffer_;
            }
            terminal = terminal_;
            if (!terminal_) {
                id = nextId_++;
                joining->active = true;
                auto next = std::make_shared<Observers>(*observers_);
                next->push_back({id, observer, joining});
                observers_ = std::move(next);
            }
        }
        for (const T& value : replayed) {
            observer.onNext(value);
        }
        if (terminal) {
            observer.on(*terminal);
            return Disposable();
        }
        for (;;) {
            std::optional<Event<T>> pending;
            {
                std::lock_guard lock(stateMutex_);
                if (joining->queue.empty()) {
                    joining->active = false;
                    break;
                }
                pending.emplace(std::move(joining->queue.front()));
                joining->queue.pop_front();
            }
            observer.on(*pending);
        }
        return Disposable::create([weak = this->weak_from_this(), id] {
            if (auto self = weak.lock()) {
                self->unsubscribe(id);
            }
        });
    }

    [[nodiscard]] T value() const {
        std::lock_guard lock(stateMutex_);
        return buffer_.back();
    }
    [[nodiscard]] bool hasObservers() const {
        std::lock_guard lock(stateMutex_);
        return !observers_->empty();
    }
    [[nodiscard]] bool isStopped() const {
        std::lock_guard lock(stateMutex_);
        return terminal_.has_value();
    }

private:
    // Events that arrived while a new subscriber was still receiving its replay (guarded by stateMutex_).
    struct Joining {
        bool active = false;
        std::deque<Event<T>> queue;
    };
    struct Entry {
        std::uint64_t id;
        AnyObserver<T> observer;
        std::shared_ptr<Joining> joining;
    };

    using Observers = std::vector<Entry>;

    // Takes only the state lock, so a subscription can end from any thread while another delivers.
    void unsubscribe(std::uint64_t id) {
        std::lock_guard lock(stateMutex_);
        auto next = std::make_shared<Observers>();
        next->reserve(observers_->size());
        for (const auto& entry : *observers_) {
            if (entry.id != id) {
                next->push_back(entry);
            }
        }
        observers_ = std::move(next);
    }

    const Mode mode_;
    const std::size_t bufferSize_;
    std::recursive_mutex emitMutex_;
    mutable std::mutex stateMutex_;
    std::shared_ptr<const Observers> observers_;
    std::deque<T> buffer_;
    std::optional<Event<T>> terminal_;
    std::uint64_t nextId_ = 1;
};

} // namespace rx::detail

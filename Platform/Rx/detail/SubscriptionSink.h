#pragma once
// The guard between a stream and one subscriber: nothing passes after an error, a completion or
// disposal, and a terminal event releases the upstream resources at once.

#include "Rx/AnyObserver.h"
#include "Rx/Disposable.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace rx::detail {

// What a subscriber holds: it keeps the sink alive until the subscription ends, then lets it go, so that a
// finished subscription kept in a bag no longer holds the subscriber's handlers (and what they capture).
class SinkDisposer final : public Cancelable {
public:
    void set(std::shared_ptr<Cancelable> sink) {
        std::lock_guard lock(mutex_);
        sink_ = std::move(sink);
    }
    void dispose() override {
        if (auto sink = take()) {
            sink->dispose();
        }
    }
    // The sink ended by itself.
    void release() { take(); }
    [[nodiscard]] bool isDisposed() const override {
        std::lock_guard lock(mutex_);
        return !sink_ || sink_->isDisposed();
    }

private:
    std::shared_ptr<Cancelable> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(sink_, nullptr);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<Cancelable> sink_;
};

// `Downstream` is an AnyObserver or, for the operators' own subscriptions, a Handlers value called directly.
template <class T, class Downstream = AnyObserver<T>>
class SubscriptionSink final : public ObserverType<T>,
                               public Cancelable,
                               public std::enable_shared_from_this<SubscriptionSink<T, Downstream>> {
public:
    explicit SubscriptionSink(Downstream downstream, std::function<void()> onDisposed = {})
        : downstream_(std::move(downstream)), onDisposed_(std::move(onDisposed)) {}

    void setDisposer(const std::shared_ptr<SinkDisposer>& disposer) { disposer_ = disposer; }

    // The subscription to the source; disposed at once when the sink already ended.
    void setUpstream(Disposable upstream) {
        {
            std::lock_guard lock(mutex_);
            if ((state_.load() & kDisposed) == 0) {
                upstream_ = std::move(upstream);
                return;
            }
        }
        upstream.dispose();
    }

    // One load of one flag word per value: stopped and disposed both stop delivery.
    void onNext(const T& value) override {
        if (state_.load(std::memory_order_acquire) == 0) {
            downstream_.onNext(value);
        }
    }
    void onError(const ns::ErrorPtr& error) override {
        if (state_.fetch_or(kStopped) != 0) {
            return;
        }
        auto self = this->shared_from_this(); // the end may release the last reference to this sink
        downstream_.onError(error);
        dispose();
    }
    void onCompleted() override {
        if (state_.fetch_or(kStopped) != 0) {
            return;
        }
        auto self = this->shared_from_this();
        downstream_.onCompleted();
        dispose();
    }

    void dispose() override {
        if ((state_.fetch_or(kDisposed) & kDisposed) != 0) {
            return;
        }
        Disposable upstream;
        {
            std::lock_guard lock(mutex_);
            upstream = std::move(upstream_);
            upstream_ = Disposable();
        }
        upstream.dispose();
        if (onDisposed_) {
            onDisposed_();
        }
        if (auto disposer = disposer_.lock()) {
            disposer->release();
        }
    }
    [[nodiscard]] bool isDisposed() const override { return (state_.load() & kDisposed) != 0; }

private:
    static constexpr unsigned kStopped = 1;
    static constexpr unsigned kDisposed = 2;

    Downstream downstream_;
    std::function<void()> onDisposed_;
    std::atomic<unsigned> state_{0};
    std::mutex mutex_;
    Disposable upstream_;
    std::weak_ptr<SinkDisposer> disposer_;
};

} // namespace rx::detail

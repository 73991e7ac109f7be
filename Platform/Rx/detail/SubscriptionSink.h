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

template <class T>
class SubscriptionSink final : public ObserverType<T>,
                               public Cancelable,
                               public std::enable_shared_from_this<SubscriptionSink<T>> {
public:
    explicit SubscriptionSink(AnyObserver<T> downstream, std::function<void()> onDisposed = {})
        : downstream_(std::move(downstream)), onDisposed_(std::move(onDisposed)) {}

    void setDisposer(const std::shared_ptr<SinkDisposer>& disposer) { disposer_ = disposer; }

    // The subscription to the source; disposed at once when the sink already ended.
    void setUpstream(Disposable upstream) {
        {
            std::lock_guard lock(mutex_);
            if (!disposed_.load()) {
                upstream_ = std::move(upstream);
                return;
            }
        }
        upstream.dispose();
    }

    void onNext(const T& value) override {
        if (!stopped_.load(std::memory_order_acquire) && !disposed_.load(std::memory_order_acquire)) {
            downstream_.onNext(value);
        }
    }
    void onError(const ns::ErrorPtr& error) override {
        if (disposed_.load() || stopped_.exchange(true)) {
            return;
        }
        auto self = this->shared_from_this(); // the end may release the last reference to this sink
        downstream_.onError(error);
        dispose();
    }
    void onCompleted() override {
        if (disposed_.load() || stopped_.exchange(true)) {
            return;
        }
        auto self = this->shared_from_this();
        downstream_.onCompleted();
        dispose();
    }

    void dispose() override {
        if (disposed_.exchange(true)) {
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
    [[nodiscard]] bool isDisposed() const override { return disposed_.load(); }

private:
    AnyObserver<T> downstream_;
    std::function<void()> onDisposed_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> disposed_{false};
    std::mutex mutex_;
    Disposable upstream_;
    std::weak_ptr<SinkDisposer> disposer_;
};

} // namespace rx::detail

#pragma once
// The guard between a stream and one subscriber: nothing passes after an error, a completion or
// disposal, and a terminal event releases the upstream resources at once.

#include "Rx/AnyObserver.h"
#include "Rx/Disposable.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace rx::detail {

template <class T> class SubscriptionSink final : public ObserverType<T>, public Cancelable {
public:
    explicit SubscriptionSink(AnyObserver<T> downstream, std::function<void()> onDisposed = {})
        : downstream_(std::move(downstream)), onDisposed_(std::move(onDisposed)) {}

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
        downstream_.onError(error);
        dispose();
    }
    void onCompleted() override {
        if (disposed_.load() || stopped_.exchange(true)) {
            return;
        }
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
    }
    [[nodiscard]] bool isDisposed() const override { return disposed_.load(); }

private:
    AnyObserver<T> downstream_;
    std::function<void()> onDisposed_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> disposed_{false};
    std::mutex mutex_;
    Disposable upstream_;
};

} // namespace rx::detail

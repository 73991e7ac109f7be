#pragma once
// A handle that ends a subscription or releases a resource. Copies share one state: disposing any copy
// disposes it for all. Disposal is idempotent and safe from any thread.

#include <functional>
#include <memory>

namespace rx {

class DisposeBag;

// What a Disposable refers to; implemented by subscriptions and the composite kinds.
class Cancelable {
public:
    virtual ~Cancelable() = default;
    virtual void dispose() = 0;
    [[nodiscard]] virtual bool isDisposed() const = 0;
};

class Disposable {
public:
    // Nothing to dispose (isDisposed() is true).
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Cancelable> cancelable) : impl_(std::move(cancelable)) {}

    // Runs `action` once, on the first dispose().
    [[nodiscard]] static Disposable create(std::function<void()> action);
    // Disposes both together.
    [[nodiscard]] static Disposable create(Disposable first, Disposable second);
    // A disposable that only records whether it was disposed.
    [[nodiscard]] static Disposable create();
    [[nodiscard]] static Disposable empty() { return {}; }

    void dispose() const {
        if (impl_) {
            impl_->dispose();
        }
    }
    [[nodiscard]] bool isDisposed() const { return !impl_ || impl_->isDisposed(); }

    // Hands the subscription to `bag`, which ends it when the bag goes.
    void disposed(DisposeBag& bag) const;

    [[nodiscard]] const std::shared_ptr<Cancelable>& cancelable() const { return impl_; }

private:
    std::shared_ptr<Cancelable> impl_;
};

} // namespace rx

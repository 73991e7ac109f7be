#include "Rx/Disposable.h"

#include "Rx/DisposeBag.h"

#include <atomic>
#include <mutex>

namespace rx {
namespace {

class ActionDisposable final : public Cancelable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void dispose() override {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (disposed_) {
                return;
            }
            disposed_ = true;
            action.swap(action_);
        }
        if (action) {
            action();
        }
    }
    [[nodiscard]] bool isDisposed() const override {
        std::lock_guard lock(mutex_);
        return disposed_;
    }

private:
    mutable std::mutex mutex_;
    bool disposed_ = false;
    std::function<void()> action_;
};

class BinaryDisposable final : public Cancelable {
public:
    BinaryDisposable(Disposable first, Disposable second) : first_(std::move(first)), second_(std::move(second)) {}

    void dispose() override {
        if (!disposed_.exchange(true)) {
            first_.dispose();
            second_.dispose();
        }
    }
    [[nodiscard]] bool isDisposed() const override { return disposed_.load(); }

private:
    std::atomic<bool> disposed_{false};
    Disposable first_;
    Disposable second_;
};

} // namespace

Disposable Disposable::create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

Disposable Disposable::create(Disposable first, Disposable second) {
    return Disposable(std::make_shared<BinaryDisposable>(std::move(first), std::move(second)));
}

Disposable Disposable::create() {
    return Disposable(std::make_shared<ActionDisposable>(nullptr));
}

void Disposable::disposed(DisposeBag& bag) const {
    bag.insert(*this);
}

} // namespace rx

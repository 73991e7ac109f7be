#include "Rx/SerialDisposable.h"

#include <utility>

namespace rx {

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}

void SerialDisposable::setDisposable(Disposable disposable) const {
    Disposable previous;
    {
        std::lock_guard lock(state_->mutex_);
        if (!state_->disposed_) {
            previous = std::exchange(state_->current_, std::move(disposable));
        } else {
            previous = std::move(disposable);
        }
    }
    previous.dispose();
}

Disposable SerialDisposable::disposable() const {
    std::lock_guard lock(state_->mutex_);
    return state_->current_;
}

void SerialDisposable::State::dispose() {
    Disposable current;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        current = std::move(current_);
        current_ = Disposable();
    }
    current.dispose();
}

bool SerialDisposable::State::isDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

} // namespace rx

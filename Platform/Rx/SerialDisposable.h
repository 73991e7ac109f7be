#pragma once
// Holds one disposable at a time: setting a new one disposes the previous; after dispose(), whatever is
// set is disposed at once. A handle: copies share the slot.

#include "Rx/Disposable.h"

#include <memory>
#include <mutex>

namespace rx {

class SerialDisposable {
public:
    SerialDisposable();

    void setDisposable(Disposable disposable) const;
    [[nodiscard]] Disposable disposable() const;

    void dispose() const { state_->dispose(); }
    [[nodiscard]] bool isDisposed() const { return state_->isDisposed(); }
    [[nodiscard]] Disposable asDisposable() const { return Disposable(state_); }
    operator Disposable() const { return asDisposable(); }

private:
    class State final : public Cancelable {
    public:
        void dispose() override;
        [[nodiscard]] bool isDisposed() const override;

        mutable std::mutex mutex_;
        bool disposed_ = false;
        Disposable current_;
    };

    std::shared_ptr<State> state_;
};

} // namespace rx

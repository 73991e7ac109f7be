#pragma once
// A group of disposables disposed together. Adding to a disposed group disposes the newcomer at once.
// A handle: copies share the group; it converts to a Disposable of the whole group.

#include "Rx/Disposable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace rx {

class CompositeDisposable {
public:
    using Key = std::uint64_t;

    CompositeDisposable();

    // Returns the key to remove it by, or nullopt when the group was already disposed (and `disposable` too).
    std::optional<Key> insert(Disposable disposable) const;
    // Takes the entry out and disposes it.
    void remove(Key key) const;
    // Entries still held.
    [[nodiscard]] std::size_t count() const;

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
        Key nextKey_ = 1;
        std::map<Key, Disposable> entries_;
    };

    std::shared_ptr<State> state_;
};

} // namespace rx

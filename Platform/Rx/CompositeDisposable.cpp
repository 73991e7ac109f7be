#include "Rx/CompositeDisposable.h"

#include <vector>

namespace rx {

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

std::optional<CompositeDisposable::Key> CompositeDisposable::insert(Disposable disposable) const {
    {
        std::lock_guard lock(state_->mutex_);
        if (!state_->disposed_) {
            const Key key = state_->nextKey_++;
            state_->entries_.emplace(key, std::move(disposable));
            return key;
        }
    }
    disposable.dispose();
    return std::nullopt;
}

void CompositeDisposable::remove(Key key) const {
    Disposable removed;
    {
        std::lock_guard lock(state_->mutex_);
        auto it = state_->entries_.find(key);
        if (it == state_->entries_.end()) {
            return;
        }
        removed = std::move(it->second);
        state_->entries_.erase(it);
    }
    removed.dispose();
}

std::size_t CompositeDisposable::count() const {
    std::lock_guard lock(state_->mutex_);
    return state_->entries_.size();
}

void CompositeDisposable::State::dispose() {
    std::map<Key, Disposable> entries;
    {
        std::lock_guard lock(mutex_);
        if (disposed_) {
            return;
        }
        disposed_ = true;
        entries.swap(entries_);
    }
    // Outside the lock: a disposal may come back to this group.
    for (auto& [key, disposable] : entries) {
        disposable.dispose();
    }
}

bool CompositeDisposable::State::isDisposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

} // namespace rx

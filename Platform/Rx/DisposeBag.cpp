#include "Rx/DisposeBag.h"

#include <algorithm>
#include <utility>

namespace rx {

DisposeBag::DisposeBag(DisposeBag&& other) noexcept : disposables_(other.takeAll()) {}

DisposeBag& DisposeBag::operator=(DisposeBag&& other) noexcept {
    if (this != &other) {
        auto incoming = other.takeAll();
        std::vector<Disposable> old;
        {
            std::lock_guard lock(mutex_);
            old.swap(disposables_);
            disposables_ = std::move(incoming);
        }
        for (auto& disposable : old) {
            disposable.dispose();
        }
    }
    return *this;
}

DisposeBag::~DisposeBag() {
    dispose();
}

std::vector<Disposable> DisposeBag::takeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(disposables_, {});
}

void DisposeBag::insert(Disposable disposable) {
    std::lock_guard lock(mutex_);
    // Bags of long-lived owners collect many finished subscriptions; drop those now and then.
    if (disposables_.size() >= pruneAt_) {
        std::erase_if(disposables_, [](const Disposable& d) { return d.isDisposed(); });
        pruneAt_ = std::max<std::size_t>(64, disposables_.size() * 2);
    }
    disposables_.push_back(std::move(disposable));
}

void DisposeBag::dispose() {
    std::vector<Disposable> all;
    {
        std::lock_guard lock(mutex_);
        all.swap(disposables_);
    }
    for (auto& disposable : all) {
        disposable.dispose();
    }
}

std::size_t DisposeBag::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(disposables_.begin(), disposables_.end(), [](const Disposable& d) { return !d.isDisposed(); }));
}

} // namespace rx

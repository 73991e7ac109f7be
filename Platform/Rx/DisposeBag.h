#pragma once
// Owns subscriptions and ends them all when it is destroyed. Replacing a bag (assigning a new one) ends
// the old bag's subscriptions: the way cells and screens drop their bindings.

#include "Rx/Disposable.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace rx {

class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    DisposeBag(DisposeBag&& other) noexcept;
    // Ends this bag's subscriptions, then takes over the other's.
    DisposeBag& operator=(DisposeBag&& other) noexcept;
    ~DisposeBag();

    void insert(Disposable disposable);
    // Ends every subscription held now; the bag stays usable.
    void dispose();
    // Subscriptions held that are still live (for tests of "nothing after disposal").
    [[nodiscard]] std::size_t count() const;

private:
    std::vector<Disposable> takeAll();

    mutable std::mutex mutex_;
    std::vector<Disposable> disposables_;
    std::size_t pruneAt_ = 64;
};

} // namespace rx

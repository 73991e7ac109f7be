#pragma once
// The read side shared by subjects and relays: a handle on a SubjectCore that copies share, seen as an
// Observable. The kinds add their write side and their constructors.

#include "Rx/Observable.h"
#include "Rx/detail/SubjectCore.h"

#include <memory>
#include <utility>

namespace rx::detail {

template <class T> class SubjectHandle {
public:
    using Element = T;

    [[nodiscard]] Observable<T> asObservable() const {
        return Observable<T>::create(
            [core = core_](const AnyObserver<T>& observer) { return core->subscribe(observer); });
    }
    template <class... Args> Disposable subscribe(Args&&... args) const {
        return asObservable().subscribe(std::forward<Args>(args)...);
    }
    template <class Target> Disposable bind(const Target& target) const { return asObservable().bind(target); }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

protected:
    explicit SubjectHandle(std::shared_ptr<SubjectCore<T>> core) : core_(std::move(core)) {}

    std::shared_ptr<SubjectCore<T>> core_;
};

} // namespace rx::detail

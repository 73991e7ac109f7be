#pragma once
// A value relay: holds a current value, gives it to each new subscriber synchronously during subscribe, then
// every accepted value on the writer's thread; never fails or completes. A handle: copies share the relay.

#include "Rx/Observable.h"
#include "Rx/detail/SubjectCore.h"

namespace rx {

template <class T> class BehaviorRelay {
public:
    using Element = T;

    explicit BehaviorRelay(T value) : core_(detail::SubjectCore<T>::behavior(std::move(value))) {}

    [[nodiscard]] T value() const { return core_->value(); }
    void accept(const T& value) const { core_->on(Event<T>::next(value)); }

    [[nodiscard]] Observable<T> asObservable() const {
        return Observable<T>::create(
            [core = core_](const AnyObserver<T>& observer) { return core->subscribe(observer); });
    }
    [[nodiscard]] Driver<T> asDriver() const {
        return Driver<T>::fromSource(asObservable().observeOn(MainScheduler::instance()));
    }
    // Values only: a failure or completion sent to a relay is ignored.
    [[nodiscard]] AnyObserver<T> asObserver() const {
        return AnyObserver<T>::onNextOnly([core = core_](const T& v) { core->on(Event<T>::next(v)); });
    }
    template <class... Args> Disposable subscribe(Args&&... args) const {
        return asObservable().subscribe(std::forward<Args>(args)...);
    }
    template <class Target> Disposable bind(const Target& target) const { return asObservable().bind(target); }
    [[nodiscard]] bool hasObservers() const { return core_->hasObservers(); }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace rx

#pragma once
// An event relay: accept() passes a value to the subscribers of that moment, on the writer's thread; it
// never fails or completes. A handle: copies share the relay (value-type view models rely on that).

#include "Rx/Observable.h"
#include "Rx/detail/SubjectCore.h"

namespace rx {

template <class T> class PublishRelay {
public:
    using Element = T;

    PublishRelay() : core_(detail::SubjectCore<T>::publish()) {}

    void accept(const T& value) const { core_->on(Event<T>::next(value)); }

    [[nodiscard]] Observable<T> asObservable() const {
        return Observable<T>::create(
            [core = core_](const AnyObserver<T>& observer) { return core->subscribe(observer); });
    }
    [[nodiscard]] Signal<T> asSignal() const {
        return Signal<T>::fromSource(asObservable().observeOn(MainScheduler::instance()));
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

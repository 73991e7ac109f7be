#pragma once
// An event subject: passes what it is sent to the subscribers of that moment; can fail or complete.
// A handle: copies share the subject. Thread-safe; emissions are serialised.

#include "Rx/Observable.h"
#include "Rx/detail/SubjectCore.h"

namespace rx {

template <class T> class PublishSubject {
public:
    using Element = T;

    PublishSubject() : core_(detail::SubjectCore<T>::publish()) {}

    void onNext(const T& value) const { core_->on(Event<T>::next(value)); }
    void onError(const ns::ErrorPtr& error) const { core_->on(Event<T>::error(error)); }
    void onCompleted() const { core_->on(Event<T>::completed()); }
    void on(const Event<T>& event) const { core_->on(event); }

    [[nodiscard]] Observable<T> asObservable() const {
        return Observable<T>::create(
            [core = core_](const AnyObserver<T>& observer) { return core->subscribe(observer); });
    }
    [[nodiscard]] AnyObserver<T> asObserver() const {
        return AnyObserver<T>::make([core = core_](const T& v) { core->on(Event<T>::next(v)); },
                                    [core = core_](const ns::ErrorPtr& e) { core->on(Event<T>::error(e)); },
                                    [core = core_] { core->on(Event<T>::completed()); });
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

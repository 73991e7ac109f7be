#pragma once
// The write side of subjects: values, a failure or completion, and an observer that feeds the subject.

#include "Rx/detail/SubjectHandle.h"

namespace rx::detail {

template <class T> class EventSubjectHandle : public SubjectHandle<T> {
public:
    void onNext(const T& value) const { this->core_->on(Event<T>::next(value)); }
    void onError(const ns::ErrorPtr& error) const { this->core_->on(Event<T>::error(error)); }
    void onCompleted() const { this->core_->on(Event<T>::completed()); }
    void on(const Event<T>& event) const { this->core_->on(event); }

    [[nodiscard]] AnyObserver<T> asObserver() const {
        return AnyObserver<T>::make([core = this->core_](const T& v) { core->on(Event<T>::next(v)); },
                                    [core = this->core_](const ns::ErrorPtr& e) { core->on(Event<T>::error(e)); },
                                    [core = this->core_] { core->on(Event<T>::completed()); });
    }

protected:
    using SubjectHandle<T>::SubjectHandle;
};

} // namespace rx::detail

#pragma once
// A value subject: holds a current value, sends it to each new subscriber at once, then what follows; can
// fail or complete. A handle: copies share the subject. Thread-safe; emissions are serialised.

#include "Rx/detail/EventSubjectHandle.h"

namespace rx {

template <class T> class BehaviorSubject : public detail::EventSubjectHandle<T> {
public:
    explicit BehaviorSubject(T value)
        : detail::EventSubjectHandle<T>(detail::SubjectCore<T>::behavior(std::move(value))) {}

    // The latest value sent (after a failure or completion, the last one before it).
    [[nodiscard]] T value() const { return this->core_->value(); }
};

} // namespace rx

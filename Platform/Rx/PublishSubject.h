#pragma once
// An event subject: passes what it is sent to the subscribers of that moment; can fail or complete.
// A handle: copies share the subject. Thread-safe; emissions are serialised.

#include "Rx/detail/EventSubjectHandle.h"

namespace rx {

template <class T> class PublishSubject : public detail::EventSubjectHandle<T> {
public:
    PublishSubject() : detail::EventSubjectHandle<T>(detail::SubjectCore<T>::publish()) {}
};

} // namespace rx

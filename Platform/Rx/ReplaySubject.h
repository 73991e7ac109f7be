#pragma once
// A subject that replays the last `bufferSize` values (or all of them) to each new subscriber, and its end
// once it ended. A handle: copies share the subject. Thread-safe; emissions are serialised.

#include "Rx/detail/EventSubjectHandle.h"

namespace rx {

template <class T> class ReplaySubject : public detail::EventSubjectHandle<T> {
public:
    [[nodiscard]] static ReplaySubject create(std::size_t bufferSize) {
        return ReplaySubject(bufferSize == 0 ? 1 : bufferSize);
    }
    [[nodiscard]] static ReplaySubject createUnbounded() { return ReplaySubject(0); }

private:
    explicit ReplaySubject(std::size_t bufferSize)
        : detail::EventSubjectHandle<T>(detail::SubjectCore<T>::replay(bufferSize)) {}
};

} // namespace rx

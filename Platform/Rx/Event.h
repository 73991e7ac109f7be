#pragma once
// One event of a stream: a value, a failure or the end. materialize() turns a stream's events into values.

#include "Foundation/Core/Error.h"

#include <utility>
#include <variant>

namespace rx {

template <class T> class Event {
public:
    using ElementType = T;
    struct Completed {
        friend constexpr bool operator==(Completed, Completed) { return true; }
    };

    [[nodiscard]] static Event next(T value) { return Event(std::in_place_index<0>, std::move(value)); }
    [[nodiscard]] static Event error(ns::ErrorPtr error) { return Event(std::in_place_index<1>, std::move(error)); }
    [[nodiscard]] static Event completed() { return Event(std::in_place_index<2>, Completed{}); }

    [[nodiscard]] bool isNext() const { return storage_.index() == 0; }
    [[nodiscard]] bool isError() const { return storage_.index() == 1; }
    [[nodiscard]] bool isCompleted() const { return storage_.index() == 2; }
    // Error or completion: nothing follows it.
    [[nodiscard]] bool isStopEvent() const { return !isNext(); }

    // The value of a next event; nullptr otherwise.
    [[nodiscard]] const T* element() const { return std::get_if<0>(&storage_); }
    // The failure of an error event; nullptr otherwise.
    [[nodiscard]] ns::ErrorPtr error() const { return isError() ? std::get<1>(storage_) : nullptr; }

    // Errors compare by identity of the error object or by isEqual.
    friend bool operator==(const Event& a, const Event& b) {
        if (a.storage_.index() != b.storage_.index()) {
            return false;
        }
        if (a.isNext()) {
            return *a.element() == *b.element();
        }
        if (a.isError()) {
            return ns::safeIsEqual(a.error(), b.error());
        }
        return true;
    }

private:
    template <std::size_t I, class V>
    Event(std::in_place_index_t<I> index, V&& value) : storage_(index, std::forward<V>(value)) {}

    std::variant<T, ns::ErrorPtr, Completed> storage_;
};

} // namespace rx

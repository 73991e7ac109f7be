#pragma once
// A Single over any callback-style asynchronous call (an HTTP request, a GraphQL query): the call starts at
// each subscription, and disposing before the answer cancels it and delivers nothing.

#include "Rx/Single.h"

#include <atomic>
#include <functional>
#include <memory>

namespace rx {

// `start(onSuccess, onError)` begins the call and returns the function that cancels it (or nullptr). The
// callbacks may come on any thread, at most one of them once; cancellation is not called after an answer.
template <class T>
using AsyncStart =
    std::function<std::function<void()>(std::function<void(T)> onSuccess, std::function<void(ns::ErrorPtr)> onError)>;

template <class T> [[nodiscard]] Single<T> fromAsync(AsyncStart<T> start) {
    return Single<T>::create([start = std::move(start)](const SingleObserver<T>& observer) {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        auto cancel = start(
            [observer, finished](T value) {
                if (!finished->exchange(true)) {
                    observer.onSuccess(value);
                }
            },
            [observer, finished](ns::ErrorPtr error) {
                if (!finished->exchange(true)) {
                    observer.onError(error);
                }
            });
        return Disposable::create([finished, cancel = std::move(cancel)] {
            if (!finished->exchange(true) && cancel) {
                cancel();
            }
        });
    });
}

} // namespace rx

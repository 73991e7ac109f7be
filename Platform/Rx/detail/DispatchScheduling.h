#pragma once
// Scheduling onto an ns::DispatchQueue with cancellable work items (shared by the queue schedulers).

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/DispatchWorkItem.h"
#include "Rx/Disposable.h"

#include <functional>
#include <memory>

namespace rx::detail {

inline Disposable dispatchAsync(ns::DispatchQueue& queue, std::function<void()> action) {
    auto item = std::make_shared<ns::DispatchWorkItem>(std::move(action));
    queue.async(item);
    return Disposable::create([item] { item->cancel(); });
}

inline Disposable dispatchAfter(ns::DispatchQueue& queue, double seconds, std::function<void()> action) {
    auto item = queue.after(seconds, std::move(action));
    return Disposable::create([item] { item->cancel(); });
}

} // namespace rx::detail

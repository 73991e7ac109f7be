#pragma once
// Queues of work: the main queue (tasks on the main run loop), the global concurrent queues, and named serial
// or concurrent queues, all served by one shared, growing pool of worker threads.

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/DispatchGroup.h"
#include "Foundation/Dispatch/DispatchOnce.h"
#include "Foundation/Dispatch/DispatchWorkItem.h"
#include "Foundation/Dispatch/Semaphore.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ns {

// Priority classes of work; recorded, but the pool serves them alike.
enum class QualityOfService { Background, Utility, Default, UserInitiated, UserInteractive };

class DispatchQueue : public Object {
public:
    using Task = std::function<void()>;
    enum class Attribute { Serial, Concurrent };

    // Tasks on the main run loop, in order.
    [[nodiscard]] static std::shared_ptr<DispatchQueue> main();
    // The concurrent queue of a quality of service (one per class, shared by the process).
    [[nodiscard]] static std::shared_ptr<DispatchQueue> global(QualityOfService qos = QualityOfService::Default);
    // A new queue: serial runs one task at a time in submission order; concurrent runs them side by side,
    // except that barrier tasks run alone.
    [[nodiscard]] static std::shared_ptr<DispatchQueue> create(std::string_view label,
                                                               Attribute attribute = Attribute::Serial,
                                                               QualityOfService qos = QualityOfService::Default);
    // True on the main thread.
    [[nodiscard]] static bool isMainThread();

    [[nodiscard]] const std::string& label() const { return label_; }
    [[nodiscard]] QualityOfService qualityOfService() const { return qos_; }
    [[nodiscard]] virtual bool isSerial() const = 0;
    // True while the calling thread runs a task of this queue (or, for the main queue, is the main thread).
    [[nodiscard]] virtual bool isCurrent() const = 0;

    [[nodiscard]] std::string className() const override { return "DispatchQueue"; }
    [[nodiscard]] std::string description() const override;

    // Submits `task` to run later; never runs it inside the call.
    void async(Task task);
    // Submits a cancellable item; it runs unless cancelled before it starts.
    void async(const std::shared_ptr<DispatchWorkItem>& item);
    // Submits `task` as part of `group` (entered now, left when the task ends).
    void async(const std::shared_ptr<DispatchGroup>& group, Task task);
    // Submits `task` after `delaySeconds` of the current clock; cancel the returned item to drop it.
    std::shared_ptr<DispatchWorkItem> after(double delaySeconds, Task task);
    // On a concurrent queue: waits for the tasks before it, runs alone, then lets later tasks start. On a serial
    // queue it is a plain async; global queues ignore the barrier.
    void barrierAsync(Task task);

    // Runs `fn` on the calling thread as a task of this queue, after the tasks submitted before it, and returns
    // its result; an exception it throws reaches the caller. The main queue runs `fn` inline when called on the
    // main thread; a sync that would wait for the very task calling it (onto the serial queue it runs on, or a
    // barrier onto its own concurrent queue) asserts instead of hanging.
    template <class F> std::invoke_result_t<F&> sync(F&& fn) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            runSync([&fn] { fn(); }, false);
        } else {
            std::optional<R> result;
            runSync([&fn, &result] { result.emplace(fn()); }, false);
            return std::move(*result);
        }
    }
    // As sync(), as a barrier on a concurrent queue.
    template <class F> std::invoke_result_t<F&> barrierSync(F&& fn) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            runSync([&fn] { fn(); }, true);
        } else {
            std::optional<R> result;
            runSync([&fn, &result] { result.emplace(fn()); }, true);
            return std::move(*result);
        }
    }

protected:
    DispatchQueue(std::string label, QualityOfService qos);

    // Hands a task to the queue's executor; `barrier` only matters for concurrent queues.
    virtual void submit(Task task, bool barrier) = 0;
    virtual void runSync(const std::function<void()>& fn, bool barrier);
    // Whether a sync from the calling thread could never start (it would wait for the task running it).
    [[nodiscard]] virtual bool syncWouldDeadlock(bool barrier) const { return isSerial() && isCurrent(); }

private:
    std::string label_;
    QualityOfService qos_;
};

} // namespace ns

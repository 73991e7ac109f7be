#pragma once
// A unit of work for an OperationQueue. Subclasses override main(); long work checks isCancelled() as it goes.

#include "Foundation/Core/Object.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace ns {

class Operation : public Object {
public:
    Operation() = default;

    [[nodiscard]] std::string className() const override { return "Operation"; }

    // The work. The default does nothing.
    virtual void main() {}

    // Runs main() on the calling thread unless cancelled, then marks the operation finished and runs the
    // completion block. A second start does nothing.
    void start();
    // Flags the operation; one that has not started will not run main(), one that runs sees isCancelled().
    void cancel();

    [[nodiscard]] bool isCancelled() const;
    [[nodiscard]] bool isExecuting() const;
    [[nodiscard]] bool isFinished() const;

    [[nodiscard]] std::string name() const;
    void setName(std::string_view name);

    // Runs on the thread that finished the operation, after main().
    void setCompletionBlock(std::function<void()> block);

    // Blocks until the operation has finished.
    void waitUntilFinished();

private:
    mutable std::mutex mutex_;
    std::condition_variable finishedChanged_;
    bool cancelled_ = false;
    bool executing_ = false;
    bool finished_ = false;
    std::string name_;
    std::function<void()> completionBlock_;
};

} // namespace ns

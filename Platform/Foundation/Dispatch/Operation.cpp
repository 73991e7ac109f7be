#include "Foundation/Dispatch/Operation.h"

namespace ns {

void Operation::start() {
    bool runMain = false;
    {
        std::lock_guard lock(mutex_);
        if (finished_ || executing_) {
            return;
        }
        runMain = !cancelled_;
        executing_ = runMain;
    }
    struct Finish {
        Operation& operation;
        ~Finish() {
            std::function<void()> completion;
            {
                std::lock_guard lock(operation.mutex_);
                operation.executing_ = false;
                operation.finished_ = true;
                completion = std::move(operation.completionBlock_);
                operation.finishedChanged_.notify_all();
            }
            if (completion) {
                completion();
            }
        }
    } finish{*this};
    if (runMain) {
        main();
    }
}

void Operation::cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
}

bool Operation::isCancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
}

bool Operation::isExecuting() const {
    std::lock_guard lock(mutex_);
    return executing_;
}

bool Operation::isFinished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

std::string Operation::name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

void Operation::setName(std::string_view name) {
    std::lock_guard lock(mutex_);
    name_ = name;
}

void Operation::setCompletionBlock(std::function<void()> block) {
    std::lock_guard lock(mutex_);
    completionBlock_ = std::move(block);
}

void Operation::waitUntilFinished() {
    std::unique_lock lock(mutex_);
    finishedChanged_.wait(lock, [this] { return finished_; });
}

} // namespace ns

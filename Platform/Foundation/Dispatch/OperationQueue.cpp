#include "Foundation/Dispatch/OperationQueue.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/NeverDestroyed.h"

#include <algorithm>

namespace ns {

std::shared_ptr<OperationQueue> OperationQueue::mainQueue() {
    static NeverDestroyed<std::shared_ptr<OperationQueue>> queue([] {
        auto made = std::make_shared<OperationQueue>();
        made->onMainQueue_ = true;
        made->maxConcurrentOperationCount_ = 1;
        made->qos_ = QualityOfService::UserInteractive;
        made->name_ = "Main Queue";
        return made;
    }());
    return *queue;
}

std::string OperationQueue::name() const {
    std::lock_guard lock(mutex_);
    return name_;
}

void OperationQueue::setName(std::string_view name) {
    std::lock_guard lock(mutex_);
    name_ = name;
}

long OperationQueue::maxConcurrentOperationCount() const {
    std::lock_guard lock(mutex_);
    return maxConcurrentOperationCount_;
}

void OperationQueue::setMaxConcurrentOperationCount(long count) {
    VL_ASSERT(count > 0 || count == kDefaultMaxConcurrentOperationCount,
              "maxConcurrentOperationCount must be positive or the default (got %ld)", count);
    std::lock_guard lock(mutex_);
    if (onMainQueue_) {
        return; // the main queue stays serial
    }
    maxConcurrentOperationCount_ = count;
    startOperationsLocked();
}

QualityOfService OperationQueue::qualityOfService() const {
    std::lock_guard lock(mutex_);
    return qos_;
}

void OperationQueue::setQualityOfService(QualityOfService qos) {
    std::lock_guard lock(mutex_);
    qos_ = qos;
}

bool OperationQueue::isSuspended() const {
    std::lock_guard lock(mutex_);
    return suspended_;
}

void OperationQueue::setSuspended(bool suspended) {
    std::lock_guard lock(mutex_);
    suspended_ = suspended;
    startOperationsLocked();
}

void OperationQueue::addOperation(const std::shared_ptr<Operation>& operation) {
    VL_PARAMETER_ASSERT(operation != nullptr);
    std::lock_guard lock(mutex_);
    const bool queued = std::find(waiting_.begin(), waiting_.end(), operation) != waiting_.end() ||
                        std::find(running_.begin(), running_.end(), operation) != running_.end();
    VL_ASSERT(!queued && !operation->isExecuting() && !operation->isFinished(),
              "operation is finished, executing, or already in a queue, and cannot be enqueued");
    waiting_.push_back(operation);
    startOperationsLocked();
}

std::shared_ptr<BlockOperation> OperationQueue::addOperationWithBlock(std::function<void()> block) {
    auto operation = std::make_shared<BlockOperation>(std::move(block));
    addOperation(operation);
    return operation;
}

void OperationQueue::addOperations(const std::vector<std::shared_ptr<Operation>>& operations, bool waitUntilFinished) {
    for (const auto& operation : operations) {
        addOperation(operation);
    }
    if (waitUntilFinished) {
        for (const auto& operation : operations) {
            operation->waitUntilFinished();
        }
    }
}

void OperationQueue::cancelAllOperations() {
    std::lock_guard lock(mutex_);
    for (const auto& operation : waiting_) {
        operation->cancel();
    }
    for (const auto& operation : running_) {
        operation->cancel();
    }
}

std::size_t OperationQueue::operationCount() const {
    std::lock_guard lock(mutex_);
    return waiting_.size() + running_.size();
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Operation>> all(running_.begin(), running_.end());
    all.insert(all.end(), waiting_.begin(), waiting_.end());
    return all;
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    VL_ASSERT(!(onMainQueue_ && DispatchQueue::isMainThread()),
              "waiting for the main operation queue on the main thread would never end");
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && running_.empty(); });
}

std::shared_ptr<DispatchQueue> OperationQueue::executor() const {
    return onMainQueue_ ? DispatchQueue::main() : DispatchQueue::global(qos_);
}

void OperationQueue::startOperationsLocked() {
    if (suspended_) {
        return;
    }
    while (!waiting_.empty() && (maxConcurrentOperationCount_ < 0 ||
                                 running_.size() < static_cast<std::size_t>(maxConcurrentOperationCount_))) {
        auto operation = std::move(waiting_.front());
        waiting_.pop_front();
        running_.push_back(operation);
        executor()->async([self = selfAs<OperationQueue>(), operation] {
            operation->start();
            self->operationDidFinish(operation);
        });
    }
}

void OperationQueue::operationDidFinish(const std::shared_ptr<Operation>& operation) {
    bool idle = false;
    {
        std::lock_guard lock(mutex_);
        running_.erase(std::find(running_.begin(), running_.end(), operation));
        startOperationsLocked();
        idle = waiting_.empty() && running_.empty();
    }
    if (idle) {
        idle_.notify_all();
    }
}

} // namespace ns

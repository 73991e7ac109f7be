#pragma once
// Runs operations with a limit on how many run at once; the main operation queue runs them on the main run
// loop one at a time.

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/BlockOperation.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/Operation.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class OperationQueue : public Object {
public:
    // As many operations at once as the pool allows.
    static constexpr long kDefaultMaxConcurrentOperationCount = -1;

    OperationQueue() = default;

    // The queue whose operations run on the main run loop, one at a time.
    [[nodiscard]] static std::shared_ptr<OperationQueue> mainQueue();

    [[nodiscard]] std::string className() const override { return "OperationQueue"; }

    [[nodiscard]] std::string name() const;
    void setName(std::string_view name);

    [[nodiscard]] long maxConcurrentOperationCount() const;
    // 1 makes the queue serial; kDefaultMaxConcurrentOperationCount lifts the limit. Other values below 1 assert.
    void setMaxConcurrentOperationCount(long count);

    [[nodiscard]] QualityOfService qualityOfService() const;
    void setQualityOfService(QualityOfService qos);

    // While suspended no further operation starts; running ones finish.
    [[nodiscard]] bool isSuspended() const;
    void setSuspended(bool suspended);

    // Queues an operation; operations start in the order they were added. Adding one that is already queued,
    // running or finished asserts.
    void addOperation(const std::shared_ptr<Operation>& operation);
    // Wraps `block` in a BlockOperation and queues it.
    std::shared_ptr<BlockOperation> addOperationWithBlock(std::function<void()> block);
    // Queues several operations, optionally waiting until they have all finished.
    void addOperations(const std::vector<std::shared_ptr<Operation>>& operations, bool waitUntilFinished);

    // Cancels every queued and running operation; queued ones finish without running main().
    void cancelAllOperations();
    // Operations queued or running.
    [[nodiscard]] std::size_t operationCount() const;
    [[nodiscard]] std::vector<std::shared_ptr<Operation>> operations() const;
    // Blocks until no operation is queued or running (never call it on the main queue from the main thread).
    void waitUntilAllOperationsAreFinished();

private:
    // Starts queued operations while the limit allows; called with the mutex held.
    void startOperationsLocked();
    void operationDidFinish(const std::shared_ptr<Operation>& operation);
    [[nodiscard]] std::shared_ptr<DispatchQueue> executor() const;

    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::string name_;
    long maxConcurrentOperationCount_ = kDefaultMaxConcurrentOperationCount;
    QualityOfService qos_ = QualityOfService::Default;
    bool suspended_ = false;
    bool onMainQueue_ = false;
    std::deque<std::shared_ptr<Operation>> waiting_;
    std::vector<std::shared_ptr<Operation>> running_;
};

} // namespace ns

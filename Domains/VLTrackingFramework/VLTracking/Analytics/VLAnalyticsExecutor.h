#pragma once
// Feeds one configuration: a serial queue of at most `maxQueueSize` waiting or running events, each asked
// through filter() and, when wanted, append(). A full queue drops the event for this configuration only;
// destroying the executor cancels what still waits.

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/OperationQueue.h"

#include <memory>

class VLAnalyticsExecutor : public ns::Object {
public:
    static constexpr unsigned long kDefaultMaxQueueSize = 100;

    // An ns::Exception (invalid argument, "The config shouldn't be nil") without a configuration; a size of
    // 0 means the default.
    [[nodiscard]] static std::shared_ptr<VLAnalyticsExecutor>
    executorWithConfig(const std::shared_ptr<VLAnalyticsConfiguration>& config, unsigned long maxQueueSize);
    VLAnalyticsExecutor(const std::shared_ptr<VLAnalyticsConfiguration>& config, unsigned long maxQueueSize);
    ~VLAnalyticsExecutor() override;

    // True when queued, false when dropped.
    bool enqueueEvent(const std::shared_ptr<VLAnalyticsEvent>& event);

    [[nodiscard]] const std::shared_ptr<VLAnalyticsConfiguration>& config() const { return config_; }
    [[nodiscard]] const std::shared_ptr<ns::OperationQueue>& eventQueue() const { return eventQueue_; }
    [[nodiscard]] unsigned long maxQueueSize() const { return maxQueueSize_; }

    [[nodiscard]] std::string className() const override { return "VLAnalyticsExecutor"; }

private:
    std::shared_ptr<VLAnalyticsConfiguration> config_;
    std::shared_ptr<ns::OperationQueue> eventQueue_;
    unsigned long maxQueueSize_;
};

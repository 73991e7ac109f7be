#include "VLTracking/Analytics/VLAnalyticsExecutor.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"

std::shared_ptr<VLAnalyticsExecutor>
VLAnalyticsExecutor::executorWithConfig(const std::shared_ptr<VLAnalyticsConfiguration>& config,
                                        unsigned long maxQueueSize) {
    return std::make_shared<VLAnalyticsExecutor>(config, maxQueueSize);
}

VLAnalyticsExecutor::VLAnalyticsExecutor(const std::shared_ptr<VLAnalyticsConfiguration>& config,
                                         unsigned long maxQueueSize)
    : config_(config), eventQueue_(std::make_shared<ns::OperationQueue>()),
      maxQueueSize_(maxQueueSize == 0 ? kDefaultMaxQueueSize : maxQueueSize) {
    if (!config) {
        throw ns::Exception(ns::NSInvalidArgumentException, "The config shouldn't be nil");
    }
    eventQueue_->setName(className() + ns::format(".%p", static_cast<const void*>(this)));
    eventQueue_->setMaxConcurrentOperationCount(1);
}

VLAnalyticsExecutor::~VLAnalyticsExecutor() {
    eventQueue_->cancelAllOperations();
}

bool VLAnalyticsExecutor::enqueueEvent(const std::shared_ptr<VLAnalyticsEvent>& event) {
    if (eventQueue_->operationCount() >= maxQueueSize_) {
        return false;
    }
    // The operation holds the configuration, not the executor, so a dropped executor can go.
    eventQueue_->addOperationWithBlock([config = config_, event] {
        if (config->filter(*event)) {
            config->append(*event);
        }
    });
    return true;
}

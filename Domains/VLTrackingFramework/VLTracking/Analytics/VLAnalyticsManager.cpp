#include "VLTracking/Analytics/VLAnalyticsManager.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

VLAnalyticsManager::VLAnalyticsManager()
    : gcdQueue_(ns::DispatchQueue::create(className() + ns::format(".%p", static_cast<const void*>(this)))) {
    // Nothing else can reach the manager yet, so the reset's state holds from here on.
    executors_.clear();
    maxQueueSizeForExecutor_ = VLAnalyticsExecutor::kDefaultMaxQueueSize;
}

std::shared_ptr<VLAnalyticsManager> VLAnalyticsManager::sharedInstance() {
    return vl::shared<VLAnalyticsManager>();
}

void VLAnalyticsManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLAnalyticsManager>();
}

void VLAnalyticsManager::submit(std::function<void(VLAnalyticsManager&)> block) {
    std::weak_ptr<VLAnalyticsManager> weak = selfAs<VLAnalyticsManager>();
    gcdQueue_->async([weak, block = std::move(block)] {
        if (auto self = weak.lock()) {
            block(*self);
        }
    });
}

void VLAnalyticsManager::registerConfiguration(const std::shared_ptr<VLAnalyticsConfiguration>& config) {
    if (!config) {
        return;
    }
    submit([config](VLAnalyticsManager& self) {
        self.executors_.push_back(VLAnalyticsExecutor::executorWithConfig(config, self.maxQueueSizeForExecutor_));
    });
}

void VLAnalyticsManager::log(const std::shared_ptr<VLAnalyticsEvent>& event) {
    if (!event) {
        return;
    }
    submit([event](VLAnalyticsManager& self) {
        for (const auto& executor : self.executors_) {
            (void)executor->enqueueEvent(event);
        }
    });
}

void VLAnalyticsManager::reset(unsigned long maxQueueSize) {
    submit([maxQueueSize](VLAnalyticsManager& self) {
        self.executors_.clear();
        self.maxQueueSizeForExecutor_ = maxQueueSize;
    });
}

void VLAnalytics::log(const std::shared_ptr<VLAnalyticsEvent>& event) {
    VLAnalyticsManager::sharedInstance()->log(event);
}

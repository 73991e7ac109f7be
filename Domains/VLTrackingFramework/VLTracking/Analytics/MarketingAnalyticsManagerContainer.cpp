#include "VLTracking/Analytics/MarketingAnalyticsManagerContainer.h"

#include "VLUtilities/Core/VLLogger.h"

#include <mutex>

namespace {

class SkippingMarketingAnalyticsManager : public MarketingAnalyticsManager {
public:
    void trackInitiatePurchase(double, const std::string&, const ns::Value&) override {}
    void trackPurchase(const std::string&, double, const std::string&, const ns::Value&) override {}
    void trackListingSuccess(ns::Value&) override {}
    void trackViewItem(const std::string&) override {}
    void trackCompleteRegistration() override {}
    void trackLogin() override {}
};

// Written once at start-up on the main thread; the lock keeps a late writer safe all the same.
std::mutex& slotMutex() {
    static std::mutex mutex;
    return mutex;
}
std::shared_ptr<MarketingAnalyticsManager>& slot() {
    static std::shared_ptr<MarketingAnalyticsManager> instance;
    return instance;
}

} // namespace

void MarketingAnalyticsManagerContainer::setInstance(std::shared_ptr<MarketingAnalyticsManager> instance) {
    std::lock_guard lock(slotMutex());
    slot() = std::move(instance);
}

std::shared_ptr<MarketingAnalyticsManager> MarketingAnalyticsManagerContainer::getInstance() {
    {
        std::lock_guard lock(slotMutex());
        if (slot()) {
            return slot();
        }
    }
    VL_LOG_INFO("%@", std::string("No marketing analytics manager in this process; the report is skipped"));
    static const auto skipping = std::make_shared<SkippingMarketingAnalyticsManager>();
    return skipping;
}

bool MarketingAnalyticsManagerContainer::hasInstance() {
    std::lock_guard lock(slotMutex());
    return slot() != nullptr;
}

void MarketingAnalyticsManagerContainer::resetForTesting() {
    setInstance(nullptr);
}

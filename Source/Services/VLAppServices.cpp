#include "Source/Services/VLAppServices.h"

#include "VLTracking/Models/VLBrazeManager.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <atomic>

namespace {
std::atomic<int> gRefreshes{0};
}

void VLAccount::refreshToken() {
    if (!VLUser::currentUser()->isLoggedIn()) {
        return;
    }
    ++gRefreshes;
    VL_LOG_INFO("Token refresh requested; the account service keeps the current tokens");
}

int VLAccount::refreshCount() {
    return gRefreshes;
}

std::shared_ptr<VLOrdersManager> VLOrdersManager::sharedInstance() {
    return vl::shared<VLOrdersManager>();
}

void VLOrdersManager::downloadTicketsForOfflineCache() {
    ++downloads_;
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationCacheTicketMetadataDidFinished);
}

std::shared_ptr<VLLoggingManager> VLLoggingManager::sharedManager() {
    return vl::shared<VLLoggingManager>();
}

void VLLoggingManager::log(unsigned long /*level*/, std::uint32_t /*line*/, const char* /*file*/,
                           const char* /*function*/, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back(message);
    if (lines_.size() > kKeptLines) {
        lines_.pop_front();
    }
}

std::deque<std::string> VLLoggingManager::recentLines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void RealMarketingAnalyticsManager::trackInitiatePurchase(double totalPrice, const std::string& currency,
                                                          const ns::Value& items) {
    VLBrazeManager::logEvent("initiate_purchase",
                             ns::Value::object({{"total", totalPrice}, {"currency", currency}, {"items", items}}));
}

void RealMarketingAnalyticsManager::trackPurchase(const std::string& orderId, double totalPrice,
                                                  const std::string& currency, const ns::Value& items) {
    VLBrazeManager::logEvent("purchase", ns::Value::object({{"orderId", orderId},
                                                            {"total", totalPrice},
                                                            {"currency", currency},
                                                            {"items", items}}));
}

void RealMarketingAnalyticsManager::trackListingSuccess(ns::Value& properties) {
    VLBrazeManager::logEvent("listing_success", properties);
}

void RealMarketingAnalyticsManager::trackViewItem(const std::string& eventId) {
    VLBrazeManager::logEvent("view_item", ns::Value::object({{"eventId", eventId}}));
}

void RealMarketingAnalyticsManager::trackCompleteRegistration() {
    VLBrazeManager::logEvent("complete_registration", std::nullopt);
}

void RealMarketingAnalyticsManager::trackLogin() {
    VLBrazeManager::logEvent("login", std::nullopt);
}

long VLInboxListViewController::unviewedNotificationsAppBadgeCount() {
    return ns::UserDefaults::standardUserDefaults()->integerForKey(unviewedNotificationsAppBadgeCountKey);
}

void VLInboxListViewController::setUnviewedNotificationsAppBadgeCount(long count) {
    ns::UserDefaults::standardUserDefaults()->setInteger(count, unviewedNotificationsAppBadgeCountKey);
}

#include "Source/Services/VLAppServices.h"

#include "VLTracking/Models/VLBrazeManager.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Date.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <vector>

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

VLLoggingManager::~VLLoggingManager() {
    if (file_) {
        std::fclose(file_);
    }
}

void VLLoggingManager::openFile() {
    const std::string folder = VLLogger::logsDirectory();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    const double now = ns::Date::now().timeIntervalSince1970();
    const std::time_t seconds = static_cast<std::time_t>(now);
    std::tm parts{};
    ::gmtime_r(&seconds, &parts);
    char stamp[40];
    const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d--%H-%M-%S", &parts);
    std::snprintf(stamp + length, sizeof stamp - length, "-%03d", static_cast<int>((now - seconds) * 1000));
    const std::string path = folder + "/Velbrin " + std::string(stamp) + ".log";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    file_ = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    written_ = 0;
    // Keep the newest files only.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".log") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    while (files.size() > VLLogger::kMaximumNumberOfLogFiles) {
        std::filesystem::remove(files.front(), error);
        files.erase(files.begin());
    }
}

void VLLoggingManager::log(unsigned long level, std::uint32_t line, const char* file, const char* function,
                           const std::string& message) {
    const std::string text = VLLogger::lineForLevel(level, line, file, function, message);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::lock_guard lock(mutex_);
    lines_.push_back(text);
    if (lines_.size() > kKeptLines) {
        lines_.pop_front();
    }
    if (!file_ || written_ > VLLogger::kMaximumFileSize) {
        if (file_) {
            std::fclose(file_);
            file_ = nullptr;
        }
        openFile();
    }
    if (file_) {
        std::fprintf(file_, "%s\n", text.c_str());
        std::fflush(file_);
        written_ += text.size() + 1;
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
    VLBrazeManager::logEvent(
        "purchase",
        ns::Value::object({{"orderId", orderId}, {"total", totalPrice}, {"currency", currency}, {"items", items}}));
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

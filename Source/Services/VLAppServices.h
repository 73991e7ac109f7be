#pragma once
// The least of the services of subsystems not built yet that the application shell calls at start-up and in
// its life cycle: the account's token refresh, the offline ticket download, the logging backend, the
// marketing-analytics manager and the inbox's badge count. Each does what can be done here and no more.

#include "VLTracking/Analytics/MarketingAnalyticsManagerContainer.h"

#include "VLUtilities/Core/VLLogging.h"

#include "Foundation/Core/Object.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

inline const std::string VLNotificationCacheTicketMetadataDidFinished = "VLNotificationCacheTicketMetadataDidFinished";

class VLAccount {
public:
    // Renews the signed-in user's tokens; nothing while nobody is signed in (the account service is not
    // built: a signed-in user keeps the tokens it has).
    static void refreshToken();
    [[nodiscard]] static int refreshCount();
};

class VLOrdersManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLOrdersManager> sharedInstance();
    [[nodiscard]] std::string className() const override { return "VLOrdersManager"; }
    // Downloads the signed-in user's tickets for offline use, then posts
    // VLNotificationCacheTicketMetadataDidFinished (the ticket files themselves are not built).
    void downloadTicketsForOfflineCache();
    [[nodiscard]] int downloadCount() const { return downloads_; }

private:
    int downloads_ = 0;
};

// The logging backend: once it is the logger's delegate every line comes here; it writes them to standard
// error and to rolling files in <data>/Logs ("Velbrin <time stamp>.log", a new file past kMaximumFileSize,
// the oldest removed beyond VLLogger's file count) and keeps the last lines for the log reader.
class VLLoggingManager : public ns::Object, public VLLogging {
public:
    ~VLLoggingManager() override;
    [[nodiscard]] static std::shared_ptr<VLLoggingManager> sharedManager();
    [[nodiscard]] std::string className() const override { return "VLLoggingManager"; }
    void log(unsigned long level, std::uint32_t line, const char* file, const char* function,
             const std::string& message) override;
    [[nodiscard]] std::deque<std::string> recentLines() const;
    static constexpr std::size_t kKeptLines = 500;

private:
    void openFile();
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::FILE* file_ = nullptr;
    std::uint64_t written_ = 0;
};

// The checkout's marketing purchase tracking, handed to the marketing-messaging SDK as custom events.
class RealMarketingAnalyticsManager : public MarketingAnalyticsManager {
public:
    void trackInitiatePurchase(double totalPrice, const std::string& currency, const ns::Value& items) override;
    void trackPurchase(const std::string& orderId, double totalPrice, const std::string& currency,
                       const ns::Value& items) override;
    void trackListingSuccess(ns::Value& properties) override;
    void trackViewItem(const std::string& eventId) override;
    void trackCompleteRegistration() override;
    void trackLogin() override;
};

// The notification inbox's badge bookkeeping (the inbox screen is not built).
class VLInboxListViewController {
public:
    inline static const std::string inboxUserDefaultsWelcomeCreationDateKey = "VLInboxWelcomeCreationDate";
    inline static const std::string unviewedNotificationsAppBadgeCountKey = "VLInboxNotificationUnviewedAppBadgeCount";
    [[nodiscard]] static long unviewedNotificationsAppBadgeCount();
    static void setUnviewedNotificationsAppBadgeCount(long count);
};

#pragma once
// The one place where the app schedules, lists and cancels its own local notifications (ticket reminders,
// venue geofence reminders, ad-hoc and badge updates). The notification centre is the only store.

#include "UserNotifications/UserNotificationCenter.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class VLVenue;

inline const std::string VLLocalNotificationManagerErrorDomain = "VLLocalNotificationManagerErrorDomain";
inline constexpr long VLLocalNotificationManagerNoLocationPermissionErrorCode = -3467;
inline constexpr long VLLocalNotificationManagerMaxAlertLimitReachedErrorCode = -3468;
inline const std::string VLLocalNotificationSeeEventAction = "VLLocalNotificationSeeEventAction";
inline const std::string VLLocalNotificationEventReminderCategory = "VLLocalNotificationEventReminderCategory";
inline const std::string VLLocalNotificationGeoFenceReminderCategory = "VLLocalNotificationGeoFenceReminderCategory";
inline const std::string VLLocalNotificationTicketReminderCategory = "VLLocalNotificationTicketReminderCategory";
inline const std::string VLLocalNotificationBadgeUpdateCategory = "VLLocalNotificationBadgeUpdateCategory";
inline const std::string VLLocalNotificationInfoKeyTracking = "VLLocalNotificationInfoKeyTracking";
inline const std::string VLLocalNotificationCampaignTrackingCodeAbandonCart =
    "chPN-_-geoUS-_-cmpAbandonCart-_-typLocal";
inline const std::string VLLocalNotificationCampaignTrackingCodeGeofencing =
    "chPN-_-geoUS-_-cmpGeofencingVenue-_-typLocal";

class VLLocalNotificationManager : public ns::Object {
public:
    using ErrorCompletion = std::function<void(ns::ErrorPtr error)>;
    using RequestsCompletion = std::function<void(std::vector<un::NotificationRequest> requests)>;

    // At most this many pending requests are kept by a trim; a geofence reminder is added only while no
    // more than this many are pending.
    static constexpr std::size_t kMaxScheduledNotifications = 20;
    static constexpr double kGeofenceRadius = 200.0;

    [[nodiscard]] static std::shared_ptr<VLLocalNotificationManager> sharedInstance();
    static void resetSharedInstanceForTesting();
    [[nodiscard]] std::string className() const override { return "VLLocalNotificationManager"; }

    [[nodiscard]] static long minutesToFireLocalNotification() { return 15; }
    // The event-reminder and geofence categories, built once per process.
    [[nodiscard]] static const std::set<un::NotificationCategory>& notificationCategories();
    [[nodiscard]] static un::NotificationCategory notificationEventReminderCategory();
    [[nodiscard]] static un::NotificationCategory notificationGeoFenceCategory();
    [[nodiscard]] static un::NotificationCategory
    categoryWithTitle(const std::string& title, const std::string& actionIdentifier, const std::string& identifier);

    // Queries; completions run on the main thread.
    void getLocalNotificationWithIdentifier(const std::string& identifier,
                                            std::function<void(std::optional<un::NotificationRequest>)> completion);
    // nullopt category: every pending request of the app.
    void getAllLocalNotificationWithCategory(const std::optional<std::string>& category, RequestsCompletion completion);
    void getGeoFenceLocalNotificationsWithCompletionHandler(std::function<void(std::vector<std::string>)> completion);

    // Scheduling.
    void addGeofenceForVenue(const std::shared_ptr<VLVenue>& venue, ErrorCompletion completion);
    void addTicketNotificationWithTicketId(const std::string& ticketId, const std::string& title,
                                           const ns::Date& fireDate, const ns::Value& userInfo,
                                           ErrorCompletion completion);
    void addLocalNotificationWithIdentifier(const std::string& identifier, const std::string& title,
                                            const ns::Date& fireDate, std::optional<long> badgeNumber,
                                            const ns::Value& userInfo, ErrorCompletion completion);
    void addLocalNotificationWithIdentifier(const std::string& identifier, const std::string& title,
                                            const ns::Date& fireDate, const ns::Value& userInfo,
                                            ErrorCompletion completion);
    void setLocalNotificationWithBadgeNumber(long badgeNumber);
    void scheduleNotification(const un::NotificationRequest& request, ErrorCompletion completion);

    // Builders (nothing is scheduled).
    [[nodiscard]] static un::NotificationRequest
    notificationWithIdentifier(const std::string& identifier, const std::string& title, const ns::Date& fireDate,
                               const std::string& category, std::optional<long> badgeNumber, const ns::Value& userInfo);
    [[nodiscard]] static un::NotificationRequest
    notificationWithIdentifier(const std::string& identifier, const std::string& title, const ns::Date& fireDate,
                               const std::string& category, const ns::Value& userInfo);
    [[nodiscard]] static un::NotificationRequest
    createLocalNotificationForGeoFenceWithLocation(const std::shared_ptr<cl::CircularRegion>& region,
                                                   const std::string& venueName, const std::string& venueID);

    // Cancelling.
    void cancelAllLocalNotifications();
    void cancelLocalNotificationWithCategory(const std::optional<std::string>& category, bool deleteExtra);
    void cancelLocalNotificationWithIdentifiers(const std::vector<std::string>& identifiers);
    void removeGeoFenceLocalNotificationWithVenueID(const std::string& venueID);
    // Removes the first pending request whose user info holds the value (any text when nullopt) under key.
    void cancelLocalNotificationWithkey(const std::string& key, const std::optional<std::string>& value);
    void resetAllGeoFenceNotification();
    void trimScheduledLocalNotificationsToMaxLimit();

    static void showMaxNotificationLimitReachedAlertWithProp70Value(const std::string& prop70Value);
    static void executeBlockInMainThread(std::function<void()> block);

private:
    // Removes what of the category was pending, then schedules the request.
    void replaceCategoryWithRequest(const un::NotificationRequest& request, ErrorCompletion completion);
    void scheduleGeofence(const std::shared_ptr<VLVenue>& venue, ErrorCompletion completion);
    static std::shared_ptr<un::UserNotificationCenter> center();
};

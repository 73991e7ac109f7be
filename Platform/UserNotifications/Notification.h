#pragma once
// The values of the user-notification centre: content, actions and categories, the three local triggers,
// requests, settings and the response to a delivered notification.

#include "CoreLocation/CircularRegion.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/Locale/DateComponents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace un {

enum AuthorizationStatus : long {
    AuthorizationStatusNotDetermined = 0,
    AuthorizationStatusDenied = 1,
    AuthorizationStatusAuthorized = 2,
    AuthorizationStatusProvisional = 3,
    AuthorizationStatusEphemeral = 4,
};

enum AuthorizationOptions : unsigned long {
    AuthorizationOptionBadge = 1 << 0,
    AuthorizationOptionSound = 1 << 1,
    AuthorizationOptionAlert = 1 << 2,
};

enum NotificationActionOptions : unsigned long {
    NotificationActionOptionNone = 0,
    NotificationActionOptionAuthenticationRequired = 1 << 0,
    NotificationActionOptionDestructive = 1 << 1,
    NotificationActionOptionForeground = 1 << 2,
};

enum NotificationPresentationOptions : unsigned long {
    NotificationPresentationOptionNone = 0,
    NotificationPresentationOptionBadge = 1 << 0,
    NotificationPresentationOptionSound = 1 << 1,
    NotificationPresentationOptionAlert = 1 << 2,
};

inline const std::string NotificationDefaultActionIdentifier = "com.apple.UNNotificationDefaultActionIdentifier";
inline const std::string NotificationDismissActionIdentifier = "com.apple.UNNotificationDismissActionIdentifier";

struct NotificationAction {
    std::string identifier;
    std::string title;
    unsigned long options = NotificationActionOptionNone;
    bool operator==(const NotificationAction&) const = default;
};

struct NotificationCategory {
    std::string identifier;
    std::vector<NotificationAction> actions;
    std::vector<std::string> intentIdentifiers;
    unsigned long options = 0;
    bool operator==(const NotificationCategory&) const = default;
    bool operator<(const NotificationCategory& other) const { return identifier < other.identifier; }
};

struct NotificationContent {
    std::string title;
    std::string body;
    bool defaultSound = false;
    std::optional<long> badge;
    std::string categoryIdentifier;
    ns::Value userInfo;
};

class NotificationTrigger : public ns::Object {
public:
    explicit NotificationTrigger(bool repeats) : repeats_(repeats) {}
    [[nodiscard]] bool repeats() const { return repeats_; }

private:
    bool repeats_;
};

// Fires at the wall-clock time the components name (local time when they carry no zone).
class CalendarNotificationTrigger : public NotificationTrigger {
public:
    CalendarNotificationTrigger(ns::DateComponents components, bool repeats)
        : NotificationTrigger(repeats), dateComponents_(std::move(components)) {}
    [[nodiscard]] std::string className() const override { return "UNCalendarNotificationTrigger"; }
    [[nodiscard]] const ns::DateComponents& dateComponents() const { return dateComponents_; }
    [[nodiscard]] std::optional<ns::Date> nextTriggerDate() const;

private:
    ns::DateComponents dateComponents_;
};

class TimeIntervalNotificationTrigger : public NotificationTrigger {
public:
    TimeIntervalNotificationTrigger(double timeInterval, bool repeats)
        : NotificationTrigger(repeats), timeInterval_(timeInterval) {}
    [[nodiscard]] std::string className() const override { return "UNTimeIntervalNotificationTrigger"; }
    [[nodiscard]] double timeInterval() const { return timeInterval_; }

private:
    double timeInterval_;
};

// Fires when the device enters (or leaves) the region.
class LocationNotificationTrigger : public NotificationTrigger {
public:
    LocationNotificationTrigger(std::shared_ptr<cl::CircularRegion> region, bool repeats)
        : NotificationTrigger(repeats), region_(std::move(region)) {}
    [[nodiscard]] std::string className() const override { return "UNLocationNotificationTrigger"; }
    [[nodiscard]] const std::shared_ptr<cl::CircularRegion>& region() const { return region_; }

private:
    std::shared_ptr<cl::CircularRegion> region_;
};

// A trigger of none of the local kinds marks a push notification.
class PushNotificationTrigger : public NotificationTrigger {
public:
    PushNotificationTrigger() : NotificationTrigger(false) {}
    [[nodiscard]] std::string className() const override { return "UNPushNotificationTrigger"; }
};

struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
    std::shared_ptr<NotificationTrigger> trigger;
    ns::Date addedAt; // when the centre took it (interval triggers count from here)

    static NotificationRequest requestWithIdentifier(std::string identifier, NotificationContent content,
                                                     std::shared_ptr<NotificationTrigger> trigger) {
        return NotificationRequest{std::move(identifier), std::move(content), std::move(trigger), ns::Date()};
    }
};

struct Notification {
    ns::Date date;
    NotificationRequest request;
};

struct NotificationResponse {
    Notification notification;
    std::string actionIdentifier = NotificationDefaultActionIdentifier;
};

class NotificationSettings : public ns::Object {
public:
    explicit NotificationSettings(AuthorizationStatus status) : authorizationStatus_(status) {}
    [[nodiscard]] std::string className() const override { return "UNNotificationSettings"; }
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] AuthorizationStatus authorizationStatus() const { return authorizationStatus_; }

private:
    AuthorizationStatus authorizationStatus_;
};

} // namespace un

#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLCore/Models/VLVenue.h"
#include "VLLocation/Managers/VLLocationPermissionManager.h"
#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "CoreLocation/Location.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Locale/Calendar.h"

#include <algorithm>

namespace {

const std::string kAdHocCategory = "VLLocalNotificationAdHocCategory";
const std::string kGeoFenceResetFlag = "VLLocalNotificationGeoFenceReseteFlag";

// The centre answers on its own queue; the manager's completions run on the main thread.
template <class F> void onMain(F&& block) {
    ns::DispatchQueue::main()->async(std::forward<F>(block));
}

} // namespace

std::shared_ptr<VLLocalNotificationManager> VLLocalNotificationManager::sharedInstance() {
    return vl::shared<VLLocalNotificationManager>();
}

void VLLocalNotificationManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLLocalNotificationManager>();
}

std::shared_ptr<un::UserNotificationCenter> VLLocalNotificationManager::center() {
    return un::UserNotificationCenter::currentNotificationCenter();
}

void VLLocalNotificationManager::executeBlockInMainThread(std::function<void()> block) {
    if (!block) {
        return;
    }
    if (ns::DispatchQueue::isMainThread()) {
        block();
    } else {
        ns::DispatchQueue::main()->async(std::move(block));
    }
}

// ---- Categories ----

un::NotificationCategory VLLocalNotificationManager::categoryWithTitle(const std::string& title,
                                                                       const std::string& actionIdentifier,
                                                                       const std::string& identifier) {
    un::NotificationAction action{actionIdentifier, title,
                                  un::NotificationActionOptionAuthenticationRequired |
                                      un::NotificationActionOptionForeground};
    return un::NotificationCategory{identifier, {action}, {}, 0};
}

un::NotificationCategory VLLocalNotificationManager::notificationEventReminderCategory() {
    return categoryWithTitle(VLString::localized("velbrin_notification_see_event"), VLLocalNotificationSeeEventAction,
                             VLLocalNotificationEventReminderCategory);
}

un::NotificationCategory VLLocalNotificationManager::notificationGeoFenceCategory() {
    return categoryWithTitle(VLString::localized("velbrin_notification_see_events"), VLLocalNotificationSeeEventAction,
                             VLLocalNotificationGeoFenceReminderCategory);
}

const std::set<un::NotificationCategory>& VLLocalNotificationManager::notificationCategories() {
    static ns::NeverDestroyed<std::set<un::NotificationCategory>> categories(
        std::set<un::NotificationCategory>{notificationEventReminderCategory(), notificationGeoFenceCategory()});
    return *categories;
}

// ---- Builders ----

un::NotificationRequest
VLLocalNotificationManager::notificationWithIdentifier(const std::string& identifier, const std::string& title,
                                                       const ns::Date& fireDate, const std::string& category,
                                                       std::optional<long> badgeNumber, const ns::Value& userInfo) {
    un::NotificationContent content;
    content.body = title;
    content.defaultSound = true;
    content.badge = badgeNumber;
    content.categoryIdentifier = category;
    content.userInfo = userInfo;
    // Local wall-clock time: the components carry no time zone.
    const auto all = ns::Calendar::currentCalendar().components(ns::NSCalendarUnitYear | ns::NSCalendarUnitMonth |
                                                                    ns::NSCalendarUnitDay | ns::NSCalendarUnitHour |
                                                                    ns::NSCalendarUnitMinute | ns::NSCalendarUnitSecond,
                                                                fireDate);
    ns::DateComponents components;
    components.year = all.year;
    components.month = all.month;
    components.day = all.day;
    components.hour = all.hour;
    components.minute = all.minute;
    components.second = all.second;
    return un::NotificationRequest::requestWithIdentifier(
        identifier, content, std::make_shared<un::CalendarNotificationTrigger>(components, false));
}

un::NotificationRequest VLLocalNotificationManager::notificationWithIdentifier(const std::string& identifier,
                                                                               const std::string& title,
                                                                               const ns::Date& fireDate,
                                                                               const std::string& category,
                                                                               const ns::Value& userInfo) {
    return notificationWithIdentifier(identifier, title, fireDate, category, std::nullopt, userInfo);
}

un::NotificationRequest VLLocalNotificationManager::createLocalNotificationForGeoFenceWithLocation(
    const std::shared_ptr<cl::CircularRegion>& region, const std::string& venueName, const std::string& venueID) {
    un::NotificationContent content;
    content.body = VLString::localizedFormat("velbrin_nearby_place_events", venueName);
    content.defaultSound = true;
    content.categoryIdentifier = VLLocalNotificationGeoFenceReminderCategory;
    content.userInfo = ns::Value::object({
        {"venueId", venueID},
        {"venueName", venueName},
        {"GCID", "geoFence"},
        {VLLocalNotificationInfoKeyTracking,
         ns::Value::object({{kTrackingProp62, "geofencing notification"},
                            {kTrackingCampaign, VLLocalNotificationCampaignTrackingCodeGeofencing},
                            {kTrackingEVar8, venueID}})},
    });
    return un::NotificationRequest::requestWithIdentifier(
        venueID, content, std::make_shared<un::LocationNotificationTrigger>(region, false));
}

// ---- Queries ----

void VLLocalNotificationManager::getAllLocalNotificationWithCategory(const std::optional<std::string>& category,
                                                                     RequestsCompletion completion) {
    center()->getPendingNotificationRequestsWithCompletionHandler(
        [category, completion = std::move(completion)](std::vector<un::NotificationRequest> requests) mutable {
            if (category) {
                std::erase_if(requests, [&](const auto& r) { return r.content.categoryIdentifier != *category; });
            }
            if (completion) {
                onMain([completion = std::move(completion), requests = std::move(requests)] { completion(requests); });
            }
        });
}

void VLLocalNotificationManager::getLocalNotificationWithIdentifier(
    const std::string& identifier, std::function<void(std::optional<un::NotificationRequest>)> completion) {
    center()->getPendingNotificationRequestsWithCompletionHandler(
        [identifier, completion = std::move(completion)](const std::vector<un::NotificationRequest>& requests) {
            std::optional<un::NotificationRequest> found;
            for (const auto& request : requests) {
                if (request.identifier == identifier) {
                    found = request;
                    break;
                }
            }
            if (completion) {
                onMain([completion, found] { completion(found); });
            }
        });
}

void VLLocalNotificationManager::getGeoFenceLocalNotificationsWithCompletionHandler(
    std::function<void(std::vector<std::string>)> completion) {
    getAllLocalNotificationWithCategory(VLLocalNotificationGeoFenceReminderCategory,
                                        [completion = std::move(completion)](const auto& requests) {
                                            std::vector<std::string> identifiers;
                                            for (const auto& request : requests) {
                                                identifiers.push_back(request.identifier);
                                            }
                                            if (completion) {
                                                completion(identifiers);
                                            }
                                        });
}

// ---- Scheduling ----

void VLLocalNotificationManager::scheduleNotification(const un::NotificationRequest& request,
                                                      ErrorCompletion completion) {
    center()->addNotificationRequest(request, [request, completion = std::move(completion)](ns::ErrorPtr error) {
        ns::ErrorPtr result;
        if (error) {
            // The refusal carries the request's own user info, the centre's entries winning.
            const ns::Value info =
                VLDictionary::dictionaryCombinedWithDictionary(request.content.userInfo, error->userInfo());
            result = ns::Error::make(error->domain(), error->code(), info);
            VL_LOG_ERROR("Unable to schedule notification of type %@ with error: %@", request.identifier, result);
        }
        executeBlockInMainThread([completion, result] {
            if (completion) {
                completion(result);
            }
        });
    });
}

void VLLocalNotificationManager::addGeofenceForVenue(const std::shared_ptr<VLVenue>& venue,
                                                     ErrorCompletion completion) {
    if (VLLocationPermissionManager::isLocationPermissionAllowed()) {
        scheduleGeofence(venue, std::move(completion));
        return;
    }
    std::weak_ptr<VLLocalNotificationManager> weakSelf = selfAs<VLLocalNotificationManager>();
    VLLocationPermissionManager::sharedInstance()->softAskForLocation(
        [weakSelf, venue, completion = std::move(completion)](bool allowed) {
            const auto self = weakSelf.lock();
            if (allowed && self) {
                self->addGeofenceForVenue(venue, completion);
                return;
            }
            if (!allowed && completion) {
                completion(ns::Error::make(
                    VLLocalNotificationManagerErrorDomain, VLLocalNotificationManagerNoLocationPermissionErrorCode,
                    ns::Value::object({{ns::NSLocalizedDescriptionKey, "Error: Location permission not allowed"}})));
            }
        });
}

void VLLocalNotificationManager::scheduleGeofence(const std::shared_ptr<VLVenue>& venue, ErrorCompletion completion) {
    std::weak_ptr<VLLocalNotificationManager> weakSelf = selfAs<VLLocalNotificationManager>();
    getAllLocalNotificationWithCategory(
        std::nullopt, [weakSelf, venue, completion = std::move(completion)](const auto& pending) {
            const auto self = weakSelf.lock();
            if (!self) {
                return;
            }
            const std::string venueID = venue ? venue->venueId().value_or("") : "";
            const std::string venueName = venue ? venue->name().value_or("") : "";
            cl::LocationCoordinate2D center{0, 0};
            if (venue && venue->location()) {
                center = venue->location()->coordinate();
            }
            auto region = std::make_shared<cl::CircularRegion>(center, kGeofenceRadius, venueID);
            region->setNotifyOnExit(false);
            const auto request = createLocalNotificationForGeoFenceWithLocation(region, venueName, venueID);
            if (pending.size() <= kMaxScheduledNotifications) {
                self->scheduleNotification(request, completion);
                return;
            }
            if (completion) {
                ns::Value info = request.content.userInfo;
                info.set(ns::NSLocalizedDescriptionKey, "Error: Geofence notification breaks limit restriction");
                completion(ns::Error::make(VLLocalNotificationManagerErrorDomain,
                                           VLLocalNotificationManagerMaxAlertLimitReachedErrorCode, info));
            }
        });
}

void VLLocalNotificationManager::replaceCategoryWithRequest(const un::NotificationRequest& request,
                                                            ErrorCompletion completion) {
    std::weak_ptr<VLLocalNotificationManager> weakSelf = selfAs<VLLocalNotificationManager>();
    getAllLocalNotificationWithCategory(request.content.categoryIdentifier,
                                        [weakSelf, request, completion = std::move(completion)](const auto& pending) {
                                            const auto self = weakSelf.lock();
                                            if (!self) {
                                                return;
                                            }
                                            std::vector<std::string> identifiers;
                                            for (const auto& old : pending) {
                                                identifiers.push_back(old.identifier);
                                            }
                                            if (!identifiers.empty()) {
                                                center()->removePendingNotificationRequestsWithIdentifiers(identifiers);
                                            }
                                            self->scheduleNotification(request, completion);
                                        });
}

void VLLocalNotificationManager::addTicketNotificationWithTicketId(const std::string& ticketId,
                                                                   const std::string& title, const ns::Date& fireDate,
                                                                   const ns::Value& userInfo,
                                                                   ErrorCompletion completion) {
    replaceCategoryWithRequest(
        notificationWithIdentifier(ticketId, title, fireDate, VLLocalNotificationTicketReminderCategory, userInfo),
        std::move(completion));
}

void VLLocalNotificationManager::addLocalNotificationWithIdentifier(const std::string& identifier,
                                                                    const std::string& title, const ns::Date& fireDate,
                                                                    std::optional<long> badgeNumber,
                                                                    const ns::Value& userInfo,
                                                                    ErrorCompletion completion) {
    // An ad-hoc notification always carries a badge, so one without a number clears it.
    replaceCategoryWithRequest(
        notificationWithIdentifier(identifier, title, fireDate, kAdHocCategory, badgeNumber.value_or(0), userInfo),
        std::move(completion));
}

void VLLocalNotificationManager::addLocalNotificationWithIdentifier(const std::string& identifier,
                                                                    const std::string& title, const ns::Date& fireDate,
                                                                    const ns::Value& userInfo,
                                                                    ErrorCompletion completion) {
    addLocalNotificationWithIdentifier(identifier, title, fireDate, 0L, userInfo, std::move(completion));
}

void VLLocalNotificationManager::setLocalNotificationWithBadgeNumber(long badgeNumber) {
    const auto request = notificationWithIdentifier(VLLocalNotificationBadgeUpdateCategory, "",
                                                    ns::Date::now().dateByAddingTimeInterval(1),
                                                    VLLocalNotificationBadgeUpdateCategory, badgeNumber, ns::Value());
    replaceCategoryWithRequest(request, [identifier = request.identifier](ns::ErrorPtr error) {
        if (error) {
            VL_LOG_ERROR("Unable to schedule notification of type %@ with error: %@", identifier, error);
        }
    });
}

// ---- Cancelling ----

void VLLocalNotificationManager::cancelAllLocalNotifications() {
    center()->removeAllPendingNotificationRequests();
}

void VLLocalNotificationManager::cancelLocalNotificationWithIdentifiers(const std::vector<std::string>& identifiers) {
    center()->removePendingNotificationRequestsWithIdentifiers(identifiers);
}

void VLLocalNotificationManager::removeGeoFenceLocalNotificationWithVenueID(const std::string& venueID) {
    cancelLocalNotificationWithIdentifiers({venueID});
}

void VLLocalNotificationManager::cancelLocalNotificationWithCategory(const std::optional<std::string>& category,
                                                                     bool deleteExtra) {
    std::weak_ptr<VLLocalNotificationManager> weakSelf = selfAs<VLLocalNotificationManager>();
    getAllLocalNotificationWithCategory(category, [weakSelf, deleteExtra](const auto& pending) {
        for (const auto& request : pending) {
            center()->removePendingNotificationRequestsWithIdentifiers({request.identifier});
        }
        if (const auto self = weakSelf.lock(); self && deleteExtra) {
            self->trimScheduledLocalNotificationsToMaxLimit();
        }
    });
}

void VLLocalNotificationManager::trimScheduledLocalNotificationsToMaxLimit() {
    getAllLocalNotificationWithCategory(std::nullopt, [](const auto& pending) {
        if (pending.size() <= kMaxScheduledNotifications) {
            return;
        }
        std::vector<std::string> identifiers;
        for (auto it = pending.rbegin(); pending.size() - identifiers.size() > kMaxScheduledNotifications; ++it) {
            identifiers.push_back(it->identifier);
        }
        center()->removePendingNotificationRequestsWithIdentifiers(identifiers);
    });
}

void VLLocalNotificationManager::cancelLocalNotificationWithkey(const std::string& key,
                                                                const std::optional<std::string>& value) {
    center()->getPendingNotificationRequestsWithCompletionHandler(
        [key, value](const std::vector<un::NotificationRequest>& requests) {
            for (const auto& request : requests) {
                const auto text = VLDictionary::stringValueForKey(request.content.userInfo, key);
                if ((value && text == value) || (!value && text)) {
                    onMain([identifier = request.identifier] {
                        center()->removePendingNotificationRequestsWithIdentifiers({identifier});
                    });
                    return;
                }
            }
        });
}

void VLLocalNotificationManager::resetAllGeoFenceNotification() {
    const auto defaults = ns::UserDefaults::standardUserDefaults();
    if (!defaults->boolForKey(kGeoFenceResetFlag)) {
        defaults->setBool(true, kGeoFenceResetFlag);
    }
    cancelLocalNotificationWithCategory(VLLocalNotificationGeoFenceReminderCategory, true);
}

void VLLocalNotificationManager::showMaxNotificationLimitReachedAlertWithProp70Value(const std::string& prop70Value) {
    VLAlertView::showAlertWithTitle(VLString::localized("velbrin_generic_alerts_limit"),
                                    VLString::localized("velbrin_reached_max_20_alerts"), VLString::okButtonString(),
                                    "", nullptr, nullptr, nullptr);
    VLTrackingClient::sharedClient()->queueImpressionByKey("",
                                                           ns::Value::object({{kTrackingProp11, "Undefined"},
                                                                              {kTrackingProp61, "Error: Max Geo Fence"},
                                                                              {kTrackingProp62, "Max Geo Fence"},
                                                                              {kTrackingProp63, "Undefined"},
                                                                              {kTrackingPageName, "Undefined"},
                                                                              {kTrackingProp70, prop70Value}}));
}

#include "UserNotifications/UserNotificationCenter.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/Locale/Calendar.h"

#include <algorithm>

namespace un {

namespace {

ns::SharedSlot<UserNotificationCenter>& slot() {
    static ns::NeverDestroyed<ns::SharedSlot<UserNotificationCenter>> storage;
    return *storage;
}

const std::vector<std::pair<const char*, ns::NSCalendarUnit>>& componentFields() {
    static ns::NeverDestroyed<std::vector<std::pair<const char*, ns::NSCalendarUnit>>> fields(
        std::vector<std::pair<const char*, ns::NSCalendarUnit>>{{"year", ns::NSCalendarUnitYear},
                                                                {"month", ns::NSCalendarUnitMonth},
                                                                {"day", ns::NSCalendarUnitDay},
                                                                {"hour", ns::NSCalendarUnitHour},
                                                                {"minute", ns::NSCalendarUnitMinute},
                                                                {"second", ns::NSCalendarUnitSecond}});
    return *fields;
}

ns::Value encodeTrigger(const std::shared_ptr<NotificationTrigger>& trigger) {
    if (const auto calendar = std::dynamic_pointer_cast<CalendarNotificationTrigger>(trigger)) {
        ns::Value components = ns::Value::object();
        for (const auto& [name, unit] : componentFields()) {
            if (const auto value = calendar->dateComponents().valueForComponent(unit)) {
                components.set(name, *value);
            }
        }
        return ns::Value::object({{"kind", "calendar"}, {"components", components}, {"repeats", trigger->repeats()}});
    }
    if (const auto interval = std::dynamic_pointer_cast<TimeIntervalNotificationTrigger>(trigger)) {
        return ns::Value::object(
            {{"kind", "interval"}, {"interval", interval->timeInterval()}, {"repeats", trigger->repeats()}});
    }
    if (const auto location = std::dynamic_pointer_cast<LocationNotificationTrigger>(trigger)) {
        const auto& region = *location->region();
        return ns::Value::object({{"kind", "location"},
                                  {"latitude", region.center().latitude},
                                  {"longitude", region.center().longitude},
                                  {"radius", region.radius()},
                                  {"identifier", region.identifier()},
                                  {"notifyOnEntry", region.notifyOnEntry()},
                                  {"notifyOnExit", region.notifyOnExit()},
                                  {"repeats", trigger->repeats()}});
    }
    return ns::Value();
}

std::shared_ptr<NotificationTrigger> decodeTrigger(const ns::Value& value) {
    const std::string kind = value["kind"].stringValue();
    const bool repeats = value["repeats"].boolValue();
    if (kind == "calendar") {
        ns::DateComponents components;
        for (const auto& [name, unit] : componentFields()) {
            if (value["components"].contains(name)) {
                components.setValue(static_cast<long>(value["components"][name].integerValue()), unit);
            }
        }
        return std::make_shared<CalendarNotificationTrigger>(components, repeats);
    }
    if (kind == "interval") {
        return std::make_shared<TimeIntervalNotificationTrigger>(value["interval"].doubleValue(), repeats);
    }
    if (kind == "location") {
        auto region = std::make_shared<cl::CircularRegion>(
            cl::LocationCoordinate2D{value["latitude"].doubleValue(), value["longitude"].doubleValue()},
            value["radius"].doubleValue(), value["identifier"].stringValue());
        region->setNotifyOnEntry(value["notifyOnEntry"].boolValue());
        region->setNotifyOnExit(value["notifyOnExit"].boolValue());
        return std::make_shared<LocationNotificationTrigger>(region, repeats);
    }
    return nullptr;
}

ns::Value encodeRequest(const NotificationRequest& request) {
    const auto& c = request.content;
    ns::Value content = ns::Value::object({{"title", c.title},
                                           {"body", c.body},
                                           {"sound", c.defaultSound},
                                           {"categoryIdentifier", c.categoryIdentifier},
                                           {"userInfo", c.userInfo}});
    if (c.badge) {
        content.set("badge", *c.badge);
    }
    return ns::Value::object({{"identifier", request.identifier},
                              {"content", content},
                              {"trigger", encodeTrigger(request.trigger)},
                              {"addedAt", request.addedAt.timeIntervalSince1970()}});
}

NotificationRequest decodeRequest(const ns::Value& value) {
    const ns::Value content = value["content"];
    NotificationContent c;
    c.title = content["title"].stringValue();
    c.body = content["body"].stringValue();
    c.defaultSound = content["sound"].boolValue();
    if (content.contains("badge")) {
        c.badge = static_cast<long>(content["badge"].integerValue());
    }
    c.categoryIdentifier = content["categoryIdentifier"].stringValue();
    c.userInfo = content["userInfo"];
    return NotificationRequest{value["identifier"].stringValue(), c, decodeTrigger(value["trigger"]),
                               ns::Date(value["addedAt"].doubleValue())};
}

bool isDue(const NotificationRequest& request, const ns::Date& now,
           const std::optional<cl::LocationCoordinate2D>& position) {
    if (const auto calendar = std::dynamic_pointer_cast<CalendarNotificationTrigger>(request.trigger)) {
        const auto date = calendar->nextTriggerDate();
        return date && date->timeIntervalSince1970() <= now.timeIntervalSince1970();
    }
    if (const auto interval = std::dynamic_pointer_cast<TimeIntervalNotificationTrigger>(request.trigger)) {
        return now.timeIntervalSinceDate(request.addedAt) >= interval->timeInterval();
    }
    if (const auto location = std::dynamic_pointer_cast<LocationNotificationTrigger>(request.trigger)) {
        return position && location->region()->notifyOnEntry() && location->region()->containsCoordinate(*position);
    }
    return false;
}

} // namespace

std::optional<ns::Date> CalendarNotificationTrigger::nextTriggerDate() const {
    return ns::Calendar::currentCalendar().dateFromComponents(dateComponents_);
}

std::string NotificationSettings::description() const {
    return ns::format("<UNNotificationSettings: authorizationStatus: %ld>", static_cast<long>(authorizationStatus_));
}

UserNotificationCenter::UserNotificationCenter() : queue_(ns::DispatchQueue::create("un.notificationcenter")) {
    load();
}

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::currentNotificationCenter() {
    ns::enlistSharedState<&UserNotificationCenter::resetSharedInstanceForTesting>("UNUserNotificationCenter");
    return slot().get([] { return std::make_shared<UserNotificationCenter>(); });
}

void UserNotificationCenter::resetSharedInstanceForTesting() {
    slot().reset();
}

std::string UserNotificationCenter::storePath() {
    return ns::FileManager::dataSubdirectory("UserNotifications") + "/state.json";
}

void UserNotificationCenter::load() {
    const auto data = ns::Data::contentsOfFile(storePath());
    if (!data) {
        return;
    }
    const auto state = ns::Value::parseJSON(data->toString());
    if (!state) {
        return; // an unreadable store is an empty one
    }
    status_ = static_cast<AuthorizationStatus>((*state)["authorizationStatus"].integerValue());
    for (const auto& request : (*state)["pending"].elements()) {
        pending_.push_back(decodeRequest(request));
    }
}

void UserNotificationCenter::save() const {
    ns::Value pending = ns::Value::array();
    for (const auto& request : pending_) {
        pending.append(encodeRequest(request));
    }
    const ns::Value state =
        ns::Value::object({{"authorizationStatus", static_cast<long>(status_)}, {"pending", pending}});
    ns::Data::fromString(state.jsonString(true)).writeToFile(storePath(), true, 0600);
}

std::shared_ptr<UserNotificationCenterDelegate> UserNotificationCenter::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void UserNotificationCenter::setDelegate(const std::shared_ptr<UserNotificationCenterDelegate>& delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
}

void UserNotificationCenter::requestAuthorizationWithOptions(
    unsigned long options, std::function<void(bool granted, ns::ErrorPtr error)> completion) {
    bool granted = false;
    {
        std::lock_guard lock(mutex_);
        lastOptions_ = options;
        if (status_ == AuthorizationStatusNotDetermined) {
            ++promptCount_;
            status_ = promptAnswer_ ? AuthorizationStatusAuthorized : AuthorizationStatusDenied;
            save();
        }
        granted = status_ == AuthorizationStatusAuthorized || status_ == AuthorizationStatusProvisional;
    }
    if (completion) {
        queue_->async([completion = std::move(completion), granted] { completion(granted, nullptr); });
    }
}

void UserNotificationCenter::getNotificationSettingsWithCompletionHandler(
    std::function<void(std::shared_ptr<NotificationSettings> settings)> completion) {
    const auto settings = std::make_shared<NotificationSettings>(authorizationStatus());
    if (completion) {
        queue_->async([completion = std::move(completion), settings] { completion(settings); });
    }
}

void UserNotificationCenter::setNotificationCategories(std::set<NotificationCategory> categories) {
    std::lock_guard lock(mutex_);
    categories_ = std::move(categories);
}

std::set<NotificationCategory> UserNotificationCenter::notificationCategories() const {
    std::lock_guard lock(mutex_);
    return categories_;
}

void UserNotificationCenter::addNotificationRequest(NotificationRequest request,
                                                    std::function<void(ns::ErrorPtr error)> completion) {
    ns::ErrorPtr error;
    {
        std::lock_guard lock(mutex_);
        error = addError_;
        if (!error) {
            request.addedAt = ns::Date::now();
            const auto same = std::find_if(pending_.begin(), pending_.end(),
                                           [&](const auto& r) { return r.identifier == request.identifier; });
            if (same != pending_.end()) {
                *same = std::move(request);
            } else {
                pending_.push_back(std::move(request));
            }
            save();
        }
    }
    if (completion) {
        queue_->async([completion = std::move(completion), error] { completion(error); });
    }
}

void UserNotificationCenter::getPendingNotificationRequestsWithCompletionHandler(
    std::function<void(std::vector<NotificationRequest> requests)> completion) {
    auto requests = pendingRequests();
    if (completion) {
        queue_->async([completion = std::move(completion), requests = std::move(requests)] { completion(requests); });
    }
}

void UserNotificationCenter::removePendingNotificationRequestsWithIdentifiers(
    const std::vector<std::string>& identifiers) {
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [&](const auto& request) {
        return std::find(identifiers.begin(), identifiers.end(), request.identifier) != identifiers.end();
    });
    save();
}

void UserNotificationCenter::removeAllPendingNotificationRequests() {
    std::lock_guard lock(mutex_);
    pending_.clear();
    save();
}

AuthorizationStatus UserNotificationCenter::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void UserNotificationCenter::setAuthorizationStatus(AuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
    save();
}

void UserNotificationCenter::setPromptAnswer(bool grant) {
    std::lock_guard lock(mutex_);
    promptAnswer_ = grant;
}

int UserNotificationCenter::promptCount() const {
    std::lock_guard lock(mutex_);
    return promptCount_;
}

unsigned long UserNotificationCenter::lastRequestedOptions() const {
    std::lock_guard lock(mutex_);
    return lastOptions_;
}

void UserNotificationCenter::setAddRequestError(ns::ErrorPtr error) {
    std::lock_guard lock(mutex_);
    addError_ = std::move(error);
}

std::vector<NotificationRequest> UserNotificationCenter::pendingRequests() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

std::vector<Notification>
UserNotificationCenter::deliverDueRequests(const ns::Date& now,
                                           const std::optional<cl::LocationCoordinate2D>& position) {
    std::vector<Notification> due;
    std::lock_guard lock(mutex_);
    for (const auto& request : pending_) {
        if (isDue(request, now, position)) {
            due.push_back(Notification{now, request});
        }
    }
    std::erase_if(pending_, [&](const NotificationRequest& request) {
        return !(request.trigger && request.trigger->repeats()) &&
               std::any_of(due.begin(), due.end(),
                           [&](const Notification& n) { return n.request.identifier == request.identifier; });
    });
    delivered_.insert(delivered_.end(), due.begin(), due.end());
    save();
    return due;
}

std::vector<Notification> UserNotificationCenter::deliveredNotifications() const {
    std::lock_guard lock(mutex_);
    return delivered_;
}

void UserNotificationCenter::respondToNotification(const Notification& notification,
                                                   const std::string& actionIdentifier) {
    auto self = selfAs<UserNotificationCenter>();
    ns::DispatchQueue::main()->async([self, response = NotificationResponse{notification, actionIdentifier}] {
        if (const auto delegate = self->delegate()) {
            delegate->didReceiveNotificationResponse(*self, response, [] {});
        }
    });
}

void UserNotificationCenter::presentNotification(const Notification& notification) {
    auto self = selfAs<UserNotificationCenter>();
    ns::DispatchQueue::main()->async([self, notification] {
        if (const auto delegate = self->delegate()) {
            delegate->willPresentNotification(*self, notification, [](unsigned long) {});
        }
    });
}

Notification UserNotificationCenter::notificationWithPayload(const ns::Value& userInfo, const std::string& identifier,
                                                             const std::string& categoryIdentifier) {
    NotificationContent content;
    content.userInfo = userInfo;
    content.categoryIdentifier = categoryIdentifier;
    return Notification{
        ns::Date::now(),
        NotificationRequest{identifier, content, std::make_shared<PushNotificationTrigger>(), ns::Date::now()}};
}

} // namespace un

#include "CoreSpotlight/UserActivity.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <mutex>

namespace cs {

namespace {

struct Current {
    std::mutex mutex;
    std::shared_ptr<UserActivity> activity;
};

Current& current() {
    static ns::NeverDestroyed<Current> storage;
    return *storage;
}

} // namespace

void UserActivity::becomeCurrent() {
    ns::enlistSharedState<&UserActivity::resetCurrentActivityForTesting>("NSUserActivity.current");
    std::lock_guard lock(current().mutex);
    current().activity = selfAs<UserActivity>();
}

std::shared_ptr<UserActivity> UserActivity::currentActivity() {
    std::lock_guard lock(current().mutex);
    return current().activity;
}

void UserActivity::resetCurrentActivityForTesting() {
    std::lock_guard lock(current().mutex);
    current().activity.reset();
}

ns::Value UserActivity::toValue() const {
    ns::Value value = ns::Value::object({{"activityType", activityType_}, {"userInfo", userInfo_}});
    if (title_) {
        value.set("title", *title_);
    }
    if (webpageURL_) {
        value.set("webpageURL", webpageURL_->absoluteString());
    }
    if (referrerURL_) {
        value.set("referrerURL", referrerURL_->absoluteString());
    }
    return value;
}

std::shared_ptr<UserActivity> UserActivity::fromValue(const ns::Value& value) {
    auto activity = std::make_shared<UserActivity>(value["activityType"].stringValue());
    activity->setUserInfo(value["userInfo"]);
    if (value["title"].isString()) {
        activity->setTitle(value["title"].stringValue());
    }
    if (value["webpageURL"].isString()) {
        activity->setWebpageURL(ns::URL::URLWithString(value["webpageURL"].stringValue()));
    }
    if (value["referrerURL"].isString()) {
        activity->setReferrerURL(ns::URL::URLWithString(value["referrerURL"].stringValue()));
    }
    return activity;
}

} // namespace cs

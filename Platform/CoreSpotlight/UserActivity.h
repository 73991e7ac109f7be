#pragma once
// A page the user is on, recorded so the system can offer it in search, hand it to another device or index it
// publicly, and handed back to the app when the user returns to it. One activity is current at a time.

#include "CoreSpotlight/SearchableItem.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace cs {

inline const std::string NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

class UserActivity : public ns::Object {
public:
    explicit UserActivity(std::string activityType) : activityType_(std::move(activityType)) {}
    [[nodiscard]] std::string className() const override { return "NSUserActivity"; }

    [[nodiscard]] const std::string& activityType() const { return activityType_; }
    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> v) { title_ = std::move(v); }
    [[nodiscard]] const ns::Value& userInfo() const { return userInfo_; }
    void setUserInfo(ns::Value v) { userInfo_ = std::move(v); }
    [[nodiscard]] const std::set<std::string>& requiredUserInfoKeys() const { return requiredUserInfoKeys_; }
    void setRequiredUserInfoKeys(std::set<std::string> v) { requiredUserInfoKeys_ = std::move(v); }
    [[nodiscard]] const std::set<std::string>& keywords() const { return keywords_; }
    void setKeywords(std::set<std::string> v) { keywords_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::URL>& webpageURL() const { return webpageURL_; }
    void setWebpageURL(std::optional<ns::URL> v) { webpageURL_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::URL>& referrerURL() const { return referrerURL_; }
    void setReferrerURL(std::optional<ns::URL> v) { referrerURL_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Date>& expirationDate() const { return expirationDate_; }
    void setExpirationDate(std::optional<ns::Date> v) { expirationDate_ = v; }
    [[nodiscard]] bool isEligibleForSearch() const { return eligibleForSearch_; }
    void setEligibleForSearch(bool v) { eligibleForSearch_ = v; }
    [[nodiscard]] bool isEligibleForHandoff() const { return eligibleForHandoff_; }
    void setEligibleForHandoff(bool v) { eligibleForHandoff_ = v; }
    [[nodiscard]] bool isEligibleForPublicIndexing() const { return eligibleForPublicIndexing_; }
    void setEligibleForPublicIndexing(bool v) { eligibleForPublicIndexing_ = v; }
    [[nodiscard]] const std::shared_ptr<SearchableItemAttributeSet>& contentAttributeSet() const {
        return contentAttributeSet_;
    }
    void setContentAttributeSet(std::shared_ptr<SearchableItemAttributeSet> v) { contentAttributeSet_ = std::move(v); }

    // Makes this the current activity of the app (the system keeps it, not the caller).
    void becomeCurrent();
    [[nodiscard]] static std::shared_ptr<UserActivity> currentActivity();
    static void resetCurrentActivityForTesting();

    // The form the application delegate receives an activity in, and back.
    [[nodiscard]] ns::Value toValue() const;
    [[nodiscard]] static std::shared_ptr<UserActivity> fromValue(const ns::Value& value);

private:
    std::string activityType_;
    std::optional<std::string> title_;
    ns::Value userInfo_;
    std::set<std::string> requiredUserInfoKeys_;
    std::set<std::string> keywords_;
    std::optional<ns::URL> webpageURL_;
    std::optional<ns::URL> referrerURL_;
    std::optional<ns::Date> expirationDate_;
    bool eligibleForSearch_ = false;
    bool eligibleForHandoff_ = true;
    bool eligibleForPublicIndexing_ = false;
    std::shared_ptr<SearchableItemAttributeSet> contentAttributeSet_;
};

} // namespace cs

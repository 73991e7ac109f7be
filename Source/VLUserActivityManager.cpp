#include "Source/VLUserActivityManager.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/VLSpotlightSearchManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLTracking/Models/VLTrackingClient.h"

#include "VLUtilities/Core/VLShared.h"

#include "CoreSpotlight/SearchableIndex.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <mutex>

namespace {

struct Handler {
    std::mutex mutex;
    VLUserActivityManager::AttributionActivityHandler handler;
};

Handler& attribution() {
    static ns::NeverDestroyed<Handler> storage;
    return *storage;
}

void resetAttribution() {
    std::lock_guard lock(attribution().mutex);
    attribution().handler = nullptr;
}

} // namespace

std::shared_ptr<VLUserActivityManager> VLUserActivityManager::sharedManager() {
    return vl::shared<VLUserActivityManager>();
}

void VLUserActivityManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLUserActivityManager>();
}

void VLUserActivityManager::setAttributionActivityHandler(AttributionActivityHandler handler) {
    ns::enlistSharedState<&resetAttribution>("VLUserActivityManager.attribution");
    std::lock_guard lock(attribution().mutex);
    attribution().handler = std::move(handler);
}

std::optional<ns::URL> VLUserActivityManager::webpageURLFromString(const std::optional<std::string>& text) {
    if (text) {
        if (auto url = ns::URL::URLWithString(*text)) {
            return url;
        }
    }
    const auto site = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->velBrinWebpageURL();
    return site ? ns::URL::URLWithString(*site) : std::nullopt;
}

void VLUserActivityManager::recordUserActivityWithType(
    const std::string& type, const std::shared_ptr<cs::SearchableItemAttributeSet>& contentAttributeSet,
    const ns::Value& userInfo, const std::optional<ns::Date>& expirationDate) {
    auto activity = std::make_shared<cs::UserActivity>(type);
    activity->setContentAttributeSet(contentAttributeSet);
    activity->setUserInfo(userInfo);
    std::set<std::string> required;
    for (const auto& key : userInfo.keys()) {
        required.insert(key);
    }
    activity->setRequiredUserInfoKeys(required);
    if (contentAttributeSet) {
        activity->setTitle(contentAttributeSet->displayName());
        const auto& keywords = contentAttributeSet->keywords();
        activity->setKeywords(std::set<std::string>(keywords.begin(), keywords.end()));
        // A content URL without a scheme is no web page.
        if (const auto& url = contentAttributeSet->contentURL(); url && url->scheme()) {
            activity->setWebpageURL(url);
        }
    }
    activity->setExpirationDate(expirationDate);
    activity->setEligibleForSearch(true);
    activity->setEligibleForHandoff(true);
    activity->setEligibleForPublicIndexing(true);
    activity->becomeCurrent();
}

void VLUserActivityManager::recordUserActivityWithType(const std::string& type, const std::string& title,
                                                       const std::string& description,
                                                       const std::vector<std::string>& keywords,
                                                       const std::optional<std::string>& webpageURL,
                                                       const ns::Value& userInfo,
                                                       const std::optional<ns::Date>& expirationDate) {
    auto set = std::make_shared<cs::SearchableItemAttributeSet>(cs::kUTTypeContent);
    set->setDisplayName(title);
    set->setContentDescription(description);
    set->setKeywords(keywords);
    set->setContentURL(webpageURLFromString(webpageURL));
    recordUserActivityWithType(type, set, userInfo, expirationDate);
}

void VLUserActivityManager::recordUserActivityWithType(const std::string& type,
                                                       const std::shared_ptr<cs::SearchableItem>& searchableItem,
                                                       const ns::Value& userInfo,
                                                       const std::optional<std::string>& /*webpageURL*/,
                                                       const std::optional<ns::Date>& expirationDate) {
    if (!searchableItem) {
        return;
    }
    std::weak_ptr<VLUserActivityManager> weakSelf = selfAs<VLUserActivityManager>();
    VLSpotlightSearchManager::sharedManager()->searchableIndexQueue()->async(
        [weakSelf, type, searchableItem, userInfo, expirationDate] {
            searchableItem->attributeSet()->setRelatedUniqueIdentifier(searchableItem->uniqueIdentifier());
            cs::SearchableIndex::defaultSearchableIndex()->indexSearchableItems({searchableItem}, nullptr);
            if (const auto self = weakSelf.lock()) {
                self->recordUserActivityWithType(type, searchableItem->attributeSet(), userInfo, expirationDate);
            }
        });
}

bool VLUserActivityManager::continueUserActivity(const cs::UserActivity& activity) {
    if (activity.activityType().starts_with(VLUserActivityTypePrefix)) {
        VLHandleLaunchURL::launchWithInfo(activity.userInfo());
        return true;
    }
    if (activity.activityType() == cs::NSUserActivityTypeBrowsingWeb) {
        AttributionActivityHandler handler;
        {
            std::lock_guard lock(attribution().mutex);
            handler = attribution().handler;
        }
        const bool taken = handler && handler(activity);
        if (!taken && activity.webpageURL()) {
            const auto referrer = activity.referrerURL();
            VLTrackingClient::sharedClient()->trackDeeplink(
                activity.webpageURL()->absoluteString(),
                referrer ? std::optional(referrer->absoluteString()) : std::nullopt, std::nullopt);
            VLHandleLaunchURL::launchWithWebpageURL(activity.webpageURL()->absoluteString());
        }
        return true;
    }
    return false;
}

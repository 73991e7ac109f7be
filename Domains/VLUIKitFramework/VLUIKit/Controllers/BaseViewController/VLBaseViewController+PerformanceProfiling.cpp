#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "VLNetwork/VLRequest.h"
#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSessionTask.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLURLAdditions.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace {

constexpr double kToastHeightLimit = 200;
const std::string kOverallLoadTime = "Overall load time";

std::shared_ptr<VLPerformanceProfile> findProfile(const std::vector<std::shared_ptr<VLPerformanceProfile>>& profiles,
                                                  const std::string& key) {
    for (const auto& profile : profiles) {
        if (profile->key == key) {
            return profile;
        }
    }
    return nullptr;
}

} // namespace

void VLBaseViewController::startPerformanceProfilingWithKey(const std::string& key) {
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled()) {
        return;
    }
    stopObservingNetworkCalls();
    auto center = ns::NotificationCenter::defaultCenter();
    std::weak_ptr<ns::Object> weak = weakSelf();
    for (const std::string& name :
         {ns::URLSessionTaskDidResumeNotification, ns::URLSessionTaskDidCompleteNotification}) {
        // Resumes may be posted on any thread: the measurements are touched on the main queue only.
        networkObservers_.push_back(center->addObserverForName(
            name, nullptr, ns::DispatchQueue::main(), [weak](const ns::Notification& notification) {
                if (auto self = std::dynamic_pointer_cast<VLBaseViewController>(weak.lock())) {
                    self->addPerformanceTrackingForNetworkingCall(notification);
                }
            }));
    }
    arrayOfPerformanceTimes_.clear();
    auto overall = std::make_shared<VLPerformanceProfile>();
    overall->key = kOverallLoadTime;
    overall->start = ns::Date::now();
    overall->type = VLPerformanceProfileTypeLoad;
    overall->sessionToken = "Performance Tracking : " + key;
    overall->trackingInteraction = VLTrackingNewRelicClient::startInteractionWithName(*overall->sessionToken);
    arrayOfPerformanceTimes_.push_back(overall);
}

void VLBaseViewController::startPerformanceProfiling() {
    startPerformanceProfilingWithKey(trackingPageName());
}

void VLBaseViewController::addPerformanceTrackingForNetworkingCall(const ns::Notification& notification) {
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled()) {
        return;
    }
    auto task = notification.objectAs<ns::URLSessionTask>();
    if (!task) {
        return;
    }
    const ns::URL& url = task->originalRequest().url();
    const std::string key = ns::format("%li:%@", static_cast<long>(task->taskIdentifier()), url.path());
    auto profile = findProfile(arrayOfPerformanceTimes_, key);
    if (!profile && notification.name() == ns::URLSessionTaskDidResumeNotification) {
        profile = std::make_shared<VLPerformanceProfile>();
        profile->type = VLPerformanceProfileTypeNetwork;
        profile->start = ns::Date::now();
        profile->key = key;
        const auto query = VLURLAdditions::vl_queryParameters(url);
        if (auto limit = query.find("limit"); limit != query.end()) {
            profile->keysToTrack().set(kVLMobileProfilingURLBatchCount, limit->second);
        } else if (auto rows = query.find("rows"); rows != query.end()) {
            profile->keysToTrack().set(kVLMobileProfilingURLBatchCount, rows->second);
        }
        arrayOfPerformanceTimes_.push_back(profile);
    } else if (profile && notification.name() == ns::URLSessionTaskDidCompleteNotification) {
        auto response = VLRequestTask::httpResponse(*task);
        const auto encoding = response ? response->valueForHTTPHeaderField("Content-Encoding") : std::nullopt;
        const auto cacheControl = response ? response->valueForHTTPHeaderField("Cache-Control") : std::nullopt;
        profile->keysToTrack().set(kVLMobileProfilingGZipEnabled, encoding == std::optional<std::string>("gzip"));
        profile->keysToTrack().set(kVLMobileProfilingCacheControl, cacheControl.value_or("none"));
        profile->end = ns::Date::now();
    }
}

void VLBaseViewController::pauseProfiling() {
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled() || arrayOfPerformanceTimes_.empty()) {
        return;
    }
    auto& overall = *arrayOfPerformanceTimes_.front();
    if (!overall.start) {
        return;
    }
    ns::Decimal banked = VLDate::millisecondsToDate(*overall.start, ns::Date::now());
    if (overall.overallDuration) {
        banked = banked + *overall.overallDuration;
    }
    overall.overallDuration = banked;
}

void VLBaseViewController::resumeProfiling() {
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled() || arrayOfPerformanceTimes_.empty()) {
        return;
    }
    auto& overall = *arrayOfPerformanceTimes_.front();
    overall.start = ns::Date::now();
    overall.sessionStart = overall.start;
}

void VLBaseViewController::updateBreadcrumbWithKey(const std::string& key) {
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled()) {
        return;
    }
    if (auto profile = findProfile(arrayOfPerformanceTimes_, key)) {
        profile->end = ns::Date::now();
        return;
    }
    auto crumb = std::make_shared<VLPerformanceProfile>();
    crumb->type = VLPerformanceProfileTypeBreadcrumb;
    crumb->start = ns::Date::now();
    crumb->key = key;
    arrayOfPerformanceTimes_.push_back(crumb);
}

void VLBaseViewController::endPerformanceProfiling() {
    const auto first = arrayOfPerformanceTimes_.empty() ? nullptr : arrayOfPerformanceTimes_.front();
    if (!VLPerformanceProfilingManager::isPerformanceProfilingEnabled() || !first || !first->key ||
        !first->sessionToken) {
        stopObservingNetworkCalls();
        if (toast_) {
            toast_->removeFromSuperview();
        }
        return;
    }
    first->end = ns::Date::now();
    VLTrackingNewRelicClient::recordBreadcrumb(*first->sessionToken, first->trackingDictionary());
    ui::AttributedString text;
    for (const auto& profile : arrayOfPerformanceTimes_) {
        profile->sessionStart = first->start;
        profile->sessionToken = first->sessionToken;
        profile->keysToTrack().set(kVLMobileProfilingBuildType, "Debug");
        if (profile->type == VLPerformanceProfileTypeBreadcrumb && profile->key) {
            VLTrackingNewRelicClient::recordBreadcrumb(*profile->key, profile->trackingDictionary());
        } else if (profile->type == VLPerformanceProfileTypeNetwork && profile->key) {
            // The request path without its leading slash names the call.
            const auto at = profile->key->find(":/");
            if (at != std::string::npos && at + 2 < profile->key->size()) {
                VLTrackingNewRelicClient::recordBreadcrumb(profile->key->substr(at + 2), profile->trackingDictionary());
            }
        }
        text.appendAttributedString(profile->presentationString());
    }
    updateToastWithAttributedString(text);
    VLTrackingNewRelicClient::stopCurrentInteraction(first->trackingInteraction.value_or(""));
}

std::shared_ptr<ui::TextView> VLBaseViewController::toast() {
    if (!toast_ && VLPerformanceProfilingManager::isPerformanceProfilingVisuallyEnabled()) {
        auto toast = std::make_shared<ui::TextView>();
        toast->setBackgroundColor(VLColor::velbrinSlateColor());
        toast->setTextColor(VLColor::velbrinGhostColor());
        toast->setFont(VLFont::velBrinFontOfSize(10));
        toast->setAccessibilityIdentifier("PerformanceProfilingToast");
        auto root = view();
        root->addSubview(toast);
        toast->setTranslatesAutoresizingMaskIntoConstraints(false);
        toastHeightConstraint_ = toast->heightAnchor().constraintEqualToConstant(kToastHeightLimit);
        ui::LayoutConstraint::activateConstraints({toastHeightConstraint_,
                                                   toast->topAnchor().constraintEqualToAnchor(root->topAnchor()),
                                                   toast->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
                                                   toast->rightAnchor().constraintEqualToAnchor(root->rightAnchor())});
        toast_ = toast;
    }
    return toast_;
}

void VLBaseViewController::updateToastWithAttributedString(const ui::AttributedString& text) {
    auto overlay = toast();
    if (!overlay) {
        return;
    }
    overlay->setAttributedText(text);
    const ui::Size fitting = overlay->sizeThatFits({overlay->bounds().size.width, kToastHeightLimit});
    if (toastHeightConstraint_) {
        toastHeightConstraint_->setConstant(std::min(fitting.height, kToastHeightLimit));
    }
    view()->layoutIfNeeded();
}

void VLBaseViewController::stopObservingNetworkCalls() {
    networkObservers_.clear();
}

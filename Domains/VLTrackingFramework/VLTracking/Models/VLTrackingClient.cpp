#include "VLTracking/Models/VLTrackingClient.h"

#include "VLTracking/Models/VLTrackingEvent.h"
#include "VLTracking/Models/VLTrackingManager.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLComponents.h"
#include "UIKit/Controllers/Device.h"

namespace {

const std::string kAllLocations = "All Locations";

// How "%@" prints an unset text.
std::string orNull(const std::optional<std::string>& text) {
    return text.value_or("(null)");
}

bool isMissing(const ns::Value& values, const std::string& key) {
    return values[key].isNull();
}

} // namespace

VLTrackingClient::VLTrackingClient() {
    appVersion_ = VLAppInfo::appVersion();
    const std::string country = VLLocale::currentCountryCode();
    if (!country.empty()) {
        countryCode_ = country == NSLocaleCountryCode_GreatBritain ? "UK" : country;
    }
    const auto device = ui::Device::currentDevice();
    systemVersion_ = device->systemVersion();
    switch (device->userInterfaceIdiom()) {
    case ui::UserInterfaceIdiomPhone:
        platformString_ = "iPhone";
        break;
    case ui::UserInterfaceIdiomPad:
        platformString_ = "iPad";
        break;
    default:
        break;
    }
}

std::shared_ptr<VLTrackingClient> VLTrackingClient::sharedClient() {
    return vl::shared<VLTrackingClient>();
}

void VLTrackingClient::resetSharedInstanceForTesting() {
    vl::resetShared<VLTrackingClient>();
}

std::string VLTrackingClient::labelForInteractionType(VLTrackingInteractionType type) {
    switch (type) {
    case VLTrackingInteractionTypePageView:
        return "Page view";
    case VLTrackingInteractionTypeClick:
        return "click";
    case VLTrackingInteractionTypeToggle:
        return "Toggle";
    }
    return "";
}

void VLTrackingClient::trackWithPageName(const std::optional<std::string>& pageName, VLTrackingInteractionType type,
                                         const std::optional<std::string>& interactionTypeDetail,
                                         const std::optional<std::string>& interactionDetail) {
    const std::string page = pageName.value_or("");
    ns::Value values = ns::Value::object({
        {kTrackingProp11, page},
        {kTrackingProp61, labelForInteractionType(type) + ": " + interactionTypeDetail.value_or("")},
        {kTrackingProp62, interactionDetail.value_or("")},
        {kTrackingProp63, page},
        {kTrackingPageName, page},
    });
    auto client = sharedClient();
    client->queueImpressionByKey("", values);
    if (client->isInternalTrackingEnabled()) {
        // The event carries the five variables only, not what the impression adds.
        VLTrackingManager::sharedClient()->trackEvent(std::make_shared<VLTrackingEvent>(pageName, values));
    }
}

void VLTrackingClient::trackPageViewWithName(const std::optional<std::string>& name) {
    trackWithPageName(name, VLTrackingInteractionTypePageView, name, name);
}

void VLTrackingClient::trackClickWithPageName(const std::optional<std::string>& pageName,
                                              const std::optional<std::string>& commonDetail) {
    trackWithPageName(pageName, VLTrackingInteractionTypeClick, commonDetail, commonDetail);
}

void VLTrackingClient::queueImpressionByKey(const std::optional<std::string>& key,
                                            const std::optional<ns::Value>& parameters) {
    std::optional<ns::Value> copy = parameters;
    if (copy) {
        if (!copy->isObject()) {
            *copy = ns::Value::object();
        }
        copy->set(kTrackingEVar145, VLNetwork::deviceIdentifier());
    }
    VL_LOG_TRACKING("%@", copy ? copy->description() : std::string("(null)"));
    const std::string name = key.value_or("");
    if (name.empty() && (!copy || copy->empty())) {
        return;
    }
    ns::Value variables = variablesFromValues(copy, name);
    TealiumHelper::shared()->track(name, variables);
}

ns::Value VLTrackingClient::variablesFromValues(const std::optional<ns::Value>& values,
                                                const std::optional<std::string>& pageName) const {
    ns::Value out = ns::Value::object();
    out.set(kTrackingEVar72, countryCode_.value_or(kAllLocations));
    out.set(kTrackingEVar68, city_.value_or(kAllLocations));
    if (const auto delegate = trackingDelegate()) {
        if (auto guid = delegate->trackingGUID()) {
            out.set(kTrackingEVar27, *guid);
        }
    }
    out.set(kTrackingProp65, orNull(appVersion_) + "|" + orNull(systemVersion_) + "|" + orNull(platformString_));
    if (appVersion_) {
        out.set(kTrackingEVar75, *appVersion_);
    }
    out.set(kTrackingEVar74, orNull(platformString_) + "|iOS|iOS " + orNull(systemVersion_));
    if (values && values->isObject()) {
        for (const auto& [name, value] : values->members()) {
            out.set(name, value);
        }
    }
    const ns::Value prop62 = out[kTrackingProp62];
    if (prop62.isNull() || (prop62.isString() && prop62.stringValue().empty())) {
        out.set(kTrackingProp62, "page view");
    }
    const std::string page = pageName.value_or("");
    if (!page.empty()) {
        out.set(kTrackingPageName, page);
        if (isMissing(out, kTrackingProp61)) {
            out.set(kTrackingProp61, ns::format("%@: %@", out[kTrackingProp62].descriptionOfScalar(), page));
        }
        if (isMissing(out, kTrackingProp11)) {
            out.set(kTrackingProp11, page.substr(0, page.find(':')));
        }
        if (isMissing(out, kTrackingProp63)) {
            out.set(kTrackingProp63, page);
        }
    }
    return out;
}

void VLTrackingClient::trackDeeplink(const std::string& link, const std::optional<std::string>& referrerURL,
                                     const std::optional<ns::Value>& extraParams) {
    ns::Value values = ns::Value::object();
    if (referrerURL) {
        if (const auto components = ns::URLComponents::componentsWithString(*referrerURL)) {
            if (auto text = components->string()) {
                values.set(kTrackingEVar98, *text);
            }
            if (auto host = components->host()) {
                values.set(kTrackingEVar40, *host);
            }
        }
        values.set(kTrackingReferrer, *referrerURL);
    }
    values.set(kTrackingWebpageURL, link);
    const auto url = ns::URL::URLWithString(link);
    if (url) {
        if (auto host = url->host()) {
            values.set(kTrackingEVar111, *host);
        }
        values.set(kTrackingEVar97, url->path());
    }
    const ns::Value extra = extraParams.value_or(ns::Value::object());
    std::optional<std::string> campaign = extra["gcid"].asString();
    if (!campaign) {
        campaign = extra["GCID"].asString();
    }
    if (url) {
        if (const auto query = url->query()) {
            values.set(kTrackingEVar99, *query);
            const auto parameters = VLURLAdditions::vl_queryParameters(*url);
            const auto read = [&](const char* name) -> std::optional<std::string> {
                const auto found = parameters.find(name);
                return found == parameters.end() ? std::nullopt : std::optional(found->second);
            };
            if (auto keyword = read("keyword")) {
                values.set(kTrackingEVar32, *keyword);
            }
            if (auto creative = read("creative")) {
                values.set(kTrackingEVar33, *creative);
            }
            if (!campaign) {
                campaign = read("gcid");
            }
        }
    }
    if (!campaign) {
        campaign = extra["~campaign"].asString();
    }
    if (campaign) {
        values.set(kTrackingCampaign, *campaign);
    }
    queueImpressionByKey(std::nullopt, values);
}

void VLTrackingClient::trackEvent(const std::optional<std::string>& eventName, const std::optional<ns::Value>& params) {
    VLTrackingManager::sharedClient()->trackEvent(std::make_shared<VLTrackingEvent>(eventName, params));
}

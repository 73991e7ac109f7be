#include "Source/Services/VLFacebookManager.h"

#include "OutsideSDKs/Recorder.h"

#include "VLUtilities/Core/VLShared.h"

#include "UIKit/Controllers/Application.h"

#include <cctype>

std::shared_ptr<VLFacebookManager> VLFacebookManager::sharedInstance() {
    return vl::shared<VLFacebookManager>();
}

bool VLFacebookManager::applicationDidFinishLaunchingWithOptions(ui::Application& /*application*/,
                                                                 const ui::LaunchOptions& options) {
    sdks::socialLogin().call("start", options.url ? ns::Value(options.url->absoluteString()) : ns::Value());
    return true;
}

void VLFacebookManager::setUserId(const std::string& guid) {
    sdks::socialLogin().call("setUserId", guid);
}

bool VLFacebookManager::openFacebookURL(const ns::URL& url, const std::optional<std::string>& /*sourceApplication*/,
                                        const ns::Value& /*annotation*/) {
    const std::string scheme = url.scheme().value_or("");
    bool ours = scheme.size() > 2 && scheme.starts_with("fb");
    for (std::size_t i = 2; ours && i < scheme.size(); ++i) {
        ours = std::isdigit(static_cast<unsigned char>(scheme[i])) != 0;
    }
    if (ours) {
        sdks::socialLogin().call("openURL", url.absoluteString());
    }
    return ours;
}

void VLFacebookManager::trackStandardEvent(long kind, const std::optional<ns::Value>& parameters) {
    sdks::socialLogin().call("trackStandardEvent",
                             ns::Value::object({{"kind", kind}, {"parameters", parameters.value_or(ns::Value())}}));
}

bool VLFacebookManager::filter(const VLAnalyticsEvent& event) {
    return !event.tag().empty();
}

void VLFacebookManager::append(const VLAnalyticsEvent& event) {
    sdks::socialLogin().call("logEvent", event.tag());
}

void VLFacebookManager::connectWithFacebookFrom(const std::shared_ptr<ui::ViewController>& /*from*/,
                                                ConnectSuccess success, ConnectFailure failure) {
    sdks::socialLogin().call("connect");
    if (connectAnswer_) {
        connectAnswer_(std::move(success), std::move(failure));
    } else if (failure) {
        failure(3, "Connecting a social account is not available on this device.");
    }
}

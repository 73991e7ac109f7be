#include "OutsideSDKs/Recorder.h"

#include "StandIn/Journal.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

namespace sdks {

namespace {
void clearAll();

void clearAll() {
    offersWidget().clear();
    socialLogin().clear();
    paymentGateway().clear();
    deviceProfiling().clear();
    sessionRecording().clear();
    attribution().clear();
}
} // namespace

void Recorder::call(std::string_view name, ns::Value detail) {
    standin::Journal::note(sdk_, name);
    std::lock_guard lock(mutex_);
    calls_.push_back({std::string(name), std::move(detail)});
}

std::vector<Call> Recorder::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> Recorder::callNames() const {
    std::vector<std::string> names;
    for (const auto& c : calls()) {
        names.push_back(c.name);
    }
    return names;
}

bool Recorder::called(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (const auto& c : calls_) {
        if (c.name == name) {
            return true;
        }
    }
    return false;
}

void Recorder::clear() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void Attribution::initSession(const ns::Value& launchOptions, DeepLinkHandler handler) {
    call("initSession", launchOptions);
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

bool Attribution::handleDeepLink(const ns::URL& url) {
    call("handleDeepLink", url.absoluteString());
    const std::string host = url.host().value_or("");
    const bool ours = host == kAttributionLinkDomain ||
                      (host.size() > kAttributionLinkDomain.size() && host.ends_with("." + kAttributionLinkDomain));
    if (ours) {
        ns::Value parameters = ns::Value::object({{"~referring_link", url.absoluteString()}});
        parameters.set("$deeplink_path", url.path().size() > 1 ? url.path().substr(1) : std::string());
        deliver(parameters);
    }
    return ours;
}

bool Attribution::continueUserActivity(const ns::Value& activity) {
    call("continueUserActivity", activity);
    return false;
}

void Attribution::handlePushNotification(const ns::Value& payload) {
    call("handlePushNotification", payload);
}

void Attribution::setIdentity(const std::string& identity) {
    call("setIdentity", identity);
}

void Attribution::logout() {
    call("logout");
}

void Attribution::deliver(const ns::Value& parameters, const ns::ErrorPtr& error) {
    DeepLinkHandler handler;
    {
        std::lock_guard lock(mutex_);
        handler = handler_;
    }
    if (handler) {
        handler(parameters, error);
    }
}

void Attribution::clear() {
    Recorder::clear();
    std::lock_guard lock(mutex_);
    handler_ = nullptr;
}

Recorder& offersWidget() {
    static ns::NeverDestroyed<Recorder> recorder("OffersWidget");
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}
Recorder& socialLogin() {
    static ns::NeverDestroyed<Recorder> recorder("SocialLogin");
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}
Recorder& paymentGateway() {
    static ns::NeverDestroyed<Recorder> recorder("PaymentGateway");
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}
Recorder& deviceProfiling() {
    static ns::NeverDestroyed<Recorder> recorder("DeviceProfiling");
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}
Recorder& sessionRecording() {
    static ns::NeverDestroyed<Recorder> recorder("SessionRecording");
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}
Attribution& attribution() {
    static ns::NeverDestroyed<Attribution> recorder;
    ns::enlistSharedState<&clearAll>("sdks::Recorder");
    return *recorder;
}

} // namespace sdks

// The selected environment: service domain and its override, the gateway domain, the local stub server
// switch and its redirection step, all kept in the keychain so they survive restarts.
#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLString.h"

#include "HTTP/SessionManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::optional<std::string> keychainString(std::string_view key) {
    return VLKeychainManager::manager()->stringForKey(key);
}

void setKeychainString(const std::optional<std::string>& value, std::string_view key) {
    VLKeychainManager::manager()->setString(value, key);
}

} // namespace

std::optional<std::string> VLNetwork::domain() const {
    if (auto override = overrideDomain(); override && !override->empty()) {
        return override;
    }
    std::lock_guard lock(settingsMutex_);
    return domain_;
}

void VLNetwork::setDomain(std::optional<std::string> domain) {
    std::lock_guard lock(settingsMutex_);
    domain_ = std::move(domain);
}

std::optional<std::string> VLNetwork::overrideDomain() const {
    return keychainString(VLNetworkDomainIdKey);
}

void VLNetwork::setOverrideDomain(const std::optional<std::string>& domain) {
    setKeychainString(domain, VLNetworkDomainIdKey);
}

std::optional<std::string> VLNetwork::bfnDomain() const {
    return keychainString(VLNetworkBFNDomainIdKey);
}

void VLNetwork::setBfnDomain(const std::optional<std::string>& domain) {
    setKeychainString(domain, VLNetworkBFNDomainIdKey);
    if (domain == VLNetworkHTTPStubServerDefaultPort) {
        if (useLocalhost()) {
            setupLocalhostRedirection();
        } else {
            removeLocalhostRedirection();
        }
    }
}

bool VLNetwork::useLocalhost() const {
    return keychainString(VLNetworkBFNUseLocalHostKey) == VLString::trueValue();
}

void VLNetwork::setUseLocalhost(bool useLocalhost) {
    setKeychainString(useLocalhost ? VLString::trueValue() : VLString::falseValue(), VLNetworkBFNUseLocalHostKey);
}

bool VLNetwork::isDevEnvironment() const {
    return domain().value_or("") != productionDomain();
}

std::string VLNetwork::productionDomain() {
    const char* configured = std::getenv("VELBRIN_PRODUCTION_DOMAIN");
    return configured && *configured ? configured : "velbrin.com";
}

std::optional<std::string> VLNetwork::getEnvironmentKeyFromKeychain(std::string_view key,
                                                                    const std::optional<std::string>& productionValue) {
    auto stored = keychainString(key);
    return stored ? stored : productionValue;
}

void VLNetwork::setEnvironmentValue(const std::optional<std::string>& value, std::string_view key) {
    setKeychainString(value, key);
}

void VLNetwork::setupLocalhostRedirection() {
    if (!useLocalhost()) {
        return;
    }
    std::weak_ptr<VLNetwork> weak = selfAs<VLNetwork>();
    for (const auto& [kind, manager] : threadsafeManagers_) {
        manager->setTaskWillPerformHTTPRedirectionBlock(
            [weak](const std::shared_ptr<ns::URLSessionTask>& task, const ns::HTTPURLResponsePtr& response,
                   const ns::URLRequest& proposed) -> std::optional<ns::URLRequest> {
                auto self = weak.lock();
                return self ? self->redirectedRequest(task, response, proposed)
                            : std::optional<ns::URLRequest>(proposed);
            });
    }
    localhostRedirection_ = true;
}

void VLNetwork::removeLocalhostRedirection() {
    if (useLocalhost()) {
        return;
    }
    for (const auto& [kind, manager] : threadsafeManagers_) {
        manager->setTaskWillPerformHTTPRedirectionBlock(nullptr);
    }
    localhostRedirection_ = false;
}

bool VLNetwork::trustsRedirectionTarget(const ns::URL& url) const {
    // The local stub server, and the hosts of the selected service domain.
    const auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string host = lowered(url.host().value_or(""));
    const std::string service = lowered(domain().value_or(""));
    return ns::isLoopbackHost(host) || (!service.empty() && (host == service || host.ends_with("." + service)));
}

std::optional<ns::URLRequest> VLNetwork::redirectedRequest(const std::shared_ptr<ns::URLSessionTask>& task,
                                                           const ns::HTTPURLResponsePtr& response,
                                                           const ns::URLRequest& proposed) const {
    ns::URLRequest redirected = proposed;
    auto request = task ? VLRequestTask::startingRequest(*task) : nullptr;
    if (!request || !trustsRedirectionTarget(proposed.url())) {
        // Another host gets no credentials of ours (the session has already dropped the original ones).
        return redirected;
    }
    const std::string location = response ? response->valueForHTTPHeaderField("Location").value_or("") : "";
    const auto token = tokenForRequest(*request);
    if (location.find("bfn") != std::string::npos) {
        request->setUrl(proposed.url());
        request->invalidateHawkAuth();
        auto hawkAuth = request->hawkAuth();
        hawkAuth->setExt(token);
        redirected.setValue(hawkAuth->requestHeader(), VLNetworkAuthorizationHeaderKey);
        hawkAuth->setExt(std::nullopt);
    } else if (token) {
        redirected.setValue("Bearer " + *token, VLNetworkAuthorizationHeaderKey);
    } else if (request->authorization() == VLRequestAuthorizationBasic) {
        const std::string credentials = consumerKey().value_or("") + ":" + consumerSecret().value_or("");
        redirected.setValue("Basic " + ns::Data::fromString(credentials).base64EncodedString(),
                            VLNetworkAuthorizationHeaderKey);
    }
    return redirected;
}

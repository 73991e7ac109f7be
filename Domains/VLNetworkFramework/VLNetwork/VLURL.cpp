#include "VLNetwork/VLURL.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLKeychainManager.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/UserDefaults.h"

#include <cstdlib>

namespace VLURL {

namespace {

std::string hostLabel(VLHostKind kind) {
    switch (kind) {
    case VLHostKindTokenAPI:
        return "tkn.api";
    case VLHostKindTracking:
        return "track";
    default:
        return "app";
    }
}

int portOf(const std::optional<std::string>& text) {
    return text ? std::atoi(text->c_str()) : 0;
}

std::string identityBase() {
    auto stored = ns::UserDefaults::standardUserDefaults()->stringForKey(VLSettingsIdentityHostKey);
    return stored && !stored->empty() ? *stored : VLIdentityProductionHost();
}

} // namespace

std::string VLIdentityProductionHost() {
    return "https://" + productionHost();
}

std::string bfnVersion() {
    auto stored = VLKeychainManager::manager()->stringForKey(VLNetworkBFNVersionKey);
    return stored && !stored->empty() ? *stored : "v1.4";
}

void setBfnVersion(const std::optional<std::string>& version) {
    VLKeychainManager::manager()->setString(version, VLNetworkBFNVersionKey);
}

std::string urlForHost(VLHostKind kind) {
    return ns::format("%@.%@", hostLabel(kind), VLNetwork::sharedInstance()->domain().value_or(""));
}

std::string bfnUrlForHost(VLHostKind kind) {
    return VLNetwork::sharedInstance()->useLocalhost() ? "localhost" : urlForHost(kind);
}

std::optional<ns::URL> host(VLHostKind kind, std::string_view path) {
    auto network = VLNetwork::sharedInstance();
    ns::URLComponents components;
    components.setHost(urlForHost(kind));
    components.setPath(path);
    if (path.find("/bfn/") != std::string_view::npos && network->useLocalhost()) {
        components.setScheme("http");
        components.setPort(portOf(network->bfnDomain()));
    } else {
        components.setScheme("https");
    }
    return components.URL();
}

std::optional<ns::URL> localhostWithComponents(ns::URLComponents components, int port) {
    components.setScheme("http");
    components.setHost("localhost");
    components.setPort(port);
    return components.URL();
}

std::optional<ns::URL> bfnUrlWithFormat(std::string_view format, std::string_view path,
                                        const std::optional<std::string>& version) {
    auto network = VLNetwork::sharedInstance();
    const std::string usedVersion = version && !version->empty() ? *version : bfnVersion();
    const auto bfnDomain = network->bfnDomain();
    const std::string hostText = bfnDomain && !bfnDomain->empty() ? *bfnDomain : bfnUrlForHost(VLHostKindApp);
    ns::URLComponents components;
    components.setPath(ns::format(format, usedVersion, std::string(path)));
    if (network->useLocalhost()) {
        return localhostWithComponents(components, portOf(hostText));
    }
    components.setScheme("https");
    components.setHost(hostText);
    return components.URL();
}

std::optional<ns::URL> bfnUrlWithPath(std::string_view path, const std::optional<std::string>& version) {
    return bfnUrlWithFormat("/bfn/%@/ios/%@", path, version);
}

std::optional<ns::URL> bfnUrlWithPath(std::string_view path) {
    return bfnUrlWithPath(path, std::nullopt);
}

std::optional<ns::URL> generalBFNUrlWithPath(std::string_view path, const std::optional<std::string>& version) {
    return bfnUrlWithFormat("/bfn/%@/%@", path, version);
}

std::optional<ns::URL> generalBFNUrlWithPath(std::string_view path) {
    return generalBFNUrlWithPath(path, std::nullopt);
}

std::optional<ns::URL> eventBFEUrlWithEventId(std::string_view eventId) {
    return ns::URL::URLWithString("https://" + productionHost() +
                                  ns::format("/exp-buy/event/%@/content/v1/", std::string(eventId)));
}

std::optional<ns::URL> eventBFEUrlWithFilterParamEventId(std::string_view eventId) {
    return ns::URL::URLWithString("https://" + productionHost() +
                                  ns::format("/exp-buy/event/%@/meta/filter/v0/", std::string(eventId)));
}

std::optional<ns::URL> apcUrlWithPath(std::string_view path) {
    return ns::URL::URLWithString(identityBase() + ns::format("/identity/bfe/native%@", std::string(path)));
}

std::optional<ns::URL> appUrlWithPath(std::string_view path) {
    return ns::URL::URLWithString(identityBase() + ns::format("/%@", std::string(path)));
}

std::string productionHost() {
    return ns::format("%@.%@", "app", VLNetwork::productionDomain());
}

std::optional<ns::URL> taxEligibility(std::string_view eventId) {
    return ns::URL::URLWithString("https://api." + VLNetwork::productionDomain() +
                                  ns::format("/pricing/aip/v1/salestax?eventId=%@", std::string(eventId)));
}

std::optional<ns::URL> protectionHost() {
    return ns::URL::URLWithString("https://" + ns::format("%@.%@", "app", VLNetwork::productionDomain()));
}

} // namespace VLURL

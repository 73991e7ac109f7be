#pragma once
// URL building of the request layer: hosts by kind under the selected service domain, gateway paths with
// their API version (and the local stub server), identity and application pages, and fixed URLs.

#include "Foundation/IO/URL.h"
#include "Foundation/IO/URLComponents.h"

#include <optional>
#include <string>
#include <string_view>

enum VLHostKind : unsigned long {
    VLHostKindApp = 0,
    VLHostKindTokenAPI = 1,
    VLHostKindTracking = 2,
};

namespace VLURL {

// "https://app." + the production domain.
[[nodiscard]] std::string VLIdentityProductionHost();

// The stored gateway version, else "v1.4".
[[nodiscard]] std::string bfnVersion();
void setBfnVersion(const std::optional<std::string>& version);

[[nodiscard]] std::optional<ns::URL> host(VLHostKind kind, std::string_view path);
[[nodiscard]] std::string urlForHost(VLHostKind kind);
[[nodiscard]] std::string bfnUrlForHost(VLHostKind kind);
[[nodiscard]] std::optional<ns::URL> bfnUrlWithFormat(std::string_view format, std::string_view path,
                                                      const std::optional<std::string>& version);
[[nodiscard]] std::optional<ns::URL> bfnUrlWithPath(std::string_view path, const std::optional<std::string>& version);
[[nodiscard]] std::optional<ns::URL> bfnUrlWithPath(std::string_view path);
[[nodiscard]] std::optional<ns::URL> generalBFNUrlWithPath(std::string_view path,
                                                           const std::optional<std::string>& version);
[[nodiscard]] std::optional<ns::URL> generalBFNUrlWithPath(std::string_view path);
[[nodiscard]] std::optional<ns::URL> localhostWithComponents(ns::URLComponents components, int port);
[[nodiscard]] std::optional<ns::URL> eventBFEUrlWithEventId(std::string_view eventId);
[[nodiscard]] std::optional<ns::URL> eventBFEUrlWithFilterParamEventId(std::string_view eventId);
[[nodiscard]] std::optional<ns::URL> apcUrlWithPath(std::string_view path);
[[nodiscard]] std::optional<ns::URL> appUrlWithPath(std::string_view path);
[[nodiscard]] std::string productionHost();
[[nodiscard]] std::optional<ns::URL> taxEligibility(std::string_view eventId);
[[nodiscard]] std::optional<ns::URL> protectionHost();

} // namespace VLURL

#pragma once
// The settings of a URL session: time-outs, extra header fields, HTTP cache and its policy, connections per
// host, a certificate authority to trust besides the system's, and where hosts really connect (so every
// host the client builds can reach the local sandbox with TLS still verified).

#include "Foundation/Net/ConnectToRule.h"
#include "Foundation/Net/HTTPHeaderFields.h"
#include "Foundation/Net/URLRequest.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class URLCache;

class URLSessionConfiguration {
public:
    // The shared HTTP cache, and the process-wide connect-to rules and extra authority.
    [[nodiscard]] static URLSessionConfiguration defaultSessionConfiguration();
    // Like the default, with a private in-memory cache.
    [[nodiscard]] static URLSessionConfiguration ephemeralSessionConfiguration();

    // Rules and authority every new configuration starts with. Unless set here, they come from the
    // environment: VELBRIN_CONNECT_TO (rules separated by ","), and VELBRIN_EXTRA_CA (a PEM file) only
    // once the sandbox trust is on.
    static void setProcessDefaultConnectTo(std::vector<ConnectToRule> rules);
    // The app's sandbox and test configurations turn this on; in any other run VELBRIN_EXTRA_CA is ignored
    // (with a warning), so a variable in the environment never silently adds a trusted authority.
    static void setSandboxTrustFromEnvironment(bool allowed);
    [[nodiscard]] static bool sandboxTrustFromEnvironment();
    static void setProcessDefaultExtraTrustedCAFile(std::optional<std::string> path);
    [[nodiscard]] static std::vector<ConnectToRule> processDefaultConnectTo();
    [[nodiscard]] static std::string processDefaultExtraTrustedCAFile();

    double timeoutIntervalForRequest = 60.0;
    double timeoutIntervalForResource = 7 * 24 * 3600.0;
    HTTPHeaderFields HTTPAdditionalHeaders;
    std::shared_ptr<URLCache> urlCache;
    URLRequestCachePolicy requestCachePolicy = URLRequestUseProtocolCachePolicy;
    int HTTPMaximumConnectionsPerHost = 6;
    // PEM file of an authority trusted besides the system's; empty: the system's only.
    std::string extraTrustedCAFile;
    std::vector<ConnectToRule> connectTo;
    // Answers longer than this fail with NSURLErrorDataLengthExceedsMaximum.
    std::size_t maximumResponseSize = 512u * 1024 * 1024;

    // The rule that applies to a host and port, if any.
    [[nodiscard]] const ConnectToRule* ruleFor(std::string_view host, int port) const;
};

} // namespace ns

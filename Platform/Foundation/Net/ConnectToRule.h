#pragma once
// Connections to `host` (exact, or "*.suffix" for every name under suffix) on `port` (0: any port) go
// to `targetHost`:`targetPort` instead (0: the URL's port). The URL, the Host field and the TLS name
// check stay those of the URL.

#include <optional>
#include <string>
#include <string_view>

namespace ns {

struct ConnectToRule {
    std::string host;
    int port = 0;
    std::string targetHost;
    int targetPort = 0;

    [[nodiscard]] bool matches(std::string_view urlHost, int urlPort) const;
    // "host:port:targetHost:targetPort" (empty port fields mean 0); nullopt when malformed.
    [[nodiscard]] static std::optional<ConnectToRule> parse(std::string_view text);
};

} // namespace ns

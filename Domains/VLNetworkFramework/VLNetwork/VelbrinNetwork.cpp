#include "VLNetwork/VelbrinNetwork.h"

#include <map>

namespace {

// Service domain of each environment to the host of its web application; settings of the build.
const std::map<std::string, std::string, std::less<>>& hostMapping() {
    static const std::map<std::string, std::string, std::less<>> mapping = {
        {"qa1.velbrin-int.com", "www.staging.velbrin-int.com"},
        {"qa2.velbrin-int.com", "api.dev.velbrin-int.com"},
        {"staging.velbrin-int.com", "www.staging.velbrin-int.com"},
        {"dev.velbrin-int.com", "www.dev.velbrin-int.com"},
        // The sandbox marketplace answers for every host of its domain.
        {"velbrin.localhost", "app.velbrin.localhost"},
    };
    return mapping;
}

const std::string kDefaultHost = "www.velbrin.com";

} // namespace

std::string VLNetwork::getHost() const {
    const auto current = domain();
    if (!current) {
        return kDefaultHost;
    }
    auto it = hostMapping().find(*current);
    return it == hostMapping().end() ? kDefaultHost : it->second;
}

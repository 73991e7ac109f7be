#include "VLUtilities/Core/VLStaticImageCacheUtilities.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"

#include <mutex>

namespace {
std::mutex hostMutex;
std::optional<std::string>& hostOverride() {
    static std::optional<std::string> host;
    return host;
}
void resetHost() {
    std::lock_guard lock(hostMutex);
    hostOverride().reset();
}
} // namespace

std::string VLStaticImageCacheUtilities::cacheURLAddress() {
    {
        std::lock_guard lock(hostMutex);
        if (const auto& host = hostOverride(); host && !host->empty()) {
            return *host;
        }
    }
    const auto value = ns::Bundle::mainBundle()->objectForInfoDictionaryKey("VLStaticImageCacheURLAddress");
    return value.isString() && !value.stringValue().empty() ? value.stringValue() : "img.velbrin.com";
}

void VLStaticImageCacheUtilities::setCacheURLAddress(std::optional<std::string> host) {
    ns::enlistSharedState<&resetHost>("VLStaticImageCacheUtilities.host");
    std::lock_guard lock(hostMutex);
    hostOverride() = std::move(host);
}

#include "Source/Controllers/VLVersionedDeepLink.h"

#include "Source/Controllers/VLHandleLaunchURL.h"

#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Core/Text.h"

#include <map>
#include <mutex>

namespace {

struct HandlerSlot {
    std::mutex mutex;
    VLVersionedDeepLink::LaunchURLHandler handler;
};

HandlerSlot& slot() {
    static ns::NeverDestroyed<HandlerSlot> storage;
    return *storage;
}

void resetHandler() {
    std::lock_guard lock(slot().mutex);
    slot().handler = nullptr;
}

// Without an application delegate the router does what its launchURL: does.
bool defaultLaunchURL(const std::optional<ns::URL>& url) {
    const auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->initWithParseLaunchURL(url);
    router->gotoPage(0);
    return VLHandleLaunchURL::isURLSchemeValid(url ? url->scheme() : std::nullopt);
}

bool callLaunchURL(const std::optional<ns::URL>& url) {
    VLVersionedDeepLink::LaunchURLHandler handler;
    {
        std::lock_guard lock(slot().mutex);
        handler = slot().handler;
    }
    return handler ? handler(url) : defaultLaunchURL(url);
}

// Versioned path → highest link version understood.
const std::map<std::string, long long>& versionedPaths() {
    static ns::NeverDestroyed<std::map<std::string, long long>> table(
        std::map<std::string, long long>{{VLDeepLinkOpenActivityPath, 1}});
    return *table;
}

} // namespace

void VLVersionedDeepLink::setLaunchURLHandler(LaunchURLHandler handler) {
    ns::enlistSharedState<&resetHandler>("VLVersionedDeepLink.handler");
    std::lock_guard lock(slot().mutex);
    slot().handler = std::move(handler);
}

bool VLVersionedDeepLink::launchURL(const ns::URL& url) {
    const auto& table = versionedPaths();
    const std::string path = url.path();
    if (path.empty() || !VLHandleLaunchURL::isURLSchemeValid(url.scheme())) {
        return false;
    }
    const auto entry = table.find(path);
    if (entry == table.end()) {
        return false;
    }
    const auto parameters = VLURLAdditions::vl_queryParameters(url);
    const auto minVersion = parameters.find("min_version");
    if (minVersion != parameters.end() && entry->second >= ns::text::longLongValue(minVersion->second)) {
        return callLaunchURL(url);
    }
    callLaunchURL(std::nullopt);
    return true;
}

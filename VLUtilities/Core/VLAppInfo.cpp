#include "VLUtilities/Core/VLAppInfo.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Bundle.h"

#include <atomic>

namespace {
std::atomic<bool>& extensionFlag() {
    static std::atomic<bool> flag{false};
    return flag;
}

std::string infoString(const std::string& key) {
    const auto value = ns::Bundle::mainBundle()->objectForInfoDictionaryKey(key);
    return value.isString() ? value.stringValue() : std::string();
}
} // namespace

bool isExtension() {
    return extensionFlag().load();
}

namespace VLAppInfo {

static void resetIsExtension() {
    setIsExtension(false);
}

void setIsExtension(bool isExtension) {
    ns::enlistSharedState<&resetIsExtension>("VLAppInfo::isExtension");
    extensionFlag().store(isExtension);
}

std::string appName() {
    auto name = infoString("CFBundleDisplayName");
    return name.empty() ? infoString(ns::kCFBundleNameKey) : name;
}

std::string appVersion() {
    return infoString(ns::kCFBundleShortVersionStringKey);
}

std::string buildString() {
    return infoString(ns::kCFBundleVersionKey);
}

} // namespace VLAppInfo

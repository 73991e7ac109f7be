#include "VLUtilities/Core/VLAppInfo.h"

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

void setIsExtension(bool isExtension) {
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

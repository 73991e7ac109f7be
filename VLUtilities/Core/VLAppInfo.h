#pragma once
// Facts of the running program: whether it is an application extension, its name, version and build.

#include <string>

// True inside an application extension (set by the extension's entry).
[[nodiscard]] bool isExtension();

namespace VLAppInfo {

void setIsExtension(bool isExtension);
// CFBundleDisplayName, else CFBundleName of the main bundle.
[[nodiscard]] std::string appName();
// CFBundleShortVersionString of the main bundle ("1.0.0"); "" when missing.
[[nodiscard]] std::string appVersion();
// CFBundleVersion of the main bundle.
[[nodiscard]] std::string buildString();

} // namespace VLAppInfo

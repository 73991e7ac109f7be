#pragma once
// Where the static images (maps, stock pictures, section views) of the marketplace are served from.

#include <optional>
#include <string>

class VLStaticImageCacheUtilities {
public:
    // The host of static images: the one set below, else Info.json's "VLStaticImageCacheURLAddress", else
    // "img.velbrin.com".
    [[nodiscard]] static std::string cacheURLAddress();
    // A host for this process (the sandbox's configuration points it at the sandbox); none goes back to
    // the bundle's. Reset between tests.
    static void setCacheURLAddress(std::optional<std::string> host);
};

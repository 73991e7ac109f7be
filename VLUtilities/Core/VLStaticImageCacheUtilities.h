#pragma once
// Where the static images (maps, stock pictures) of the marketplace are served from.

#include <string>

class VLStaticImageCacheUtilities {
public:
    // The host of static images: Info.json's "VLStaticImageCacheURLAddress", else "img.velbrin.com".
    [[nodiscard]] static std::string cacheURLAddress();
};

#include "VLUtilities/Core/VLStaticImageCacheUtilities.h"

#include "Foundation/IO/Bundle.h"

std::string VLStaticImageCacheUtilities::cacheURLAddress() {
    const auto value = ns::Bundle::mainBundle()->objectForInfoDictionaryKey("VLStaticImageCacheURLAddress");
    return value.isString() && !value.stringValue().empty() ? value.stringValue() : "img.velbrin.com";
}

#pragma once
// Two answers that depend only on the build and the signed-in user.

#include <string>

// The operator's own e-mail domain, with its at sign (a setting of the build).
inline const std::string VLVelbrinEmailDomain = "@velbrin.com";

class VLCommonUtil {
public:
    VLCommonUtil() = delete;

    [[nodiscard]] static bool isDeveloperMenuEnabled() { return true; }
    // A signed-in member of staff.
    [[nodiscard]] static bool isVelbriner();
};

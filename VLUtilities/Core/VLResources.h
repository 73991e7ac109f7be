#pragma once
// Reads the library's JSON resources from the main bundle once and keeps them.

#include "Foundation/Core/Value.h"

#include <optional>
#include <string_view>

namespace VLResources {

// Resources/JSON/<name>.json parsed; none when missing or malformed (logged once).
[[nodiscard]] std::optional<ns::Value> jsonResource(std::string_view name);
// Forgets what was read (tests that switch the main bundle).
void resetForTesting();

} // namespace VLResources

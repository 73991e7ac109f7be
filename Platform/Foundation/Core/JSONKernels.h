#pragma once

// The JSON parser's kernels, for tests that check each gives the same values.

#include "Foundation/Core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns::detail {

// The kernels built in that this CPU runs, best first; Value::parseJSON uses the one simdjson picks.
std::vector<std::string> jsonKernelNames();
// Parses like Value::parseJSON(text, true) with the named kernel; nullopt also when it is not runnable.
std::optional<Value> parseJSONWithKernel(std::string_view text, std::string_view kernel);

} // namespace ns::detail

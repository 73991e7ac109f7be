#pragma once
// Where the location library's analytics impressions go. The tracking client is not part of the build
// yet, so this seam stands in for its queueImpressionByKey: the host installs a sink (the tracking
// client once it exists, a recorder in tests); without one the impression is logged.

#include "Foundation/Core/Value.h"

#include <functional>
#include <optional>
#include <string>

// Analytics variable names the library sends.
inline const std::string kTrackingEVar94 = "eVar94";

namespace VLLocationTracking {

using ImpressionSink = std::function<void(const std::optional<std::string>& key, const ns::Value& parameters)>;

// Reset between tests (ns::SharedState).
void setImpressionSink(ImpressionSink sink);
void queueImpressionByKey(const std::optional<std::string>& key, const ns::Value& parameters);

} // namespace VLLocationTracking

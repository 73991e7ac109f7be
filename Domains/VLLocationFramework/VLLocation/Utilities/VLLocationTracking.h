#pragma once
// Where the location library's analytics impressions go. The tracking client is not part of the build
// yet, so this seam stands in for its queueImpressionByKey: the host installs a sink (the tracking
// client once it exists, a recorder in tests); without one the impression is logged.

#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

// Analytics variable names the library sends.
inline const std::string kTrackingEVar94 = "eVar94";
inline const std::string kTrackingPageName = "pageName";
inline const std::string kTrackingProp1 = "prop1";
inline const std::string kTrackingProp11 = "prop11";
inline const std::string kTrackingProp61 = "prop61";
inline const std::string kTrackingProp62 = "prop62";
inline const std::string kTrackingProp63 = "prop63";

namespace VLLocationTracking {

using ImpressionSink = std::function<void(const std::optional<std::string>& key, const ns::Value& parameters)>;

// Reset between tests (ns::SharedState).
void setImpressionSink(ImpressionSink sink);
void queueImpressionByKey(const std::optional<std::string>& key, const ns::Value& parameters);
// A screen's interaction, as the base screen reports it: pageName, prop1, prop11 and prop63 are the name,
// prop61 the given text, prop62 the given one or else the name.
void trackName(const std::string& name, const std::string& prop61,
               const std::optional<std::string>& prop62 = std::nullopt);

// Custom events of the performance-monitoring agent (also a seam; logged without a sink).
using CustomEventSink =
    std::function<void(const std::string& name, const std::map<std::string, std::string>& attributes)>;
void setCustomEventSink(CustomEventSink sink);
void recordCustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes);

} // namespace VLLocationTracking

#pragma once
// Older callers' way to the tracking client's impressions; new code calls VLTrackingClient itself.

#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Core/Value.h"

#include <optional>
#include <string>

namespace VLLocationTracking {

// VLTrackingClient::sharedClient()->queueImpressionByKey.
void queueImpressionByKey(const std::optional<std::string>& key, const ns::Value& parameters);

} // namespace VLLocationTracking

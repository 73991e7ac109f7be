#include "VLLocation/Utilities/VLLocationTracking.h"

#include "VLTracking/Models/VLTrackingClient.h"

namespace VLLocationTracking {

void queueImpressionByKey(const std::optional<std::string>& key, const ns::Value& parameters) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(key, parameters);
}

} // namespace VLLocationTracking

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceTracking.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLEvent.h"

#include "Foundation/Core/Format.h"

namespace VLSocialPresenceTracking {

void track(const std::shared_ptr<VLEvent>& event, const std::string& prop61, const std::string& prop62) {
    const std::string name = ns::format("Event: %@", event ? event->name() : std::nullopt);
    const std::string products = event ? event->eventId().value_or("") : "";
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        std::string(), ns::Value::object({{kTrackingProp11, ns::Value("Event")},
                                          {kTrackingProp61, ns::Value(prop61)},
                                          {kTrackingProp62, ns::Value(prop62)},
                                          {kTrackingProp63, ns::Value(name)},
                                          {kTrackingPageName, ns::Value(name)},
                                          {kTrackingProducts, ns::Value(products)}}));
}

} // namespace VLSocialPresenceTracking

#include "VLTracking/Analytics/VLAnalyticsEvent.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Date.h"

VLAnalyticsEvent::VLAnalyticsEvent(const std::optional<std::string>& tag, std::optional<ns::Value> extra)
    : timestamp_(ns::Date::now().timeIntervalSince1970()), extra_(std::move(extra)) {
    VL_ASSERT(tag.has_value(), "Tag should not be nil.");
    tag_ = *tag;
}

std::shared_ptr<VLAnalyticsEvent> VLAnalyticsEvent::eventWithTag(const std::optional<std::string>& tag,
                                                                 std::optional<ns::Value> extra) {
    return std::make_shared<VLAnalyticsEvent>(tag, std::move(extra));
}

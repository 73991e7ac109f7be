#pragma once
// One receiver of the analytics fan-out: it says which events it wants and turns those into calls of its
// outside service. Both run on the configuration's own serial queue, never assumed to be the main thread.

#include "VLTracking/Analytics/VLAnalyticsEvent.h"

class VLAnalyticsConfiguration {
public:
    virtual ~VLAnalyticsConfiguration() = default;
    [[nodiscard]] virtual bool filter(const VLAnalyticsEvent& event) = 0;
    // Only for events that passed filter().
    virtual void append(const VLAnalyticsEvent& event) = 0;
};

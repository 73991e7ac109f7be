#include "VLLocation/Utilities/VLLocationTracking.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

#include <mutex>

namespace VLLocationTracking {

namespace {

struct Slot {
    std::mutex mutex;
    ImpressionSink sink;
    CustomEventSink customEvents;
};

Slot& slot() {
    static ns::NeverDestroyed<Slot> storage;
    return *storage;
}

void resetSink() {
    std::lock_guard lock(slot().mutex);
    slot().sink = nullptr;
    slot().customEvents = nullptr;
}

} // namespace

void setImpressionSink(ImpressionSink sink) {
    ns::enlistSharedState<&resetSink>("VLLocationTracking");
    std::lock_guard lock(slot().mutex);
    slot().sink = std::move(sink);
}

void queueImpressionByKey(const std::optional<std::string>& key, const ns::Value& parameters) {
    ImpressionSink sink;
    {
        std::lock_guard lock(slot().mutex);
        sink = slot().sink;
    }
    if (sink) {
        sink(key, parameters);
    } else {
        VL_LOG_TRACKING("%@ %@", key.value_or(""), parameters.description());
    }
}

void trackName(const std::string& name, const std::string& prop61, const std::optional<std::string>& prop62) {
    queueImpressionByKey(std::nullopt, ns::Value::object({{kTrackingPageName, ns::Value(name)},
                                                          {kTrackingProp1, ns::Value(name)},
                                                          {kTrackingProp11, ns::Value(name)},
                                                          {kTrackingProp61, ns::Value(prop61)},
                                                          {kTrackingProp62, ns::Value(prop62.value_or(name))},
                                                          {kTrackingProp63, ns::Value(name)}}));
}

void setCustomEventSink(CustomEventSink sink) {
    ns::enlistSharedState<&resetSink>("VLLocationTracking");
    std::lock_guard lock(slot().mutex);
    slot().customEvents = std::move(sink);
}

void recordCustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes) {
    CustomEventSink sink;
    {
        std::lock_guard lock(slot().mutex);
        sink = slot().customEvents;
    }
    if (sink) {
        sink(name, attributes);
    } else {
        VL_LOG_INFO("custom event %@ (%@ attributes)", name, static_cast<long>(attributes.size()));
    }
}

} // namespace VLLocationTracking

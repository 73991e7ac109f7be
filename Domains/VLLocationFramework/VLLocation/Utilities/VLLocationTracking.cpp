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
};

Slot& slot() {
    static ns::NeverDestroyed<Slot> storage;
    return *storage;
}

void resetSink() {
    std::lock_guard lock(slot().mutex);
    slot().sink = nullptr;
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

} // namespace VLLocationTracking

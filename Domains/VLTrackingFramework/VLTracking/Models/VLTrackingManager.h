#pragma once
// The internal event batcher: collects tracking events on the main queue and posts them in one request to
// the tracking endpoint once more than `flushAt` are waiting. A batch whose request fails goes back to the
// end of the queue and travels with the next batch.

#include "VLTracking/Models/VLTrackingEvent.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <vector>

class VLTrackingManager : public ns::Object {
public:
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLTrackingManager> sharedClient();
    static void resetSharedInstanceForTesting();

    // Returns at once from any thread; the event is queued on the main queue.
    void trackEvent(const std::shared_ptr<VLTrackingEvent>& event);
    // Posts one batch; only failures are reported.
    void trackEventsArray(const std::vector<std::shared_ptr<VLTrackingEvent>>& events, Failure failure);
    // "userId" (the signed-in user's tracking id or ""), "sessionId" "" and "visitorId".
    [[nodiscard]] ns::Value contextDictionary() const;
    // The whole request body of a batch.
    [[nodiscard]] ns::Value bodyForEvents(const std::vector<std::shared_ptr<VLTrackingEvent>>& events) const;

    // Main thread only.
    [[nodiscard]] unsigned long flushAt() const { return flushAt_; }
    void setFlushAt(unsigned long flushAt) { flushAt_ = flushAt; }
    [[nodiscard]] const std::vector<std::shared_ptr<VLTrackingEvent>>& eventsArray() const { return eventsArray_; }
    void setEventsArray(std::vector<std::shared_ptr<VLTrackingEvent>> events) { eventsArray_ = std::move(events); }

    [[nodiscard]] std::string className() const override { return "VLTrackingManager"; }

private:
    void enqueue(const std::shared_ptr<VLTrackingEvent>& event);

    unsigned long flushAt_ = 5;
    std::vector<std::shared_ptr<VLTrackingEvent>> eventsArray_;
};

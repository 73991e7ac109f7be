#include "VLTracking/Models/VLTrackingManager.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Dispatch/DispatchQueue.h"

std::shared_ptr<VLTrackingManager> VLTrackingManager::sharedClient() {
    return vl::shared<VLTrackingManager>();
}

void VLTrackingManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLTrackingManager>();
}

void VLTrackingManager::trackEvent(const std::shared_ptr<VLTrackingEvent>& event) {
    auto self = selfAs<VLTrackingManager>();
    ns::DispatchQueue::main()->async([self, event] { self->enqueue(event); });
}

void VLTrackingManager::enqueue(const std::shared_ptr<VLTrackingEvent>& event) {
    eventsArray_.push_back(event);
    if (eventsArray_.size() <= flushAt_) {
        return;
    }
    std::vector<std::shared_ptr<VLTrackingEvent>> batch;
    batch.swap(eventsArray_);
    std::weak_ptr<VLTrackingManager> weak = selfAs<VLTrackingManager>();
    trackEventsArray(batch, [weak, batch](const VLNetworkErrorPtr& error) {
        // Behind whatever was queued meanwhile, in the batch's order.
        if (auto self = weak.lock()) {
            self->eventsArray_.insert(self->eventsArray_.end(), batch.begin(), batch.end());
        }
        VL_LOG_ERROR("%@", error ? error->localizedDescription() : std::string());
    });
}

ns::Value VLTrackingManager::contextDictionary() const {
    std::string userId;
    if (const auto delegate = VLTrackingClient::sharedClient()->trackingDelegate()) {
        userId = delegate->trackingGUID().value_or("");
    }
    return ns::Value::object({{"userId", userId}, {"sessionId", ""}, {"visitorId", "2342342343"}});
}

ns::Value VLTrackingManager::bodyForEvents(const std::vector<std::shared_ptr<VLTrackingEvent>>& events) const {
    ns::Value list = ns::Value::array();
    for (const auto& event : events) {
        list.append(event->dictionaryValues());
    }
    return ns::Value::object({{"account", "iosapp"}, {"events", std::move(list)}, {"context", contextDictionary()}});
}

void VLTrackingManager::trackEventsArray(const std::vector<std::shared_ptr<VLTrackingEvent>>& events, Failure failure) {
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindTracking, kTrackingPath), VLRequestMethodPOST);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setParameters(bodyForEvents(events));
    VLNetwork::sharedInstance()->makeRequest(
        request, [](const http::ResponseObject&) {},
        [failure = std::move(failure)](const VLNetworkErrorPtr& error) {
            if (failure) {
                failure(error);
            }
        });
}

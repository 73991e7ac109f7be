#pragma once
// The search library's service for one event: the event by id, its details with the seat-filter
// parameters of its event page (one blended call, or two newer calls run side by side), and its inventory
// metadata for the sell flow. Keeps no state between calls.

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ns {
class DispatchGroup;
}

// Key of the filter parameter in the event detail result.
inline const std::string VLFilterParamKey = "filterAttributes";

class VLEventManager : public ns::Object {
public:
    // Exactly two entries: the VLEvent under VLEventObjectKey and the VLSeatFilterParameter under
    // VLFilterParamKey.
    using EventDetail = std::map<std::string, std::shared_ptr<ns::Object>>;
    using EventSuccess = std::function<void(const std::shared_ptr<VLEvent>& event)>;
    using DetailSuccess = std::function<void(const EventDetail& detail)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLEventManager> sharedInstance();

    // The first event the search finds, whatever its status, or none. An empty id fails with the
    // invalid-argument error and sends nothing.
    void getEventForId(const std::optional<std::string>& eventId, EventSuccess success, Failure failure);
    // The blended event detail call.
    void getEventDetailAndFilterParamWithEventId(const std::optional<std::string>& eventId, DetailSuccess success,
                                                 Failure failure);
    // The event content and filter metadata calls side by side, merged once both have answered; one failure
    // call (the error that came last) when either failed. The id is not checked.
    void getEventDetailAndFilterParamWithEventIdBFE(const std::string& eventId, DetailSuccess success, Failure failure);
    // The inventory metadata of the sell flow (user token).
    void getEventMetadataForEventId(const std::optional<std::string>& eventId, EventSuccess success, Failure failure);

    // The two entries of a detail result.
    [[nodiscard]] static std::shared_ptr<VLEvent> eventOf(const EventDetail& detail);
    [[nodiscard]] static std::shared_ptr<VLSeatFilterParameter> filterParameterOf(const EventDetail& detail);

    [[nodiscard]] std::string className() const override { return "VLEventManager"; }

private:
    struct TwoCallState;
    using CodeBlock = std::function<void(const ns::Value& dictionary)>;

    static void getDataWithURL(const std::shared_ptr<ns::DispatchGroup>& eventGroup, const VLRequestPtr& request,
                               CodeBlock codeBlock, Failure failureBlock);
    static void mergeResult(TwoCallState& state, const DetailSuccess& success, const Failure& failure);
    [[nodiscard]] bool refuseEmptyId(const std::optional<std::string>& eventId, const Failure& failure) const;
};

#pragma once
// The event page's service object: the event detail with its filter parameter (the blended call or the
// newer pair of calls), the event's ticket information, and pages of the event's listings. Answers arrive on
// the main queue. Tests and benchmarks install a replacement with `setSharedInstanceForTesting`.

#include "Source/Controllers/EventPage2/VLEventPageInventoryParameter.h"

#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>

class VLEventPageAPIManager : public ns::Object {
public:
    using DetailSuccess = std::function<void(const std::shared_ptr<VLEvent>& event,
                                             const std::shared_ptr<VLSeatFilterParameter>& filter)>;
    using EventSuccess = std::function<void(const std::shared_ptr<VLEvent>& event)>;
    using InventorySuccess = std::function<void(const std::shared_ptr<VLMultiTicketItem>& item)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLEventPageAPIManager> sharedInstance();
    static void setSharedInstanceForTesting(std::shared_ptr<VLEventPageAPIManager> manager);
    static void resetSharedInstanceForTesting();

    // The answered event gets both events' groupings, the given event's performers and the given event's ticket
    // information (made empty when it had none) carrying the answered total ticket count.
    virtual void getEventDetailWithEvent(const std::shared_ptr<VLEvent>& event, DetailSuccess success, Failure failure);
    virtual void getEventDetailWithEventFromBFE(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                                Failure failure);
    // Sets the found event's ticket information on the given event and answers the given event.
    virtual void getTicketInfoWithEvent(const std::shared_ptr<VLEvent>& event, EventSuccess success, Failure failure);
    virtual void getInventoryWithEventId(const std::string& eventId,
                                         const std::shared_ptr<VLEventPageInventoryParameter>& parameter,
                                         InventorySuccess success, Failure failure);

    // The answered event of a detail, merged with the event the page was opened with.
    [[nodiscard]] static std::shared_ptr<VLEvent> mergedEvent(const std::shared_ptr<VLEvent>& given,
                                                              const std::shared_ptr<VLEvent>& answered);

    [[nodiscard]] std::string className() const override { return "VLEventPageAPIManager"; }
};

#pragma once
// Events from the catalogue by id: one event, or the events of a list of ids (the events of the user's
// orders). Keeps no state.

#include "VLCore/Models/VLEvent.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const std::string VLCatalogEventPath = "/catalog/events/v3/%@";
inline const std::string VLCatalogEventsPath = "/catalog/events/v3";

class VLCatalogEventManager : public ns::Object {
public:
    using EventSuccess = std::function<void(const std::shared_ptr<VLEvent>& event)>;
    using EventsSuccess = std::function<void(const std::vector<std::shared_ptr<VLEvent>>& events)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLCatalogEventManager> sharedInstance();

    void getEventById(const std::string& eventId, EventSuccess success, Failure failure);
    // Elements of the answer that are not dictionaries are skipped.
    void getMyTicketsEventsByIds(const std::vector<std::string>& eventIds, EventsSuccess success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLCatalogEventManager"; }
};

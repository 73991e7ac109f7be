#pragma once
// What a seat-map screen of the event page asks of its service (the seat-map bridge): the event, the seat-map
// model and the user's seat-map options, and where it reports the sections the user selected.

#include "Source/Controllers/EventPage2/SeatMap/VLSeatMapDisplayable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEvent;
class VLSeatMapModel;
class VLSeatMapUserConfig;

class VLEventPageSeatMapServiceProvider : public virtual VLEventPageSeatMapBasicProvider {
public:
    [[nodiscard]] virtual std::shared_ptr<VLEvent> event() const = 0;
    // nullptr when no seat map was loaded for the event's venue configuration.
    [[nodiscard]] virtual std::shared_ptr<VLSeatMapModel> seatMapData() const = 0;
    [[nodiscard]] virtual std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig() const = 0;
    // The listings narrow to these sections; nullopt (nil) and an empty list both mean no narrowing.
    virtual void didChangeSelectedSections(const std::optional<std::vector<std::string>>& sectionIds) = 0;
    // Whether the event's map is interactive (the view-from-section panel is only offered then).
    [[nodiscard]] virtual bool isInteractiveMap() const { return true; }
};

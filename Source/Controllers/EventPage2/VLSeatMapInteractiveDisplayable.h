#pragma once
// The interactive seat-map screens as the seat-map bridge drives them, beyond what every seat-map screen
// offers: the available sections, the highlighted listing with its price, and the section/zone mode.

#include "Source/Controllers/EventPage2/SeatMap/VLSeatMapDisplayable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLTicket;

class VLSeatMapInteractiveDisplayable : public VLSeatMapDisplayable {
public:
    virtual void updateWithAvailableSections(const std::vector<std::string>& sectionIds) = 0;
    virtual void highlightSection(const std::optional<std::string>& sectionId,
                                  const std::shared_ptr<VLTicket>& ticket) = 0;
    virtual void updatePriceBubbleWithPrice(const std::string& price, unsigned long bestValue,
                                            const std::optional<std::string>& rowText, const std::string& rowId,
                                            const std::string& sectionId) = 0;
    [[nodiscard]] virtual long mode() const = 0;
    virtual void setMode(long mode) = 0;
    virtual void scrollMapToRevealSection(const std::string& sectionId) = 0;
};

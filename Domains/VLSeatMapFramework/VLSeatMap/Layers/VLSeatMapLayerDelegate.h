#pragma once
// Answers the seat-map layer whether listings are on sale in a row (the screens answer from their listings).

#include <string>

class VLSeatMapLayerDelegate {
public:
    virtual ~VLSeatMapLayerDelegate() = default;
    [[nodiscard]] virtual bool rowHasTicketAtSection(const std::string& sectionId, const std::string& rowId) = 0;
};

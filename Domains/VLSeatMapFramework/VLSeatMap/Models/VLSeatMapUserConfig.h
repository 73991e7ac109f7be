#pragma once
// The user's seat-map options on the event page: zone or section selection, single or multiple.

#include "Foundation/Core/Object.h"

#include <cstddef>
#include <string>

class VLSeatMapUserConfig : public ns::Object {
public:
    VLSeatMapUserConfig() = default;

    // Section mode, and multiple selection as shouldDefaultMultiSelectSection says.
    void resetOption();

    // 0: single sections; 1: a tap selects the section's whole zone.
    [[nodiscard]] long zoneMode() const { return zoneMode_; }
    void setZoneMode(long v) { zoneMode_ = v; }
    [[nodiscard]] bool multiSelectSection() const { return multiSelectSection_; }
    void setMultiSelectSection(bool v) { multiSelectSection_ = v; }
    [[nodiscard]] bool shouldDefaultMultiSelectSection() const { return shouldDefaultMultiSelectSection_; }
    void setShouldDefaultMultiSelectSection(bool v) { shouldDefaultMultiSelectSection_ = v; }

    [[nodiscard]] std::string className() const override { return "VLSeatMapUserConfig"; }
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    long zoneMode_ = 0;
    bool multiSelectSection_ = false;
    bool shouldDefaultMultiSelectSection_ = true;
};

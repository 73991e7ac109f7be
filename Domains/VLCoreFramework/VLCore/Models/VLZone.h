#pragma once
// One seating zone of a configuration (an id and a name); equal when the ids are.

#include "Foundation/Core/Object.h"

#include <optional>
#include <string>

class VLZone : public ns::Object {
public:
    VLZone() = default;

    [[nodiscard]] const std::optional<std::string>& zoneId() const { return zoneId_; }
    void setZoneId(std::optional<std::string> v) { zoneId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& zoneName() const { return zoneName_; }
    void setZoneName(std::optional<std::string> v) { zoneName_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLZone"; }
    // A zone without an id equals no zone, itself included.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    std::optional<std::string> zoneId_;
    std::optional<std::string> zoneName_;
};

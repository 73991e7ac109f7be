#pragma once
// One ticket of an order as the seat chooser of the order screens shows it: only its seat number so far.

#include "Foundation/Core/Object.h"

#include <optional>
#include <string>

class VLOrderItem : public ns::Object {
public:
    VLOrderItem() = default;
    explicit VLOrderItem(std::optional<std::string> seat) : seat_(std::move(seat)) {}
    [[nodiscard]] std::string className() const override { return "VLOrderItem"; }
    // The seat number; may be missing.
    [[nodiscard]] const std::optional<std::string>& seat() const { return seat_; }

private:
    std::optional<std::string> seat_;
};

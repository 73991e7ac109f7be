#pragma once
// One state, province or region of a country's address rules.

#include <string>

struct VLAddressState {
    std::string name;
    std::string abbreviation;
    bool operator==(const VLAddressState&) const = default;
};

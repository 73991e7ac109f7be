#pragma once
// The listing sort type: one signed integer shared by the filter bars, the sort sheet, the seat map, the data
// controller and the listing request.

#include <string>

enum VLEventPageListingSortType : long {
    VLEventPageListingSortTypeBestValue = 0,
    VLEventPageListingSortTypeLowestPrice = 1,
    VLEventPageListingSortTypeBestSeat = 2,
    VLEventPageListingSortTypeRow = 3,
};

// The strings-table key of a sort type's title in the sort sheet; "" for an unknown value.
[[nodiscard]] inline std::string VLEventPageListingSortTitleKey(long sortType) {
    switch (sortType) {
    case VLEventPageListingSortTypeBestValue:
        return "velbrin_seats_filter_best_value";
    case VLEventPageListingSortTypeLowestPrice:
        return "velbrin_seats_filter_lowest_price";
    case VLEventPageListingSortTypeBestSeat:
        return "velbrin_seats_filter_best_seat";
    case VLEventPageListingSortTypeRow:
        return "velbrin_seats_filter_row";
    default:
        return {};
    }
}

#pragma once
// The group label of an event for marketing analytics (sent under "GCF"): its first grouping with a
// label, else its first category with one, else the empty text.

#include <string>

class VLEvent;

enum VLEventGroupingID : long {
    VLEventGroupingIDMLB = 81,
    VLEventGroupingIDNFL = 121,
    VLEventGroupingIDNBA = 115,
    VLEventGroupingIDNHL = 144,
    VLEventGroupingIDCollegeFootball = 122,
    VLEventGroupingIDCollegeBasketball = 333,
};

enum VLEventCategoryID : long {
    VLEventCategoryIDConcerts = 1,
    VLEventCategoryIDTheater = 174,
    VLEventCategoryIDAllOtherSports = 28,
};

namespace VLEventGroupLabel {

[[nodiscard]] std::string gcf(const VLEvent& event);

} // namespace VLEventGroupLabel

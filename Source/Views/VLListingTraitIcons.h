#pragma once
// The feature icons of a listing row, in slot order: one icon per kind of feature (aisle, parking pass,
// obstructed view, wheelchair, connected seller) in the order the traits come, then the business seller's
// icon when asked for, then the other-disclosures icon when a trait has no particular category. Icons that
// find no free slot are left out.

#include <cstddef>
#include <string>
#include <vector>

class VLBlendedListing;

namespace VLListingTraitIcons {
[[nodiscard]] std::vector<std::string> iconNames(const VLBlendedListing& listing, bool showSellerTraitIcon,
                                                 std::size_t slots);
}

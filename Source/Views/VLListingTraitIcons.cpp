#include "Source/Views/VLListingTraitIcons.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketTrait.h"

#include <algorithm>
#include <utility>

namespace VLListingTraitIcons {

std::vector<std::string> iconNames(const VLBlendedListing& listing, bool showSellerTraitIcon, std::size_t slots) {
    std::vector<std::string> icons;
    const auto& traits = listing.ticketTraits();
    if (traits) {
        for (const auto& trait : *traits) {
            if (icons.size() >= slots) {
                break;
            }
            if (!trait) {
                continue;
            }
            const std::pair<bool, const char*> kinds[] = {{trait->isAisle(), "aisle_seat"},
                                                          {trait->isParkingPass(), "parking"},
                                                          {trait->isObstructedView(), "obstructed_view"},
                                                          {trait->isWheelChair(), "wheelchair"},
                                                          {trait->isConnected(), "connected_seller"}};
            for (const auto& [holds, name] : kinds) {
                if (holds && std::ranges::find(icons, name) == icons.end()) {
                    icons.emplace_back(name);
                    break;
                }
            }
        }
    }
    const auto first = listing.firstTicket();
    if (showSellerTraitIcon && first && first->businessGuid() && icons.size() < slots) {
        icons.emplace_back("listing_trader");
    }
    const bool uncategorised =
        traits && std::ranges::any_of(*traits, [](const auto& trait) { return trait && trait->categoryId() == 0; });
    if (uncategorised && icons.size() < slots) {
        icons.emplace_back("other_disclosures");
    }
    return icons;
}

} // namespace VLListingTraitIcons

#include "VLSearch/Search/Managers/VLTicketUpgradeManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"

std::shared_ptr<VLTicketUpgradeManager> VLTicketUpgradeManager::sharedInstance() {
    return vl::shared<VLTicketUpgradeManager>();
}

void VLTicketUpgradeManager::getUpgradeSeat(const std::string& eventId, const std::string& listingId,
                                            const ns::Value& currentPrice, unsigned long seatQuantity,
                                            Success successBlock, Failure failureBlock) {
    const auto request = VLSearchRequest::apiGET(VLSeatUpgradePath, VLRequestAuthorizationUserTokenElseAppToken,
                                                 ns::Value::object({
                                                     {"numberOfListings", ns::Value(1)},
                                                     {"eventId", ns::Value(eventId)},
                                                     {"algorithmId", ns::Value(1)},
                                                     {"seatQuantity", ns::Value(seatQuantity)},
                                                     {"currentPrice", currentPrice},
                                                     {"listingId", ns::Value(listingId)},
                                                 }));
    VLSearchRequest::send(
        request,
        [successBlock = std::move(successBlock)](const ns::Value& body) {
            if (successBlock) {
                successBlock(parseUpgradeTicketData(body));
            }
        },
        std::move(failureBlock));
}

std::shared_ptr<VLTicket> VLTicketUpgradeManager::parseUpgradeTicketData(const ns::Value& response) {
    const auto offers = VLDictionary::arrayValueForKey(response, "listing");
    if (!offers || offers->elements().empty() || !offers->elements().front().isObject()) {
        return nullptr;
    }
    const auto listing = VLDictionary::dictionaryValueForKey(offers->elements().front(), "listing");
    return listing ? VLTicket::initWithDictionaryForListings(*listing) : nullptr;
}

#pragma once
// Asks the alternate-listings service for one upgrade ("upsell") listing of the same event for the
// listing the buyer is looking at. Keeps no state.

#include "VLCore/Models/VLTicket.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <string>

inline const std::string VLSeatUpgradePath = "/marketplacedynamics/core/v1/alternatelistings/upsell";

class VLTicketUpgradeManager : public ns::Object {
public:
    // Null when no listing is offered.
    using Success = std::function<void(const std::shared_ptr<VLTicket>& ticket)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLTicketUpgradeManager> sharedInstance();

    // One listing, algorithm 1, whatever the caller wants; the price goes out as given.
    void getUpgradeSeat(const std::string& eventId, const std::string& listingId, const ns::Value& currentPrice,
                        unsigned long seatQuantity, Success successBlock, Failure failureBlock);
    // The first offer's listing; null when the answer holds none.
    [[nodiscard]] static std::shared_ptr<VLTicket> parseUpgradeTicketData(const ns::Value& response);

    [[nodiscard]] std::string className() const override { return "VLTicketUpgradeManager"; }
};

#pragma once
// Fetches one listing by id, whatever its status.

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>

class VLTicket;

inline const std::string VLCoreInventorySingleListingPath = "/inventory/listings/v2/%@";

class VLTicketManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLTicket>& ticket)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLTicketManager> sharedInstance();

    // status=ALL, so sold and withdrawn listings come back too; main queue.
    VLRequestPtr getTicketWithId(const std::string& ticketId, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLTicketManager"; }
};

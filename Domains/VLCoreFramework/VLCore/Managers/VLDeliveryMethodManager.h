#pragma once
// Asks the fulfilment service for the estimated delivery date of a listing's delivery methods.

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VLDeliveryMethod;

class VLDeliveryMethodManager : public ns::Object {
public:
    using Success = std::function<void(const std::vector<std::shared_ptr<VLDeliveryMethod>>& methods)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLDeliveryMethodManager> sharedInstance();

    // Success gets the first expectation of the answer as a one-element list (none when the answer holds
    // no expectation object); main queue.
    VLRequestPtr getEstimatedDeliveryDateWithListingId(const std::string& listingId,
                                                       const std::vector<std::string>& deliveryMethodIds,
                                                       Success successBlock, Failure failureBlock);

    [[nodiscard]] std::string className() const override { return "VLDeliveryMethodManager"; }
};

#pragma once
// Fetches the delivery windows of a listing or an event from the fulfilment service, keeps one window per
// kind of delivery, and completes each window's delivery method with its estimated delivery date.

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLBlendedListing;
class VLDeliveryMethod;
class VLFulfillmentWindow;

inline const std::string VLCoreFulfillmentWindowForListingPath = "/fulfillment/window/v1/listing/%@";
inline const std::string VLCoreFulfillmentWindowForEventPath = "/fulfillment/window/v1/event/%@";
inline const std::string VLCoreFulfillmentWindowForEstimatedDeliveryDate =
    "/fulfillment/delivery/v1/listing/%@/deliveryexpectation/";

// Code (in VLErrorDomain) of a listing that has no delivery windows.
inline constexpr long VLFulfillmentWindowErrorNoWindows = 5;

class VLFulfillmentWindowManager : public ns::Object {
public:
    using Windows = std::vector<std::shared_ptr<VLFulfillmentWindow>>;
    using WindowsSuccess = std::function<void(const std::optional<Windows>& windows)>;
    using ListingSuccess = std::function<void(const std::shared_ptr<VLBlendedListing>& listing)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLFulfillmentWindowManager> sharedInstance();

    // One window per kind; the callbacks run on a background queue. Success gets nothing when the
    // manager is gone by the time the answer arrives.
    VLRequestPtr getFulfillmentWindowForListingId(const std::string& listingId,
                                                  const std::optional<std::string>& sellerContactId,
                                                  const std::optional<std::string>& sellerContactGuid,
                                                  const std::optional<std::string>& buyerContactId,
                                                  const std::optional<std::string>& buyerContactGuid,
                                                  WindowsSuccess success, Failure failure);
    // Every window of the event, in the answer's order; main queue.
    VLRequestPtr getFulfillmentWindowForEventId(const std::string& eventId,
                                                const std::optional<std::string>& sellerContactId,
                                                const std::optional<std::string>& sellerContactGuid,
                                                WindowsSuccess success, Failure failure);
    // The listing's windows with estimated delivery dates; a failed estimate still delivers the windows.
    void getFulfillmentWindowWithEstimatedDeliveryDateForListingId(const std::string& listingId,
                                                                   const std::optional<std::string>& sellerContactId,
                                                                   const std::optional<std::string>& sellerContactGuid,
                                                                   const std::optional<std::string>& buyerContactId,
                                                                   const std::optional<std::string>& buyerContactGuid,
                                                                   WindowsSuccess success, Failure failure);
    // The same for every listing of a blended row, in parallel; the windows go to the row's listings and
    // the callbacks run on the main queue once all are done.
    void getFulfillmentWindowWithEstimatedDeliveryDateForListing(const std::shared_ptr<VLBlendedListing>& listing,
                                                                 const std::optional<std::string>& sellerContactId,
                                                                 const std::optional<std::string>& sellerContactGuid,
                                                                 const std::optional<std::string>& buyerContactId,
                                                                 const std::optional<std::string>& buyerContactGuid,
                                                                 ListingSuccess success, Failure failure);

    // The decimal texts of each window's delivery method id, in window order, duplicates kept.
    [[nodiscard]] static std::vector<std::string> getDeliveryMethodIdsFromFulfillmentWindows(const Windows& windows);
    // Keeps the first window of each kind (electronic, shipping, pick-up, mobile transfer) and every window
    // of no kind; the order of the result is not defined.
    [[nodiscard]] static Windows
    filteredFulfillmentWindowsByUniqueFulfillmentMethodTypeIdFromWindows(const Windows& windows);
    // Each window's own delivery method (the same objects) in window order, given the window's end time
    // when it has no date and the window's display name when there is one; windows without one add none.
    [[nodiscard]] static std::vector<std::shared_ptr<VLDeliveryMethod>>
    deliveryMethodsFromFulfillmentWindows(const Windows& windows);

    [[nodiscard]] std::string className() const override { return "VLFulfillmentWindowManager"; }
};

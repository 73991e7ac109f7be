#pragma once
// Fetches the listings of one event a page at a time from the inventory search, with sort, personalised
// rank, price range, quantity, delivery, seat feature, section and zone filters, and hands back one page
// with the event-level statistics. Keeps no state; the screens also use its sort strings.

#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline const std::string kSearchInventoryPath = "/search/inventory/v2/listings";

class VLMultiTicketItemManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLMultiTicketItem>& item)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;
    using Ids = std::optional<std::vector<std::string>>;
    // Extra parameters replace base rules of the same name; the filters computed after them win.
    using ExtraParams = std::optional<ns::Value>;

    [[nodiscard]] static std::shared_ptr<VLMultiTicketItemManager> sharedInstance();

    void getTicketsWithEventId(const std::string& eventId, unsigned long long numberOfRows, long sortType,
                               unsigned long long start, const std::shared_ptr<VLSeatFilterParameter>& filterParam,
                               const Ids& sectionIds, const Ids& zoneIds, bool shouldApplyBlendedLogic,
                               bool usePersonalizedRank, const ExtraParams& extraParams, Success success,
                               Failure failure);
    void getTicketsWithEventId(const std::string& eventId, unsigned long long numberOfRows, long sortType,
                               unsigned long long start, bool shouldApplyBlendedLogic, const ExtraParams& extraParams,
                               Success success, Failure failure);

    // The page, every listing carrying the page's event id.
    [[nodiscard]] std::shared_ptr<VLMultiTicketItem> itemResponseFromPayload(const ns::Value& payload) const;
    // "priceMin"/"priceMax" when the selected range differs from the original one of the price mode.
    void setQueryStringForMinAndMaxPrices(const std::shared_ptr<VLSeatFilterParameter>& filterParam,
                                          VLSearchQuery& searchQuery) const;
    [[nodiscard]] static std::string stringByAppendingArrayOfStrings(const Ids& strings);

    // 0 best value, 1 lowest price, 2 best seat, 3 row; any other value sorts as lowest price.
    [[nodiscard]] static std::string stringForSortType(long sortType, bool withPRank);
    [[nodiscard]] static std::string stringForSortType(long sortType);

    [[nodiscard]] std::string className() const override { return "VLMultiTicketItemManager"; }
};

#include "VLSearch/Search/Managers/VLMultiTicketItemManager.h"

#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <set>

namespace {

// Seat feature "exclude obstructed view" travels in a parameter of its own.
const std::string kExcludeObstructedView = "1";

} // namespace

std::shared_ptr<VLMultiTicketItemManager> VLMultiTicketItemManager::sharedInstance() {
    return vl::shared<VLMultiTicketItemManager>();
}

std::string VLMultiTicketItemManager::stringForSortType(long sortType, bool withPRank) {
    switch (sortType) {
    case 0:
        return withPRank ? "usercohort desc,value desc" : "value desc";
    case 2:
        return "quality desc,price asc";
    case 3:
        return "row asc";
    default: // 1, and every unknown type
        return withPRank ? "price asc,usercohort desc,value desc" : "price asc,value desc";
    }
}

std::string VLMultiTicketItemManager::stringForSortType(long sortType) {
    return stringForSortType(sortType, false);
}

std::string VLMultiTicketItemManager::stringByAppendingArrayOfStrings(const Ids& strings) {
    return strings ? ns::text::componentsJoinedByString(*strings, ",") : std::string();
}

void VLMultiTicketItemManager::setQueryStringForMinAndMaxPrices(const std::shared_ptr<VLSeatFilterParameter>& filter,
                                                                VLSearchQuery& query) const {
    if (!filter) {
        return;
    }
    const long long originMin =
        filter->isAllInPrice() ? filter->originMinimumPriceWithFee() : filter->originMinimumPrice();
    const long long originMax =
        filter->isAllInPrice() ? filter->originMaximumPriceWithFee() : filter->originMaximumPrice();
    const long long selectedMin = filter->selectedMinimumPrice();
    const long long selectedMax = filter->selectedMaximumPrice();
    const bool minChanged = selectedMin != 0 && selectedMin != originMin;
    const bool maxChanged = selectedMax != 0 && selectedMax != originMax;
    if (!minChanged && !maxChanged) {
        return;
    }
    query.setQueryString(std::to_string(minChanged ? selectedMin : originMin), "priceMin");
    query.setQueryString(std::to_string(maxChanged ? selectedMax : originMax), "priceMax");
}

void VLMultiTicketItemManager::getTicketsWithEventId(const std::string& eventId, unsigned long long numberOfRows,
                                                     long sortType, unsigned long long start,
                                                     bool shouldApplyBlendedLogic, const ExtraParams& extraParams,
                                                     Success success, Failure failure) {
    getTicketsWithEventId(eventId, numberOfRows, sortType, start, nullptr, std::nullopt, std::nullopt,
                          shouldApplyBlendedLogic, false, extraParams, std::move(success), std::move(failure));
}

void VLMultiTicketItemManager::getTicketsWithEventId(const std::string& eventId, unsigned long long numberOfRows,
                                                     long sortType, unsigned long long start,
                                                     const std::shared_ptr<VLSeatFilterParameter>& filter,
                                                     const Ids& sectionIds, const Ids& zoneIds,
                                                     bool shouldApplyBlendedLogic, bool usePersonalizedRank,
                                                     const ExtraParams& extraParams, Success success, Failure failure) {
    const std::string& yes = VLString::trueValue();
    ns::Value rules = ns::Value::object({
        {"eventId", ns::Value(eventId)},
        {"start", ns::Value(start)},
        {"rows", ns::Value(numberOfRows)},
        {"pricingsummary", ns::Value(yes)},
        {"deliveryTypeSummary", ns::Value(yes)},
        {"valuePercentage", ns::Value(yes)},
        {"listingAttributeCategorySummary", ns::Value(yes)},
        {"quantitySummary", ns::Value(yes)},
        {"eventLevelStats", ns::Value(yes)},
        {"sectionStats", ns::Value(yes)},
        {"zoneStats", ns::Value(yes)},
        {"applyBlendedLogic", ns::Value(shouldApplyBlendedLogic ? yes : VLString::falseValue())},
        {"handleName", ns::Value("Native")},
        {"nativeSource", ns::Value("iOS")},
        {"nativeVersion", ns::Value(VLAppInfo::appVersion())},
    });
    if (extraParams && extraParams->isObject()) {
        for (const auto& [name, value] : extraParams->members()) {
            rules.set(name, value);
        }
    }
    const auto query = VLSearchQuery::initWithRules(rules);

    const auto guid = VLUser::currentUser()->guid();
    const bool personalized = usePersonalizedRank && guid && !guid->empty();
    if (personalized) {
        query->setQueryString("true", "pRankPct");
        query->setQueryString(*guid, "userGuid");
    }
    query->setQueryString(stringForSortType(sortType, personalized), "sort");

    if (filter) {
        query->setQueryString(filter->isAllInPrice() ? "bundledPrice" : "nonBundledPrice", "priceType");
        if (filter->selectedQuantity() != 0) {
            query->setQueryString(std::to_string(filter->selectedQuantity()), "quantity");
        }
        setQueryStringForMinAndMaxPrices(filter, *query);
        const auto& delivery = filter->selectedDeliveryMethodIds();
        if (!delivery.empty() && std::find(delivery.begin(), delivery.end(), VLDeliveryAnyID) == delivery.end()) {
            query->setQueryString(stringByAppendingArrayOfStrings(delivery), "deliveryTypeList");
        }
        auto features = filter->selectedSeatFeatureIds();
        if (!features.empty()) {
            if (std::find(features.begin(), features.end(), kExcludeObstructedView) != features.end()) {
                query->setQueryString(kExcludeObstructedView, "excludeListingAttributeCategoryList");
                std::erase(features, kExcludeObstructedView);
            }
            if (!features.empty()) {
                query->setQueryString(stringByAppendingArrayOfStrings(features), "listingAttributeCategoryList");
            }
        }
    }
    // A first id that is empty text means no section (or zone) was chosen.
    if (sectionIds && !sectionIds->empty() && !sectionIds->front().empty()) {
        query->setQueryString(stringByAppendingArrayOfStrings(sectionIds), "sectionIdList");
    }
    if (zoneIds && !zoneIds->empty() && !zoneIds->front().empty()) {
        query->setQueryString(stringByAppendingArrayOfStrings(zoneIds), "zoneIdList");
    }

    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, kSearchInventoryPath));
    request->setAuthorization(VLRequestAuthorizationUserTokenElseAppToken);
    request->setParameters(query->queryParameters());
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    std::weak_ptr<VLMultiTicketItemManager> weakSelf = selfAs<VLMultiTicketItemManager>();
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [weakSelf, success = std::move(success)](const http::ResponseObject& response) {
            const auto self = weakSelf.lock();
            if (self && success) {
                success(self->itemResponseFromPayload(response.json() ? *response.json() : ns::Value()));
            }
        },
        std::move(failure));
}

std::shared_ptr<VLMultiTicketItem> VLMultiTicketItemManager::itemResponseFromPayload(const ns::Value& payload) const {
    auto item = VLMultiTicketItem::initWithDictionary(payload);
    for (const auto& listing : item->tickets().value_or(VLMultiTicketItem::Listings{})) {
        listing->setEventId(item->eventId());
    }
    return item;
}

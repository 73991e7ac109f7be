#include "EventPageSupport/EventPageSamples.h"

#include "VLSearch/Search/Managers/VLMultiTicketItemManager.h"

#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

namespace eventpage {

namespace {

using nlohmann::json;

const char* kSections[][2] = {{"40101", "Floor A"},     {"40102", "Floor B"},     {"40111", "Section 111"},
                              {"40112", "Section 112"}, {"40121", "Section 121"}, {"40122", "Section 122"}};

json listingJSON(const SampleOptions& options, std::size_t i) {
    const auto& section = kSections[i % std::size(kSections)];
    const long quantity =
        options.quantities.empty() ? 2 : options.quantities[(i / std::size(kSections)) % options.quantities.size()];
    const double price = 40 + static_cast<double>((i * 37) % 260) + 0.5;
    const std::string listingId = std::to_string(700100000 + i);
    const std::string row = std::string(1, static_cast<char>('A' + static_cast<int>(i % 20)));
    json seats = json::array();
    for (long s = 0; s < quantity; ++s) {
        seats.push_back({{"seatId", std::to_string(800100000 + i * 10 + static_cast<std::size_t>(s))},
                         {"row", row},
                         {"seatNumber", std::to_string(s + 1)},
                         {"listingId", listingId},
                         {"isGA", false},
                         {"sectionId", section[0]},
                         {"sectionName", section[1]}});
    }
    const bool slopped = options.sloppedEvery > 0 && i % options.sloppedEvery == options.sloppedEvery - 1;
    return {{"multipleListing", false},
            {"price", {{"amount", price}, {"currency", "USD"}}},
            {"valuePercentage", static_cast<long>((i * 53) % 100)},
            {"isGA", false},
            {"dirtyTicketInd", slopped},
            {"sellerOwnInd", i == 2},
            {"listingAttributeCategoryList", i % 5 == 0 ? json::array({6}) : json::array()},
            {"listingAttributeList", i % 5 == 0 ? json::array({"101"}) : json::array()},
            {"sectionId", section[0]},
            {"sectionName", section[1]},
            {"row", row},
            {"seats", seats},
            {"quantity", quantity},
            {"deliveryTypeList", json::array({2})},
            {"deliveryMethodList", json::array({{{"id", 22}, {"name", "Instant Download"}, {"deliveryTypeId", 2}}})},
            {"eventId", options.eventId}};
}

long long totalTicketsOf(const SampleOptions& options, const std::vector<ns::Value>& rows) {
    if (options.totalTickets >= 0) {
        return options.totalTickets;
    }
    long long total = 0;
    for (const auto& row : rows) {
        total += row["quantity"].integerValue();
    }
    return total;
}

std::shared_ptr<VLVenueConfiguration> configurationOf(const SampleOptions& options) {
    auto configuration = std::make_shared<VLVenueConfiguration>();
    configuration->setVenueId("401");
    configuration->setVenueConfigId("1401");
    configuration->setShowTicketRecommendation(options.showTicketRecommendation);
    return configuration;
}

VLNetworkErrorPtr serverError() {
    return std::make_shared<VLNetworkError>("VLNetworkErrorDomain", 503);
}

} // namespace

std::shared_ptr<VLEvent> sampleEvent(const SampleOptions& options) {
    auto event = std::make_shared<VLEvent>();
    event->setEventId(options.eventId);
    event->setName("Quietly Orbiting - Live");
    event->setDateLocal(ns::Date(1893456000));
    auto venue = std::make_shared<VLVenue>();
    venue->setVenueId("401");
    venue->setName("Harborline Arena");
    venue->setVenueConfigId("1401");
    event->setVenue(venue);
    auto info = std::make_shared<VLTicketInfo>();
    info->setMinPrice(ns::Decimal::fromString("40.5"));
    info->setMinPriceWithoutFee(ns::Decimal::fromString("34.5"));
    info->setCurrencyCode("USD");
    event->setTicketInfo(info);
    return event;
}

SampleAPIManager::SampleAPIManager(SampleOptions options) : options_(std::move(options)) {
    rows_.reserve(options_.listings);
    for (std::size_t i = 0; i < options_.listings; ++i) {
        rows_.push_back(ns::Value::fromJSON(listingJSON(options_, i)));
    }
}

void SampleAPIManager::answer(std::function<void()> block) const {
    if (synchronous) {
        block();
    } else {
        ns::DispatchQueue::main()->async(std::move(block));
    }
}

void SampleAPIManager::getEventDetailWithEvent(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                               Failure failure) {
    ++detailRequests;
    if (failDetail > 0) {
        --failDetail;
        answer([failure] { failure(serverError()); });
        return;
    }
    auto answered = std::make_shared<VLEvent>();
    answered->setEventId(options_.eventId);
    answered->setName(event ? event->name() : std::nullopt);
    answered->setDateLocal(event ? event->dateLocal() : std::nullopt);
    answered->setVenue(event ? event->venue() : nullptr);
    answered->setVenueConfiguration(configurationOf(options_));
    auto info = std::make_shared<VLTicketInfo>();
    info->setTotalTickets(totalTicketsOf(options_, rows_));
    answered->setTicketInfo(info);
    json quantities = json::array();
    for (long q : options_.quantities) {
        quantities.push_back(q);
    }
    auto filter = VLSeatFilterParameter::initWithDictionary(
        ns::Value::fromJSON({{"quantityFilter", {{"availableQuantities", quantities}}},
                             {"deliveryFilter",
                              {{"availableDeliveryMethods",
                                json::array({{{"deliveryTypeId", 2}, {"deliveryMethodDisplayName", "Instant"}}})}}},
                             {"seatFeatureFilter", {{"availableTicketTraitCategories", json::array({1, 2, 4, 6})}}}}));
    filter->setCurrency("USD");
    auto merged = mergedEvent(event, answered);
    if (merged->ticketInfo()) {
        merged->ticketInfo()->setMaxPrice(ns::Decimal::fromString("300.5"));
        merged->ticketInfo()->setMaxPriceWithoutFee(ns::Decimal::fromString("255.5"));
    }
    answer([success, merged, filter] { success(merged, filter); });
}

void SampleAPIManager::getEventDetailWithEventFromBFE(const std::shared_ptr<VLEvent>& event, DetailSuccess success,
                                                      Failure failure) {
    getEventDetailWithEvent(event, std::move(success), std::move(failure));
}

void SampleAPIManager::getTicketInfoWithEvent(const std::shared_ptr<VLEvent>& event, EventSuccess success, Failure) {
    ++ticketInfoRequests;
    answer([event, success] { success(event); });
}

void SampleAPIManager::getInventoryWithEventId(const std::string&,
                                               const std::shared_ptr<VLEventPageInventoryParameter>& parameter,
                                               InventorySuccess success, Failure failure) {
    auto copy = std::make_shared<VLEventPageInventoryParameter>(*parameter);
    inventoryRequests.push_back(copy);
    if (failInventory > 0) {
        --failInventory;
        answer([failure] { failure(serverError()); });
        return;
    }
    // The rows of the sort, in order, made once per sort (the service's side, not the page's).
    const long sort = parameter->sortType();
    auto& order = orders_[sort];
    if (order.empty() && !rows_.empty()) {
        order.resize(rows_.size());
        std::vector<std::tuple<double, long long, std::string>> keys;
        keys.reserve(rows_.size());
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            order[i] = i;
            keys.emplace_back(rows_[i]["price"]["amount"].doubleValue(), rows_[i]["valuePercentage"].integerValue(),
                              rows_[i]["row"].stringValue());
        }
        std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
            if (sort == 0) {
                return std::get<1>(keys[a]) > std::get<1>(keys[b]);
            }
            if (sort == 2 || sort == 3) {
                return std::get<2>(keys[a]) < std::get<2>(keys[b]);
            }
            return std::get<0>(keys[a]) < std::get<0>(keys[b]);
        });
    }
    const auto& filter = parameter->filterParameter();
    const auto& sections = parameter->selectedSectionIds();
    const bool unfiltered = (!filter || (filter->selectedQuantity() <= 0 && filter->selectedMaximumPrice() <= 0 &&
                                         filter->selectedMinimumPrice() <= 0)) &&
                            (!sections || sections->empty());
    std::vector<std::size_t> kept;
    if (unfiltered) {
        kept = order;
    } else {
        for (const std::size_t i : order) {
            const auto& row = rows_[i];
            const double price = row["price"]["amount"].doubleValue();
            if (filter && filter->selectedQuantity() > 0 &&
                row["quantity"].integerValue() < filter->selectedQuantity()) {
                continue;
            }
            if (filter && filter->selectedMaximumPrice() > 0 &&
                price > static_cast<double>(filter->selectedMaximumPrice())) {
                continue;
            }
            if (filter && filter->selectedMinimumPrice() > 0 &&
                price < static_cast<double>(filter->selectedMinimumPrice())) {
                continue;
            }
            if (sections && !sections->empty() &&
                std::ranges::find(*sections, row["sectionId"].stringValue()) == sections->end()) {
                continue;
            }
            kept.push_back(i);
        }
    }
    json page = json::array();
    for (std::size_t i = parameter->start(); i < kept.size() && i < parameter->start() + parameter->numberOfRow();
         ++i) {
        page.push_back(rows_[kept[i]].toJSON());
    }
    json sectionStats = json::array();
    for (const auto& section : kSections) {
        sectionStats.push_back({{"sectionId", section[0]}, {"sectionName", section[1]}});
    }
    json quantitySummary = json::array();
    for (long q : options_.quantities) {
        quantitySummary.push_back({{"quantity", q}});
    }
    const json answerJSON = {{"eventId", options_.eventId},
                             {"totalTickets", totalTicketsOf(options_, rows_)},
                             {"totalListings", kept.size()},
                             {"blendedEvent", true},
                             {"listing", page},
                             {"eventLevelStats", {{"quantitySummary", quantitySummary}}},
                             {"sectionStats", sectionStats},
                             {"zoneStats", json::array()}};
    auto item = VLMultiTicketItemManager::sharedInstance()->itemResponseFromPayload(ns::Value::fromJSON(answerJSON));
    answer([success, item] { success(item); });
}

} // namespace eventpage

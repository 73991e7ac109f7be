#include "Source/Controllers/EventPage2/VLEventPageDataController.h"

#include "Source/Controllers/EventPage2/VLEventPageAPIManager.h"
#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLPriceAlert.h"

#include "VLSearch/Search/Managers/VLMultiTicketItemManager.h"

#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"

#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

#include "VLTracking/Models/VLOptimizelyManager.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLTicketTrait.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Format.h"
#include "Foundation/IO/NotificationCenter.h"

#include <algorithm>

namespace {

// Whole currency units; an absent number counts as 0.
long long floorOf(const std::optional<ns::Decimal>& value) {
    return value ? value->rounding(0, ns::NSRoundDown).longLongValue() : 0;
}

long long ceilingOf(const std::optional<ns::Decimal>& value) {
    return value ? value->rounding(0, ns::NSRoundUp).longLongValue() : 0;
}

void showRetry(const VLNetworkErrorPtr& error, std::function<void()> retry) {
    VLErrorAlertManager::sharedInstance()->showNetworkError(error, std::move(retry));
}

} // namespace

VLEventPageDataController::VLEventPageDataController()
    : inventoryParameter_(std::make_shared<VLEventPageInventoryParameter>()),
      seatMapUserConfig_(std::make_shared<VLSeatMapUserConfig>()) {
    inventoryParameter_->setShouldApplyBlendedLogic(true);
}

std::shared_ptr<VLEventPageDataController> VLEventPageDataController::initWithEvent(std::shared_ptr<VLEvent> event) {
    auto controller = std::make_shared<VLEventPageDataController>();
    controller->event_ = std::move(event);
    ns::NotificationCenter::defaultCenter()->addObserver(controller, &VLEventPageDataController::updatePriceAlert,
                                                         VLPriceAlertUpdatedNotification);
    return controller;
}

// MARK: Event

void VLEventPageDataController::fetchEventDataWithCallback(Callback callback) {
    std::weak_ptr<VLEventPageDataController> weak = selfAs<VLEventPageDataController>();
    auto api = VLEventPageAPIManager::sharedInstance();
    const bool needsTicketInfo = !event_ || !event_->ticketInfo() || !event_->ticketInfo()->maxPrice();
    if (needsTicketInfo && event_) {
        api->getTicketInfoWithEvent(
            event_,
            [weak](const std::shared_ptr<VLEvent>& answered) {
                auto self = weak.lock();
                if (!self || !self->event_ || !answered) {
                    return;
                }
                const auto& current = self->event_->ticketInfo();
                if (!current || !current->totalTickets()) {
                    return;
                }
                const auto total = current->totalTickets();
                auto info = answered->ticketInfo();
                if (!info) {
                    return;
                }
                self->event_->setTicketInfo(info);
                info->setTotalTickets(total);
            },
            [weak, callback](const VLNetworkErrorPtr& error) {
                showRetry(error, [weak, callback] {
                    if (auto self = weak.lock()) {
                        self->fetchEventDataWithCallback(callback);
                    }
                });
            });
    }
    fetchEventDetail(std::move(callback));
}

void VLEventPageDataController::fetchEventDetail(Callback callback) {
    std::weak_ptr<VLEventPageDataController> weak = selfAs<VLEventPageDataController>();
    auto success = [weak, callback](const std::shared_ptr<VLEvent>& event,
                                    const std::shared_ptr<VLSeatFilterParameter>& filter) {
        if (auto self = weak.lock()) {
            self->inventoryParameter_->setFilterParameter(filter);
            self->setEvent(event);
            Traits traits;
            if (event && event->seatTraits()) {
                for (const auto& trait : *event->seatTraits()) {
                    if (trait && trait->traitId()) {
                        traits[*trait->traitId()] = trait;
                    }
                }
            }
            self->eventTraits_ = std::move(traits);
        }
        if (callback) {
            callback();
        }
    };
    auto failure = [weak, callback](const VLNetworkErrorPtr& error) {
        showRetry(error, [weak, callback] {
            if (auto self = weak.lock()) {
                self->fetchEventDataWithCallback(callback);
            }
        });
    };
    auto api = VLEventPageAPIManager::sharedInstance();
    if (VLOptimizelyManager::sharedInstance()->isFeatureEnabled(VLEventPageBFEToggleFeatureKey)) {
        api->getEventDetailWithEventFromBFE(event_, success, failure);
    } else {
        api->getEventDetailWithEvent(event_, success, failure);
    }
}

void VLEventPageDataController::setEvent(const std::shared_ptr<VLEvent>& event) {
    event_ = event;
    if (!event_) {
        return;
    }
    const auto& configuration = event_->venueConfiguration();
    inventoryParameter_->setSortType(configuration && configuration->showTicketRecommendation()
                                         ? VLEventPageListingSortTypeBestValue
                                         : VLEventPageListingSortTypeLowestPrice);
    auto filter = inventoryParameter_->filterParameter();
    if (!filter) {
        return;
    }
    const auto& info = event_->ticketInfo();
    const std::optional<ns::Decimal> none;
    const auto& minWithFee = info ? info->minPrice() : none;
    const auto& maxWithFee = info && info->maxPrice() ? info->maxPrice() : minWithFee;
    const auto& minWithoutFee = info ? info->minPriceWithoutFee() : none;
    const auto& maxWithoutFee = info && info->maxPriceWithoutFee() ? info->maxPriceWithoutFee() : minWithoutFee;
    filter->setOriginMinimumPrice(floorOf(minWithoutFee));
    filter->setOriginMaximumPrice(ceilingOf(maxWithoutFee));
    filter->setOriginMaximumPriceWithFee(ceilingOf(maxWithFee));
    filter->setOriginMinimumPriceWithFee(floorOf(minWithFee));
    filter->setOriginalIsAllInPrice(event_->shouldShowAllInPrice());
    filter->setIsAllInPrice(filter->originalIsAllInPrice());
    filter->setAvailableTickets(info && info->totalTickets() ? *info->totalTickets() : 0);
}

void VLEventPageDataController::updateWithConfiguration(
    const std::shared_ptr<VLEventPageConfiguration>& configuration) {
    auto filter = filterParameter();
    if (!filter) {
        return;
    }
    const auto quantities = availableTicketsQuantities();
    const long long last = quantities.empty() ? 0 : quantities.back();
    const long long initialQuantity = configuration ? configuration->initialQuantity() : 0;
    const long long initialMaxPrice = configuration ? configuration->initialMaxPrice() : 0;
    if (last >= initialQuantity) {
        filter->setSelectedQuantity(initialQuantity);
    }
    if (initialMaxPrice > filter->originMinimumPrice()) {
        filter->setSelectedMaximumPrice(initialMaxPrice);
    }
}

void VLEventPageDataController::updatePriceAlert(const ns::Notification& notification) {
    priceAlert_ = notification.userObjectAs<VLPriceAlert>();
    const auto& operation = notification.userInfo()[VLPriceAlertOperation];
    if (operation.isString() && operation.stringValue() == VLPriceAlertOperationDeleted) {
        priceAlert_ = nullptr;
    }
}

// MARK: Filter

std::shared_ptr<VLSeatFilterParameter> VLEventPageDataController::filterParameter() const {
    return inventoryParameter_->filterParameter();
}

void VLEventPageDataController::setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    inventoryParameter_->setFilterParameter(filter);
    const bool parking = filter && std::ranges::find(filter->selectedSeatFeatureIds(), VLSeatFeatureParkingPass) !=
                                       filter->selectedSeatFeatureIds().end();
    inventoryParameter_->setShouldApplyBlendedLogic(!parking);
}

std::vector<long long> VLEventPageDataController::availableTicketsQuantities() const {
    std::vector<long long> quantities;
    auto filter = filterParameter();
    if (filter && filter->availableQuantities() && filter->availableQuantities()->isArray()) {
        for (const auto& value : filter->availableQuantities()->elements()) {
            quantities.push_back(value.integerValue());
        }
    }
    return quantities;
}

unsigned long long VLEventPageDataController::ticketsQuantityVarieties() const {
    return availableTicketsQuantities().size();
}

std::string VLEventPageDataController::feesIncludeLabelText() const {
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (!configuration) {
        return {};
    }
    const std::string country = event_ ? event_->venueCountryCode().value_or("") : "";
    auto filter = filterParameter();
    const auto text = filter && filter->isAllInPrice()
                          ? configuration->ribbonFeesIncludedTitleWithEventCountry(country)
                          : configuration->ribbonFeesNotIncludedTitleWithEventCountry(country);
    return text.value_or("");
}

void VLEventPageDataController::changeFilterQuantity(unsigned long long quantity) {
    if (auto filter = filterParameter()) {
        filter->setSelectedQuantity(static_cast<long long>(quantity));
    }
}

void VLEventPageDataController::changeFilterSectionIds(std::optional<std::vector<std::string>> sectionIds) {
    inventoryParameter_->setSelectedSectionIds(std::move(sectionIds));
}

bool VLEventPageDataController::hasInventory() const {
    const auto& info = event_ ? event_->ticketInfo() : nullptr;
    return info && info->totalTickets().value_or(0) > 0;
}

// MARK: Listings

std::vector<std::string> VLEventPageDataController::availableSectionIds() const {
    return items_ ? items_->sectionIds() : std::vector<std::string>{};
}

VLMultiTicketItem::Rows VLEventPageDataController::avaliableRowsDictionary() const {
    return items_ ? items_->avaliableRowsDictionary() : VLMultiTicketItem::Rows{};
}

void VLEventPageDataController::setListingNeedsReloaded() {
    inventoryParameter_->resetStart();
    hasLoadedAllListing_ = false;
}

void VLEventPageDataController::fetchInventoryFromLoadMore(bool loadMore, Callback completion) {
    if (loadMore) {
        if (hasLoadedAllListing_) {
            return;
        }
    } else {
        hasLoadedAllListing_ = false;
    }
    fetchInventory(std::move(completion));
}

void VLEventPageDataController::fetchInventory(Callback completion) {
    const unsigned long long start = inventoryParameter_->start();
    std::weak_ptr<VLEventPageDataController> weak = selfAs<VLEventPageDataController>();
    const std::string eventId = event_ ? event_->eventId().value_or("") : "";
    VLEventPageAPIManager::sharedInstance()->getInventoryWithEventId(
        eventId, inventoryParameter_,
        [weak, start, completion](const std::shared_ptr<VLMultiTicketItem>& page) {
            if (auto self = weak.lock(); self && page) {
                if (start != 0) {
                    const auto& rows = page->tickets();
                    self->hasLoadedAllListing_ = !rows || rows->empty();
                    self->updateListingsWithMultiTicketItem(page);
                } else {
                    self->items_ = page;
                    self->setupListingsTraits(page->tickets().value_or(Listings{}));
                }
                const auto& held = self->items_ ? self->items_->tickets() : std::nullopt;
                self->inventoryParameter_->setStart(held ? held->size() : 0);
                if (auto filter = self->filterParameter(); filter && self->items_) {
                    filter->setAvailableTickets(static_cast<long long>(self->items_->totalTickets()));
                }
            }
            if (completion) {
                completion();
            }
        },
        [weak, completion](const VLNetworkErrorPtr& error) {
            showRetry(error, [weak, completion] {
                if (auto self = weak.lock()) {
                    self->fetchInventory(completion);
                }
            });
        });
}

void VLEventPageDataController::setupListingsTraits(const Listings& listings) const {
    if (eventTraits_.empty()) {
        return;
    }
    for (const auto& row : listings) {
        if (row) {
            row->setupTicketTraitsWithTraitIds(row->listingAttributeList(), eventTraits_);
        }
    }
}

void VLEventPageDataController::updateListingsWithMultiTicketItem(const std::shared_ptr<VLMultiTicketItem>& item) {
    const Listings added = item && item->tickets() ? *item->tickets() : Listings{};
    setupListingsTraits(added);
    if (!items_) {
        // A further page without a first one: it becomes the held page.
        items_ = item;
        return;
    }
    Listings all = items_->tickets().value_or(Listings{});
    all.insert(all.end(), added.begin(), added.end());
    items_->setTickets(std::move(all));
}

VLEventPageDataController::Listings VLEventPageDataController::filteredListings() const {
    Listings out;
    if (items_ && items_->tickets()) {
        std::ranges::copy_if(*items_->tickets(), std::back_inserter(out),
                             [](const auto& row) { return row && !row->isSloppedTicket(); });
    }
    return out;
}

VLEventPageDataController::Listings VLEventPageDataController::filteredSloppedListings() const {
    Listings out;
    if (items_ && items_->tickets()) {
        std::ranges::copy_if(*items_->tickets(), std::back_inserter(out),
                             [](const auto& row) { return row && row->isSloppedTicket(); });
    }
    return out;
}

std::shared_ptr<VLBlendedListing> VLEventPageDataController::listingWithListingId(const std::string& listingId) const {
    std::shared_ptr<VLBlendedListing> found;
    if (items_ && items_->tickets()) {
        for (const auto& row : *items_->tickets()) {
            if (!row) {
                continue;
            }
            const auto ids = row->ticketIds();
            if (std::ranges::find(ids, listingId) != ids.end()) {
                found = row;
            }
        }
    }
    if (found) {
        return found;
    }
    auto placeholder = std::make_shared<VLBlendedListing>();
    auto ticket = std::make_shared<VLTicket>();
    ticket->setTicketId(listingId);
    placeholder->setTickets(std::vector<std::shared_ptr<VLTicket>>{ticket});
    return placeholder;
}

ns::Value VLEventPageDataController::pageViewTrackingDictionary() const {
    const Listings rows = items_ && items_->tickets() ? *items_->tickets() : Listings{};
    ns::Value values = ns::Value::object();
    values.set(kTrackingEVar141, VLMultiTicketItemManager::stringForSortType(sortType(), usePRank()));
    if (!rows.empty() && rows.front() && rows.front()->price() && rows.front()->price()->amount()) {
        values.set(kTrackingEVar142, ns::Value(rows.front()->price()->amount()->description()));
    }
    values.set(kTrackingEVar147, ns::format("%ld", static_cast<long>(items_ ? items_->totalListings() : 0)));
    values.set(kTrackingEVar58, VLString::stringRepresentationForBool(items_ && items_->blendedEvent()));
    if (!rows.empty()) {
        std::vector<std::string> ids, prices, valuesText;
        bool anyRank = false;
        for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), 20); ++i) {
            const auto& row = rows[i];
            if (!row) {
                continue;
            }
            const auto first = row->firstTicket();
            ids.push_back(first ? first->ticketId().value_or("") : "");
            prices.push_back(ns::format("%ld", static_cast<long>(row->price() && row->price()->amount()
                                                                     ? row->price()->amount()->longLongValue()
                                                                     : 0)));
            valuesText.push_back(ns::format("%ld", static_cast<long>(row->valuePercentage())));
            anyRank = anyRank || row->personalizedRank().has_value();
        }
        const auto join = [](const std::vector<std::string>& parts) {
            std::string text;
            for (const auto& part : parts) {
                text += (text.empty() ? "" : ",") + part;
            }
            return text;
        };
        values.set(kTrackingList3,
                   ns::format("listing=%@,price=%@,value=%@", join(ids), join(prices), join(valuesText)));
        values.set(kTrackingList1, ns::format("pRankPctScore:%@", anyRank ? "true" : "false"));
    }
    auto filter = filterParameter();
    values.set(kTrackingEVar179, filter ? filter->selectedQuantity() : 0);
    return values;
}

// MARK: One-off queries

std::shared_ptr<VLEventPageInventoryParameter> VLEventPageDataController::oneOffParameter() const {
    auto parameter = std::make_shared<VLEventPageInventoryParameter>();
    parameter->setSortType(VLEventPageListingSortTypeLowestPrice);
    return parameter;
}

void VLEventPageDataController::loadAvailableSections(
    std::function<void(std::optional<std::vector<std::string>>, const VLNetworkErrorPtr&)> completion) const {
    VLEventPageAPIManager::sharedInstance()->getInventoryWithEventId(
        event_ ? event_->eventId().value_or("") : "", oneOffParameter(),
        [completion](const std::shared_ptr<VLMultiTicketItem>& page) {
            if (completion) {
                completion(page ? std::optional(page->sectionIds()) : std::nullopt, nullptr);
            }
        },
        [completion](const VLNetworkErrorPtr& error) {
            if (completion) {
                completion(std::nullopt, error);
            }
        });
}

void VLEventPageDataController::loadMinPriceTicketWithCompletion(
    std::function<void(const std::shared_ptr<VLBlendedListing>&, const VLNetworkErrorPtr&)> completion) const {
    VLEventPageAPIManager::sharedInstance()->getInventoryWithEventId(
        event_ ? event_->eventId().value_or("") : "", oneOffParameter(),
        [completion](const std::shared_ptr<VLMultiTicketItem>& page) {
            const auto& rows = page ? page->tickets() : std::nullopt;
            if (completion) {
                completion(rows && !rows->empty() ? rows->front() : nullptr, nullptr);
            }
        },
        [completion](const VLNetworkErrorPtr& error) {
            if (completion) {
                completion(nullptr, error);
            }
        });
}

void VLEventPageDataController::fetchListingsWithSectionId(
    const std::string& sectionId,
    std::function<void(std::optional<Listings>, const VLNetworkErrorPtr&)> completion) const {
    auto parameter = oneOffParameter();
    parameter->setSelectedSectionIds(std::vector<std::string>{sectionId});
    VLEventPageAPIManager::sharedInstance()->getInventoryWithEventId(
        event_ ? event_->eventId().value_or("") : "", parameter,
        [completion](const std::shared_ptr<VLMultiTicketItem>& page) {
            if (completion) {
                completion(page ? page->tickets().value_or(Listings{}) : Listings{}, nullptr);
            }
        },
        [completion](const VLNetworkErrorPtr& error) {
            if (completion) {
                completion(std::nullopt, error);
            }
        });
}

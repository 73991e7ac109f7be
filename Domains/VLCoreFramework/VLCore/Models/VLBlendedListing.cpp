#include "VLCore/Models/VLBlendedListing.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
bool isGeneralAdmissionNumber(const std::optional<std::string>& number) {
    return number && *number == VLTicketSeat::kGeneralAdmissionSeatNumber;
}

double amountOf(const std::shared_ptr<VLMoney>& money) {
    return money && money->amount() ? money->amount()->doubleValue() : 0;
}
} // namespace

std::shared_ptr<VLBlendedListing> VLBlendedListing::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto row = std::make_shared<VLBlendedListing>();
    // A row always has a price, empty when the response has none.
    row->price_ = VLMoney::initWithDictionary(dictionaryValueForKey(dictionary, "price").value_or(ns::Value()));
    if (!dictionary.isObject()) {
        return row;
    }
    row->multipleListing_ = boolValueForKey(dictionary, "multipleListing");
    row->valuePercentage_ = integerValueForKey(dictionary, "valuePercentage");
    row->personalizedRank_ = numberValueForKey(dictionary, "pRankPct");
    row->listingAttributeCategoryList_ =
        parseArrayDataToArrayOfString(arrayValueForKey(dictionary, "listingAttributeCategoryList"));
    row->listingAttributeList_ = parseArrayDataToArrayOfString(arrayValueForKey(dictionary, "listingAttributeList"));
    row->isGA_ = boolValueForKey(dictionary, "isGA");
    row->isDirtyTicket_ = boolValueForKey(dictionary, "dirtyTicketInd");
    row->sellerOwnInd_ = boolValueForKey(dictionary, "sellerOwnInd");
    row->seats_ = parseSeatsFromArray(arrayValueForKey(dictionary, "seats"));
    const auto sectionName = stringValueForKey(dictionary, "sectionName");
    const auto sectionId = stringValueForKey(dictionary, "sectionId");
    for (const auto& seat : *row->seats_) {
        seat->setSection(sectionName);
        seat->setSectionId(sectionId);
    }
    // Every listing of the row reads the same dictionary, so the row is read once and the listing copied.
    std::vector<std::shared_ptr<VLTicket>> tickets;
    std::shared_ptr<VLTicket> fromRow;
    const auto ticketIds = row->ticketIds();
    tickets.reserve(ticketIds.size());
    for (const auto& ticketId : ticketIds) {
        auto ticket = fromRow ? fromRow->copyForAnotherListingOfRow()
                              : (fromRow = VLTicket::initWithDictionaryForMultiTickets(dictionary));
        ticket->setTicketId(ticketId);
        tickets.push_back(std::move(ticket));
    }
    row->tickets_ = std::move(tickets);
    row->parseSeatsToTickets();
    return row;
}

std::shared_ptr<VLBlendedListing>
VLBlendedListing::initBlendedListingWithTicket(const std::shared_ptr<VLTicket>& ticket) {
    if (!ticket) {
        return nullptr;
    }
    auto row = std::make_shared<VLBlendedListing>();
    row->tickets_ = std::vector<std::shared_ptr<VLTicket>>{ticket};
    row->seats_ = ticket->ticketSeats();
    row->price_ = ticket->priceWithoutFee();
    row->eventId_ = ticket->eventId();
    row->multipleListing_ = false;
    row->valuePercentage_ = static_cast<long long>(ticket->valuePercentage());
    row->isGA_ = ticket->isGeneralAdmission();
    row->isDirtyTicket_ = ticket->isDirtyTicket();
    row->listingAttributeList_ = ticket->listingAttributeList();
    row->listingAttributeCategoryList_ = ticket->listingAttributeCategories();
    return row;
}

void VLBlendedListing::setupTicketTraitsWithTraitIds(
    const std::optional<std::vector<std::string>>& traitIds,
    const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits) {
    if (!traitIds) {
        return;
    }
    auto traits = VLTicketTrait::traitsWithIds(*traitIds, eventTraits);
    if (!traits.empty()) {
        ticketTraits_ = std::move(traits);
    }
}

void VLBlendedListing::updateTicketArrayWithTicket(const std::shared_ptr<VLTicket>& ticket) {
    if (!ticket || !ticket->ticketId() || !tickets_) {
        return;
    }
    auto tickets = *tickets_;
    for (auto& existing : tickets) {
        if (existing && existing->ticketId() == ticket->ticketId()) {
            existing = ticket;
        }
    }
    tickets_ = std::move(tickets);
}

std::vector<std::shared_ptr<VLTicketSeat>>
VLBlendedListing::parseSeatsFromArray(const std::optional<ns::Value>& array) {
    std::vector<std::shared_ptr<VLTicketSeat>> seats;
    if (!array || !array->isArray()) {
        return seats;
    }
    const auto elements = array->elementRange();
    seats.reserve(elements.size());
    for (const auto& element : elements) {
        if (element.isObject()) {
            seats.push_back(VLTicketSeat::initWithDictionary(element));
        }
    }
    return seats;
}

std::vector<std::string> VLBlendedListing::parseArrayDataToArrayOfString(const std::optional<ns::Value>& array) {
    std::vector<std::string> out;
    if (!array || !array->isArray()) {
        return out;
    }
    const auto elements = array->elementRange();
    out.reserve(elements.size());
    for (const auto& element : elements) {
        if (element.isString()) {
            out.push_back(element.stringValue());
        } else if (element.isNumber() && !element.isBool()) {
            out.push_back(*VLDictionary::stringFromValue(element));
        }
    }
    return out;
}

void VLBlendedListing::parseSeatsToTickets() {
    if (!tickets_ || !seats_) {
        return;
    }
    // Seats without a listing id stay in the row's seats but join no listing. A row holds a few seats and
    // listings: matching them pairwise is cheaper than a map, which only pays off for large rows.
    if (tickets_->size() * seats_->size() <= 64) {
        for (const auto& ticket : *tickets_) {
            if (!ticket || !ticket->ticketId()) {
                continue;
            }
            std::vector<std::shared_ptr<VLTicketSeat>> group;
            for (const auto& seat : *seats_) {
                if (seat && seat->listingId() == ticket->ticketId()) {
                    group.push_back(seat);
                }
            }
            if (!group.empty()) {
                ticket->setTicketSeats(std::move(group));
            }
        }
        return;
    }
    std::unordered_map<std::string, std::vector<std::shared_ptr<VLTicketSeat>>> groups;
    for (const auto& seat : *seats_) {
        if (seat && seat->listingId()) {
            groups[*seat->listingId()].push_back(seat);
        }
    }
    for (const auto& ticket : *tickets_) {
        if (!ticket || !ticket->ticketId()) {
            continue;
        }
        const auto found = groups.find(*ticket->ticketId());
        if (found != groups.end()) {
            ticket->setTicketSeats(found->second);
        }
    }
}

std::optional<std::string> VLBlendedListing::sectionId() const {
    return seats_ && !seats_->empty() && seats_->front() ? seats_->front()->sectionId() : std::nullopt;
}

std::optional<std::string> VLBlendedListing::sectionName() const {
    const auto ticket = firstTicket();
    return ticket ? ticket->sectionName() : std::nullopt;
}

std::optional<std::string> VLBlendedListing::row() const {
    return seats_ && !seats_->empty() && seats_->front() ? seats_->front()->row() : std::nullopt;
}

std::string VLBlendedListing::localizedRowInfo() const {
    return ns::localizedFormat(VLString::localized("velbrin_order_details_info_drawer_row"), row());
}

std::vector<std::optional<std::string>> VLBlendedListing::seatNumbers() const {
    std::vector<std::optional<std::string>> numbers;
    if (seats_) {
        for (const auto& seat : *seats_) {
            numbers.push_back(seat ? seat->seatNumber() : std::nullopt);
        }
    }
    return numbers;
}

bool VLBlendedListing::instantDownload() const {
    const auto ticket = firstTicket();
    return ticket && ticket->instantDownload();
}

bool VLBlendedListing::isMobileTransfer() const {
    const auto ticket = firstTicket();
    return ticket && ticket->isMobileTransfer();
}

std::vector<std::string> VLBlendedListing::ticketIds() const {
    std::vector<std::string> ids;
    if (seats_) {
        for (const auto& seat : *seats_) {
            if (seat && seat->listingId() && std::find(ids.begin(), ids.end(), *seat->listingId()) == ids.end()) {
                ids.push_back(*seat->listingId());
            }
        }
    }
    return ids;
}

std::string VLBlendedListing::ticketIdsString() const {
    return ns::text::componentsJoinedByString(ticketIds(), " ,");
}

unsigned long long VLBlendedListing::numberOfBarsForPercentage(long long percentage) {
    const long long p = std::max(std::min(percentage, 100LL), 1LL);
    return static_cast<unsigned long long>(std::round((static_cast<double>(p) + 9.0) / 20.0));
}

unsigned long long VLBlendedListing::personalizedRankBar() const {
    return numberOfBarsForPercentage(personalizedRank_ ? personalizedRank_->integerValue() : 0);
}

bool VLBlendedListing::canPurchase(unsigned long long q) const {
    if (tickets_ && tickets_->size() > 1) {
        return q == quantity();
    }
    const auto ticket = firstTicket();
    return ticket && ticket->canPurchase(q);
}

std::shared_ptr<VLTicket> VLBlendedListing::firstTicket() const {
    return tickets_ && !tickets_->empty() ? tickets_->front() : nullptr;
}

std::string
VLBlendedListing::localizedSeatsInfoForQuantity(unsigned long long q, bool eventIsGeneralAdmissionOnly,
                                                const std::shared_ptr<VLI18nConfiguration>& deviceConfig) const {
    if (isAllListingGA() || eventIsGeneralAdmissionOnly) {
        return VLString::localized("velbrin_buy_general_admission");
    }
    // Not all seats are general admission, so there is at least one seat from here on.
    const auto& seats = *seats_;
    const unsigned long long n = seats.size();
    const auto first = seats.front() ? seats.front()->seatNumber() : std::nullopt;
    const auto last = seats.back() ? seats.back()->seatNumber() : std::nullopt;
    std::string togetherKey = "inventory_listing_seats_together";
    if (deviceConfig && deviceConfig->seatsTogetherNumbersMessage()) {
        togetherKey = *deviceConfig->seatsTogetherNumbersMessage();
    }
    if (q == 1) {
        if (shouldHideSeats()) {
            return VLString::localized("velbrin_core_seat_printed_ticket");
        }
        if (isGeneralAdmissionNumber(first)) {
            return ns::localizedFormat(VLString::localized("velbrin_order_details_seats_shown_on_ticket"), q);
        }
        if (n == 1) {
            return ns::format(VLString::localized("velbrin_sell_seat_format"), first);
        }
        return ns::localizedFormat(VLString::localized(togetherKey), 1ULL, first, last);
    }
    if (q > 1) {
        if (shouldHideSeats()) {
            return VLString::localized("velbrin_orders_seat_be_together");
        }
        if (n >= 2 && !isGeneralAdmissionNumber(first) && !isGeneralAdmissionNumber(last)) {
            if (q == n) {
                return ns::format(VLString::localized("velbrin_core_seats_numbers"), first, last);
            }
            if (q < n) {
                return ns::localizedFormat(VLString::localized(togetherKey), q, first, last);
            }
            return "";
        }
        return VLString::localized("velbrin_orders_seat_be_together");
    }
    return "";
}

bool VLBlendedListing::isAllListingGA() const {
    return !seats_ ||
           std::all_of(seats_->begin(), seats_->end(), [](const auto& seat) { return seat && seat->isGASeat(); });
}

bool VLBlendedListing::shouldHideSeats() const {
    return seats_ && std::any_of(seats_->begin(), seats_->end(), [](const auto& seat) {
               return !seat || !seat->seatNumber() || seat->seatNumber()->empty();
           });
}

std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>> VLBlendedListing::fulfillmentWindows() const {
    const auto ticket = firstTicket();
    return ticket ? ticket->fulfillmentWindows() : std::nullopt;
}

std::shared_ptr<VLFulfillmentWindow> VLBlendedListing::selectedFulfillmentWindow() const {
    const auto ticket = firstTicket();
    return ticket ? ticket->selectedFulfillmentWindow() : nullptr;
}

double VLBlendedListing::serviceFeeForQuantity(unsigned long long q) const {
    return (amountOf(priceWithFee_) - amountOf(priceWithoutFee_)) * static_cast<double>(q);
}

bool VLBlendedListing::isAllTicketWithFulfillmentWindow() const {
    return !tickets_ || std::all_of(tickets_->begin(), tickets_->end(), [](const auto& ticket) {
        return ticket && ticket->fulfillmentWindows().has_value();
    });
}

bool VLBlendedListing::containsParkingPass() const {
    return tickets_ && std::any_of(tickets_->begin(), tickets_->end(),
                                   [](const auto& ticket) { return ticket && ticket->containsParkingPass(); });
}

bool VLBlendedListing::shouldShowAssurixRestrictiveMessage(
    const std::optional<std::vector<std::string>>& traitIds) const {
    if (!traitIds || !ticketTraits_) {
        return false;
    }
    return std::any_of(ticketTraits_->begin(), ticketTraits_->end(), [&](const auto& trait) {
        return trait && trait->traitId() &&
               std::find(traitIds->begin(), traitIds->end(), *trait->traitId()) != traitIds->end();
    });
}

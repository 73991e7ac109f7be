#include "VLCore/Models/VLTicket.h"

#include "VLCore/Managers/VLFulfillmentWindowManager.h"
#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLLMSLocation.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {
const std::string kNotAvailableRow = "N/A";

bool bothPresentAndEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    return a && b && *a == *b;
}

template <class T>
std::vector<std::shared_ptr<T>> objectsFromArray(const std::optional<ns::Value>& array,
                                                 std::shared_ptr<T> (*make)(const ns::Value&)) {
    std::vector<std::shared_ptr<T>> out;
    if (!array) {
        return out;
    }
    const auto elements = array->elementRange();
    out.reserve(elements.size());
    for (const auto& element : elements) {
        if (element.isObject()) {
            out.push_back(make(element));
        }
    }
    return out;
}

double amountOf(const std::shared_ptr<VLDeliveryMethod>& method) {
    return method ? method->amount() : 0;
}

ns::Value numbersValue(const std::vector<long long>& numbers) {
    return ns::Value(std::vector<ns::Value>(numbers.begin(), numbers.end()));
}
} // namespace

VLTicket::VLTicket() : row_(VLString::localized("velbrin_n_a")), type_(6) {}

// --- Response shapes ----------------------------------------------------------------------------------

std::shared_ptr<VLTicket> VLTicket::initWithDictionaryForListings(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto ticket = zeroed();
    if (!dictionary.isObject()) {
        return ticket;
    }
    ticket->ticketId_ = stringValueForKey(dictionary, "id");
    ticket->eventId_ = stringValueForKey(dictionary, "eventId");
    ticket->setSellerSectionName(stringValueForKey(dictionary, "section"));
    ticket->setSectionName(stringValueForKey(dictionary, "scrubbedSectionName"));
    ticket->sectionId_ = stringValueForKey(dictionary, "venueConfigSectionId");
    ticket->row_ = stringValueForKey(dictionary, "row");
    ticket->seatNumbers_ = stringValueForKey(dictionary, "seatNumbers");
    ticket->ticketClass_ = stringValueForKey(dictionary, "ticketClass");
    ticket->setQuantity(static_cast<unsigned long long>(integerValueForKeyPath(dictionary, "quantity")));
    ticket->setSplit(static_cast<unsigned long long>(integerValueForKeyPath(dictionary, "splitQuantity")));
    ticket->hideSeats_ = boolValueForKeyPath(dictionary, "hideSeats");
    if (const auto text = stringValueForKey(dictionary, "inhandDate")) {
        ticket->inHandDate_ = VLDateHelpers::dateFromDateTimeStringWithTimezone(*text);
    }
    auto traits = objectsFromArray(arrayValueForKey(dictionary, "ticketTraits"), &VLTicketTrait::initWithDictionary);
    if (!traits.empty()) {
        ticket->setTicketTraits(std::move(traits));
    }
    ticket->quantityRemain_ = numberValueForKeyPath(dictionary, "quantityRemain");
    if (const auto name = stringValueForKey(dictionary, "splitOption")) {
        const auto table = mapForSplitOption();
        const auto found = table.find(*name);
        ticket->splitOption_ = found == table.end() ? VLTicketSplitOptionNone : found->second;
    }
    if (const auto text = stringValueForKey(dictionary, "splitVector")) {
        std::vector<long long> vector;
        for (const auto& piece : ns::text::componentsSeparatedByString(*text, ",")) {
            // A blank piece ("" for no vector) would otherwise become a 0 that makes the listing unbuyable.
            if (!ns::text::trimmingWhitespaceAndNewlines(piece).empty()) {
                vector.push_back(ns::text::longLongValue(piece));
            }
        }
        if (!vector.empty()) {
            ticket->splitVector_ = std::move(vector);
        }
    }
    const auto typeList = arrayValueForKey(dictionary, "deliveryTypeList");
    ticket->setDeliveryTypeList(typeList ? std::optional(typeList->elements()) : std::nullopt);
    const auto methods =
        objectsFromArray(arrayValueForKey(dictionary, "deliveryMethods"), &VLDeliveryMethod::initWithDictionary);
    if (!methods.empty()) {
        ticket->setDeliveryMethodChoices(methods);
    }
    ticket->businessGuid_ = stringValueForKey(dictionary, "businessGUID");
    ticket->isDirtyTicket_ = boolValueForKeyPath(dictionary, "dirtyTicketInd");
    ticket->setValuePercentage(static_cast<unsigned long long>(integerValueForKeyPath(dictionary, "valuePercentage")));
    if (const auto price = dictionaryValueForKey(dictionary, "buyerSeesPerProduct")) {
        ticket->price_ = VLMoney::initWithDictionary(*price);
        ticket->displayPrice_ = VLMoney::initWithDictionary(*price);
    }
    if (const auto price = dictionaryValueForKey(dictionary, "pricePerProduct")) {
        ticket->priceWithoutFee_ = VLMoney::initWithDictionary(*price);
    }
    if (const auto faceValue = dictionaryValueForKey(dictionary, "faceValue")) {
        ticket->faceValue_ = VLMoney::initWithDictionary(*faceValue);
    }
    auto seats = objectsFromArray(arrayValueForKey(dictionary, "products"), &VLTicketSeat::initWithDictionary);
    if (!seats.empty()) {
        for (const auto& seat : seats) {
            seat->setListingId(ticket->ticketId_);
            seat->setSectionId(ticket->sectionId_);
            if (!seat->faceValue()) {
                seat->setFaceValue(ticket->faceValue_);
            }
        }
        std::stable_sort(seats.begin(), seats.end(), [](const auto& a, const auto& b) {
            return ns::text::compare(a->seatNumber().value_or(""), b->seatNumber().value_or(""), ns::NSNumericSearch) ==
                   ns::NSOrderedAscending;
        });
        ticket->ticketSeats_ = std::move(seats);
    }
    ticket->currencyCode_ = stringValueForKeyPath(dictionary, "pricePerProduct.currency");
    ticket->contactGUID_ = stringValueForKey(dictionary, "contactGuid");
    return ticket;
}

std::shared_ptr<VLTicket> VLTicket::initWithDictionaryForMultiTickets(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto ticket = zeroed();
    if (!dictionary.isObject()) {
        return ticket;
    }
    ticket->ticketId_ = stringValueForKey(dictionary, "listingId");
    // The seats are attached later by the row, so the quantity taken from them here is 0.
    ticket->setQuantity(0);
    ticket->ticketSeats_ = std::vector<std::shared_ptr<VLTicketSeat>>{};
    ticket->isGeneralAdmission_ = boolValueForKey(dictionary, "isGA");
    ticket->setSellerSectionName(stringValueForKey(dictionary, "sellerSectionName"));
    ticket->setSectionName(stringValueForKey(dictionary, "sectionName"));
    ticket->sectionId_ = stringValueForKey(dictionary, "sectionId");
    ticket->eventId_ = stringValueForKey(dictionary, "eventId");
    ticket->sellerComments_ = stringValueForKey(dictionary, "sellerComments");
    ticket->ticketClass_ = stringValueForKey(dictionary, "ticketClass");
    ticket->setSplit(static_cast<unsigned long long>(integerValueForKey(dictionary, "ticketSplit")));
    ticket->splitOption_ = integerValueForKey(dictionary, "splitOption");
    const auto typeList = arrayValueForKey(dictionary, "deliveryTypeList");
    ticket->setDeliveryTypeList(typeList ? std::optional(typeList->elements()) : std::nullopt);
    ticket->listingAttributeList_ = listingAttributesFromDictionary(dictionary);
    const auto methods =
        objectsFromArray(arrayValueForKey(dictionary, "deliveryMethodList"), &VLDeliveryMethod::initWithDictionary);
    if (!methods.empty()) {
        ticket->setDeliveryMethodChoices(methods);
    }
    ticket->businessGuid_ = stringValueForKey(dictionary, "businessGuid");
    ticket->isDirtyTicket_ = boolValueForKey(dictionary, "dirtyTicketInd");
    ticket->setValuePercentage(static_cast<unsigned long long>(integerValueForKey(dictionary, "valuePercentage")));
    if (const auto categories = arrayValueForKey(dictionary, "listingAttributeCategoryList")) {
        std::vector<std::string> list;
        const auto elements = categories->elementRange();
        list.reserve(elements.size());
        for (const auto& element : elements) {
            if (auto text = stringFromValue(element)) {
                list.push_back(std::move(*text));
            }
        }
        ticket->listingAttributeCategories_ = std::move(list);
    }
    const auto price = dictionaryValueForKey(dictionary, "price");
    if (price) {
        ticket->price_ = VLMoney::initWithDictionary(*price);
    }
    if (const auto display = dictionaryValueForKey(dictionary, "displayPricePerTicket")) {
        ticket->displayPrice_ = VLMoney::initWithDictionary(*display);
    }
    if (price) {
        ticket->priceWithoutFee_ = VLMoney::initWithDictionary(*price);
    }
    if (const auto faceValue = dictionaryValueForKey(dictionary, "faceValue")) {
        ticket->faceValue_ = VLMoney::initWithDictionary(*faceValue);
    }
    ticket->currencyCode_ = stringValueForKeyPath(dictionary, "price.currency");
    return ticket;
}

std::shared_ptr<VLTicket> VLTicket::copyForAnotherListingOfRow() const {
    auto copy = std::make_shared<VLTicket>(*this);
    const auto copyMoney = [](const std::shared_ptr<VLMoney>& money) { return money ? money->copy() : nullptr; };
    copy->price_ = copyMoney(price_);
    copy->displayPrice_ = copyMoney(displayPrice_);
    copy->priceWithoutFee_ = copyMoney(priceWithoutFee_);
    copy->faceValue_ = copyMoney(faceValue_);
    if (deliveryMethodChoices_) {
        copy->deliveryMethod_.reset();
        for (auto& method : *copy->deliveryMethodChoices_) {
            if (!method) {
                continue;
            }
            const bool chosen = method == deliveryMethod_;
            method = std::make_shared<VLDeliveryMethod>(*method);
            if (chosen) {
                copy->deliveryMethod_ = method;
            }
        }
    }
    if (ticketSeats_) {
        copy->ticketSeats_ = std::vector<std::shared_ptr<VLTicketSeat>>{};
    }
    return copy;
}

std::vector<std::string> VLTicket::listingAttributesFromDictionary(const ns::Value& dictionary) {
    std::vector<std::string> out;
    const auto array = VLDictionary::arrayValueForKey(dictionary, "listingAttributeList");
    if (!array) {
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

// --- Setters with rules ---------------------------------------------------------------------------------

void VLTicket::setSectionName(std::optional<std::string> value) {
    if (!value || !value->empty()) {
        sectionName_ = std::move(value);
    }
    if (!sectionName_ && sellerSectionName_) {
        sectionName_ = sellerSectionName_;
    }
}

void VLTicket::setSellerSectionName(std::optional<std::string> value) {
    if (sectionName_ || (value && value->empty())) {
        return;
    }
    setSectionName(value);
    sellerSectionName_ = std::move(value);
}

std::string VLTicket::row() const {
    if (row_ && !row_->empty() && *row_ != kNotAvailableRow) {
        return *row_;
    }
    std::optional<std::string> seatRow;
    if (ticketSeats_ && !ticketSeats_->empty() && ticketSeats_->front()) {
        seatRow = ticketSeats_->front()->row();
    }
    row_ = VLString::stringWithNilCheckForString(seatRow);
    return *row_;
}

std::optional<std::string> VLTicket::seatNumbers() const {
    if ((!seatNumbers_ || seatNumbers_->empty()) && ticketSeats_ && !ticketSeats_->empty()) {
        std::vector<std::string> numbers;
        for (const auto& seat : *ticketSeats_) {
            if (seat && seat->seatNumber()) {
                numbers.push_back(*seat->seatNumber());
            }
        }
        if (!numbers.empty()) {
            seatNumbers_ = ns::text::componentsJoinedByString(numbers, ",");
        }
    }
    return seatNumbers_;
}

void VLTicket::setTicketTraits(std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> traits) {
    ticketTraits_ = std::move(traits);
    if (!ticketTraits_) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& trait : *ticketTraits_) {
        if (trait && trait->name()) {
            auto name = ns::text::trimmingWhitespaceAndNewlines(*trait->name());
            if (!name.empty()) {
                names.push_back(std::move(name));
            }
        }
    }
    if (!names.empty()) {
        structuredComments_ = std::move(names);
    }
}

void VLTicket::setQuantity(unsigned long long quantity) {
    quantity_ = quantity;
    if (split_ == 0) {
        split_ = quantity;
    }
}

void VLTicket::setSplit(unsigned long long split) {
    split_ = split == 0 ? quantity_ : split;
}

void VLTicket::setValuePercentage(unsigned long long percentage) {
    valuePercentage_ = percentage;
    valueBar_ = percentage <= 20 ? 1 : percentage <= 40 ? 2 : percentage <= 60 ? 3 : percentage <= 80 ? 4 : 5;
}

void VLTicket::setDeliveryTypeList(std::optional<std::vector<ns::Value>> list) {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    deliveryTypeList_ = std::move(list);
    if (deliveryTypeList_ && configuration && configuration->instantDeliveryTypes()) {
        for (const auto& instantType : *configuration->instantDeliveryTypes()) {
            const auto number = VLString::numberValue(instantType);
            const bool listed = number && std::any_of(deliveryTypeList_->begin(), deliveryTypeList_->end(),
                                                      [&](const ns::Value& entry) {
                                                          const auto value = VLDictionary::decimalFromValue(entry);
                                                          return entry.isNumber() && value && *value == *number;
                                                      });
            if (listed) {
                instantDownload_ = true;
                break;
            }
        }
    }
    deliveryMethodIds_.clear();
    if (deliveryTypeList_) {
        for (const auto& entry : *deliveryTypeList_) {
            if (auto text = VLDictionary::stringFromValue(entry)) {
                deliveryMethodIds_.push_back(std::move(*text));
            }
        }
    }
}

void VLTicket::setDeliveryMethodChoices(const std::vector<std::shared_ptr<VLDeliveryMethod>>& choices) {
    if (choices.empty()) {
        return;
    }
    deliveryMethodChoices_ = choices;
    instantDownload_ = std::any_of(choices.begin(), choices.end(),
                                   [](const auto& method) { return method && method->methodID() == 2; });
    if (!deliveryMethod_) {
        for (const auto& method : choices) {
            if (method && (!deliveryMethod_ || method->amount() < deliveryMethod_->amount())) {
                deliveryMethod_ = method;
            }
        }
    }
}

void VLTicket::setDeliveryMethodChoices(const ns::Value& dictionaries) {
    if (!dictionaries.isArray() || dictionaries.empty()) {
        return;
    }
    std::map<long long, std::shared_ptr<VLDeliveryMethod>> byId;
    if (dictionaries.at(0).isObject()) {
        for (const auto& element : dictionaries.elements()) {
            if (!element.isObject()) {
                continue;
            }
            if (auto method = VLDeliveryMethod::deliveryMethodWithData(element)) {
                byId[method->methodID()] = std::move(method);
            }
        }
        std::vector<std::shared_ptr<VLDeliveryMethod>> choices;
        for (auto& [id, method] : byId) {
            choices.push_back(method);
        }
        deliveryMethodChoices_ = std::move(choices);
    }
    instantDownload_ = byId.contains(2);
    if (!deliveryMethod_ && deliveryMethodChoices_) {
        for (const auto& method : *deliveryMethodChoices_) {
            if (method && (!deliveryMethod_ || method->amount() < deliveryMethod_->amount())) {
                deliveryMethod_ = method;
            }
        }
    }
}

void VLTicket::setFulfillmentWindows(std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>> windows) {
    fulfillmentWindows_ = std::move(windows);
    if (!fulfillmentWindows_) {
        return;
    }
    setDeliveryMethodChoices(VLFulfillmentWindowManager::deliveryMethodsFromFulfillmentWindows(*fulfillmentWindows_));
    for (const auto& window : *fulfillmentWindows_) {
        if (!window) {
            continue;
        }
        if (!selectedFulfillmentWindow_ ||
            amountOf(window->deliveryMethod()) < amountOf(selectedFulfillmentWindow_->deliveryMethod())) {
            selectedFulfillmentWindow_ = window;
            break;
        }
    }
}

// --- Purchase rules ---------------------------------------------------------------------------------------

bool VLTicket::canPurchase(unsigned long long q) const {
    if (!splitVector_.empty()) {
        return std::any_of(splitVector_.begin(), splitVector_.end(),
                           [q](long long entry) { return entry >= 0 && static_cast<unsigned long long>(entry) == q; });
    }
    const unsigned long long available =
        quantityRemain_ ? static_cast<unsigned long long>(quantityRemain_->integerValue()) : quantity_;
    if (splitOption_ == VLTicketSplitOptionNoSingles && available - q == 1) {
        return false;
    }
    if (q > quantity_) {
        return false;
    }
    if (q == quantity_) {
        return true;
    }
    if (splitOption_ == VLTicketSplitOptionNone) {
        return false;
    }
    if (quantity_ - q < split_) {
        return false;
    }
    // split_ is above 0 here: it is 0 only while the quantity is, and q is below the quantity.
    return q % split_ == 0 || (quantity_ - q) % split_ == 0;
}

std::vector<unsigned long long> VLTicket::quantitiesAvailable() const {
    // Only bad data has a listing this large; walking every quantity up to, say, 2^63 would never end.
    // Beyond the bound only the whole listing is offered.
    constexpr unsigned long long kMostListedQuantities = 10000;
    std::vector<unsigned long long> out;
    for (unsigned long long q = 1; q <= std::min(quantity_, kMostListedQuantities); ++q) {
        if (canPurchase(q)) {
            out.push_back(q);
        }
    }
    if (quantity_ > kMostListedQuantities && canPurchase(quantity_)) {
        out.push_back(quantity_);
    }
    return out;
}

std::vector<unsigned long long>
VLTicket::quantitiesAvailableFrom(const std::vector<std::shared_ptr<VLTicket>>& tickets) {
    std::set<unsigned long long> all;
    for (const auto& ticket : tickets) {
        if (ticket) {
            const auto quantities = ticket->quantitiesAvailable();
            all.insert(quantities.begin(), quantities.end());
        }
    }
    return {all.begin(), all.end()};
}

bool VLTicket::canSplitTickets() const {
    return quantitiesAvailable().size() > 1;
}

unsigned long long VLTicket::smallestAvailableQuantity() const {
    const auto quantities = quantitiesAvailable();
    return quantities.empty() ? quantity_ : quantities.front();
}

std::map<std::string, long long> VLTicket::mapForSplitOption() {
    return {{"NONE", VLTicketSplitOptionNone},
            {"MULTIPLES", VLTicketSplitOptionMultiples},
            {"NOSINGLES", VLTicketSplitOptionNoSingles}};
}

std::optional<std::string> VLTicket::nameForSplitOption(long long option) {
    for (const auto& [name, value] : mapForSplitOption()) {
        if (value == option) {
            return name;
        }
    }
    return std::nullopt;
}

long long VLTicket::parseSplitOptionWithData(std::string_view text) {
    if (ns::text::isEqualIgnoringCase(text, "NONE")) {
        return VLTicketSplitOptionNone;
    }
    if (ns::text::isEqualIgnoringCase(text, "NOSINGLES")) {
        return VLTicketSplitOptionNoSingles;
    }
    if (ns::text::isEqualIgnoringCase(text, "MULTIPLES")) {
        return VLTicketSplitOptionMultiples;
    }
    return VLTicketSplitOptionNone;
}

std::vector<ns::Decimal> VLTicket::parseSplitVectorWithData(std::string_view text) {
    std::vector<ns::Decimal> out;
    for (const auto& piece : ns::text::componentsSeparatedByString(text, ",")) {
        if (auto number = VLString::numberValue(piece)) {
            out.push_back(*number);
        }
    }
    return out;
}

std::vector<std::shared_ptr<VLDeliveryMethod>> VLTicket::parseDeliveryMethodsData(const ns::Value& array) {
    std::vector<std::shared_ptr<VLDeliveryMethod>> out;
    if (!array.isArray()) {
        return out;
    }
    for (const auto& element : array.elements()) {
        if (element.isObject()) {
            if (auto method = VLDeliveryMethod::deliveryMethodWithData(element)) {
                out.push_back(std::move(method));
            }
        }
    }
    return out;
}

// --- Derived values -----------------------------------------------------------------------------------------

bool VLTicket::isMobileTransfer() const {
    const auto method = selectedFulfillmentWindow_ ? selectedFulfillmentWindow_->deliveryMethod() : nullptr;
    return method && method->methodID() == 43 && method->typeID() == 10;
}

std::string VLTicket::localizedRowInfo() const {
    return ns::localizedFormat(VLString::localized("velbrin_order_details_info_drawer_row"), row());
}

std::vector<std::string> VLTicket::uniqueTicketNumbers() const {
    std::vector<std::string> out;
    if (ticketSeats_) {
        for (const auto& seat : *ticketSeats_) {
            if (seat && seat->uniqueTicketNumber()) {
                out.push_back(*seat->uniqueTicketNumber());
            }
        }
    }
    return out;
}

std::map<std::string, std::size_t>
VLTicket::faceValuesCountedForCountryCode(const std::optional<std::string>& countryCode,
                                          const std::optional<std::string>& stateCode,
                                          const std::optional<std::string>& eventCountryCode) const {
    std::map<std::string, std::size_t> counted;
    if (ticketSeats_) {
        for (const auto& seat : *ticketSeats_) {
            if (!seat) {
                continue;
            }
            if (auto text = seat->localizedFaceValueForCountryCode(countryCode, stateCode, eventCountryCode)) {
                ++counted[*text];
            }
        }
    }
    return counted;
}

std::optional<std::string>
VLTicket::localizedFaceValueInfoForCountryCode(const std::optional<std::string>& countryCode,
                                               const std::optional<std::string>& stateCode) const {
    if (!faceValue_ || !faceValue_->amount() || !(*faceValue_->amount() > ns::Decimal(0))) {
        return std::nullopt;
    }
    const auto configuration =
        VLI18nConfigurationManager::sharedInstance()->configurationForCountryCode(countryCode, stateCode);
    if (!configuration || !configuration->showTicketFaceValueInBuyFlow()) {
        return std::nullopt;
    }
    const auto amount = VLMoney::formatCurrency(faceValue_->amount(), currencyCode_);
    return ns::localizedFormat(VLString::localized("velbrin_core_face_value_each"), amount);
}

void VLTicket::setupTicketTraitsWithTraitIds(const std::optional<std::vector<std::string>>& traitIds,
                                             const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits) {
    if (!traitIds) {
        return;
    }
    auto traits = VLTicketTrait::traitsWithIds(*traitIds, eventTraits);
    if (!traits.empty()) {
        setTicketTraits(std::move(traits));
    }
}

bool VLTicket::containsParkingPass() const {
    return ticketTraits_ && std::any_of(ticketTraits_->begin(), ticketTraits_->end(),
                                        [](const auto& trait) { return trait && trait->isParkingPass(); });
}

bool VLTicket::hasComments() const {
    return (ticketTraits_ && !ticketTraits_->empty()) || (structuredComments_ && !structuredComments_->empty()) ||
           (sellerComments_ && !sellerComments_->empty());
}

std::shared_ptr<VLMoney> VLTicket::perTicketAmount() const {
    return VLMoney::moneyWithAmount(price_ ? price_->amount() : std::nullopt, currencyCode_);
}

// --- Object -----------------------------------------------------------------------------------------------

bool VLTicket::isEqual(const ns::Object* other) const {
    if (other == this) {
        return true;
    }
    const auto* ticket = dynamic_cast<const VLTicket*>(other);
    return ticket && bothPresentAndEqual(ticket->seatNumbers(), seatNumbers()) && ticket->row() == row() &&
           bothPresentAndEqual(ticket->sectionId_, sectionId_) &&
           bothPresentAndEqual(ticket->sectionName_, sectionName_);
}

std::size_t VLTicket::hash() const {
    return VLModelFields::combinedHash(seatNumbers(), row(), sectionId_, sectionName_);
}

std::string VLTicket::description() const {
    const auto count = [](const auto& list) { return list ? static_cast<long long>(list->size()) : 0LL; };
    return ns::format(
        "%@\neventId: %@\nsectionName: %@\nrow: %@\nseatNumbers: %@\nisGeneralAdmission: %d\nbarcode: %@\n"
        "ticketClass: %@\nisBarcodeTicket: %d\nticketId: %@\nsectionId: %@\nsellerComments: %@\ncurrencyCode: %@\n"
        "businessGuid: %@\nticketTraits: %lld\nstructuredComments: %lld\ndeliveryMethodChoices: %lld\n"
        "lmsLocation: %@\nquantity: %llu\nsplit: %llu\nsplitOption: %lld\nvalueBar: %llu\nvaluePercentage: %llu\n"
        "price: %@\ndisplayPrice: %@\npriceWithoutFee: %@\nfaceValue: %@\ninstantDownload: %d\ntype: %lld\n"
        "deliveryMethodIds: %@\nisSloppedTicket: %d\nisDirtyTicket: %d",
        ns::Object::description(), eventId_, sectionName_, row(), seatNumbers(), isGeneralAdmission_ ? 1 : 0, barcode_,
        ticketClass_, isBarcodeTicket() ? 1 : 0, ticketId_, sectionId_, sellerComments_, currencyCode_, businessGuid_,
        count(ticketTraits_), count(structuredComments_), count(deliveryMethodChoices_), lmsLocation_, quantity_,
        split_, splitOption_, valueBar_, valuePercentage_, price_, displayPrice_, priceWithoutFee_, faceValue_,
        instantDownload_ ? 1 : 0, type_, ns::text::componentsJoinedByString(deliveryMethodIds_, ","),
        isSloppedTicket() ? 1 : 0, isDirtyTicket_ ? 1 : 0);
}

// --- Archive ---------------------------------------------------------------------------------------------

void VLTicket::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(ticketId_, "id");
    coder.encodeString(sellerSectionName_, "section");
    coder.encodeString(sectionName_, "scrubbedSectionName");
    coder.encodeString(sectionId_, "venueConfigSectionId");
    coder.encodeString(row(), "row");
    coder.encodeString(seatNumbers(), "seatNumbers");
    coder.encodeString(eventId_, "eventId");
    coder.encodeString(ticketClass_, "ticketClass");
    coder.encodeInt64(static_cast<long long>(quantity_), "quantity");
    coder.encodeInt64(static_cast<long long>(split_), "splitQuantity");
    coder.encodeBool(hideSeats_, "hideSeats");
    if (ticketTraits_) {
        coder.encodeObjects(*ticketTraits_, "ticketTraits");
    }
    if (quantityRemain_) {
        coder.encodeValue(*quantityRemain_, "quantityRemain");
    }
    coder.encodeInt64(splitOption_, "splitOption");
    coder.encodeValue(numbersValue(splitVector_), "splitVector");
    if (ticketSeats_) {
        coder.encodeObjects(*ticketSeats_, "products");
    }
    if (deliveryTypeList_) {
        coder.encodeValue(ns::Value(*deliveryTypeList_), "deliveryTypeList");
    }
    // Written for readers of the cache; decoding leaves the delivery set-up to the listing page.
    if (deliveryMethodChoices_) {
        coder.encodeObjects(*deliveryMethodChoices_, "deliveryMethods");
    }
    coder.encodeString(businessGuid_, "businessGUID");
    coder.encodeBool(isDirtyTicket_, "dirtyTicketInd");
    coder.encodeInt64(static_cast<long long>(valuePercentage_), "valuePercentage");
    // The price and the display price share this key; the display price is the one kept.
    coder.encodeObject(displayPrice_, "buyerSeesPerProduct");
    coder.encodeObject(priceWithoutFee_, "pricePerProduct");
    coder.encodeObject(faceValue_, "faceValue");
    coder.encodeString(currencyCode_, "pricePerProduct.currency");
    coder.encodeString(contactGUID_, "contactGuid");
    coder.encodeDate(inHandDate_, "inhandDate");
}

std::shared_ptr<VLTicket> VLTicket::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto ticket = zeroed();
    ticket->ticketId_ = coder.decodeStringForKey("id");
    ticket->setSellerSectionName(coder.decodeStringForKey("section"));
    ticket->setSectionName(coder.decodeStringForKey("scrubbedSectionName"));
    ticket->sectionId_ = coder.decodeStringForKey("venueConfigSectionId");
    ticket->row_ = coder.decodeStringForKey("row");
    ticket->seatNumbers_ = coder.decodeStringForKey("seatNumbers");
    ticket->eventId_ = coder.decodeStringForKey("eventId");
    ticket->ticketClass_ = coder.decodeStringForKey("ticketClass");
    ticket->setQuantity(static_cast<unsigned long long>(coder.decodeInt64ForKey("quantity")));
    ticket->setSplit(static_cast<unsigned long long>(coder.decodeInt64ForKey("splitQuantity")));
    ticket->hideSeats_ = coder.decodeBoolForKey("hideSeats");
    ticket->setTicketTraits(coder.decodeArrayOfObjectsOfClass<VLTicketTrait>("ticketTraits"));
    ticket->quantityRemain_ = coder.decodeValueForKey("quantityRemain");
    ticket->splitOption_ = coder.decodeInt64ForKey("splitOption");
    if (const auto vector = coder.decodeValueForKey("splitVector"); vector && vector->isArray()) {
        for (const auto& entry : vector->elements()) {
            ticket->splitVector_.push_back(entry.integerValue());
        }
    }
    ticket->ticketSeats_ = coder.decodeArrayOfObjectsOfClass<VLTicketSeat>("products");
    const auto typeList = coder.decodeValueForKey("deliveryTypeList");
    ticket->setDeliveryTypeList(typeList && typeList->isArray() ? std::optional(typeList->elements()) : std::nullopt);
    ticket->businessGuid_ = coder.decodeStringForKey("businessGUID");
    ticket->isDirtyTicket_ = coder.decodeBoolForKey("dirtyTicketInd");
    ticket->setValuePercentage(static_cast<unsigned long long>(coder.decodeInt64ForKey("valuePercentage")));
    if (auto price = coder.decodeObjectOfClass<VLMoney>("buyerSeesPerProduct")) {
        ticket->displayPrice_ = price->copy();
        ticket->price_ = std::move(price);
    }
    ticket->priceWithoutFee_ = coder.decodeObjectOfClass<VLMoney>("pricePerProduct");
    ticket->faceValue_ = coder.decodeObjectOfClass<VLMoney>("faceValue");
    ticket->currencyCode_ = coder.decodeStringForKey("pricePerProduct.currency");
    ticket->contactGUID_ = coder.decodeStringForKey("contactGuid");
    ticket->inHandDate_ = coder.decodeDateForKey("inhandDate");
    return ticket;
}

#include "VLCore/Models/VLTicketSeat.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLMoney.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

namespace {
std::size_t hashOf(const std::optional<std::string>& text) {
    return text ? std::hash<std::string>{}(*text) : 0;
}
} // namespace

std::shared_ptr<VLTicketSeat> VLTicketSeat::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto seat = std::make_shared<VLTicketSeat>();
    if (!dictionary.isObject()) {
        return seat;
    }
    seat->seatNumber_ = stringValueForKey(dictionary, "seat");
    if (!seat->seatNumber_) {
        seat->seatNumber_ = stringValueForKey(dictionary, "seatNumber");
    }
    seat->barcodeText_ = stringValueForKey(dictionary, "barcodeText");
    seat->seatId_ = stringValueForKey(dictionary, "seatId");
    if (!seat->seatId_) {
        seat->seatId_ = stringValueForKey(dictionary, "ticketSeatId");
    }
    seat->listingId_ = stringValueForKey(dictionary, "listingId");
    seat->barcodeType_ = stringValueForKey(dictionary, "barcodeType");
    seat->section_ = stringValueForKey(dictionary, "primarySection");
    seat->row_ = stringValueForKey(dictionary, "row");
    seat->type_ = stringValueForKey(dictionary, "type");
    seat->isGASeat_ = boolValueForKey(dictionary, "GA") || boolValueForKey(dictionary, "isGA");
    seat->eventDate_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "eventDateUTC"));
    if (const auto faceValue = dictionaryValueForKey(dictionary, "faceValue")) {
        seat->faceValue_ = VLMoney::initWithDictionary(*faceValue);
    }
    seat->uniqueTicketNumber_ = stringValueForKey(dictionary, "uniqueTicketNumber");
    return seat;
}

void VLTicketSeat::setFaceValue(const std::shared_ptr<const VLMoney>& v) {
    faceValue_ = v ? v->copy() : nullptr;
}

bool VLTicketSeat::sameTicket(const ns::Object* other) const {
    const auto* seat = dynamic_cast<const VLTicketSeat*>(other);
    return seat && seat->ticketNumber_ == ticketNumber_ && orderId_ && seat->orderId_ && *orderId_ == *seat->orderId_;
}

std::optional<std::string>
VLTicketSeat::localizedFaceValueForCountryCode(const std::optional<std::string>& countryCode,
                                               const std::optional<std::string>& stateCode,
                                               const std::optional<std::string>& eventCountryCode) const {
    const auto configuration =
        VLI18nConfigurationManager::sharedInstance()->configurationForCountryCode(countryCode, stateCode);
    if (!configuration || !configuration->showTicketFaceValueInBuyFlow()) {
        return std::nullopt;
    }
    if (!faceValue_ || !faceValue_->amount() || !(*faceValue_->amount() > ns::Decimal(0))) {
        return std::nullopt;
    }
    auto currencyCode = faceValue_->currency();
    if (!currencyCode && eventCountryCode) {
        currencyCode = VLLocale::currencyCodeFor(*eventCountryCode);
    }
    if (!currencyCode) {
        return std::nullopt;
    }
    return VLMoney::formatCurrency(faceValue_->amount(), currencyCode);
}

std::shared_ptr<VLTicketSeat> VLTicketSeat::copy() const {
    auto seat = std::make_shared<VLTicketSeat>(*this);
    seat->setFaceValue(faceValue_);
    return seat;
}

bool VLTicketSeat::isEqual(const ns::Object* other) const {
    if (other == this) {
        return true;
    }
    const auto* seat = dynamic_cast<const VLTicketSeat*>(other);
    return seat && seatNumber_ == seat->seatNumber_ && barcodeText_ == seat->barcodeText_ &&
           barcodeType_ == seat->barcodeType_ && section_ == seat->section_ && row_ == seat->row_ &&
           type_ == seat->type_ && sectionId_ == seat->sectionId_ && orderId_ == seat->orderId_ &&
           seatId_ == seat->seatId_ && ns::safeIsEqual(faceValue_.get(), seat->faceValue_.get()) &&
           uniqueTicketNumber_ == seat->uniqueTicketNumber_ && ticketNumber_ == seat->ticketNumber_;
}

std::size_t VLTicketSeat::hash() const {
    return hashOf(seatNumber_) ^ hashOf(barcodeText_) ^ hashOf(barcodeType_) ^ hashOf(section_) ^ hashOf(row_) ^
           hashOf(type_) ^ hashOf(sectionId_) ^ hashOf(orderId_) ^ hashOf(seatId_) ^ hashOf(uniqueTicketNumber_) ^
           static_cast<std::size_t>(ticketNumber_);
}

void VLTicketSeat::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(seatNumber_, "seat");
    coder.encodeString(barcodeText_, "barcodeText");
    coder.encodeString(seatId_, "seatId");
    coder.encodeString(barcodeType_, "barcodeType");
    coder.encodeString(section_, "primarySection");
    coder.encodeString(row_, "row");
    coder.encodeString(type_, "type");
    coder.encodeBool(isGASeat_, "GA");
    coder.encodeDate(eventDate_, "eventDateUTC");
    coder.encodeObject(faceValue_, "faceValue");
    coder.encodeString(uniqueTicketNumber_, "uniqueTicketNumber");
}

std::shared_ptr<VLTicketSeat> VLTicketSeat::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto seat = std::make_shared<VLTicketSeat>();
    seat->seatNumber_ = coder.decodeStringForKey("seat");
    seat->barcodeText_ = coder.decodeStringForKey("barcodeText");
    seat->seatId_ = coder.decodeStringForKey("seatId");
    seat->barcodeType_ = coder.decodeStringForKey("barcodeType");
    seat->section_ = coder.decodeStringForKey("primarySection");
    seat->row_ = coder.decodeStringForKey("row");
    seat->type_ = coder.decodeStringForKey("type");
    seat->isGASeat_ = coder.decodeBoolForKey("GA");
    seat->eventDate_ = coder.decodeDateForKey("eventDateUTC");
    seat->faceValue_ = coder.decodeObjectOfClass<VLMoney>("faceValue");
    seat->uniqueTicketNumber_ = coder.decodeStringForKey("uniqueTicketNumber");
    return seat;
}

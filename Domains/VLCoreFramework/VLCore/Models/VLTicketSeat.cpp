#include "VLCore/Models/VLTicketSeat.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLMoney.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

// Table order is the archive's key order. Equality is what makes two seats the same seat to the sell
// flow, which sets order ids, section ids and ticket numbers in memory; the archive keeps what a cached
// listing needs and not those three, so a seat read back from an archive equals the seats it was saved
// from only when they had none. The listing id, event date and flags take no part in equality; the face
// value is compared but not hashed.
struct VLTicketSeat::Fields {
    static constexpr unsigned kSetByCallers = NotRead | NotArchived | NotCompared;
    static std::optional<ns::Date> eventDate(const ns::Value& dictionary, std::string_view key) {
        return VLDateHelpers::dateFromDateTimeStringNoTimezone(VLDictionary::stringValueForKey(dictionary, key));
    }
    static constexpr auto all = std::tuple{
        field(&VLTicketSeat::seatNumber_, {.key = "seat", .fallback = "seatNumber"}),
        field(&VLTicketSeat::barcodeText_, {.key = "barcodeText"}),
        field(&VLTicketSeat::seatId_, {.key = "seatId", .fallback = "ticketSeatId"}),
        field(&VLTicketSeat::barcodeType_, {.key = "barcodeType"}),
        field(&VLTicketSeat::section_, {.key = "primarySection"}),
        field(&VLTicketSeat::row_, {.key = "row"}),
        field(&VLTicketSeat::type_, {.key = "type"}),
        field(&VLTicketSeat::isGASeat_, {.key = "GA", .fallback = "isGA"}, NotCompared),
        field(&VLTicketSeat::eventDate_, {.key = "eventDateUTC"}, NotCompared, &eventDate),
        field(&VLTicketSeat::faceValue_, {.key = "faceValue"}, NotHashed),
        field(&VLTicketSeat::uniqueTicketNumber_, {.key = "uniqueTicketNumber"}),
        field(&VLTicketSeat::listingId_, {.key = "listingId"}, NotArchived | NotCompared),
        field(&VLTicketSeat::sectionId_, {}, NotRead | NotArchived),
        field(&VLTicketSeat::orderId_, {}, NotRead | NotArchived),
        field(&VLTicketSeat::ticketNumber_, {}, NotRead | NotArchived),
        field(&VLTicketSeat::genre_, {}, kSetByCallers),
        field(&VLTicketSeat::individualTicketData_, {}, kSetByCallers),
        field(&VLTicketSeat::isMobileOnly_, {}, kSetByCallers),
        field(&VLTicketSeat::isBarcode_, {}, kSetByCallers),
        field(&VLTicketSeat::performerId_, {}, kSetByCallers),
        field(&VLTicketSeat::isBlendedOrder_, {}, kSetByCallers),
    };
};

std::shared_ptr<VLTicketSeat> VLTicketSeat::initWithDictionary(const ns::Value& dictionary) {
    auto seat = std::make_shared<VLTicketSeat>();
    if (dictionary.isObject()) {
        VLModelFields::readJSON(*seat, Fields::all, dictionary);
    }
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
    VLModelFields::deepCopyFields(*seat, Fields::all);
    return seat;
}

bool VLTicketSeat::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLTicketSeat::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

void VLTicketSeat::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLTicketSeat> VLTicketSeat::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto seat = std::make_shared<VLTicketSeat>();
    VLModelFields::decodeFields(*seat, coder, Fields::all);
    return seat;
}

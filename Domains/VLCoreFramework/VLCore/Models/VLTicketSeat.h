#pragma once
// One seat (one ticket) of a listing or order: number, row, section, barcode, ids, face value and event
// date. Equal seats are the same seat to the sell flow, which refuses duplicates by this equality.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

class VLMoney;
namespace ns {
class KeyedUnarchiver;
}

class VLTicketSeat : public ns::Object, public ns::Coding {
public:
    // The number a general-admission seat may carry.
    static constexpr const char* kGeneralAdmissionSeatNumber = "General Admission";

    VLTicketSeat() = default;
    // A seat of a listing's "products" or of a listing row's "seats"; never fails.
    [[nodiscard]] static std::shared_ptr<VLTicketSeat> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& seatNumber() const { return seatNumber_; }
    void setSeatNumber(std::optional<std::string> v) { seatNumber_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& barcodeText() const { return barcodeText_; }
    void setBarcodeText(std::optional<std::string> v) { barcodeText_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& barcodeType() const { return barcodeType_; }
    void setBarcodeType(std::optional<std::string> v) { barcodeType_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& section() const { return section_; }
    void setSection(std::optional<std::string> v) { section_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& row() const { return row_; }
    void setRow(std::optional<std::string> v) { row_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& type() const { return type_; }
    void setType(std::optional<std::string> v) { type_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& genre() const { return genre_; }
    void setGenre(std::optional<std::string> v) { genre_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& sectionId() const { return sectionId_; }
    void setSectionId(std::optional<std::string> v) { sectionId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& orderId() const { return orderId_; }
    void setOrderId(std::optional<std::string> v) { orderId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& listingId() const { return listingId_; }
    void setListingId(std::optional<std::string> v) { listingId_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& faceValue() const { return faceValue_; }
    // Keeps a copy of the given money.
    void setFaceValue(const std::shared_ptr<const VLMoney>& v);
    [[nodiscard]] bool individualTicketData() const { return individualTicketData_; }
    void setIndividualTicketData(bool v) { individualTicketData_ = v; }
    [[nodiscard]] bool isMobileOnly() const { return isMobileOnly_; }
    void setIsMobileOnly(bool v) { isMobileOnly_ = v; }
    [[nodiscard]] bool isGASeat() const { return isGASeat_; }
    void setIsGASeat(bool v) { isGASeat_ = v; }
    [[nodiscard]] unsigned long long ticketNumber() const { return ticketNumber_; }
    void setTicketNumber(unsigned long long v) { ticketNumber_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& eventDate() const { return eventDate_; }
    void setEventDate(std::optional<ns::Date> v) { eventDate_ = v; }
    [[nodiscard]] const std::optional<std::string>& seatId() const { return seatId_; }
    void setSeatId(std::optional<std::string> v) { seatId_ = std::move(v); }
    [[nodiscard]] bool isBarcode() const { return isBarcode_; }
    void setIsBarcode(bool v) { isBarcode_ = v; }
    [[nodiscard]] const std::optional<std::string>& performerId() const { return performerId_; }
    void setPerformerId(std::optional<std::string> v) { performerId_ = std::move(v); }
    [[nodiscard]] bool isBlendedOrder() const { return isBlendedOrder_; }
    void setIsBlendedOrder(bool v) { isBlendedOrder_ = v; }
    [[nodiscard]] const std::optional<std::string>& uniqueTicketNumber() const { return uniqueTicketNumber_; }
    void setUniqueTicketNumber(std::optional<std::string> v) { uniqueTicketNumber_ = std::move(v); }

    // Same ticket number of the same order; a seat without an order id matches nothing.
    [[nodiscard]] bool sameTicket(const ns::Object* other) const;
    [[nodiscard]] bool isParkingPass() const { return type_ && *type_ == "Parking Pass"; }
    // The face value in its currency (else the event country's), when the buyer's configuration shows
    // face values and the amount is above 0.
    [[nodiscard]] std::optional<std::string>
    localizedFaceValueForCountryCode(const std::optional<std::string>& countryCode,
                                     const std::optional<std::string>& stateCode,
                                     const std::optional<std::string>& eventCountryCode) const;

    // A new seat with all properties; the face value is a copy.
    [[nodiscard]] virtual std::shared_ptr<VLTicketSeat> copy() const;

    [[nodiscard]] std::string className() const override { return "VLTicketSeat"; }
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLTicketSeat> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<std::string> seatNumber_;
    std::optional<std::string> barcodeText_;
    std::optional<std::string> barcodeType_;
    std::optional<std::string> section_;
    std::optional<std::string> row_;
    std::optional<std::string> type_;
    std::optional<std::string> genre_;
    std::optional<std::string> sectionId_;
    std::optional<std::string> orderId_;
    std::optional<std::string> listingId_;
    std::shared_ptr<VLMoney> faceValue_;
    bool individualTicketData_ = false;
    bool isMobileOnly_ = false;
    bool isGASeat_ = false;
    unsigned long long ticketNumber_ = 0;
    std::optional<ns::Date> eventDate_;
    std::optional<std::string> seatId_;
    bool isBarcode_ = false;
    std::optional<std::string> performerId_;
    bool isBlendedOrder_ = false;
    std::optional<std::string> uniqueTicketNumber_;
};

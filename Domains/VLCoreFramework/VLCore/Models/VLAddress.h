#pragma once
// A postal address (two lines, city, state, postal code, ISO country code) with its mailing form, its
// one-line summary and the test whether every field its country requires is filled.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLAddress : public ns::Object, public ns::Coding {
public:
    VLAddress() = default;
    // An address object, or an object holding one under "address".
    [[nodiscard]] static std::shared_ptr<VLAddress> initWithDictionary(const ns::Value& dictionary);
    // A contact's "address" object ("line1", "line2", "zipOrPostalCode" ...).
    [[nodiscard]] static std::shared_ptr<VLAddress> initWithContactsResponse(const ns::Value& dictionary);
    // The "address" object of a business seller's information ("postcode").
    [[nodiscard]] static std::shared_ptr<VLAddress> initWithBusinessInfoResponse(const ns::Value& dictionary);
    // City, state and country of an order item; the country code is kept as it came.
    [[nodiscard]] static std::shared_ptr<VLAddress> initWithOrderItemResponse(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& address1() const { return address1_; }
    void setAddress1(std::optional<std::string> v) { address1_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& address2() const { return address2_; }
    void setAddress2(std::optional<std::string> v) { address2_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& city() const { return city_; }
    void setCity(std::optional<std::string> v) { city_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& state() const { return state_; }
    void setState(std::optional<std::string> v) { state_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& postalCode() const { return postalCode_; }
    void setPostalCode(std::optional<std::string> v) { postalCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& countryCode() const { return countryCode_; }
    // Stores the code upper-cased.
    void setCountryCode(const std::optional<std::string>& code);

    // Every field the country's rules require is set; NO without a country code.
    [[nodiscard]] bool isFullAddress() const;
    // The mailing form, laid out by the country's conventions, without empty lines.
    [[nodiscard]] std::string addressString() const;
    // The city with the state (countries that show states) or with the country name.
    [[nodiscard]] std::string oneLineSummary() const;

    [[nodiscard]] virtual std::shared_ptr<VLAddress> copy() const;

    [[nodiscard]] std::string className() const override { return "VLAddress"; }
    [[nodiscard]] std::string description() const override;
    // All six fields equal without regard to case.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLAddress> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    std::optional<std::string> address1_;
    std::optional<std::string> address2_;
    std::optional<std::string> city_;
    std::optional<std::string> state_;
    std::optional<std::string> postalCode_;
    std::optional<std::string> countryCode_;
};

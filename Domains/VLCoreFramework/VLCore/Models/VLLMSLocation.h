#pragma once
// The pick-up location of a delivery window: address lines, city, state, postal code, country, the
// buyer's instruction and directions; lays itself out as a postal address by its country's rules.

#include "Contacts/PostalAddress.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace contacts {
class PostalAddressFormatter;
}
namespace ns {
class KeyedUnarchiver;
}

class VLLMSLocation : public ns::Object, public ns::Coding {
public:
    VLLMSLocation() = default;
    // The "lmsLocation" object of a window; never fails.
    [[nodiscard]] static std::shared_ptr<VLLMSLocation> createFromDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& address1() const { return address1_; }
    void setAddress1(std::optional<std::string> v) { address1_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& address2() const { return address2_; }
    void setAddress2(std::optional<std::string> v) { address2_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& address3() const { return address3_; }
    void setAddress3(std::optional<std::string> v) { address3_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& city() const { return city_; }
    void setCity(std::optional<std::string> v) { city_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& state() const { return state_; }
    void setState(std::optional<std::string> v) { state_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& zip() const { return zip_; }
    void setZip(std::optional<std::string> v) { zip_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& country() const { return country_; }
    void setCountry(std::optional<std::string> v) { country_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& buyerInstruction() const { return buyerInstruction_; }
    void setBuyerInstruction(std::optional<std::string> v) { buyerInstruction_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& directions() const { return directions_; }
    void setDirections(std::optional<std::string> v) { directions_ = std::move(v); }

    // The location as a postal address: when there is a second line the first is left out (screens
    // show it as the title); a two-letter country brings in that country's address rules.
    [[nodiscard]] contacts::PostalAddress postalAddress() const;
    // The postal address laid out for mailing, without empty lines.
    [[nodiscard]] std::string fullAddress() const;
    [[nodiscard]] static const contacts::PostalAddressFormatter& formatter();

    [[nodiscard]] std::string className() const override { return "VLLMSLocation"; }

    // Kept so a window's pick-up location survives its archive; the keys are the response's.
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLLMSLocation> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<std::string> address1_;
    std::optional<std::string> address2_;
    std::optional<std::string> address3_;
    std::optional<std::string> city_;
    std::optional<std::string> state_;
    std::optional<std::string> zip_;
    std::optional<std::string> country_;
    std::optional<std::string> buyerInstruction_;
    std::optional<std::string> directions_;
};

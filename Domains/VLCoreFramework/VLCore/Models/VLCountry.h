#pragma once
// A country code with its name in the user's language, for the country pickers.

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>
#include <string_view>

class VLCountry : public ns::Object {
public:
    VLCountry(std::string countryCode, std::string name)
        : countryCode_(std::move(countryCode)), name_(std::move(name)) {}

    // The name in the current locale, else in the interface locale, else the code itself.
    [[nodiscard]] static std::shared_ptr<VLCountry> countryWithCode(std::string_view countryCode);

    [[nodiscard]] const std::string& countryCode() const { return countryCode_; }
    void setCountryCode(std::string_view code) { countryCode_ = std::string(code); }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = std::string(name); }

    [[nodiscard]] std::string className() const override { return "VLCountry"; }
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    std::string countryCode_;
    std::string name_;
};

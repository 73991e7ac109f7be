#include "VLCore/Models/VLCountry.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Locale/Locale.h"

#include <functional>

std::shared_ptr<VLCountry> VLCountry::countryWithCode(std::string_view countryCode) {
    auto name = ns::Locale::currentLocale().localizedStringForCountryCode(countryCode);
    if (!name) {
        name = VLLocale::apiLocale().localizedStringForCountryCode(countryCode);
    }
    return std::make_shared<VLCountry>(std::string(countryCode), name.value_or(std::string(countryCode)));
}

bool VLCountry::isEqual(const ns::Object* other) const {
    const auto* country = dynamic_cast<const VLCountry*>(other);
    return country && country->countryCode_ == countryCode_;
}

std::size_t VLCountry::hash() const {
    return std::hash<std::string>{}(countryCode_);
}

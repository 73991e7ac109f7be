#include "VLCore/Models/VLCountryPhoneCode.h"

#include "Foundation/Core/Format.h"

VLCountryPhoneCode::VLCountryPhoneCode(std::string countryCode, std::string phoneCode,
                                       std::optional<std::string> countryName)
    : countryCode_(std::move(countryCode)), phoneCode_(std::move(phoneCode)), countryName_(std::move(countryName)),
      formatText_(ns::format("%@ ( %@ )", phoneCode_, countryName_)) {}

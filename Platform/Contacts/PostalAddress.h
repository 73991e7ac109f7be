#pragma once
// A postal address as the contacts framework holds it: street (may hold line breaks), city, state,
// postal code, country name and ISO country code. Empty text means the part is not set.

#include <string>

namespace contacts {

struct PostalAddress {
    std::string street;
    std::string subLocality;
    std::string city;
    std::string subAdministrativeArea;
    std::string state;
    std::string postalCode;
    std::string country;
    std::string ISOCountryCode;

    friend bool operator==(const PostalAddress&, const PostalAddress&) = default;
};

} // namespace contacts

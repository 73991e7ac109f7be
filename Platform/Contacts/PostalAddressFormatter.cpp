#include "Contacts/PostalAddressFormatter.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace contacts {
namespace {

enum class Layout { CityStatePostal, PostalCity, LinePerPart };

Layout layoutForCountry(std::string_view isoCode) {
    static constexpr std::array<std::string_view, 22> postalFirst = {"AT", "BE", "CH", "CZ", "DE", "DK", "ES", "FI",
                                                                     "FR", "GR", "HU", "IS", "IT", "LU", "MX", "NL",
                                                                     "NO", "PL", "PT", "SE", "SK", "BR"};
    static constexpr std::array<std::string_view, 2> linePerPart = {"GB", "IE"};
    const std::string code = ns::text::uppercased(isoCode);
    if (std::find(postalFirst.begin(), postalFirst.end(), code) != postalFirst.end()) {
        return Layout::PostalCity;
    }
    if (std::find(linePerPart.begin(), linePerPart.end(), code) != linePerPart.end()) {
        return Layout::LinePerPart;
    }
    return Layout::CityStatePostal;
}

std::string joinNonEmpty(std::initializer_list<std::string_view> parts, std::string_view separator) {
    std::string out;
    for (const auto part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!out.empty()) {
            out += separator;
        }
        out += part;
    }
    return out;
}

} // namespace

std::string PostalAddressFormatter::stringFromPostalAddress(const PostalAddress& address) const {
    return stringFromPostalAddress(address, style_);
}

std::string PostalAddressFormatter::stringFromPostalAddress(const PostalAddress& address, PostalAddressFormatterStyle) {
    std::vector<std::string> lines;
    auto add = [&lines](std::string line) {
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    };
    add(address.street);
    switch (layoutForCountry(address.ISOCountryCode)) {
    case Layout::CityStatePostal:
        add(joinNonEmpty({address.city, address.state, address.postalCode}, " "));
        break;
    case Layout::PostalCity:
        add(joinNonEmpty({address.postalCode, address.city}, " "));
        add(address.state);
        break;
    case Layout::LinePerPart:
        add(address.city);
        add(address.state);
        add(address.postalCode);
        break;
    }
    add(address.country);
    return ns::text::componentsJoinedByString(lines, "\n");
}

} // namespace contacts

#pragma once
// Lays a postal address out as mailing text, one part per line, ordered by the conventions of its ISO
// country: "City State PostalCode" in the US style, "PostalCode City" in much of Europe, one part per line
// in the British style; the country name last.

#include "Contacts/PostalAddress.h"

#include <string>

namespace contacts {

enum PostalAddressFormatterStyle : long { PostalAddressFormatterStyleMailingAddress = 0 };

class PostalAddressFormatter {
public:
    PostalAddressFormatter() = default;

    [[nodiscard]] PostalAddressFormatterStyle style() const { return style_; }
    void setStyle(PostalAddressFormatterStyle style) { style_ = style; }

    // Lines joined with "\n"; parts that are not set leave no empty line.
    [[nodiscard]] std::string stringFromPostalAddress(const PostalAddress& address) const;
    [[nodiscard]] static std::string stringFromPostalAddress(const PostalAddress& address,
                                                             PostalAddressFormatterStyle style);

private:
    PostalAddressFormatterStyle style_ = PostalAddressFormatterStyleMailingAddress;
};

} // namespace contacts

#pragma once
// A set of Unicode code points, with the platform's predefined sets (white space, digits, the URL
// component sets ...). Immutable and cheap to copy.

#include <memory>
#include <string_view>

namespace ns {

class CharacterSet {
public:
    // Empty set.
    CharacterSet();

    [[nodiscard]] static CharacterSet whitespaceCharacterSet();
    [[nodiscard]] static CharacterSet whitespaceAndNewlineCharacterSet();
    [[nodiscard]] static CharacterSet newlineCharacterSet();
    [[nodiscard]] static CharacterSet decimalDigitCharacterSet();
    [[nodiscard]] static CharacterSet letterCharacterSet();
    [[nodiscard]] static CharacterSet lowercaseLetterCharacterSet();
    [[nodiscard]] static CharacterSet uppercaseLetterCharacterSet();
    [[nodiscard]] static CharacterSet alphanumericCharacterSet();
    [[nodiscard]] static CharacterSet punctuationCharacterSet();
    [[nodiscard]] static CharacterSet symbolCharacterSet();
    // ASCII letters and digits plus the characters each URL part may carry unencoded.
    [[nodiscard]] static CharacterSet URLQueryAllowedCharacterSet();
    [[nodiscard]] static CharacterSet URLPathAllowedCharacterSet();
    [[nodiscard]] static CharacterSet URLHostAllowedCharacterSet();
    [[nodiscard]] static CharacterSet URLFragmentAllowedCharacterSet();
    [[nodiscard]] static CharacterSet URLUserAllowedCharacterSet();
    [[nodiscard]] static CharacterSet URLPasswordAllowedCharacterSet();
    // The code points of a UTF-8 text.
    [[nodiscard]] static CharacterSet characterSetWithCharactersInString(std::string_view characters);
    // An ICU set pattern such as "[a-z0-9]"; an invalid pattern gives the empty set.
    [[nodiscard]] static CharacterSet fromPattern(std::string_view icuPattern);

    [[nodiscard]] bool characterIsMember(char32_t c) const;
    [[nodiscard]] bool contains(char32_t c) const { return characterIsMember(c); }
    [[nodiscard]] CharacterSet invertedSet() const;
    [[nodiscard]] CharacterSet unionWith(const CharacterSet& other) const;
    [[nodiscard]] CharacterSet removing(std::string_view characters) const;
    [[nodiscard]] CharacterSet adding(std::string_view characters) const;

    // The ICU set underneath (an icu::UnicodeSet), for code that talks to ICU.
    [[nodiscard]] const void* icuSet() const;

    // Holds the ICU set; opaque outside CharacterSet.cpp.
    struct Impl;

private:
    explicit CharacterSet(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

} // namespace ns

#include "Foundation/Core/CharacterSet.h"

#include "Foundation/Core/IcuText.h"

#include <unicode/uniset.h>

namespace ns {

struct CharacterSet::Impl {
    icu::UnicodeSet set;
};

namespace {

icu::UnicodeSet fromPatternOrEmpty(const char* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set(icu::UnicodeString::fromUTF8(pattern), status);
    return U_SUCCESS(status) ? set : icu::UnicodeSet();
}

icu::UnicodeSet asciiAlphanumericsPlus(const char* extra) {
    icu::UnicodeSet set;
    set.add('a', 'z');
    set.add('A', 'Z');
    set.add('0', '9');
    for (const char* p = extra; *p; ++p) {
        set.add(static_cast<UChar32>(static_cast<unsigned char>(*p)));
    }
    return set;
}

} // namespace

static std::shared_ptr<const CharacterSet::Impl> implOf(icu::UnicodeSet set) {
    auto impl = std::make_shared<CharacterSet::Impl>();
    impl->set = std::move(set);
    impl->set.freeze(); // frozen sets are safe to read from any thread
    return impl;
}

CharacterSet::CharacterSet() : impl_(implOf(icu::UnicodeSet())) {}

#define VL_CHARACTER_SET(name, expression)                                                                             \
    CharacterSet CharacterSet::name() {                                                                                \
        /* never destroyed: background work may still read it while the process exits */                               \
        static const CharacterSet& set = *new CharacterSet(implOf(expression));                                        \
        return set;                                                                                                    \
    }

VL_CHARACTER_SET(whitespaceCharacterSet, fromPatternOrEmpty("[\\p{Zs}\\u0009]"))
VL_CHARACTER_SET(whitespaceAndNewlineCharacterSet, fromPatternOrEmpty("[\\p{Zs}\\u0009-\\u000D\\u0085\\u2028\\u2029]"))
VL_CHARACTER_SET(newlineCharacterSet, fromPatternOrEmpty("[\\u000A-\\u000D\\u0085\\u2028\\u2029]"))
VL_CHARACTER_SET(decimalDigitCharacterSet, fromPatternOrEmpty("[\\p{Nd}]"))
VL_CHARACTER_SET(letterCharacterSet, fromPatternOrEmpty("[\\p{L}\\p{M}]"))
VL_CHARACTER_SET(lowercaseLetterCharacterSet, fromPatternOrEmpty("[\\p{Ll}]"))
VL_CHARACTER_SET(uppercaseLetterCharacterSet, fromPatternOrEmpty("[\\p{Lu}\\p{Lt}]"))
VL_CHARACTER_SET(alphanumericCharacterSet, fromPatternOrEmpty("[\\p{L}\\p{M}\\p{N}]"))
VL_CHARACTER_SET(punctuationCharacterSet, fromPatternOrEmpty("[\\p{P}]"))
VL_CHARACTER_SET(symbolCharacterSet, fromPatternOrEmpty("[\\p{S}]"))
VL_CHARACTER_SET(URLQueryAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-./:;=?@_~"))
VL_CHARACTER_SET(URLPathAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-./:=@_~"))
VL_CHARACTER_SET(URLHostAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-.:;=[]_~"))
VL_CHARACTER_SET(URLFragmentAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-./:;=?@_~"))
VL_CHARACTER_SET(URLUserAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-.;=_~"))
VL_CHARACTER_SET(URLPasswordAllowedCharacterSet, asciiAlphanumericsPlus("!$&'()*+,-.;=_~"))

#undef VL_CHARACTER_SET

CharacterSet CharacterSet::characterSetWithCharactersInString(std::string_view characters) {
    icu::UnicodeSet set;
    set.addAll(detail::toUnicode(characters));
    return CharacterSet(implOf(std::move(set)));
}

CharacterSet CharacterSet::fromPattern(std::string_view icuPattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet set(detail::toUnicode(icuPattern), status);
    return CharacterSet(implOf(U_SUCCESS(status) ? std::move(set) : icu::UnicodeSet()));
}

bool CharacterSet::characterIsMember(char32_t c) const {
    return impl_->set.contains(static_cast<UChar32>(c));
}

CharacterSet CharacterSet::invertedSet() const {
    // A copy of a frozen set stays frozen and ignores edits; work on a thawed copy.
    icu::UnicodeSet set;
    set.addAll(impl_->set);
    set.complement();
    return CharacterSet(implOf(std::move(set)));
}

CharacterSet CharacterSet::unionWith(const CharacterSet& other) const {
    // A copy of a frozen set stays frozen and ignores edits; work on a thawed copy.
    icu::UnicodeSet set;
    set.addAll(impl_->set);
    set.addAll(other.impl_->set);
    return CharacterSet(implOf(std::move(set)));
}

CharacterSet CharacterSet::removing(std::string_view characters) const {
    // A copy of a frozen set stays frozen and ignores edits; work on a thawed copy.
    icu::UnicodeSet set;
    set.addAll(impl_->set);
    set.removeAll(detail::toUnicode(characters));
    return CharacterSet(implOf(std::move(set)));
}

CharacterSet CharacterSet::adding(std::string_view characters) const {
    // A copy of a frozen set stays frozen and ignores edits; work on a thawed copy.
    icu::UnicodeSet set;
    set.addAll(impl_->set);
    set.addAll(detail::toUnicode(characters));
    return CharacterSet(implOf(std::move(set)));
}

const void* CharacterSet::icuSet() const {
    return &impl_->set;
}

} // namespace ns

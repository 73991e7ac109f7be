#pragma once
// Text helpers over UTF-8 std::string with the platform string's semantics: lengths and ranges in
// UTF-16 code units, search options, lenient number reads, percent-encoding, entities, splitting.

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/ComparisonResult.h"
#include "Foundation/Core/Range.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

enum StringCompareOptions : unsigned long {
    NSCaseInsensitiveSearch = 1,
    NSLiteralSearch = 2,
    NSBackwardsSearch = 4,
    NSAnchoredSearch = 8,
    NSNumericSearch = 64,
    NSDiacriticInsensitiveSearch = 128,
    NSWidthInsensitiveSearch = 256,
    NSRegularExpressionSearch = 1024,
};

namespace text {

// --- UTF-16 view -------------------------------------------------------------------------------------
std::u16string toUTF16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string fromUTF16(std::u16string_view text);
[[nodiscard]] bool isValidUTF8(std::string_view text);
// Appends one code point as UTF-8; surrogates and values past U+10FFFF become U+FFFD.
void appendUTF8(std::string& out, char32_t codePoint);

[[nodiscard]] std::size_t utf16Length(std::string_view text);
// UTF-16 unit at an index (characterAtIndex:); throws ns::Exception NSRangeException when out of range.
[[nodiscard]] char16_t characterAtIndex(std::string_view text, std::size_t utf16Index);
// Byte offset of a UTF-16 offset; an offset inside a surrogate pair maps to the pair's start; nullopt past the end.
[[nodiscard]] std::optional<std::size_t> utf8Offset(std::string_view text, std::size_t utf16Offset);
// UTF-16 offset of a byte offset (clamped to the text; inside a sequence maps to its start).
[[nodiscard]] std::size_t utf16Offset(std::string_view text, std::size_t utf8Offset);
// Byte range of a UTF-16 range; nullopt when it runs past the end.
[[nodiscard]] std::optional<std::pair<std::size_t, std::size_t>> utf8Range(std::string_view text, Range utf16Range);
[[nodiscard]] Range utf16Range(std::string_view text, std::size_t utf8Begin, std::size_t utf8End);
// substringWithRange: and friends; throw ns::Exception NSRangeException when the range runs past the end.
[[nodiscard]] std::string substring(std::string_view text, Range utf16Range);
[[nodiscard]] std::string substringFromIndex(std::string_view text, std::size_t utf16Index);
[[nodiscard]] std::string substringToIndex(std::string_view text, std::size_t utf16Index);
[[nodiscard]] std::string replacingCharactersInRange(std::string_view text, Range utf16Range,
                                                     std::string_view replacement);
// User-perceived characters (extended grapheme clusters).
[[nodiscard]] std::size_t graphemeCount(std::string_view text);
// Range of the composed character sequence around a UTF-16 index.
[[nodiscard]] Range rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t utf16Index);

// --- Comparison and search -------------------------------------------------------------------------
// Without options: canonical equivalence then UTF-16 order. Options: case, diacritic, numeric, literal.
[[nodiscard]] ComparisonResult compare(std::string_view a, std::string_view b, unsigned long options = 0);
[[nodiscard]] ComparisonResult caseInsensitiveCompare(std::string_view a, std::string_view b);
// Collation of a locale (the current locale when empty).
[[nodiscard]] ComparisonResult localizedCompare(std::string_view a, std::string_view b,
                                                std::string_view localeIdentifier = {});
[[nodiscard]] ComparisonResult localizedCaseInsensitiveCompare(std::string_view a, std::string_view b,
                                                               std::string_view localeIdentifier = {});
// Finder-like order: collation with numbers compared by value.
[[nodiscard]] ComparisonResult localizedStandardCompare(std::string_view a, std::string_view b,
                                                        std::string_view localeIdentifier = {});
[[nodiscard]] bool isEqualIgnoringCase(std::string_view a, std::string_view b);

// UTF-16 range of the first (or with NSBackwardsSearch the last) occurrence; {NSNotFound, 0} when none
// or when the needle is empty.
[[nodiscard]] Range rangeOfString(std::string_view text, std::string_view needle, unsigned long options = 0);
[[nodiscard]] Range rangeOfCharacterFromSet(std::string_view text, const CharacterSet& set, unsigned long options = 0);
// With no options these compare bytes (literal), as the platform's hasPrefix:/containsString: do in practice.
[[nodiscard]] bool contains(std::string_view text, std::string_view needle, unsigned long options = 0);
[[nodiscard]] bool hasPrefix(std::string_view text, std::string_view prefix, unsigned long options = 0);
[[nodiscard]] bool hasSuffix(std::string_view text, std::string_view suffix, unsigned long options = 0);
[[nodiscard]] bool containsIgnoringCase(std::string_view text, std::string_view needle);

// --- Transformations -------------------------------------------------------------------------------
[[nodiscard]] std::string trimming(std::string_view text, const CharacterSet& set);
[[nodiscard]] std::string trimmingWhitespace(std::string_view text);
[[nodiscard]] std::string trimmingWhitespaceAndNewlines(std::string_view text);
// Locale-independent case mapping unless a locale is given.
[[nodiscard]] std::string uppercased(std::string_view text, std::string_view localeIdentifier = {});
[[nodiscard]] std::string lowercased(std::string_view text, std::string_view localeIdentifier = {});
// A–Z to a–z and every other byte as it is: for protocol tokens (schemes, hosts, header names, directives).
[[nodiscard]] std::string asciiLowercased(std::string_view text);
// First letter of each word upper, the rest lower.
[[nodiscard]] std::string capitalized(std::string_view text, std::string_view localeIdentifier = {});
// Strips combining marks after canonical decomposition ("é" → "e").
[[nodiscard]] std::string removingDiacritics(std::string_view text);
// Unicode normalisation forms.
[[nodiscard]] std::string precomposed(std::string_view text);
[[nodiscard]] std::string decomposed(std::string_view text);
[[nodiscard]] std::string replacingOccurrences(std::string_view text, std::string_view target,
                                               std::string_view replacement, unsigned long options = 0);
// Empty separator gives the whole text; an empty text gives one empty component.
[[nodiscard]] std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator);
[[nodiscard]] std::vector<std::string> componentsSeparatedByCharactersInSet(std::string_view text,
                                                                            const CharacterSet& set);
[[nodiscard]] std::string componentsJoinedByString(const std::vector<std::string>& parts, std::string_view separator);
// Pads or truncates to a UTF-16 length (stringByPaddingToLength:withString:startingAtIndex: with index 0).
[[nodiscard]] std::string paddingToLength(std::string_view text, std::size_t utf16Length, std::string_view pad);

// --- Lenient number reads ------------------------------------------------------------------------
// The decimal number the text begins with after white space ("12.5kg" → 12.5, "abc" → 0); out-of-range → ±HUGE_VAL.
[[nodiscard]] double doubleValue(std::string_view text);
[[nodiscard]] float floatValue(std::string_view text);
// Leading white space, optional sign, digits; 0 when none; saturates at the type's limits.
[[nodiscard]] int intValue(std::string_view text);
[[nodiscard]] long integerValue(std::string_view text);
[[nodiscard]] long long longLongValue(std::string_view text);
// Skips white space, an optional sign and zeros; true if then Y, y, T, t or a digit 1-9.
[[nodiscard]] bool boolValue(std::string_view text);
// Strict whole integer: optional sign and digits only (nothing else), within 64 bits.
[[nodiscard]] std::optional<long long> parseInteger(std::string_view text);
// Strict decimal number: the whole text must be one ("1.5", "-2e3"); nullopt otherwise.
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

// --- Encodings ---------------------------------------------------------------------------------
// Percent-encodes the UTF-8 bytes of every character outside the allowed set ("%20", upper-case hex).
[[nodiscard]] std::string addingPercentEncoding(std::string_view text, const CharacterSet& allowed);
// With the URL query set: a blank → %20, " → %22, | → %7C; + - , stay.
[[nodiscard]] std::string addingPercentEncodingForQuery(std::string_view text);
// nullopt when a % is not followed by two hex digits or the bytes are not UTF-8.
[[nodiscard]] std::optional<std::string> removingPercentEncoding(std::string_view text);
// Named (HTML 4 set plus &apos;) and numeric (&#38; &#x26;) entities; unknown entities stay as written.
[[nodiscard]] std::string decodingHTMLEntities(std::string_view text);
// Escapes & < > " ' for HTML.
[[nodiscard]] std::string escapingHTML(std::string_view text);

} // namespace text
} // namespace ns

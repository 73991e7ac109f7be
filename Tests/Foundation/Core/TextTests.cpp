#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Regex.h"
#include "Foundation/Core/Text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

namespace text = ns::text;

const std::string kGrin = "\xF0\x9F\x98\x80";                         // U+1F600, two UTF-16 units
const std::string kThumbsMedium = "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"; // thumbs up + skin tone: one grapheme
const std::string kCombiningE = "e\xCC\x81";                          // e + U+0301

TEST(Text, UTF16LengthsAndRanges) {
    const std::string s = "a" + kGrin + "b" + kCombiningE;
    EXPECT_EQ(text::utf16Length(s), 6u);
    EXPECT_EQ(text::graphemeCount(s), 4u);
    EXPECT_EQ(text::graphemeCount(kThumbsMedium + kCombiningE + "\r\n"), 3u);
    EXPECT_EQ(text::substring(s, {1, 2}), kGrin);
    EXPECT_EQ(text::substringFromIndex(s, 3), "b" + kCombiningE);
    EXPECT_EQ(text::substringToIndex(s, 1), "a");
    EXPECT_EQ(text::replacingCharactersInRange(s, {1, 2}, "x"), "axb" + kCombiningE);
    EXPECT_EQ(text::characterAtIndex(s, 1), 0xD83D);
    EXPECT_EQ(text::utf8Offset(s, 3), 5u);
    EXPECT_EQ(text::utf8Offset(s, 6), s.size());
    EXPECT_EQ(text::utf8Offset(s, 7), std::nullopt);
    EXPECT_EQ(text::utf16Offset(s, 5), 3u);
    EXPECT_EQ(text::utf16Range(s, 1, 5), (ns::Range{1, 2}));
    EXPECT_EQ(text::rangeOfComposedCharacterSequenceAtIndex(s, 4), (ns::Range{4, 2}));
    // Inside a surrogate pair: the pair alone, not the letter before it.
    EXPECT_EQ(text::rangeOfComposedCharacterSequenceAtIndex(s, 2), (ns::Range{1, 2}));
    EXPECT_EQ(text::rangeOfComposedCharacterSequenceAtIndex(s, 1), (ns::Range{1, 2}));
    EXPECT_EQ(text::fromUTF16(text::toUTF16(s)), s);
    // One to four bytes; surrogates and values past U+10FFFF are not characters.
    const std::vector<std::pair<char32_t, std::string>> encodings = {
        {U'A', "A"},
        {0xE9, "\xC3\xA9"},
        {0x20AC, "\xE2\x82\xAC"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0xD83D, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [codePoint, utf8] : encodings) {
        std::string out = "x";
        text::appendUTF8(out, codePoint);
        EXPECT_EQ(out, "x" + utf8) << static_cast<unsigned long>(codePoint);
    }
    try {
        (void)text::substring(s, {5, 2});
        FAIL() << "no exception";
    } catch (const ns::Exception& e) {
        EXPECT_EQ(e.name(), ns::NSRangeException);
    }
}

TEST(Text, ComparisonAndSearchOptions) {
    using ns::NSCaseInsensitiveSearch, ns::NSDiacriticInsensitiveSearch, ns::NSNumericSearch;
    EXPECT_EQ(text::caseInsensitiveCompare("abc", "ABD"), ns::NSOrderedAscending);
    EXPECT_TRUE(text::isEqualIgnoringCase("Stra\xC3\x9F"
                                          "e",
                                          "STRASSE"));
    EXPECT_EQ(text::compare("a", "B"), ns::NSOrderedDescending);
    EXPECT_EQ(text::localizedCompare("a", "B", "en_US"), ns::NSOrderedAscending);
    EXPECT_EQ(text::compare("file2", "file10", NSNumericSearch), ns::NSOrderedAscending);
    EXPECT_EQ(text::compare("\xC3\xA9", kCombiningE), ns::NSOrderedSame); // canonical equivalence
    EXPECT_EQ(text::localizedStandardCompare("File 9", "file 10", "en_US"), ns::NSOrderedAscending);

    const std::string dessert = "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"
                                "e";
    const unsigned long loose = NSCaseInsensitiveSearch | NSDiacriticInsensitiveSearch;
    EXPECT_TRUE(text::contains(dessert, "creme brulee", loose));
    EXPECT_FALSE(text::contains(dessert, "creme", NSCaseInsensitiveSearch));
    EXPECT_EQ(text::rangeOfString(dessert, "BRULEE", loose), (ns::Range{6, 6}));
    EXPECT_EQ(text::rangeOfString(kGrin + "abcabc", "bc", ns::NSBackwardsSearch), (ns::Range{6, 2}));
    EXPECT_EQ(text::rangeOfString("abc", "x"), ns::notFoundRange());
    EXPECT_TRUE(text::hasPrefix("\xC3\x89"
                                "clair",
                                "ecl", loose));
    EXPECT_FALSE(text::hasPrefix("Eclair", "ecl"));
    EXPECT_TRUE(text::hasSuffix("Eclair", "AIR", NSCaseInsensitiveSearch));
    // A match must not split a composed character.
    EXPECT_FALSE(text::contains(kCombiningE, "e", NSCaseInsensitiveSearch));

    // Width folds full- and half-width forms only, not other compatibility forms such as ligatures.
    const std::string fullWidthABC = "\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA3";
    EXPECT_EQ(text::rangeOfString("x" + fullWidthABC, "abc", ns::NSWidthInsensitiveSearch | NSCaseInsensitiveSearch),
              (ns::Range{1, 3}));
    EXPECT_FALSE(text::contains(fullWidthABC, "ABC"));
    EXPECT_EQ(text::compare("\xEF\xBD\xB6", "\xE3\x82\xAB", ns::NSWidthInsensitiveSearch), ns::NSOrderedSame);
    EXPECT_FALSE(text::contains("\xEF\xAC\x81x", "fi", ns::NSWidthInsensitiveSearch));
}

TEST(Text, TransformsAndSplits) {
    EXPECT_EQ(text::trimmingWhitespaceAndNewlines("  \n hi there \t\n"), "hi there");
    EXPECT_EQ(text::trimmingWhitespace(" x\n "), "x\n");
    EXPECT_EQ(text::trimming("--a-b--", ns::CharacterSet::characterSetWithCharactersInString("-")), "a-b");
    EXPECT_EQ(text::uppercased("stra\xC3\x9F"
                               "e"),
              "STRASSE");
    EXPECT_EQ(text::lowercased("\xC3\x89T\xC3\x89"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(text::capitalized("hello wORLD"), "Hello World");
    EXPECT_EQ(text::removingDiacritics("Cr\xC3\xA8me"), "Creme");
    EXPECT_EQ(text::componentsSeparatedByString("a,b,,c", ","), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(text::componentsSeparatedByString("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(
        text::componentsSeparatedByCharactersInSet("a b\nc", ns::CharacterSet::whitespaceAndNewlineCharacterSet()),
        (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(text::replacingOccurrences("a/b/c", "/", "--"), "a--b--c");
    EXPECT_EQ(text::replacingOccurrences("aXbxc", "x", "-", ns::NSCaseInsensitiveSearch), "a-b-c");
    EXPECT_EQ(text::paddingToLength("ab", 5, "."), "ab...");
}

TEST(Text, LenientNumberReads) {
    const std::pair<const char*, double> doubles[] = {
        {"  12.5kg", 12.5}, {"abc", 0}, {"-1e3", -1000}, {".5", 0.5}, {"+7.", 7}, {"1e", 1}, {"1e-999", 0}, {"", 0},
    };
    for (const auto& [input, expected] : doubles) {
        EXPECT_DOUBLE_EQ(text::doubleValue(input), expected) << input;
    }
    EXPECT_TRUE(std::isinf(text::doubleValue("1e999")));
    EXPECT_EQ(text::integerValue(" -42abc"), -42);
    EXPECT_EQ(text::longLongValue("99999999999999999999"), LLONG_MAX);
    EXPECT_EQ(text::longLongValue("-99999999999999999999"), LLONG_MIN);
    EXPECT_EQ(text::intValue("3000000000"), INT_MAX);
    EXPECT_EQ(text::integerValue("12.9"), 12);

    const std::pair<const char*, bool> bools[] = {
        {"YES", true}, {"yes", true}, {"true", true}, {"T", true},   {"1", true},     {"  +007", true},
        {"0", false},  {"no", false}, {"", false},    {"-0", false}, {"  00", false}, {"x1", false},
    };
    for (const auto& [input, expected] : bools) {
        EXPECT_EQ(text::boolValue(input), expected) << input;
    }
    EXPECT_EQ(text::parseInteger("+12"), 12);
    EXPECT_EQ(text::parseInteger("-9223372036854775808"), LLONG_MIN);
    EXPECT_EQ(text::parseInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(text::parseInteger("12 "), std::nullopt);
    EXPECT_EQ(text::parseInteger("-"), std::nullopt);
    EXPECT_EQ(text::parseDouble("2.5e1"), 25.0);
    EXPECT_EQ(text::parseDouble("2.5x"), std::nullopt);
}

TEST(Text, PercentEncodingAndEntities) {
    EXPECT_EQ(text::addingPercentEncodingForQuery("a b\"c|d+e-f,g"), "a%20b%22c%7Cd+e-f,g");
    EXPECT_EQ(text::addingPercentEncodingForQuery("caf\xC3\xA9&x=1?/"), "caf%C3%A9&x=1?/");
    EXPECT_EQ(text::addingPercentEncoding("a/b?c", ns::CharacterSet::URLPathAllowedCharacterSet()), "a/b%3Fc");
    // Derived sets of the predefined (frozen) ones must really change.
    const auto queryValue = ns::CharacterSet::URLQueryAllowedCharacterSet().removing("&=").adding(" ");
    EXPECT_FALSE(queryValue.characterIsMember(U'&'));
    EXPECT_FALSE(queryValue.characterIsMember(U'='));
    EXPECT_TRUE(queryValue.characterIsMember(U' '));
    EXPECT_FALSE(ns::CharacterSet::URLQueryAllowedCharacterSet().invertedSet().characterIsMember(U'a'));
    EXPECT_EQ(text::removingPercentEncoding("%C3%A9%20+"), "\xC3\xA9 +");
    EXPECT_EQ(text::removingPercentEncoding("%zz"), std::nullopt);
    EXPECT_EQ(text::removingPercentEncoding("%C3"), std::nullopt);
    EXPECT_EQ(text::removingPercentEncoding("50%"), std::nullopt);

    EXPECT_EQ(
        text::decodingHTMLEntities("&lt;b&gt; Fish &amp; Chips &#39;&#x1F600;&eacute;&nbsp;&apos; &unknown; & &#;"),
        "<b> Fish & Chips '" + kGrin + "\xC3\xA9\xC2\xA0' &unknown; & &#;");
    EXPECT_EQ(text::escapingHTML("<a href=\"x\">&</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&lt;/a&gt;");
}

TEST(Text, RegularExpressions) {
    const std::string subject = "a" + kGrin + " 12-34 and 5-6";
    auto regex = text::Regex::make("(\\d+)-(\\d+)");
    ASSERT_TRUE(regex);
    auto first = regex->firstMatch(subject);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->range(), (ns::Range{4, 5}));
    EXPECT_EQ(first->groups, (std::vector<std::string>{"12-34", "12", "34"}));
    EXPECT_EQ(regex->numberOfMatches(subject), 2u);
    EXPECT_EQ(regex->replacingMatches(subject, "$2-$1"), "a" + kGrin + " 34-12 and 6-5");
    EXPECT_EQ(regex->numberOfCaptureGroups(), 2u);

    std::string error;
    EXPECT_FALSE(text::Regex::make("(unclosed", 0, &error));
    EXPECT_FALSE(error.empty());
    text::Regex broken("[");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.isMatch("["));
    EXPECT_EQ(broken.replacingMatches("keep", "x"), "keep");

    EXPECT_TRUE(text::matchesPattern("abc", "[a-c]+"));
    EXPECT_FALSE(text::matchesPattern("abcd", "[a-c]+"));
    EXPECT_TRUE(text::containsPattern("/Events/Detail", "events/", ns::NSRegularExpressionCaseInsensitive));
    EXPECT_TRUE(text::matchesPattern("a.b", text::Regex::escapedPattern("a.b")));
    EXPECT_FALSE(text::matchesPattern("axb", text::Regex::escapedPattern("a.b")));
}

} // namespace

#pragma once
// Regular expressions with ICU syntax. Ranges are UTF-16 based like the rest of ns::text; a pattern
// that does not compile is reported through make()/error(), never thrown past the API.

#include "Foundation/Core/Range.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

enum RegularExpressionOptions : unsigned long {
    NSRegularExpressionCaseInsensitive = 1 << 0,
    NSRegularExpressionAllowCommentsAndWhitespace = 1 << 1,
    NSRegularExpressionIgnoreMetacharacters = 1 << 2,
    NSRegularExpressionDotMatchesLineSeparators = 1 << 3,
    NSRegularExpressionAnchorsMatchLines = 1 << 4,
    NSRegularExpressionUseUnixLineSeparators = 1 << 5,
    NSRegularExpressionUseUnicodeWordBoundaries = 1 << 6,
};

namespace text {

class Regex {
public:
    struct Match {
        // Whole match and capture groups (index 0 is the whole match) in UTF-16 units; a group that did
        // not take part is {NSNotFound, 0}.
        std::vector<Range> ranges;
        // The same as UTF-8 text (empty for a group that did not take part).
        std::vector<std::string> groups;

        [[nodiscard]] Range range() const { return ranges.empty() ? notFoundRange() : ranges[0]; }
        [[nodiscard]] Range rangeAtIndex(std::size_t i) const {
            return i < ranges.size() ? ranges[i] : notFoundRange();
        }
        [[nodiscard]] const std::string& text() const;
        [[nodiscard]] std::size_t numberOfRanges() const { return ranges.size(); }
    };

    // Compiles; nullopt (and the ICU reason in *error) when the pattern is invalid.
    [[nodiscard]] static std::optional<Regex> make(std::string_view pattern, unsigned long options = 0,
                                                   std::string* error = nullptr);
    // A Regex that may be invalid: isValid()/error() tell, and every query on it finds nothing.
    explicit Regex(std::string_view pattern, unsigned long options = 0);

    [[nodiscard]] bool isValid() const { return impl_ != nullptr; }
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] const std::string& pattern() const { return pattern_; }
    [[nodiscard]] std::size_t numberOfCaptureGroups() const;

    // A match anywhere in the text.
    [[nodiscard]] bool isMatch(std::string_view text) const;
    // The whole text matches (the MATCHES operator of predicates).
    [[nodiscard]] bool matchesEntirely(std::string_view text) const;
    [[nodiscard]] std::optional<Match> firstMatch(std::string_view text) const;
    [[nodiscard]] Range rangeOfFirstMatch(std::string_view text) const;
    [[nodiscard]] std::vector<Match> matches(std::string_view text) const;
    [[nodiscard]] std::size_t numberOfMatches(std::string_view text) const;
    // Template with $0, $1 ... and \ escapes.
    [[nodiscard]] std::string replacingMatches(std::string_view text, std::string_view replacementTemplate) const;
    // Escapes a literal text for use in a pattern.
    [[nodiscard]] static std::string escapedPattern(std::string_view literal);

private:
    struct Impl;
    std::shared_ptr<const Impl> impl_;
    std::string pattern_;
    std::string error_;
};

// Convenience forms; an invalid pattern matches nothing.
[[nodiscard]] bool matchesPattern(std::string_view text, std::string_view pattern, unsigned long options = 0);
[[nodiscard]] bool containsPattern(std::string_view text, std::string_view pattern, unsigned long options = 0);
[[nodiscard]] std::string replacingPattern(std::string_view text, std::string_view pattern,
                                           std::string_view replacementTemplate, unsigned long options = 0);

} // namespace text
} // namespace ns

#include "Foundation/Core/Regex.h"

#include "Foundation/Core/IcuText.h"

#include <unicode/regex.h>

namespace ns::text {

struct Regex::Impl {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

using detail::toUnicode;
using detail::toUtf8;

uint32_t icuFlags(unsigned long options) {
    uint32_t flags = 0;
    if (options & NSRegularExpressionCaseInsensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options & NSRegularExpressionAllowCommentsAndWhitespace)
        flags |= UREGEX_COMMENTS;
    if (options & NSRegularExpressionIgnoreMetacharacters)
        flags |= UREGEX_LITERAL;
    if (options & NSRegularExpressionDotMatchesLineSeparators)
        flags |= UREGEX_DOTALL;
    if (options & NSRegularExpressionAnchorsMatchLines)
        flags |= UREGEX_MULTILINE;
    if (options & NSRegularExpressionUseUnixLineSeparators)
        flags |= UREGEX_UNIX_LINES;
    if (options & NSRegularExpressionUseUnicodeWordBoundaries)
        flags |= UREGEX_UWORD;
    return flags;
}

Regex::Match matchOf(icu::RegexMatcher& m, const icu::UnicodeString& input) {
    Regex::Match match;
    const int32_t groups = m.groupCount();
    for (int32_t g = 0; g <= groups; ++g) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t start = m.start(g, status);
        const int32_t end = m.end(g, status);
        if (U_FAILURE(status) || start < 0) {
            match.ranges.push_back(notFoundRange());
            match.groups.emplace_back();
        } else {
            match.ranges.push_back(Range{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)});
            match.groups.push_back(toUtf8(input.tempSubStringBetween(start, end)));
        }
    }
    return match;
}

} // namespace

const std::string& Regex::Match::text() const {
    static const std::string empty;
    return groups.empty() ? empty : groups[0];
}

Regex::Regex(std::string_view pattern, unsigned long options) : pattern_(pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(toUnicode(pattern), icuFlags(options), parseError, status));
    if (U_FAILURE(status) || !compiled) {
        error_ = std::string("The value \u201c") + std::string(pattern) + "\u201d is invalid (" + u_errorName(status) +
                 " at offset " + std::to_string(parseError.offset) + ").";
        return;
    }
    auto impl = std::make_shared<Impl>();
    impl->pattern = std::move(compiled);
    impl_ = std::move(impl);
}

std::optional<Regex> Regex::make(std::string_view pattern, unsigned long options, std::string* error) {
    Regex r(pattern, options);
    if (!r.isValid()) {
        if (error) {
            *error = r.error_;
        }
        return std::nullopt;
    }
    return r;
}

std::size_t Regex::numberOfCaptureGroups() const {
    if (!impl_) {
        return 0;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(status));
    return U_SUCCESS(status) ? static_cast<std::size_t>(m->groupCount()) : 0;
}

bool Regex::isMatch(std::string_view text) const {
    return firstMatch(text).has_value();
}

bool Regex::matchesEntirely(std::string_view text) const {
    if (!impl_) {
        return false;
    }
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(input, status));
    if (U_FAILURE(status)) {
        return false;
    }
    const bool result = m->matches(status);
    return U_SUCCESS(status) && result;
}

std::optional<Regex::Match> Regex::firstMatch(std::string_view text) const {
    if (!impl_) {
        return std::nullopt;
    }
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(input, status));
    if (U_FAILURE(status) || !m->find(status) || U_FAILURE(status)) {
        return std::nullopt;
    }
    return matchOf(*m, input);
}

Range Regex::rangeOfFirstMatch(std::string_view text) const {
    auto m = firstMatch(text);
    return m ? m->range() : notFoundRange();
}

std::vector<Regex::Match> Regex::matches(std::string_view text) const {
    std::vector<Match> out;
    if (!impl_) {
        return out;
    }
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(input, status));
    if (U_FAILURE(status)) {
        return out;
    }
    while (m->find(status) && U_SUCCESS(status)) {
        out.push_back(matchOf(*m, input));
    }
    return out;
}

std::size_t Regex::numberOfMatches(std::string_view text) const {
    if (!impl_) {
        return 0;
    }
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(input, status));
    std::size_t count = 0;
    while (U_SUCCESS(status) && m->find(status) && U_SUCCESS(status)) {
        ++count;
    }
    return count;
}

std::string Regex::replacingMatches(std::string_view text, std::string_view replacementTemplate) const {
    if (!impl_) {
        return std::string(text);
    }
    const icu::UnicodeString input = toUnicode(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(input, status));
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    const icu::UnicodeString result = m->replaceAll(toUnicode(replacementTemplate), status);
    return U_SUCCESS(status) ? toUtf8(result) : std::string(text);
}

std::string Regex::escapedPattern(std::string_view literal) {
    static constexpr std::string_view special = "\\^$.|?*+()[]{}";
    std::string out;
    out.reserve(literal.size());
    for (char c : literal) {
        if (special.find(c) != std::string_view::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

bool matchesPattern(std::string_view text, std::string_view pattern, unsigned long options) {
    return Regex(pattern, options).matchesEntirely(text);
}

bool containsPattern(std::string_view text, std::string_view pattern, unsigned long options) {
    return Regex(pattern, options).isMatch(text);
}

std::string replacingPattern(std::string_view text, std::string_view pattern, std::string_view replacementTemplate,
                             unsigned long options) {
    return Regex(pattern, options).replacingMatches(text, replacementTemplate);
}

} // namespace ns::text

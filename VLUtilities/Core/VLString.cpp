#include "VLUtilities/Core/VLString.h"

#include "VLUtilities/Core/VLStringsManager.h"

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Regex.h"
#include "Foundation/Core/Text.h"

#include <algorithm>

namespace VLString {

namespace {
std::string digitsOnly(std::string_view number) {
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c != ' ' && c != '-') {
            return {};
        }
    }
    return digits;
}

// Whether the digits start with a prefix in [low, high] of the given length, and have an allowed length.
bool prefixIn(const std::string& digits, int length, int low, int high) {
    if (static_cast<int>(digits.size()) < length) {
        return false;
    }
    const int prefix = std::stoi(digits.substr(0, static_cast<std::size_t>(length)));
    return prefix >= low && prefix <= high;
}

bool lengthIn(const std::string& digits, std::size_t low, std::size_t high) {
    return digits.size() >= low && digits.size() <= high;
}
} // namespace

std::string localized(std::string_view key) {
    return VLStringsManager::sharedManager()->stringsBundle()->localizedStringForKey(key);
}

std::shared_ptr<VLStringsBundle> pluralBundle() {
    return VLStringsManager::sharedManager()->stringsBundle();
}

std::vector<std::string> allLocalized(std::string_view key) {
    auto manager = VLStringsManager::sharedManager();
    std::vector<std::string> texts;
    for (const auto& language : manager->availableLanguages()) {
        if (auto text = manager->bundleForLocale(language)->textForKey(key)) {
            texts.push_back(*text);
        }
    }
    return texts;
}

std::string okButtonString() {
    return localized("velbrin_ok");
}
std::string cancelButtonString() {
    return localized("velbrin_cancel");
}
std::string doneButtonString() {
    return localized("velbrin_done");
}
std::string saveString() {
    return localized("velbrin_save");
}
std::string nextString() {
    return localized("velbrin_next");
}
std::string errorTitleString() {
    return localized("velbrin_error_title");
}
std::string genericErrorMessageString() {
    return localized("velbrin_error_message_generic");
}
std::string tbdString() {
    return localized("velbrin_tbd");
}
std::string dateTBDString() {
    return localized("velbrin_date_tbd");
}
std::string timeTBDString() {
    return localized("velbrin_time_tbd");
}
std::string dateAndTimeTBDString() {
    return localized("velbrin_date_and_time_tbd");
}
std::string allDatesString() {
    return localized("velbrin_all_dates");
}
std::string allLocationsString() {
    return localized("velbrin_all_locations");
}
std::string lowercaseAllLocationsString() {
    return localized("velbrin_all_locations_lowercase");
}
std::string currentLocationString() {
    return localized("velbrin_current_location");
}
std::string seeAllString() {
    return localized("velbrin_see_all");
}
std::string categorySportsTitle() {
    return localized("velbrin_category_sports");
}
std::string categoryTheaterTitle() {
    return localized("velbrin_category_theater");
}
std::string categoryMusicTitle() {
    return localized("velbrin_category_music");
}
std::string categoryTopEventsTitle() {
    return localized("velbrin_category_top_events");
}
std::string categoryVenuesTitle() {
    return localized("velbrin_category_venues");
}
std::string categoryHappeningTodayTitle() {
    return localized("velbrin_category_happening_today");
}
std::string categoryRecentlyViewedTitle() {
    return localized("velbrin_category_recently_viewed");
}
std::string doubleLineBreakString() {
    return "\n\n";
}

const std::string& trueValue() {
    static const std::string value = "true";
    return value;
}

const std::string& falseValue() {
    static const std::string value = "false";
    return value;
}

std::string stringRepresentationForBool(bool value) {
    return value ? trueValue() : falseValue();
}

bool boolValue(std::string_view text) {
    return ns::text::boolValue(text);
}

std::string stringWithNilCheckForString(const std::optional<std::string>& text) {
    return text.value_or("");
}

bool isEqualToCaselessString(std::string_view text, std::string_view other) {
    return ns::text::isEqualIgnoringCase(text, other);
}

bool isStringEqualToCaselessString(const std::optional<std::string>& text, const std::optional<std::string>& other) {
    if (!text || !other) {
        return !text && !other;
    }
    return isEqualToCaselessString(*text, *other);
}

bool caseInsensitiveContainsString(std::string_view text, std::string_view needle) {
    return ns::text::containsIgnoringCase(text, needle);
}

bool hasOnlyWhitespaces(std::string_view text) {
    return ns::text::trimmingWhitespaceAndNewlines(text).empty();
}

bool isStringEmpty(const std::optional<std::string>& text) {
    return !text || hasOnlyWhitespaces(*text);
}

std::string trim(std::string_view text) {
    return ns::text::trimmingWhitespaceAndNewlines(text);
}
std::string trimedWhiteSpacesAndNewline(std::string_view text) {
    return ns::text::trimmingWhitespaceAndNewlines(text);
}
std::string trimedWhiteSpaces(std::string_view text) {
    return ns::text::trimmingWhitespace(text);
}

std::string stringByDecodingHTMLEntities(std::string_view text) {
    return ns::text::decodingHTMLEntities(text);
}

std::optional<std::string> removeOcurrencesForNSArray(const std::optional<std::string>& text,
                                                      const std::vector<std::string>& strings) {
    if (!text) {
        return std::nullopt;
    }
    std::string result = *text;
    for (const auto& s : strings) {
        if (!s.empty()) {
            result = ns::text::replacingOccurrences(result, s, "");
        }
    }
    return trim(result);
}

std::size_t indexOfCharacter(std::string_view text, char16_t character, std::size_t fromIndex) {
    const std::u16string units = ns::text::toUTF16(text);
    for (std::size_t i = fromIndex; i < units.size(); ++i) {
        if (units[i] == character) {
            return i;
        }
    }
    return ns::NSNotFound;
}

long compareAppVersions(std::string_view version, std::string_view other) {
    const auto a = ns::text::componentsSeparatedByString(version, ".");
    const auto b = ns::text::componentsSeparatedByString(other, ".");
    const std::size_t count = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string left = i < a.size() ? a[i] : "0";
        const std::string right = i < b.size() ? b[i] : "0";
        const auto l = ns::text::parseInteger(left.empty() ? "0" : left);
        const auto r = ns::text::parseInteger(right.empty() ? "0" : right);
        ns::ComparisonResult order;
        if (l && r) {
            order = ns::compareValues(*l, *r);
        } else {
            order = ns::text::compare(left, right, ns::NSNumericSearch);
        }
        if (order != ns::NSOrderedSame) {
            return order;
        }
    }
    return ns::NSOrderedSame;
}

std::string indentTab(int level) {
    return std::string(static_cast<std::size_t>(std::max(level, 0)) * 4, ' ');
}

std::optional<ns::Decimal> numberValue(std::string_view text) {
    const std::string trimmed = trim(text);
    if (!ns::text::parseDouble(trimmed)) {
        return std::nullopt;
    }
    try {
        const auto number = ns::Decimal::fromString(trimmed);
        return number.isNaN() ? std::nullopt : std::optional<ns::Decimal>(number);
    } catch (const ns::Exception&) {
        return std::nullopt;
    }
}

bool isEmailAddress(std::string_view text) {
    static const ns::text::Regex pattern(
        "[A-Z0-9a-z._%+'-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*"
        "\\.[A-Za-z]{2,}");
    return !text.empty() && pattern.matchesEntirely(text);
}

bool isAlphanumeric(std::string_view text) {
    static const ns::text::Regex pattern("[\\p{L}\\p{N}]+");
    return pattern.matchesEntirely(text);
}

bool isTextContained(std::string_view text, const std::vector<std::string>& list, bool caseSensitive) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) {
        return caseSensitive ? ns::text::contains(text, s) : ns::text::containsIgnoringCase(text, s);
    });
}

bool isTextEqual(std::string_view text, const std::vector<std::string>& list, bool caseSensitive) {
    return std::any_of(list.begin(), list.end(), [&](const std::string& s) {
        return caseSensitive ? text == s : ns::text::isEqualIgnoringCase(text, s);
    });
}

std::string stringByRemovingCharacterSet(std::string_view text, std::string_view characters) {
    const auto parts = ns::text::componentsSeparatedByCharactersInSet(
        text, ns::CharacterSet::characterSetWithCharactersInString(characters));
    return ns::text::componentsJoinedByString(parts, "");
}

std::string stringByRemovingNonAlphanumericAndCompoundCharacters(std::string_view text) {
    const auto parts = ns::text::componentsSeparatedByCharactersInSet(
        ns::text::removingDiacritics(text), ns::CharacterSet::alphanumericCharacterSet().invertedSet());
    return ns::text::componentsJoinedByString(parts, "");
}

std::string capitalizingFirstLetter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto first = ns::text::rangeOfComposedCharacterSequenceAtIndex(text, 0);
    return ns::text::uppercased(ns::text::substring(text, first)) + ns::text::substringFromIndex(text, first.length);
}

std::string localizedStringWithFirstLetterCapitalized(std::string_view text) {
    return capitalizingFirstLetter(text);
}

MarkedText rangesOfStringsBySurroundingSeparators(std::string_view text, const std::vector<std::string>& separators) {
    MarkedText result;
    std::string rest(text);
    std::size_t start16 = 0;
    std::optional<std::size_t> open;
    while (!rest.empty()) {
        // The nearest marker.
        std::size_t best = std::string::npos;
        std::size_t bestLength = 0;
        for (const auto& marker : separators) {
            if (marker.empty()) {
                continue;
            }
            const auto at = rest.find(marker);
            if (at != std::string::npos && at < best) {
                best = at;
                bestLength = marker.size();
            }
        }
        if (best == std::string::npos) {
            result.text += rest;
            break;
        }
        result.text += rest.substr(0, best);
        start16 = ns::text::utf16Length(result.text);
        if (open) {
            result.ranges.push_back(ns::makeRange(*open, start16 - *open));
            open.reset();
        } else {
            open = start16;
        }
        rest.erase(0, best + bestLength);
    }
    return result;
}

bool isVisaCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return !d.empty() && d[0] == '4';
}

bool isMasterCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return prefixIn(d, 2, 51, 55) || prefixIn(d, 4, 2221, 2720);
}

bool isAmericanExpressCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return prefixIn(d, 2, 34, 34) || prefixIn(d, 2, 37, 37);
}

bool isDiscoverCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return prefixIn(d, 4, 6011, 6011) || prefixIn(d, 2, 65, 65) || prefixIn(d, 3, 644, 649) ||
           prefixIn(d, 6, 622126, 622925);
}

bool isJCBCardNumber(std::string_view number) {
    return prefixIn(digitsOnly(number), 4, 3528, 3589);
}

bool isDinersClubCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return prefixIn(d, 3, 300, 305) || prefixIn(d, 2, 36, 36) || prefixIn(d, 2, 38, 39) || prefixIn(d, 3, 309, 309);
}

bool isMaestroCardNumber(std::string_view number) {
    const auto d = digitsOnly(number);
    return (prefixIn(d, 4, 5018, 5018) || prefixIn(d, 4, 5020, 5020) || prefixIn(d, 4, 5038, 5038) ||
            prefixIn(d, 4, 5893, 5893) || prefixIn(d, 4, 6304, 6304) || prefixIn(d, 4, 6759, 6763)) &&
           lengthIn(d, 12, 19);
}

} // namespace VLString

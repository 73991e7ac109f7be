#pragma once
// Text helpers of the design's string category (free functions over UTF-8 text), the fixed localised texts
// and the wire texts for true and false.

#include "VLUtilities/Core/VLStringsBundle.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/Range.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Localisation keys that callers look up themselves.
inline const std::string VLLocalizedStringKeyAnyForDeliveryMethod = "velbrin_filter_any_delivery_method";
inline const std::string VLLocalizedStringKeyAnyForNumberOfTicketsInEventFilter =
    "velbrin_filter_any_number_of_tickets";
inline const std::string VLLocalizedStringKeyAnyForPriceAlertSeatingZones = "velbrin_price_alert_any_seating_zone";
inline const std::string VLLocalizedStringKeyAllTheaterEvents = "velbrin_all_theater_events";
inline const std::string VLLocalizedStringKeyAllTheaterPerformers = "velbrin_all_theater_performers";
inline const std::string VLLocalizedStringKeyAllConcertsEvents = "velbrin_all_concerts_events";
inline const std::string VLLocalizedStringKeyAllConcertsPerformers = "velbrin_all_concerts_performers";
inline const std::string VLLocalizedStringKeyAllSportsEvents = "velbrin_all_sports_events";
inline const std::string VLLocalizedStringKeyAllSportsPerformers = "velbrin_all_sports_performers";
inline const std::string VLLocalizedStringKeyAllForEventCategories = "velbrin_all_event_categories";
inline const std::string VLLocalizedStringKeyDeleteListing = "velbrin_delete_listing";
inline const std::string VLLocalizedStringKeyDeleteArtist = "velbrin_delete_artist";
inline const std::string VLLocalizedStringKeyDeleteTeam = "velbrin_delete_team";
inline const std::string VLLocalizedStringKeyDeleteVenue = "velbrin_delete_venue";
inline const std::string VLLocalizedStringKeyDeleteEvent = "velbrin_delete_event";
inline const std::string VLLocalizedStringKeyActiveForListingStatus = "velbrin_listing_status_active";

namespace VLString {

// --- Strings table ---------------------------------------------------------------------------------
// The key's text in the shared strings bundle (the key itself when the table lacks it).
[[nodiscard]] std::string localized(std::string_view key);
// The shared strings bundle of the current language.
[[nodiscard]] std::shared_ptr<VLStringsBundle> pluralBundle();
// The key's text used as a format, numbers in the current locale's style.
template <class... A> [[nodiscard]] std::string localizedFormat(std::string_view key, const A&... args) {
    return ns::localizedFormat(localized(key), args...);
}
// The plural variant of the key for the count ("key##one" / "key##other"), filled with the count first.
template <class N, class... A>
[[nodiscard]] std::string pluralLocalized(std::string_view key, N count, const A&... args) {
    return pluralBundle()->pluralLocalized(key, count, args...);
}
// The newer code's names for the same lookups.
[[nodiscard]] inline std::string getLocStringByKey(std::string_view key) {
    return localized(key);
}
template <class... A> [[nodiscard]] std::string getLocStringByKey(std::string_view key, const A&... args) {
    return localizedFormat(key, args...);
}
// The key's text in every language that has a table (one entry per language that has the key).
[[nodiscard]] std::vector<std::string> allLocalized(std::string_view key);

// --- Fixed localised texts -----------------------------------------------------------------------------
[[nodiscard]] std::string okButtonString();
[[nodiscard]] std::string cancelButtonString();
[[nodiscard]] std::string doneButtonString();
[[nodiscard]] std::string saveString();
[[nodiscard]] std::string nextString();
[[nodiscard]] std::string errorTitleString();
[[nodiscard]] std::string genericErrorMessageString();
[[nodiscard]] std::string tbdString();
[[nodiscard]] std::string dateTBDString();
[[nodiscard]] std::string timeTBDString();
[[nodiscard]] std::string dateAndTimeTBDString();
[[nodiscard]] std::string allDatesString();
[[nodiscard]] std::string allLocationsString();
[[nodiscard]] std::string lowercaseAllLocationsString();
[[nodiscard]] std::string currentLocationString();
[[nodiscard]] std::string seeAllString();
[[nodiscard]] std::string categorySportsTitle();
[[nodiscard]] std::string categoryTheaterTitle();
[[nodiscard]] std::string categoryMusicTitle();
[[nodiscard]] std::string categoryTopEventsTitle();
[[nodiscard]] std::string categoryVenuesTitle();
[[nodiscard]] std::string categoryHappeningTodayTitle();
[[nodiscard]] std::string categoryRecentlyViewedTitle();
// Two line breaks.
[[nodiscard]] std::string doubleLineBreakString();

// --- Wire texts ---------------------------------------------------------------------------------------
// "true" and "false": what requests send for flags; both read back with boolValue.
[[nodiscard]] const std::string& trueValue();
[[nodiscard]] const std::string& falseValue();
// The text of a flag for analytics: "true" or "false".
[[nodiscard]] std::string stringRepresentationForBool(bool value);
// The platform's lenient string boolValue ("true", "YES", "1" → true).
[[nodiscard]] bool boolValue(std::string_view text);

// --- Helpers ------------------------------------------------------------------------------------------
// The string, or "" for none.
[[nodiscard]] std::string stringWithNilCheckForString(const std::optional<std::string>& text);
[[nodiscard]] inline std::string stringWithNilCheckForString(std::string_view text) {
    return std::string(text);
}
// Case-insensitive equality.
[[nodiscard]] bool isEqualToCaselessString(std::string_view text, std::string_view other);
// Nil-safe: two missing texts are equal; one missing is not.
[[nodiscard]] bool isStringEqualToCaselessString(const std::optional<std::string>& text,
                                                 const std::optional<std::string>& other);
[[nodiscard]] bool caseInsensitiveContainsString(std::string_view text, std::string_view needle);
// True for text of white space and line breaks only, and for "" (so a lone space typed into an empty
// field counts as blank).
[[nodiscard]] bool hasOnlyWhitespaces(std::string_view text);
// Missing, empty or blank.
[[nodiscard]] bool isStringEmpty(const std::optional<std::string>& text);
// Leading and trailing white space and line breaks removed.
[[nodiscard]] std::string trim(std::string_view text);
[[nodiscard]] std::string trimedWhiteSpacesAndNewline(std::string_view text);
[[nodiscard]] std::string trimedWhiteSpaces(std::string_view text);
// Named and numeric HTML entities decoded.
[[nodiscard]] std::string stringByDecodingHTMLEntities(std::string_view text);
// Every occurrence of each string of the list removed, then the ends trimmed of white space; none for none.
[[nodiscard]] std::optional<std::string> removeOcurrencesForNSArray(const std::optional<std::string>& text,
                                                                    const std::vector<std::string>& strings);
// UTF-16 index of the first `character` at or after `fromIndex`; NSNotFound when there is none.
[[nodiscard]] std::size_t indexOfCharacter(std::string_view text, char16_t character, std::size_t fromIndex);
// Dotted numeric versions: ascending when `version` is older than `other` ("5.9" < "5.10.0"); missing
// parts count as 0 and non-numeric parts compare as text.
[[nodiscard]] long compareAppVersions(std::string_view version, std::string_view other);
// Four spaces per level, for nested debug descriptions.
[[nodiscard]] std::string indentTab(int level = 1);
// A decimal written with "." (white space around allowed); none when the text is not wholly a number.
[[nodiscard]] std::optional<ns::Decimal> numberValue(std::string_view text);
// A plausible e-mail address ("name@host.tld"); false for "".
[[nodiscard]] bool isEmailAddress(std::string_view text);
// Letters and digits only (and not empty).
[[nodiscard]] bool isAlphanumeric(std::string_view text);
// Whether the text contains / equals any of the list.
[[nodiscard]] bool isTextContained(std::string_view text, const std::vector<std::string>& list, bool caseSensitive);
[[nodiscard]] bool isTextEqual(std::string_view text, const std::vector<std::string>& list, bool caseSensitive);
// The text without any character of the set given as its characters.
[[nodiscard]] std::string stringByRemovingCharacterSet(std::string_view text, std::string_view characters);
[[nodiscard]] std::string stringByRemovingNonAlphanumericAndCompoundCharacters(std::string_view text);
// First letter upper-cased, the rest unchanged.
[[nodiscard]] std::string capitalizingFirstLetter(std::string_view text);
[[nodiscard]] std::string localizedStringWithFirstLetterCapitalized(std::string_view text);
// The text with the markers "<l1>" "<l2>" removed, and the UTF-16 ranges of the spans they surrounded,
// measured in the text without markers.
struct MarkedText {
    std::string text;
    std::vector<ns::Range> ranges;
};
[[nodiscard]] MarkedText rangesOfStringsBySurroundingSeparators(std::string_view text,
                                                                const std::vector<std::string>& separators);

// Card number families by their leading digits (spaces and dashes ignored).
[[nodiscard]] bool isVisaCardNumber(std::string_view number);
[[nodiscard]] bool isMasterCardNumber(std::string_view number);
[[nodiscard]] bool isAmericanExpressCardNumber(std::string_view number);
[[nodiscard]] bool isDiscoverCardNumber(std::string_view number);
[[nodiscard]] bool isJCBCardNumber(std::string_view number);
[[nodiscard]] bool isDinersClubCardNumber(std::string_view number);
[[nodiscard]] bool isMaestroCardNumber(std::string_view number);

} // namespace VLString

#include "Foundation/Locale/DateFormatter.h"

#include "Foundation/Locale/IcuSupport.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

namespace ns {

struct DateFormatter::Icu {
    std::unique_ptr<icu::SimpleDateFormat> format;
    std::string pattern;
};

namespace {

icu::DateFormat::EStyle icuStyle(NSDateFormatterStyle style) {
    switch (style) {
    case NSDateFormatterShortStyle:
        return icu::DateFormat::kShort;
    case NSDateFormatterMediumStyle:
        return icu::DateFormat::kMedium;
    case NSDateFormatterLongStyle:
        return icu::DateFormat::kLong;
    case NSDateFormatterFullStyle:
        return icu::DateFormat::kFull;
    default:
        return icu::DateFormat::kNone;
    }
}

// The pattern ICU's locale data gives for the styles; empty when both are none.
icu::UnicodeString stylePattern(NSDateFormatterStyle dateStyle, NSDateFormatterStyle timeStyle,
                                const icu::Locale& locale) {
    icu::UnicodeString pattern;
    if (dateStyle == NSDateFormatterNoStyle && timeStyle == NSDateFormatterNoStyle) {
        return pattern;
    }
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), locale));
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) {
        simple->toPattern(pattern);
    }
    return pattern;
}

// A literal for a date pattern: quoted, with quotes doubled.
icu::UnicodeString quoted(const icu::UnicodeString& text) {
    icu::UnicodeString out(u'\'');
    for (int32_t i = 0; i < text.length(); ++i) {
        out.append(text.charAt(i));
        if (text.charAt(i) == u'\'') {
            out.append(u'\'');
        }
    }
    out.append(u'\'');
    return out;
}

} // namespace

DateFormatter::DateFormatter() : locale_(Locale::currentLocale()), timeZone_(TimeZone::defaultTimeZone()) {}

DateFormatter::~DateFormatter() = default;

std::string DateFormatter::dateFormatFromTemplate(std::string_view dateTemplate, unsigned long, const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(detail::IcuAccess::locale(locale), status));
    if (U_FAILURE(status) || dateTemplate.empty()) {
        return {};
    }
    const icu::UnicodeString pattern = generator->getBestPattern(detail::toUnicode(dateTemplate), status);
    return U_SUCCESS(status) ? detail::toUtf8(pattern) : std::string();
}

std::string DateFormatter::localizedStringFromDate(const Date& date, NSDateFormatterStyle dateStyle,
                                                   NSDateFormatterStyle timeStyle) {
    DateFormatter formatter;
    formatter.setDateStyle(dateStyle);
    formatter.setTimeStyle(timeStyle);
    return formatter.stringFromDate(date);
}

void DateFormatter::invalidate() {
    icu_.reset();
}

DateFormatter::Icu& DateFormatter::built() const {
    if (icu_) {
        return *icu_;
    }
    auto icu = std::make_unique<Icu>();
    const icu::Locale& locale = detail::IcuAccess::locale(locale_);
    const icu::UnicodeString pattern =
        patternFromStyles_ ? stylePattern(dateStyle_, timeStyle_, locale) : detail::toUnicode(pattern_);
    icu->pattern = detail::toUtf8(pattern);
    UErrorCode status = U_ZERO_ERROR;
    icu->format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status)) {
        // A pattern ICU refuses (an unknown letter) formats and parses nothing.
        status = U_ZERO_ERROR;
        icu->format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(), locale, status);
    }
    icu->format->setTimeZone(detail::IcuAccess::timeZone(timeZone_));
    icu->format->setLenient(lenient_);
    if (amSymbol_ || pmSymbol_) {
        auto symbols = std::make_unique<icu::DateFormatSymbols>(*icu->format->getDateFormatSymbols());
        int32_t count = 0;
        const icu::UnicodeString* current = symbols->getAmPmStrings(count);
        icu::UnicodeString ampm[2] = {count > 0 ? current[0] : icu::UnicodeString(),
                                      count > 1 ? current[1] : icu::UnicodeString()};
        if (amSymbol_) {
            ampm[0] = detail::toUnicode(*amSymbol_);
        }
        if (pmSymbol_) {
            ampm[1] = detail::toUnicode(*pmSymbol_);
        }
        symbols->setAmPmStrings(ampm, 2);
        icu->format->adoptDateFormatSymbols(symbols.release());
    }
    icu_ = std::move(icu);
    return *icu_;
}

std::string DateFormatter::dateFormat() const {
    std::lock_guard lock(mutex_);
    return built().pattern;
}

void DateFormatter::setDateFormat(std::string_view pattern) {
    std::lock_guard lock(mutex_);
    pattern_ = std::string(pattern);
    patternFromStyles_ = false;
    invalidate();
}

void DateFormatter::setLocalizedDateFormatFromTemplate(std::string_view dateTemplate) {
    const std::string pattern = dateFormatFromTemplate(dateTemplate, locale());
    setDateFormat(pattern);
}

NSDateFormatterStyle DateFormatter::dateStyle() const {
    std::lock_guard lock(mutex_);
    return dateStyle_;
}

void DateFormatter::setDateStyle(NSDateFormatterStyle style) {
    std::lock_guard lock(mutex_);
    dateStyle_ = style;
    patternFromStyles_ = true;
    invalidate();
}

NSDateFormatterStyle DateFormatter::timeStyle() const {
    std::lock_guard lock(mutex_);
    return timeStyle_;
}

void DateFormatter::setTimeStyle(NSDateFormatterStyle style) {
    std::lock_guard lock(mutex_);
    timeStyle_ = style;
    patternFromStyles_ = true;
    invalidate();
}

Locale DateFormatter::locale() const {
    std::lock_guard lock(mutex_);
    return locale_;
}

void DateFormatter::setLocale(std::optional<Locale> locale) {
    std::lock_guard lock(mutex_);
    locale_ = locale ? std::move(*locale) : Locale::currentLocale();
    invalidate();
}

TimeZone DateFormatter::timeZone() const {
    std::lock_guard lock(mutex_);
    return timeZone_;
}

void DateFormatter::setTimeZone(std::optional<TimeZone> zone) {
    std::lock_guard lock(mutex_);
    timeZone_ = zone ? std::move(*zone) : TimeZone::defaultTimeZone();
    if (icu_) {
        icu_->format->setTimeZone(detail::IcuAccess::timeZone(timeZone_));
    }
}

bool DateFormatter::isLenient() const {
    std::lock_guard lock(mutex_);
    return lenient_;
}

void DateFormatter::setLenient(bool lenient) {
    std::lock_guard lock(mutex_);
    lenient_ = lenient;
    invalidate();
}

bool DateFormatter::doesRelativeDateFormatting() const {
    std::lock_guard lock(mutex_);
    return relative_;
}

void DateFormatter::setDoesRelativeDateFormatting(bool relative) {
    std::lock_guard lock(mutex_);
    relative_ = relative;
}

namespace {

std::string ampmSymbol(const icu::SimpleDateFormat& format, int index) {
    int32_t count = 0;
    const icu::UnicodeString* strings = format.getDateFormatSymbols()->getAmPmStrings(count);
    return index < count ? detail::toUtf8(strings[index]) : std::string();
}

} // namespace

std::string DateFormatter::AMSymbol() const {
    std::lock_guard lock(mutex_);
    return ampmSymbol(*built().format, 0);
}

void DateFormatter::setAMSymbol(std::string_view symbol) {
    std::lock_guard lock(mutex_);
    amSymbol_ = std::string(symbol);
    invalidate();
}

std::string DateFormatter::PMSymbol() const {
    std::lock_guard lock(mutex_);
    return ampmSymbol(*built().format, 1);
}

void DateFormatter::setPMSymbol(std::string_view symbol) {
    std::lock_guard lock(mutex_);
    pmSymbol_ = std::string(symbol);
    invalidate();
}

std::vector<std::string> DateFormatter::weekdaySymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale()), true, icu::DateFormatSymbols::WIDE);
}

std::vector<std::string> DateFormatter::shortWeekdaySymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale()), true, icu::DateFormatSymbols::ABBREVIATED);
}

std::vector<std::string> DateFormatter::monthSymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale()), false, icu::DateFormatSymbols::WIDE);
}

std::vector<std::string> DateFormatter::shortMonthSymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale()), false, icu::DateFormatSymbols::ABBREVIATED);
}

std::optional<std::string> DateFormatter::relativeText(const Date& date) const {
    if (!relative_ || !patternFromStyles_ || dateStyle_ == NSDateFormatterNoStyle) {
        return std::nullopt;
    }
    const icu::Locale& locale = detail::IcuAccess::locale(locale_);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(detail::IcuAccess::timeZone(timeZone_).clone(), locale, status));
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    auto startOfDay = [&](const Date& instant) {
        calendar->setTime(detail::toUDate(instant.timeIntervalSince1970()), status);
        calendar->set(UCAL_HOUR_OF_DAY, 0);
        calendar->set(UCAL_MINUTE, 0);
        calendar->set(UCAL_SECOND, 0);
        calendar->set(UCAL_MILLISECOND, 0);
        return calendar->getTime(status);
    };
    const UDate day = startOfDay(date);
    startOfDay(Date::now());
    const int32_t days = calendar->fieldDifference(day, UCAL_DATE, status);
    if (U_FAILURE(status) || days < -1 || days > 1) {
        return std::nullopt;
    }
    icu::RelativeDateTimeFormatter words(locale, nullptr, UDAT_STYLE_LONG,
                                         UDISPCTX_CAPITALIZATION_FOR_BEGINNING_OF_SENTENCE, status);
    icu::UnicodeString word;
    const UDateDirection direction = days < 0   ? UDAT_DIRECTION_LAST
                                     : days > 0 ? UDAT_DIRECTION_NEXT
                                                : UDAT_DIRECTION_THIS;
    words.format(direction, UDAT_ABSOLUTE_DAY, word, status);
    if (U_FAILURE(status) || word.isEmpty()) {
        return std::nullopt;
    }
    if (timeStyle_ == NSDateFormatterNoStyle) {
        return detail::toUtf8(word);
    }
    // The locale's date-and-time pattern with its date part replaced by the word, so the glue between
    // the two ("at", a comma) stays the locale's.
    icu::UnicodeString combined = stylePattern(dateStyle_, timeStyle_, locale);
    const icu::UnicodeString datePart = stylePattern(dateStyle_, NSDateFormatterNoStyle, locale);
    const int32_t at = combined.indexOf(datePart);
    if (at < 0) {
        return std::nullopt;
    }
    combined.replace(at, datePart.length(), quoted(word));
    icu::SimpleDateFormat format(combined, locale, status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    format.adoptDateFormatSymbols(new icu::DateFormatSymbols(*built().format->getDateFormatSymbols()));
    format.setTimeZone(detail::IcuAccess::timeZone(timeZone_));
    icu::UnicodeString text;
    format.format(detail::toUDate(date.timeIntervalSince1970()), text);
    return detail::toUtf8(text);
}

std::string DateFormatter::stringFromDate(const Date& date) const {
    std::lock_guard lock(mutex_);
    if (auto relative = relativeText(date)) {
        return *relative;
    }
    icu::UnicodeString text;
    built().format->format(detail::toUDate(date.timeIntervalSince1970()), text);
    return detail::toUtf8(text);
}

std::optional<Date> DateFormatter::dateFromString(std::string_view text) const {
    std::lock_guard lock(mutex_);
    Icu& icu = built();
    if (icu.pattern.empty() || text.empty()) {
        return std::nullopt;
    }
    const icu::UnicodeString input = detail::toUnicode(text);
    // ICU skips leading blanks even when strict; a strict reading matches the pattern from its start.
    if (!lenient_ && u_isUWhiteSpace(input.char32At(0)) &&
        !u_isUWhiteSpace(detail::toUnicode(icu.pattern).char32At(0))) {
        return std::nullopt;
    }
    icu::ParsePosition position(0);
    const UDate parsed = icu.format->parse(input, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) {
        return std::nullopt;
    }
    return Date(detail::fromUDate(parsed));
}

} // namespace ns

#include "Foundation/Locale/NumberFormatter.h"

#include "Foundation/Locale/IcuSupport.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fmtable.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ns {

struct NumberFormatter::Settings {
    Locale locale = Locale::currentLocale();
    NSNumberFormatterStyle style = NSNumberFormatterNoStyle;
    NSNumberFormatterRoundingMode roundingMode = NSNumberFormatterRoundHalfEven;
    bool lenient = false;
    std::optional<long> minimumFractionDigits;
    std::optional<long> maximumFractionDigits;
    std::optional<long> minimumIntegerDigits;
    std::optional<long> maximumIntegerDigits;
    std::optional<bool> usesGroupingSeparator;
    std::optional<long> multiplier;
    std::optional<std::string> currencyCode;
    std::optional<std::string> currencySymbol;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> currencyDecimalSeparator;
    std::optional<std::string> groupingSeparator;
    std::optional<std::string> positivePrefix;
    std::optional<std::string> positiveSuffix;
    std::optional<std::string> negativePrefix;
    std::optional<std::string> negativeSuffix;
};

struct NumberFormatter::Icu {
    std::unique_ptr<icu::DecimalFormat> format;
};

namespace {

UNumberFormatStyle icuStyle(NSNumberFormatterStyle style) {
    switch (style) {
    case NSNumberFormatterCurrencyStyle:
        return UNUM_CURRENCY;
    case NSNumberFormatterPercentStyle:
        return UNUM_PERCENT;
    case NSNumberFormatterScientificStyle:
        return UNUM_SCIENTIFIC;
    case NSNumberFormatterCurrencyISOCodeStyle:
        return UNUM_CURRENCY_ISO;
    case NSNumberFormatterCurrencyAccountingStyle:
        return UNUM_CURRENCY_ACCOUNTING;
    default:
        return UNUM_DECIMAL;
    }
}

icu::DecimalFormat::ERoundingMode icuRounding(NSNumberFormatterRoundingMode mode) {
    switch (mode) {
    case NSNumberFormatterRoundCeiling:
        return icu::DecimalFormat::kRoundCeiling;
    case NSNumberFormatterRoundFloor:
        return icu::DecimalFormat::kRoundFloor;
    case NSNumberFormatterRoundDown:
        return icu::DecimalFormat::kRoundDown;
    case NSNumberFormatterRoundUp:
        return icu::DecimalFormat::kRoundUp;
    case NSNumberFormatterRoundHalfDown:
        return icu::DecimalFormat::kRoundHalfDown;
    case NSNumberFormatterRoundHalfUp:
        return icu::DecimalFormat::kRoundHalfUp;
    default:
        return icu::DecimalFormat::kRoundHalfEven;
    }
}

int32_t clampDigits(long digits) {
    return static_cast<int32_t>(std::clamp(digits, 0L, 340L));
}

std::string symbolOf(const icu::DecimalFormat& format, icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    return detail::toUtf8(format.getDecimalFormatSymbols()->getSymbol(symbol));
}

} // namespace

NumberFormatter::NumberFormatter() : settings_(std::make_unique<Settings>()) {}

NumberFormatter::~NumberFormatter() = default;

std::string NumberFormatter::localizedStringFromNumber(double number, NSNumberFormatterStyle style) {
    NumberFormatter formatter;
    formatter.setNumberStyle(style);
    return formatter.stringFromNumber(number);
}

void NumberFormatter::change(const std::function<void(Settings&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(*settings_);
    icu_.reset();
}

NumberFormatter::Icu& NumberFormatter::built() const {
    if (icu_) {
        return *icu_;
    }
    const Settings& s = *settings_;
    const icu::Locale& locale = detail::IcuAccess::locale(s.locale);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> base(icu::NumberFormat::createInstance(locale, icuStyle(s.style), status));
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(base.get());
    std::unique_ptr<icu::DecimalFormat> format;
    if (U_SUCCESS(status) && decimal) {
        base.release();
        format.reset(decimal);
    } else {
        status = U_ZERO_ERROR;
        format = std::make_unique<icu::DecimalFormat>(icu::UnicodeString(u"#0.###"), status);
    }
    if (s.style == NSNumberFormatterNoStyle) {
        // Whole numbers without grouping, as the plain style writes them.
        status = U_ZERO_ERROR;
        format->applyPattern(icu::UnicodeString(u"#"), status);
    }
    if (s.currencyCode) {
        icu::UnicodeString code = detail::toUnicode(*s.currencyCode);
        if (code.length() == 3) {
            status = U_ZERO_ERROR;
            format->setCurrency(code.getTerminatedBuffer(), status);
        }
    }
    if (s.currencySymbol || s.decimalSeparator || s.currencyDecimalSeparator || s.groupingSeparator) {
        icu::DecimalFormatSymbols symbols(*format->getDecimalFormatSymbols());
        using Symbol = icu::DecimalFormatSymbols;
        if (s.currencySymbol) {
            symbols.setSymbol(Symbol::kCurrencySymbol, detail::toUnicode(*s.currencySymbol));
        }
        if (s.decimalSeparator) {
            symbols.setSymbol(Symbol::kDecimalSeparatorSymbol, detail::toUnicode(*s.decimalSeparator));
        }
        if (s.currencyDecimalSeparator || s.decimalSeparator) {
            symbols.setSymbol(Symbol::kMonetarySeparatorSymbol,
                              detail::toUnicode(s.currencyDecimalSeparator.value_or(*s.decimalSeparator)));
        }
        if (s.groupingSeparator) {
            symbols.setSymbol(Symbol::kGroupingSeparatorSymbol, detail::toUnicode(*s.groupingSeparator));
            symbols.setSymbol(Symbol::kMonetaryGroupingSeparatorSymbol, detail::toUnicode(*s.groupingSeparator));
        }
        format->setDecimalFormatSymbols(symbols);
    }
    if (s.maximumFractionDigits) {
        format->setMaximumFractionDigits(clampDigits(*s.maximumFractionDigits));
    }
    if (s.minimumFractionDigits) {
        format->setMinimumFractionDigits(clampDigits(*s.minimumFractionDigits));
    }
    if (s.maximumIntegerDigits) {
        format->setMaximumIntegerDigits(clampDigits(*s.maximumIntegerDigits));
    }
    if (s.minimumIntegerDigits) {
        format->setMinimumIntegerDigits(clampDigits(*s.minimumIntegerDigits));
    }
    format->setRoundingMode(icuRounding(s.roundingMode));
    if (s.usesGroupingSeparator) {
        format->setGroupingUsed(*s.usesGroupingSeparator);
    }
    if (s.multiplier) {
        format->setMultiplier(static_cast<int32_t>(*s.multiplier));
    }
    if (s.positivePrefix) {
        format->setPositivePrefix(detail::toUnicode(*s.positivePrefix));
    }
    if (s.positiveSuffix) {
        format->setPositiveSuffix(detail::toUnicode(*s.positiveSuffix));
    }
    if (s.negativePrefix) {
        format->setNegativePrefix(detail::toUnicode(*s.negativePrefix));
    }
    if (s.negativeSuffix) {
        format->setNegativeSuffix(detail::toUnicode(*s.negativeSuffix));
    }
    format->setLenient(s.lenient);
    icu_ = std::make_unique<Icu>();
    icu_->format = std::move(format);
    return *icu_;
}

NSNumberFormatterStyle NumberFormatter::numberStyle() const {
    std::lock_guard lock(mutex_);
    return settings_->style;
}

void NumberFormatter::setNumberStyle(NSNumberFormatterStyle style) {
    change([style](Settings& s) {
        s.style = style;
        s.minimumFractionDigits.reset();
        s.maximumFractionDigits.reset();
        s.minimumIntegerDigits.reset();
        s.maximumIntegerDigits.reset();
        s.usesGroupingSeparator.reset();
        s.multiplier.reset();
        s.positivePrefix.reset();
        s.positiveSuffix.reset();
        s.negativePrefix.reset();
        s.negativeSuffix.reset();
    });
}

Locale NumberFormatter::locale() const {
    std::lock_guard lock(mutex_);
    return settings_->locale;
}

void NumberFormatter::setLocale(std::optional<Locale> locale) {
    change([&locale](Settings& s) { s.locale = locale ? std::move(*locale) : Locale::currentLocale(); });
}

long NumberFormatter::minimumFractionDigits() const {
    std::lock_guard lock(mutex_);
    return built().format->getMinimumFractionDigits();
}

void NumberFormatter::setMinimumFractionDigits(long digits) {
    change([digits](Settings& s) {
        s.minimumFractionDigits = digits;
        if (s.maximumFractionDigits && *s.maximumFractionDigits < digits) {
            s.maximumFractionDigits = digits;
        }
    });
}

long NumberFormatter::maximumFractionDigits() const {
    std::lock_guard lock(mutex_);
    return built().format->getMaximumFractionDigits();
}

void NumberFormatter::setMaximumFractionDigits(long digits) {
    change([digits](Settings& s) {
        s.maximumFractionDigits = digits;
        if (s.minimumFractionDigits && *s.minimumFractionDigits > digits) {
            s.minimumFractionDigits = digits;
        }
    });
}

long NumberFormatter::minimumIntegerDigits() const {
    std::lock_guard lock(mutex_);
    return built().format->getMinimumIntegerDigits();
}

void NumberFormatter::setMinimumIntegerDigits(long digits) {
    change([digits](Settings& s) { s.minimumIntegerDigits = digits; });
}

long NumberFormatter::maximumIntegerDigits() const {
    std::lock_guard lock(mutex_);
    return built().format->getMaximumIntegerDigits();
}

void NumberFormatter::setMaximumIntegerDigits(long digits) {
    change([digits](Settings& s) { s.maximumIntegerDigits = digits; });
}

NSNumberFormatterRoundingMode NumberFormatter::roundingMode() const {
    std::lock_guard lock(mutex_);
    return settings_->roundingMode;
}

void NumberFormatter::setRoundingMode(NSNumberFormatterRoundingMode mode) {
    change([mode](Settings& s) { s.roundingMode = mode; });
}

bool NumberFormatter::usesGroupingSeparator() const {
    std::lock_guard lock(mutex_);
    return built().format->isGroupingUsed();
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
    change([uses](Settings& s) { s.usesGroupingSeparator = uses; });
}

long NumberFormatter::multiplier() const {
    std::lock_guard lock(mutex_);
    return built().format->getMultiplier();
}

void NumberFormatter::setMultiplier(long multiplier) {
    change([multiplier](Settings& s) { s.multiplier = multiplier; });
}

bool NumberFormatter::isLenient() const {
    std::lock_guard lock(mutex_);
    return settings_->lenient;
}

void NumberFormatter::setLenient(bool lenient) {
    change([lenient](Settings& s) { s.lenient = lenient; });
}

std::string NumberFormatter::currencyCode() const {
    std::lock_guard lock(mutex_);
    if (settings_->currencyCode) {
        return *settings_->currencyCode;
    }
    const char16_t* code = built().format->getCurrency();
    if (code && *code) {
        return detail::toUtf8(icu::UnicodeString(code));
    }
    return settings_->locale.currencyCode().value_or("");
}

void NumberFormatter::setCurrencyCode(std::string_view code) {
    change([code](Settings& s) { s.currencyCode = std::string(code); });
}

std::string NumberFormatter::currencySymbol() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kCurrencySymbol);
}

void NumberFormatter::setCurrencySymbol(std::string_view symbol) {
    change([symbol](Settings& s) { s.currencySymbol = std::string(symbol); });
}

std::string NumberFormatter::internationalCurrencySymbol() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kIntlCurrencySymbol);
}

std::string NumberFormatter::decimalSeparator() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

void NumberFormatter::setDecimalSeparator(std::string_view separator) {
    change([separator](Settings& s) { s.decimalSeparator = std::string(separator); });
}

std::string NumberFormatter::currencyDecimalSeparator() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kMonetarySeparatorSymbol);
}

void NumberFormatter::setCurrencyDecimalSeparator(std::string_view separator) {
    change([separator](Settings& s) { s.currencyDecimalSeparator = std::string(separator); });
}

std::string NumberFormatter::groupingSeparator() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}

void NumberFormatter::setGroupingSeparator(std::string_view separator) {
    change([separator](Settings& s) { s.groupingSeparator = std::string(separator); });
}

std::string NumberFormatter::currencyGroupingSeparator() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol);
}

std::string NumberFormatter::percentSymbol() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kPercentSymbol);
}

std::string NumberFormatter::minusSign() const {
    std::lock_guard lock(mutex_);
    return symbolOf(*built().format, icu::DecimalFormatSymbols::kMinusSignSymbol);
}

namespace {

using AffixGetter = icu::UnicodeString& (icu::DecimalFormat::*)(icu::UnicodeString&) const;

std::string affix(const icu::DecimalFormat& format, AffixGetter getter) {
    icu::UnicodeString text;
    (format.*getter)(text);
    return detail::toUtf8(text);
}

} // namespace

std::string NumberFormatter::positivePrefix() const {
    std::lock_guard lock(mutex_);
    return affix(*built().format, &icu::DecimalFormat::getPositivePrefix);
}

void NumberFormatter::setPositivePrefix(std::string_view prefix) {
    change([prefix](Settings& s) { s.positivePrefix = std::string(prefix); });
}

std::string NumberFormatter::positiveSuffix() const {
    std::lock_guard lock(mutex_);
    return affix(*built().format, &icu::DecimalFormat::getPositiveSuffix);
}

void NumberFormatter::setPositiveSuffix(std::string_view suffix) {
    change([suffix](Settings& s) { s.positiveSuffix = std::string(suffix); });
}

std::string NumberFormatter::negativePrefix() const {
    std::lock_guard lock(mutex_);
    return affix(*built().format, &icu::DecimalFormat::getNegativePrefix);
}

void NumberFormatter::setNegativePrefix(std::string_view prefix) {
    change([prefix](Settings& s) { s.negativePrefix = std::string(prefix); });
}

std::string NumberFormatter::negativeSuffix() const {
    std::lock_guard lock(mutex_);
    return affix(*built().format, &icu::DecimalFormat::getNegativeSuffix);
}

void NumberFormatter::setNegativeSuffix(std::string_view suffix) {
    change([suffix](Settings& s) { s.negativeSuffix = std::string(suffix); });
}

std::string NumberFormatter::stringFromNumber(double number) const {
    std::lock_guard lock(mutex_);
    icu::UnicodeString text;
    built().format->format(number, text);
    return detail::toUtf8(text);
}

std::string NumberFormatter::stringFromNumber(long long number) const {
    std::lock_guard lock(mutex_);
    icu::UnicodeString text;
    built().format->format(static_cast<int64_t>(number), text);
    return detail::toUtf8(text);
}

std::string NumberFormatter::stringFromDecimal(const Decimal& number) const {
    if (number.isNaN()) {
        return stringFromNumber(std::numeric_limits<double>::quiet_NaN());
    }
    const std::string digits = number.stringValue();
    std::lock_guard lock(mutex_);
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    built().format->format(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), text, nullptr, status);
    return U_SUCCESS(status) ? detail::toUtf8(text) : std::string();
}

namespace {

bool parseWhole(const icu::DecimalFormat& format, std::string_view text, icu::Formattable& result) {
    if (text.empty()) {
        return false;
    }
    const icu::UnicodeString input = detail::toUnicode(text);
    icu::ParsePosition position(0);
    format.parse(input, result, position);
    return position.getErrorIndex() < 0 && position.getIndex() == input.length();
}

} // namespace

std::optional<double> NumberFormatter::numberFromString(std::string_view text) const {
    std::lock_guard lock(mutex_);
    icu::Formattable result;
    if (!parseWhole(*built().format, text, result)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return value;
}

std::optional<Decimal> NumberFormatter::decimalFromString(std::string_view text) const {
    std::lock_guard lock(mutex_);
    icu::Formattable result;
    if (!parseWhole(*built().format, text, result)) {
        return std::nullopt;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::StringPiece digits = result.getDecimalNumber(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    // ICU writes large and small values in scientific form ("1.5E+3").
    std::string number(digits.data(), static_cast<std::size_t>(digits.size()));
    std::replace(number.begin(), number.end(), 'E', 'e');
    const Decimal value = Decimal::fromString(number);
    if (value.isNaN()) {
        return std::nullopt;
    }
    return value;
}

} // namespace ns

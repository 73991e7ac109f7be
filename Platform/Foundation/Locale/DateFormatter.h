#pragma once
// Turns dates into text and back through ICU: a fixed pattern (UTS #35, written exactly as given) or a
// locale's date and time styles, in a locale and time zone. Parsing is strict unless lenient and must
// consume the whole text: a prefix that parses followed by anything else gives nullopt. Every method
// locks the instance, so one formatter may be shared between threads.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

enum NSDateFormatterStyle : unsigned long {
    NSDateFormatterNoStyle = 0,
    NSDateFormatterShortStyle = 1,
    NSDateFormatterMediumStyle = 2,
    NSDateFormatterLongStyle = 3,
    NSDateFormatterFullStyle = 4,
};

class DateFormatter : public Object {
public:
    // The current locale and the device's zone of this moment; no pattern and no styles.
    DateFormatter();
    ~DateFormatter() override;
    DateFormatter(const DateFormatter&) = delete;
    DateFormatter& operator=(const DateFormatter&) = delete;

    [[nodiscard]] std::string className() const override { return "NSDateFormatter"; }

    // The pattern the locale uses for the fields of a template ("MMM d yyyy" → "d MMM yyyy" in en_GB),
    // through ICU's pattern generator. Empty when the template cannot be read. Options are unused.
    [[nodiscard]] static std::string dateFormatFromTemplate(std::string_view dateTemplate, unsigned long options,
                                                            const Locale& locale);
    [[nodiscard]] static std::string dateFormatFromTemplate(std::string_view dateTemplate, const Locale& locale) {
        return dateFormatFromTemplate(dateTemplate, 0, locale);
    }
    // The date in the current locale and device zone with the given styles.
    [[nodiscard]] static std::string localizedStringFromDate(const Date& date, NSDateFormatterStyle dateStyle,
                                                             NSDateFormatterStyle timeStyle);

    // The pattern in use: the one set, or the one the styles give in the current locale.
    [[nodiscard]] std::string dateFormat() const;
    void setDateFormat(std::string_view pattern);
    // Sets the pattern the formatter's locale uses for the template.
    void setLocalizedDateFormatFromTemplate(std::string_view dateTemplate);
    [[nodiscard]] NSDateFormatterStyle dateStyle() const;
    // Setting a style replaces a fixed pattern with the locale's pattern for both styles.
    void setDateStyle(NSDateFormatterStyle style);
    [[nodiscard]] NSDateFormatterStyle timeStyle() const;
    void setTimeStyle(NSDateFormatterStyle style);

    [[nodiscard]] Locale locale() const;
    // nullopt: the current locale. A pattern from styles follows the new locale; a fixed one stays.
    void setLocale(std::optional<Locale> locale);
    [[nodiscard]] TimeZone timeZone() const;
    // nullopt: the device's zone.
    void setTimeZone(std::optional<TimeZone> zone);
    [[nodiscard]] bool isLenient() const;
    void setLenient(bool lenient);
    // With a date style, days next to today read "Today", "Yesterday", "Tomorrow" (as the locale
    // words them), reckoned against Date::now() in the formatter's zone.
    [[nodiscard]] bool doesRelativeDateFormatting() const;
    void setDoesRelativeDateFormatting(bool relative);

    [[nodiscard]] std::string AMSymbol() const;
    void setAMSymbol(std::string_view symbol);
    [[nodiscard]] std::string PMSymbol() const;
    void setPMSymbol(std::string_view symbol);
    // Names in the formatter's locale (index 0 = Sunday / January).
    [[nodiscard]] std::vector<std::string> weekdaySymbols() const;
    [[nodiscard]] std::vector<std::string> shortWeekdaySymbols() const;
    [[nodiscard]] std::vector<std::string> monthSymbols() const;
    [[nodiscard]] std::vector<std::string> shortMonthSymbols() const;

    [[nodiscard]] std::string stringFromDate(const Date& date) const;
    // nullopt when the text does not match the whole pattern (or no pattern is set).
    [[nodiscard]] std::optional<Date> dateFromString(std::string_view text) const;

private:
    struct Icu;
    void invalidate();
    Icu& built() const;
    std::optional<std::string> relativeText(const Date& date) const;

    Locale locale_;
    TimeZone timeZone_;
    NSDateFormatterStyle dateStyle_ = NSDateFormatterNoStyle;
    NSDateFormatterStyle timeStyle_ = NSDateFormatterNoStyle;
    std::string pattern_;
    bool patternFromStyles_ = false;
    bool lenient_ = false;
    bool relative_ = false;
    std::optional<std::string> amSymbol_;
    std::optional<std::string> pmSymbol_;
    mutable std::unique_ptr<Icu> icu_;
    mutable std::mutex mutex_;
};

} // namespace ns

#pragma once
// Picks a date, a time or both within optional bounds; a user's change (userSetDate) sends value-changed,
// setting from code sends nothing. Dates are kept whole minutes apart by minuteInterval in time modes.

#include "Foundation/Core/Date.h"
#include "UIKit/Controls/Control.h"

#include <optional>
#include <string>

namespace ui {

enum DatePickerMode : long {
    DatePickerModeTime = 0,
    DatePickerModeDate = 1,
    DatePickerModeDateAndTime = 2,
    DatePickerModeCountDownTimer = 3,
};

enum DatePickerStyle : long {
    DatePickerStyleAutomatic = 0,
    DatePickerStyleWheels = 1,
    DatePickerStyleCompact = 2,
    DatePickerStyleInline = 3,
};

class DatePicker : public Control {
public:
    DatePicker();
    explicit DatePicker(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIDatePicker"; }

    [[nodiscard]] DatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(DatePickerMode mode) { mode_ = mode; }
    [[nodiscard]] DatePickerStyle preferredDatePickerStyle() const { return style_; }
    void setPreferredDatePickerStyle(DatePickerStyle style) { style_ = style; }

    [[nodiscard]] ns::Date date() const { return date_; }
    // Clamped into [minimumDate, maximumDate]; sends nothing.
    void setDate(ns::Date date, bool animated = false);
    [[nodiscard]] const std::optional<ns::Date>& minimumDate() const { return minimumDate_; }
    void setMinimumDate(std::optional<ns::Date> date);
    [[nodiscard]] const std::optional<ns::Date>& maximumDate() const { return maximumDate_; }
    void setMaximumDate(std::optional<ns::Date> date);
    [[nodiscard]] long minuteInterval() const { return minuteInterval_; }
    void setMinuteInterval(long minutes);
    [[nodiscard]] double countDownDuration() const { return countDownDuration_; }
    void setCountDownDuration(double seconds) { countDownDuration_ = seconds; }
    // Identifiers of the locale and time zone shown in (empty: the current ones).
    [[nodiscard]] const std::string& localeIdentifier() const { return localeIdentifier_; }
    void setLocaleIdentifier(std::string_view id) { localeIdentifier_ = id; }
    [[nodiscard]] const std::string& timeZoneName() const { return timeZoneName_; }
    void setTimeZoneName(std::string_view name) { timeZoneName_ = name; }

    // A user's change on the wheels: clamps, and sends value-changed when the date moved.
    void userSetDate(ns::Date date);

    [[nodiscard]] Size intrinsicContentSize() const override;

private:
    [[nodiscard]] ns::Date clamp(ns::Date date) const;

    DatePickerMode mode_ = DatePickerModeDateAndTime;
    DatePickerStyle style_ = DatePickerStyleAutomatic;
    ns::Date date_;
    std::optional<ns::Date> minimumDate_;
    std::optional<ns::Date> maximumDate_;
    long minuteInterval_ = 1;
    double countDownDuration_ = 0;
    std::string localeIdentifier_;
    std::string timeZoneName_;
};

} // namespace ui

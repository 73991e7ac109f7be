#include "UIKit/Controls/DatePicker.h"

#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>

namespace ui {

DatePicker::DatePicker() : DatePicker(Rect::zero()) {}

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(ns::Date::now()) {}

ns::Date DatePicker::clamp(ns::Date date) const {
    if (minimumDate_ && date < *minimumDate_) {
        date = *minimumDate_;
    }
    if (maximumDate_ && date > *maximumDate_) {
        date = *maximumDate_;
    }
    return date;
}

void DatePicker::setDate(ns::Date date, bool) {
    date_ = clamp(date);
    setNeedsDisplay();
}

void DatePicker::setMinimumDate(std::optional<ns::Date> date) {
    minimumDate_ = date;
    date_ = clamp(date_);
}

void DatePicker::setMaximumDate(std::optional<ns::Date> date) {
    maximumDate_ = date;
    date_ = clamp(date_);
}

void DatePicker::setMinuteInterval(long minutes) {
    // Only divisors of 60 make sense on a minutes wheel; others fall back to 1.
    minuteInterval_ = (minutes >= 1 && minutes <= 30 && 60 % minutes == 0) ? minutes : 1;
}

void DatePicker::userSetDate(ns::Date date) {
    const ns::Date next = clamp(date);
    if (next == date_) {
        return;
    }
    date_ = next;
    setNeedsDisplay();
    sendActionsForControlEvents(ControlEventValueChanged);
}

Size DatePicker::intrinsicContentSize() const {
    if (style_ == DatePickerStyleCompact) {
        return {ViewNoIntrinsicMetric, 34};
    }
    return {ViewNoIntrinsicMetric, 216};
}

} // namespace ui

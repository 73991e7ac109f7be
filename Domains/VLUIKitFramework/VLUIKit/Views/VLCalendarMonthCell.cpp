#include "VLUIKit/Views/VLCalendarMonthCell.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLTimeZone.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <cmath>

namespace {

constexpr long kDayButtonCount = 31;
constexpr double kTitleTop = 30;
constexpr double kTitleLeft = 20;
constexpr double kGridGap = 15;
constexpr double kEdgePadding = 10;

} // namespace

VLCalendarMonthCell::VLCalendarMonthCell() {
    setup();
}

VLCalendarMonthCell::VLCalendarMonthCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) {
    setup();
}

void VLCalendarMonthCell::setup() {
    const auto& label = monthLabel();
    contentView()->addSubview(label);
    ui::LayoutConstraint::activateConstraints({
        label->topAnchor().constraintEqualToAnchor(contentView()->topAnchor(), kTitleTop),
        label->leftAnchor().constraintEqualToAnchor(contentView()->leftAnchor(), kTitleLeft),
    });
}

const std::shared_ptr<ui::Label>& VLCalendarMonthCell::monthLabel() {
    if (!monthLabel_) {
        monthLabel_ = std::make_shared<ui::Label>();
        monthLabel_->setText("|");
        monthLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
        monthLabel_->setFont(VLFont::boldVelbrinFontOfSize(30));
        monthLabel_->setTextColor(VLColor::velBrinSlateColor());
        monthLabel_->sizeToFit();
    }
    return monthLabel_;
}

const std::vector<std::shared_ptr<VLContinuousOverlayButton>>& VLCalendarMonthCell::dayButtons() {
    if (dayButtons_.empty()) {
        // The cell is owned by now (the buttons are first asked for when a date is set).
        std::weak_ptr<VLContinuousOverlayButtonDelegate> self;
        if (!weak_from_this().expired()) {
            self = ui::self(this);
        }
        dayButtons_.reserve(kDayButtonCount);
        for (long i = 0; i < kDayButtonCount; ++i) {
            auto button = std::make_shared<VLContinuousOverlayButton>();
            button->setFont(VLFont::mediumVelbrinFontOfSize(15));
            button->setDelegate(self);
            button->setOverlayColor(VLColor::velbrinPinkColor());
            button->setInset(5);
            dayButtons_.push_back(std::move(button));
        }
    }
    return dayButtons_;
}

const ns::Calendar& VLCalendarMonthCell::calendar() const {
    VL_ASSERT(parentCalendar_ != nullptr, "the month cell needs its parent calendar before its date");
    return *parentCalendar_;
}

double VLCalendarMonthCell::heightWithDate(const ns::Date& date, const ns::Calendar& calendar, double width) {
    return 81 + static_cast<double>(VLCalendar::numberOfWeeksInMonth(calendar, date)) *
                    dayButtonWidthWithSelfWidth(width, VLCalendar::numberOfDaysInWeek(calendar));
}

double VLCalendarMonthCell::dayButtonWidthWithSelfWidth(double width, long daysPerWeek) {
    return std::ceil((width - 20) / static_cast<double>(daysPerWeek));
}

double VLCalendarMonthCell::edgePaddingWithSelfWidth(double) {
    return kEdgePadding;
}

ns::Date VLCalendarMonthCell::firstDayOfTheMonthWithDate(const ns::Date& date) const {
    const auto& cal = calendar();
    const long day = cal.component(ns::NSCalendarUnitDay, date);
    const auto first = cal.dateByAddingUnit(ns::NSCalendarUnitDay, -(day - 1), date).value_or(date);
    return cal.startOfDayForDate(first);
}

long VLCalendarMonthCell::currentMonthIndex() const {
    return date_ ? calendar().component(ns::NSCalendarUnitMonth, *date_) : 0;
}

VLCalendarWeekPosition VLCalendarMonthCell::weekPositionOfDate(const ns::Date& day) const {
    const auto& cal = calendar();
    const long first = cal.firstWeekday();
    const long last = first == 1 ? VLCalendar::numberOfDaysInWeek(cal) : first - 1;
    const long weekday = cal.component(ns::NSCalendarUnitWeekday, day);
    if (weekday == first) {
        return VLCalendarWeekPositionFirst;
    }
    return weekday == last ? VLCalendarWeekPositionLast : VLCalendarWeekPositionMiddle;
}

VLContinuousOverlayType VLCalendarMonthCell::overlayForDate(const ns::Date& day, const VLDateRange* range,
                                                            VLCalendarWeekPosition position) const {
    const auto& cal = calendar();
    if (!range || !range->startingDate() || !range->intersectsDate(day, cal)) {
        return VLContinuousOverlayTypeNone;
    }
    const ns::Date& start = *range->startingDate();
    const auto& end = range->endingDate();
    const bool firstOfMonth = VLCalendar::isFirstOfMonth(cal, day);
    const bool endOfMonth = VLCalendar::isEndOfMonth(cal, day);
    if (cal.isDate(day, start)) {
        const bool single = position == VLCalendarWeekPositionLast || !end || cal.isDate(*end, day) || endOfMonth;
        return single ? VLContinuousOverlayTypeSingle : VLContinuousOverlayTypeStart;
    }
    if (end && cal.isDate(day, *end)) {
        const bool single = position == VLCalendarWeekPositionFirst || firstOfMonth;
        return single ? VLContinuousOverlayTypeSingle : VLContinuousOverlayTypeEnd;
    }
    if ((position == VLCalendarWeekPositionFirst && endOfMonth) ||
        (position == VLCalendarWeekPositionLast && firstOfMonth)) {
        return VLContinuousOverlayTypeSingle;
    }
    if (position == VLCalendarWeekPositionFirst || firstOfMonth) {
        return VLContinuousOverlayTypeStart;
    }
    if (position == VLCalendarWeekPositionLast || endOfMonth) {
        return VLContinuousOverlayTypeEnd;
    }
    return VLContinuousOverlayTypeMiddle;
}

void VLCalendarMonthCell::setDate(const ns::Date& date) {
    const auto& cal = calendar();
    date_ = firstDayOfTheMonthWithDate(date);
    std::string title = VLCalendar::monthNameOfDate(cal, *date_);
    const long year = cal.component(ns::NSCalendarUnitYear, *date_);
    const bool sameYear = parentDate_ && year == cal.component(ns::NSCalendarUnitYear, *parentDate_);
    if (!sameYear) {
        title = ns::format("%@ %@", title, std::to_string(year));
    }
    monthLabel()->setText(ns::text::capitalized(title, cal.locale().localeIdentifier()));
    monthLabel()->setHidden(parentDate_ && cal.isDate(*date_, *parentDate_, ns::NSCalendarUnitMonth));
    setupDayButtons();
}

void VLCalendarMonthCell::setupDayButtons() {
    const auto& cal = calendar();
    const long daysPerWeek = VLCalendar::numberOfDaysInWeek(cal);
    const double side = dayButtonWidthWithSelfWidth(bounds().size.width, daysPerWeek);
    double rowTop = monthLabel()->frame().size.height + kTitleTop + kGridGap;
    const long days = VLCalendar::numberOfDaysInMonth(cal, *date_);
    const auto& buttons = dayButtons();
    for (long i = 0; i < days && i < kDayButtonCount; ++i) {
        const ns::Date day = cal.dateByAddingUnit(ns::NSCalendarUnitDay, i, *date_).value_or(*date_);
        const auto& button = buttons[static_cast<std::size_t>(i)];
        const bool past = parentDate_ && VLDate::isBefore(day, *parentDate_) && !cal.isDate(day, *parentDate_);
        button->setUserInteractionEnabled(!past);
        const long dayOfMonth = cal.component(ns::NSCalendarUnitDay, day);
        button->setText(std::to_string(dayOfMonth));
        button->setUserInfo(day);
        const auto overlay = overlayForDate(day, selectedDateRange_.get(), weekPositionOfDate(day));
        button->setOverlayType(overlay);
        button->setAccessibilityIdentifier(ns::format("CalendarMonthCell_DayButton%@", std::to_string(dayOfMonth)));
        button->setTextColor(overlay != VLContinuousOverlayTypeNone ? ui::Color::whiteColor()
                             : past                                 ? VLColor::velbrinGray30Color()
                                                                    : VLColor::velbrinSlateColor());
        long column = cal.component(ns::NSCalendarUnitWeekday, day) - (cal.firstWeekday() - 1);
        if (column < 1) {
            column += daysPerWeek;
        }
        button->setFrame({{kEdgePadding + static_cast<double>(column - 1) * side, rowTop}, {side, side}});
        contentView()->addSubview(button);
        if (column == daysPerWeek) {
            rowTop += side;
        }
    }
}

void VLCalendarMonthCell::userDidSelectButton(VLContinuousOverlayButton& button) {
    const auto* day = std::any_cast<ns::Date>(&button.userInfo());
    if (auto d = delegate(); d && day) {
        d->calendarMonthCell(*this, *day);
    }
}

void VLCalendarMonthCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    monthLabel()->setAlpha(1);
    for (const auto& button : dayButtons_) {
        button->removeFromSuperview();
    }
}

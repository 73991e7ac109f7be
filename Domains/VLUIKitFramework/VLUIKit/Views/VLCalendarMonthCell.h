#pragma once
// One month of the date-range picker: its title and a grid of day buttons, one row per week, with the
// selected range drawn as a band that closes at the end of each row and month.

#include "VLUIKit/Views/VLContinuousOverlayButton.h"

#include "VLCore/Models/VLDateRange.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/Calendar.h"
#include "UIKit/Controls/CollectionViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLCalendarMonthCell;

class VLCalendarMonthCellDelegate {
public:
    virtual ~VLCalendarMonthCellDelegate() = default;
    virtual void calendarMonthCell(VLCalendarMonthCell& cell, const ns::Date& didSelectDate) = 0;
};

enum VLCalendarWeekPosition : unsigned long {
    VLCalendarWeekPositionFirst = 0,
    VLCalendarWeekPositionMiddle = 1,
    VLCalendarWeekPositionLast = 2,
};

class VLCalendarMonthCell : public ui::CollectionViewCell, public VLContinuousOverlayButtonDelegate {
public:
    VLCalendarMonthCell();
    explicit VLCalendarMonthCell(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLCalendarMonthCell"; }

    // The first day of the month at the start of the day.
    [[nodiscard]] const std::optional<ns::Date>& date() const { return date_; }
    // Any day of the month: stores the month and lays out the grid at once, so the owner sets the other
    // properties first.
    void setDate(const ns::Date& date);
    [[nodiscard]] const std::optional<ns::Date>& parentDate() const { return parentDate_; }
    void setParentDate(std::optional<ns::Date> date) { parentDate_ = date; }
    [[nodiscard]] const std::shared_ptr<const ns::Calendar>& parentCalendar() const { return parentCalendar_; }
    void setParentCalendar(std::shared_ptr<const ns::Calendar> calendar) { parentCalendar_ = std::move(calendar); }
    [[nodiscard]] const std::shared_ptr<VLDateRange>& selectedDateRange() const { return selectedDateRange_; }
    void setSelectedDateRange(std::shared_ptr<VLDateRange> range) { selectedDateRange_ = std::move(range); }
    [[nodiscard]] std::shared_ptr<VLCalendarMonthCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLCalendarMonthCellDelegate> delegate) { delegate_ = std::move(delegate); }

    [[nodiscard]] const std::shared_ptr<ui::Label>& monthLabel();
    // 31 buttons, reused for every month.
    [[nodiscard]] const std::vector<std::shared_ptr<VLContinuousOverlayButton>>& dayButtons();

    [[nodiscard]] static double heightWithDate(const ns::Date& date, const ns::Calendar& calendar, double width);
    [[nodiscard]] static double dayButtonWidthWithSelfWidth(double width, long daysPerWeek);
    [[nodiscard]] static double edgePaddingWithSelfWidth(double width);

    [[nodiscard]] ns::Date firstDayOfTheMonthWithDate(const ns::Date& date) const;
    [[nodiscard]] long currentMonthIndex() const;
    [[nodiscard]] VLCalendarWeekPosition weekPositionOfDate(const ns::Date& day) const;
    [[nodiscard]] VLContinuousOverlayType overlayForDate(const ns::Date& day, const VLDateRange* selectedRange,
                                                         VLCalendarWeekPosition weekPosition) const;

    void userDidSelectButton(VLContinuousOverlayButton& button) override;
    void prepareForReuse() override;

private:
    void setup();
    void setupDayButtons();
    [[nodiscard]] const ns::Calendar& calendar() const;

    std::optional<ns::Date> date_;
    std::optional<ns::Date> parentDate_;
    std::shared_ptr<const ns::Calendar> parentCalendar_;
    std::shared_ptr<VLDateRange> selectedDateRange_;
    std::weak_ptr<VLCalendarMonthCellDelegate> delegate_;
    std::shared_ptr<ui::Label> monthLabel_;
    std::vector<std::shared_ptr<VLContinuousOverlayButton>> dayButtons_;
};

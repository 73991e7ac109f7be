#pragma once
// The full-screen calendar on which the user picks a date range (or one day) for event searches: a month
// header, a weekday row, eighteen months from the current one, and reset, done and close buttons. It never
// dismisses itself: every outcome goes to its delegate, which keeps the range and closes the screen.

#include "VLUIKit/Views/VLCalendarLayout.h"
#include "VLUIKit/Views/VLCalendarMonthCell.h"

#include "VLCore/Models/VLDateRange.h"

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/Calendar.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegate.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLDatePickerView;

class VLDatePickerViewDelegate {
public:
    virtual ~VLDatePickerViewDelegate() = default;
    // nullptr: all dates (no date restriction).
    virtual void datePicker(VLDatePickerView& picker, const std::shared_ptr<VLDateRange>& userDidSelectDateRange) = 0;
};

class VLDatePickerView : public ui::View,
                         public ui::NibLoadable<VLDatePickerView>,
                         public ui::CollectionViewDataSource,
                         public ui::CollectionViewDelegate,
                         public VLCalendarLayoutDelegate,
                         public VLCalendarMonthCellDelegate {
public:
    static constexpr long kNumberOfMonths = 18;

    [[nodiscard]] std::string className() const override { return "VLDatePickerView"; }
    // The interface file's builder (called by VLUIKit::registerLibraryHooks).
    static void registerInterfaceFile();

    // A new picker from its interface file, set up with the range (may be nullptr: nothing chosen).
    [[nodiscard]] static std::shared_ptr<VLDatePickerView>
    instanceWithDateRange(const std::shared_ptr<VLDateRange>& dateRange, std::optional<ns::Locale> locale,
                          std::optional<ns::TimeZone> timeZone, bool singleSelection,
                          std::weak_ptr<VLDatePickerViewDelegate> delegate);
    void setup();

    [[nodiscard]] bool singleSelection() const { return singleSelection_; }
    void setSingleSelection(bool single) { singleSelection_ = single; }
    // Gregorian in `locale` and `timeZone` (the current ones when unset), made on first use.
    [[nodiscard]] const std::shared_ptr<const ns::Calendar>& gregorianCalendar();
    // Short weekday names starting at the calendar's first weekday, made on first use.
    [[nodiscard]] const std::vector<std::string>& localizedDayNames();

    // Copies are kept and handed out: the two ranges are edited apart from each other and from the caller's.
    [[nodiscard]] const std::shared_ptr<VLDateRange>& startingDateRange() const { return startingDateRange_; }
    void setStartingDateRange(const std::shared_ptr<VLDateRange>& range);
    [[nodiscard]] const std::shared_ptr<VLDateRange>& currentDateRange() const { return currentDateRange_; }
    void setCurrentDateRange(const std::shared_ptr<VLDateRange>& range);
    [[nodiscard]] const std::optional<ns::Date>& now() const { return now_; }
    [[nodiscard]] const std::optional<ns::Date>& currentMonthDate() const { return currentMonthDate_; }
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> locale) { locale_ = std::move(locale); }
    [[nodiscard]] const std::optional<ns::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<ns::TimeZone> zone) { timeZone_ = std::move(zone); }
    [[nodiscard]] std::shared_ptr<VLDatePickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLDatePickerViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // Outlets.
    [[nodiscard]] const std::shared_ptr<ui::Label>& monthLabel() const { return monthLabel_; }
    // day1Label … day7Label, left to right.
    [[nodiscard]] const std::array<std::shared_ptr<ui::Label>, 7>& dayLabels() const { return dayLabels_; }
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& resetButton() const { return resetButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& doneButton() const { return doneButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

    void pressedCancel();
    void pressedReset();
    void pressedDone();
    // Widens the range to whole days in the picker's calendar, in place.
    void normalizeRange(VLDateRange& range);
    void trackWithInteractionValue(const std::string& value, const std::string& prop62);

    // The month list.
    long numberOfItemsInSection(ui::CollectionView& collectionView, long section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    [[nodiscard]] ui::Size sizeForItemAtIndexPath(const ui::IndexPath& indexPath) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void calendarMonthCell(VLCalendarMonthCell& cell, const ns::Date& didSelectDate) override;

private:
    [[nodiscard]] ns::Date monthDateAtRow(long row);
    void reportRange(const std::shared_ptr<VLDateRange>& range);

    bool singleSelection_ = false;
    std::shared_ptr<const ns::Calendar> gregorianCalendar_;
    std::optional<std::vector<std::string>> localizedDayNames_;
    std::shared_ptr<VLDateRange> startingDateRange_;
    std::shared_ptr<VLDateRange> currentDateRange_;
    std::optional<ns::Date> now_;
    std::optional<ns::Date> currentMonthDate_;
    std::optional<ns::Locale> locale_;
    std::optional<ns::TimeZone> timeZone_;
    std::weak_ptr<VLDatePickerViewDelegate> delegate_;

    std::shared_ptr<ui::Label> monthLabel_;
    std::array<std::shared_ptr<ui::Label>, 7> dayLabels_;
    std::shared_ptr<ui::CollectionView> collectionView_;
    std::shared_ptr<VLCalendarLayout> layout_;
    std::shared_ptr<ui::Button> resetButton_;
    std::shared_ptr<ui::Button> doneButton_;
    std::shared_ptr<ui::Button> closeButton_;
};

#include "VLUIKit/Views/VLDatePickerView.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/StackView.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLTimeZone.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>
#include <cstddef>

namespace {

const std::string kPageName = "Date filter";
constexpr double kHeaderFadeDistance = 50;

std::shared_ptr<VLDateRange> copyOf(const std::shared_ptr<VLDateRange>& range) {
    return range ? range->copy() : nullptr;
}

} // namespace

void VLDatePickerView::registerInterfaceFile() {
    ui::Nib::registerClass<VLDatePickerView>([](VLDatePickerView& view) {
        view.setBackgroundColor(VLColor::velbrinGhostColor());
        auto header = std::make_shared<ui::View>();
        header->setBackgroundColor(ui::Color::whiteColor());
        view.monthLabel_ = std::make_shared<ui::Label>();
        view.closeButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        ui::onTap(*view.closeButton_, &view, [](VLDatePickerView& self) { self.pressedCancel(); });
        auto weekdays = std::make_shared<ui::StackView>();
        weekdays->setDistribution(ui::StackViewDistributionFillEqually);
        for (auto& label : view.dayLabels_) {
            label = std::make_shared<ui::Label>();
            label->setTextAlignment(ui::TextAlignmentCenter);
            weekdays->addArrangedSubview(label);
        }
        view.layout_ = std::make_shared<VLCalendarLayout>();
        view.layout_->setDelegate(std::weak_ptr<VLCalendarLayoutDelegate>(ui::self(&view)));
        view.collectionView_ = std::make_shared<ui::CollectionView>(ui::Rect{}, view.layout_);
        ui::setRoles(*view.collectionView_, &view);
        auto footer = std::make_shared<ui::View>();
        footer->setBackgroundColor(ui::Color::whiteColor());
        view.resetButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        view.doneButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        ui::onTap(*view.resetButton_, &view, [](VLDatePickerView& self) { self.pressedReset(); });
        ui::onTap(*view.doneButton_, &view, [](VLDatePickerView& self) { self.pressedDone(); });

        const auto safe = view.safeAreaLayoutGuide();
        ui::Layout()
            .add(view, {view.collectionView_, header, footer})
            .add(header, {view.monthLabel_, view.closeButton_, weekdays})
            .add(footer, {view.resetButton_, view.doneButton_})
            .pin(header, view, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
            .pin(view.monthLabel_, safe, ui::LayoutEdgeTop, {.top = 12})
            .pin(view.monthLabel_, header, ui::LayoutEdgeLeading, {.leading = 20})
            .pin(view.closeButton_, safe, ui::LayoutEdgeTop, {.top = 6})
            .pin(view.closeButton_, header, ui::LayoutEdgeTrailing, {.trailing = 8})
            .size(view.closeButton_, {44, 44})
            .below(weekdays, view.monthLabel_, 10)
            .pin(weekdays, header, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom,
                 {.leading = 10, .bottom = 6, .trailing = 10})
            .height(weekdays, 24)
            .below(view.collectionView_, header)
            .pin(view.collectionView_, view, ui::LayoutEdgesHorizontal)
            .pin(footer, view, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal)
            .below(footer, view.collectionView_)
            .pin(view.resetButton_, footer, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 12, .leading = 16})
            .pin(view.resetButton_, safe, ui::LayoutEdgeBottom, {.bottom = 12})
            .height(view.resetButton_, 48)
            .after(view.doneButton_, view.resetButton_, 12)
            .pin(view.doneButton_, footer, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 12, .trailing = 16})
            .height(view.doneButton_, 48)
            .width(view.doneButton_, view.resetButton_)
            .activate();
    });
}

std::shared_ptr<VLDatePickerView>
VLDatePickerView::instanceWithDateRange(const std::shared_ptr<VLDateRange>& dateRange, std::optional<ns::Locale> locale,
                                        std::optional<ns::TimeZone> timeZone, bool singleSelection,
                                        std::weak_ptr<VLDatePickerViewDelegate> delegate) {
    auto picker = VLView::nibInstance<VLDatePickerView>();
    VL_ASSERT(picker != nullptr, "VLDatePickerView has no interface file (VLUIKit::registerLibraryHooks)");
    picker->setStartingDateRange(dateRange);
    picker->setCurrentDateRange(dateRange);
    picker->setLocale(std::move(locale));
    picker->setTimeZone(std::move(timeZone));
    picker->setSingleSelection(singleSelection);
    picker->setDelegate(std::move(delegate));
    picker->setup();
    return picker;
}

void VLDatePickerView::setStartingDateRange(const std::shared_ptr<VLDateRange>& range) {
    startingDateRange_ = copyOf(range);
}

void VLDatePickerView::setCurrentDateRange(const std::shared_ptr<VLDateRange>& range) {
    currentDateRange_ = copyOf(range);
}

const std::shared_ptr<const ns::Calendar>& VLDatePickerView::gregorianCalendar() {
    if (!gregorianCalendar_) {
        auto calendar = std::make_shared<ns::Calendar>(ns::NSCalendarIdentifierGregorian);
        calendar->setLocale(locale_.value_or(ns::Locale::currentLocale()));
        calendar->setTimeZone(timeZone_.value_or(ns::TimeZone::localTimeZone()));
        gregorianCalendar_ = std::move(calendar);
    }
    return gregorianCalendar_;
}

const std::vector<std::string>& VLDatePickerView::localizedDayNames() {
    if (!localizedDayNames_) {
        const auto& calendar = *gregorianCalendar();
        const auto symbols = calendar.shortWeekdaySymbols();
        const auto first = static_cast<std::size_t>(
            std::clamp<long>(calendar.firstWeekday() - 1, 0, static_cast<long>(symbols.size())));
        std::vector<std::string> names(symbols.begin() + static_cast<std::ptrdiff_t>(first), symbols.end());
        names.insert(names.end(), symbols.begin(), symbols.begin() + static_cast<std::ptrdiff_t>(first));
        localizedDayNames_ = std::move(names);
    }
    return *localizedDayNames_;
}

void VLDatePickerView::setup() {
    const auto& calendar = *gregorianCalendar();
    const std::string localeId = calendar.locale().localeIdentifier();
    now_ = ns::Date::now();
    monthLabel_->setText(ns::text::capitalized(VLCalendar::monthNameOfDate(calendar, *now_), localeId));
    monthLabel_->setTextColor(VLColor::velbrinSlateColor());
    monthLabel_->setFont(VLFont::boldVelbrinFontOfSize(30));
    currentMonthDate_ = now_;

    const auto& names = localizedDayNames();
    const long daysPerWeek = VLCalendar::numberOfDaysInWeek(calendar);
    for (std::size_t i = 0; i < dayLabels_.size(); ++i) {
        const auto& label = dayLabels_[i];
        label->setText(i < names.size() ? ns::text::capitalized(names[i], localeId) : std::string());
        long weekday = static_cast<long>(i) + calendar.firstWeekday();
        if (weekday > daysPerWeek) {
            weekday -= daysPerWeek;
        }
        const bool weekend = weekday == 1 || weekday == 6 || weekday == 7;
        label->setTextColor(weekend ? VLColor::velbrinPinkColor() : VLColor::velbrinSlateColor());
        label->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    }

    collectionView_->registerClass<VLCalendarMonthCell>(VLView::cellIdentifier<VLCalendarMonthCell>());
    collectionView_->setContentInset({-70, 0, 0, 0});
    collectionView_->setBackgroundColor(VLColor::velbrinGhostColor());

    resetButton_->setTitle(singleSelection_ ? VLString::localized("velbrin_explore_reset") : VLString::allDatesString(),
                           ui::ControlStateNormal);
    doneButton_->setTitle(VLString::localized("velbrin_generic_done"), ui::ControlStateNormal);
    VLButton::setButtonType(*doneButton_, VLButtonTypeCallToAction);
    VLButton::setButtonType(*resetButton_, VLButtonTypeGhost);

    doneButton_->setAccessibilityIdentifier("CalendarDatePickerView_DoneButton");
    resetButton_->setAccessibilityIdentifier("CalendarDatePickerView_ResetButton");
    closeButton_->setAccessibilityIdentifier("CalendarDatePickerView_CloseButton");
    setAccessibilityIdentifier("CalendarDatePickerView");

    trackWithInteractionValue("Page view: Date filter", kPageName);
    closeButton_->setImage(VLImage::closeButtonImageLightTheme(), ui::ControlStateNormal);
}

ns::Date VLDatePickerView::monthDateAtRow(long row) {
    const auto& calendar = *gregorianCalendar();
    return calendar.dateByAddingUnit(ns::NSCalendarUnitMonth, row, *now_).value_or(*now_);
}

long VLDatePickerView::numberOfItemsInSection(ui::CollectionView&, long) {
    return kNumberOfMonths;
}

std::shared_ptr<ui::CollectionViewCell> VLDatePickerView::cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                                 const ui::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCellAs<VLCalendarMonthCell>(VLView::cellIdentifier<VLCalendarMonthCell>(),
                                                                          indexPath);
    // The grid is laid out for the cell's width when the date is set, so the cell takes its place first
    // (as a dequeued cell does on the phone).
    if (const auto attributes = collectionView.layoutAttributesForItemAtIndexPath(indexPath)) {
        cell->setFrame(attributes->frame());
    }
    cell->setDelegate(std::weak_ptr<VLCalendarMonthCellDelegate>(ui::self(this)));
    cell->setParentCalendar(gregorianCalendar());
    cell->setParentDate(now_);
    cell->setSelectedDateRange(currentDateRange_);
    cell->setDate(monthDateAtRow(indexPath.item()));
    cell->setAccessibilityIdentifier(
        ns::format("CalendarDatePickerView_MonthCell%@", std::to_string(cell->currentMonthIndex())));
    if (cell->date() && currentMonthDate_ && *cell->date() == *currentMonthDate_) {
        cell->monthLabel()->setAlpha(0);
    }
    return cell;
}

ui::Size VLDatePickerView::sizeForItemAtIndexPath(const ui::IndexPath& indexPath) {
    const double width = bounds().size.width;
    return {width, VLCalendarMonthCell::heightWithDate(monthDateAtRow(indexPath.item()), *gregorianCalendar(), width)};
}

void VLDatePickerView::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (!collectionView_ || &scrollView != collectionView_.get() || !now_) {
        return;
    }
    std::shared_ptr<VLCalendarMonthCell> top;
    std::vector<std::shared_ptr<VLCalendarMonthCell>> cells;
    for (const auto& visible : collectionView_->visibleCells()) {
        if (auto cell = std::dynamic_pointer_cast<VLCalendarMonthCell>(visible)) {
            cells.push_back(cell);
            if (!top || cell->frame().origin.y < top->frame().origin.y) {
                top = cell;
            }
        }
    }
    if (!top || !top->date()) {
        return;
    }
    for (const auto& cell : cells) {
        if (cell != top) {
            cell->monthLabel()->setAlpha(1);
        }
    }
    const auto& calendar = *gregorianCalendar();
    const long topMonth = calendar.component(ns::NSCalendarUnitMonth, *top->date());
    const long currentMonth = currentMonthDate_ ? calendar.component(ns::NSCalendarUnitMonth, *currentMonthDate_) : 0;
    if (topMonth != currentMonth &&
        (currentMonth < topMonth || (topMonth == 1 && currentMonth == VLCalendar::lastMonthIndexOfYear(calendar)))) {
        top->monthLabel()->setAlpha(0);
    }
    const std::string localeId = calendar.locale().localeIdentifier();
    std::string title = ns::text::capitalized(VLCalendar::monthNameOfDate(calendar, *top->date()), localeId);
    const long year = calendar.component(ns::NSCalendarUnitYear, *top->date());
    if (year != calendar.component(ns::NSCalendarUnitYear, *now_)) {
        title = ns::format("%@ %@", title, std::to_string(year));
    }
    monthLabel_->setText(title);
    const double distance = top->frame().origin.y + top->frame().size.height - scrollView.bounds().origin.y;
    monthLabel_->setAlpha(distance < kHeaderFadeDistance ? std::clamp(distance / kHeaderFadeDistance, 0.0, 1.0) : 1.0);
    currentMonthDate_ = top->date();
}

void VLDatePickerView::calendarMonthCell(VLCalendarMonthCell&, const ns::Date& tapped) {
    const auto& calendar = *gregorianCalendar();
    const auto start = currentDateRange_ ? currentDateRange_->startingDate() : std::nullopt;
    const auto end = currentDateRange_ ? currentDateRange_->endingDate() : std::nullopt;
    if (singleSelection_) {
        if (!start) {
            currentDateRange_ = std::make_shared<VLDateRange>(tapped, std::nullopt);
        } else if (calendar.isDate(tapped, *start)) {
            currentDateRange_ = nullptr;
        } else {
            currentDateRange_->setStartingDate(tapped);
        }
    } else if (!start) {
        currentDateRange_ = std::make_shared<VLDateRange>(tapped, std::nullopt);
    } else if (end && !calendar.isDate(*start, *end)) {
        currentDateRange_->setStartingDate(tapped);
        currentDateRange_->setEndingDate(std::nullopt);
    } else if (calendar.isDate(tapped, *start)) {
        currentDateRange_ = nullptr;
    } else if (VLDate::isAfter(*start, tapped)) {
        currentDateRange_->setEndingDate(start);
        currentDateRange_->setStartingDate(tapped);
    } else {
        currentDateRange_->setEndingDate(tapped);
    }
    collectionView_->reloadData();
    trackWithInteractionValue("click: Select dates", "Calendar");
}

void VLDatePickerView::normalizeRange(VLDateRange& range) {
    if (!range.startingDate()) {
        return;
    }
    const auto& calendar = *gregorianCalendar();
    const ns::Date start = calendar.startOfDayForDate(*range.startingDate());
    range.setStartingDate(start);
    const ns::Date lastDay = range.endingDate().value_or(start);
    const long hours = VLCalendar::numberOfHoursInDay(calendar, lastDay);
    range.setEndingDate(
        calendar.dateBySettingHour(hours - 1, NSDateMinutesPerHour - 1, NSDateSecondsPerMinute - 1, lastDay));
}

void VLDatePickerView::reportRange(const std::shared_ptr<VLDateRange>& range) {
    if (auto d = delegate()) {
        d->datePicker(*this, range);
    }
}

void VLDatePickerView::pressedDone() {
    if (currentDateRange_) {
        normalizeRange(*currentDateRange_);
    }
    reportRange(currentDateRange_);
    trackWithInteractionValue("click: Set date filter", kPageName);
}

void VLDatePickerView::pressedReset() {
    currentDateRange_ = nullptr;
    collectionView_->reloadData();
    reportRange(nullptr);
    trackWithInteractionValue("click: Clear date filter", kPageName);
}

void VLDatePickerView::pressedCancel() {
    if (startingDateRange_) {
        normalizeRange(*startingDateRange_);
    }
    reportRange(startingDateRange_);
    trackWithInteractionValue("click: Cancel date filter", kPageName);
}

void VLDatePickerView::trackWithInteractionValue(const std::string& value, const std::string& prop62) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(std::nullopt,
                                                           ns::Value::object({{kTrackingPageName, ns::Value(kPageName)},
                                                                              {kTrackingProp11, ns::Value(kPageName)},
                                                                              {kTrackingProp63, ns::Value(kPageName)},
                                                                              {kTrackingProp61, ns::Value(value)},
                                                                              {kTrackingProp62, ns::Value(prop62)}}));
}

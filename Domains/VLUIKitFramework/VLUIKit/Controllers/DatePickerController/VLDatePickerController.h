#pragma once
// The screen of the calendar date-range picker: the caller fills in the starting range, locale, time zone,
// selection mode and delegate, presents it, and hears the choice from the calendar. It never dismisses
// itself; the delegate does.

#include "VLUIKit/Views/VLDatePickerView.h"

#include "VLCore/Models/VLDateRange.h"

#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>

class VLDatePickerController : public ui::ViewController {
public:
    VLDatePickerController() = default;
    [[nodiscard]] std::string className() const override { return "VLDatePickerController"; }

    // The view is the calendar made from the five values as they are now; later changes do not reach it.
    void loadView() override;
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyleDefault; }

    [[nodiscard]] std::shared_ptr<VLDatePickerViewDelegate> delegate() const { return delegate_.lock(); }
    // The calendar once the view has loaded.
    [[nodiscard]] std::shared_ptr<VLDatePickerView> pickerView() const;
    void setDelegate(std::weak_ptr<VLDatePickerViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // Kept as a copy of the range given.
    [[nodiscard]] const std::shared_ptr<VLDateRange>& startingDateRange() const { return startingDateRange_; }
    void setStartingDateRange(const std::shared_ptr<VLDateRange>& range) {
        startingDateRange_ = range ? range->copy() : nullptr;
    }
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> locale) { locale_ = std::move(locale); }
    [[nodiscard]] const std::optional<ns::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<ns::TimeZone> zone) { timeZone_ = std::move(zone); }
    [[nodiscard]] bool singleSelection() const { return singleSelection_; }
    void setSingleSelection(bool single) { singleSelection_ = single; }

private:
    std::weak_ptr<VLDatePickerViewDelegate> delegate_;
    std::shared_ptr<VLDateRange> startingDateRange_;
    std::optional<ns::Locale> locale_;
    std::optional<ns::TimeZone> timeZone_;
    bool singleSelection_ = false;
};

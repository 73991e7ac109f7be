#pragma once
// The screen that hosts the calendar date-range picker: its view is a VLDatePickerView made from the
// starting range, locale, time zone and selection mode set before the view loads. Like the picker it
// never dismisses itself; its delegate gets every answer and closes it.

#include "VLUIKit/Views/VLDatePickerView.h"

#include "VLCore/Models/VLDateRange.h"

#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <string>

class VLDatePickerController : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLDatePickerController"; }

    void loadView() override;
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyleDefault; }

    // A copy is kept (VLDateRange::copy: the dates, not the display text).
    [[nodiscard]] const std::shared_ptr<VLDateRange>& startingDateRange() const { return startingDateRange_; }
    void setStartingDateRange(const std::shared_ptr<VLDateRange>& range) {
        startingDateRange_ = range ? range->copy() : nullptr;
    }
    // Unset: the picker's defaults.
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> locale) { locale_ = std::move(locale); }
    [[nodiscard]] const std::optional<ns::TimeZone>& timeZone() const { return timeZone_; }
    void setTimeZone(std::optional<ns::TimeZone> zone) { timeZone_ = std::move(zone); }
    [[nodiscard]] bool singleSelection() const { return singleSelection_; }
    void setSingleSelection(bool single) { singleSelection_ = single; }
    [[nodiscard]] std::shared_ptr<VLDatePickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLDatePickerViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // The picker once the view has loaded.
    [[nodiscard]] std::shared_ptr<VLDatePickerView> pickerView() const;

private:
    std::shared_ptr<VLDateRange> startingDateRange_;
    std::optional<ns::Locale> locale_;
    std::optional<ns::TimeZone> timeZone_;
    bool singleSelection_ = false;
    std::weak_ptr<VLDatePickerViewDelegate> delegate_;
};

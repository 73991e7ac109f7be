// The date button's sheet of preset ranges.

#include "VLLocation/Controllers/VLLocationAndDateViewController/PresetDateFilterOption.h"
#include "VLLocation/Controllers/VLLocationAndDateViewController/VLBaseLocationAndDateViewController.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "Foundation/Dispatch/DelayedPerform.h"

namespace {

// How often, and how long, the custom row waits for the sheet to finish leaving.
constexpr double kSheetPollInterval = 0.05;
constexpr int kSheetPollAttempts = 40;

} // namespace

void VLBaseLocationAndDateViewController::showPresetFilters() {
    auto handler = [bar = selfAs<VLBaseLocationAndDateViewController>()](ActionSheetViewController::Action& action) {
        bar->handleActionSelection(action);
    };
    auto sheet = std::make_shared<ActionSheetViewController>(PresetDateFilterOption::makeActions(handler));
    sheet->setDismissalDelegate(selfAs<VLBaseLocationAndDateViewController>());
    presetSheet_ = sheet;
    ui::ViewController::present(sheet, true);
}

void VLBaseLocationAndDateViewController::handleActionSelection(ActionSheetViewController::Action& action) {
    const auto option = PresetDateFilterOption::initFrom(action.title);
    if (!option) {
        return;
    }
    std::shared_ptr<VLDateRange> range;
    switch (option->value) {
    case PresetDateFilterOption::allDates:
        range = VLDateRange::allDates();
        break;
    case PresetDateFilterOption::today:
        range = VLDateRange::today();
        break;
    case PresetDateFilterOption::thisWeekend:
        range = VLDateRange::thisWeekend();
        break;
    case PresetDateFilterOption::thisMonth:
        range = VLDateRange::thisMonth();
        break;
    case PresetDateFilterOption::custom:
        showDatePickerOnceSheetHasGone(kSheetPollAttempts);
        trackDateRangeOptionSelect(option->value);
        return;
    }
    if (option->value != PresetDateFilterOption::allDates) {
        range->setDisplayOverride(option->actionTitle());
    }
    VLSearchDateRange::setSharedDateRange(range);
    trackDateRangeOptionSelect(option->value);
}

void VLBaseLocationAndDateViewController::showDatePickerOnceSheetHasGone(int attemptsLeft) {
    const auto sheet = presetSheet_.lock();
    if (!sheet || !sheet->presentingViewController() || attemptsLeft <= 0) {
        showDatePicker();
        return;
    }
    ns::DelayedPerform::perform(
        selfAs<VLBaseLocationAndDateViewController>(), "showDatePicker", kSheetPollInterval,
        [weak = std::weak_ptr<VLBaseLocationAndDateViewController>(selfAs<VLBaseLocationAndDateViewController>()),
         attemptsLeft] {
            if (auto self = weak.lock()) {
                self->showDatePickerOnceSheetHasGone(attemptsLeft - 1);
            }
        });
}

void VLBaseLocationAndDateViewController::trackDateRangeOptionSelect(long option) {
    trackDateRangeEvent("Date Range: Value Selected: " +
                        PresetDateFilterOption{static_cast<PresetDateFilterOption::Case>(option)}.trackingValue());
}

void VLBaseLocationAndDateViewController::trackDateRangeEvent(const std::string& detail) {
    auto d = delegate();
    if (!d) {
        return;
    }
    if (const auto page = d->trackingPageName()) {
        VLTrackingClient::trackWithPageName(page, VLTrackingInteractionTypeClick, detail, std::string("Date Range"));
    }
}

void VLBaseLocationAndDateViewController::actionSheetDidDismiss(ActionSheetTransitionManager&) {
    trackDateRangeEvent("Calendar Picker: Close Button");
}

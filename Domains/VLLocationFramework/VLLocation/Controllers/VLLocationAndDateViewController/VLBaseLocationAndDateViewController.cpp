#include "VLLocation/Controllers/VLLocationAndDateViewController/VLBaseLocationAndDateViewController.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Locale/DateFormatter.h"

namespace {

const std::string kDateRangeDetail = "Date Range";

} // namespace

VLBaseLocationAndDateViewController::VLBaseLocationAndDateViewController()
    : transitionManager_(std::make_shared<LocationAndDateTransitionManager>()) {
    auto center = ns::NotificationCenter::defaultCenter();
    // The tokens end the observations with the bar, so the raw pointer never outlives it.
    observers_.push_back(center->addObserverForName(VLUserLocationDidUpdateNotification, nullptr, nullptr,
                                                    [this](const ns::Notification&) { updateLocationButtonTitle(); }));
    observers_.push_back(center->addObserverForName(VLSearchDatesNewSelectionNotification, nullptr, nullptr,
                                                    [this](const ns::Notification&) { dateRangeChanged(); }));
}

void VLBaseLocationAndDateViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    buildInterface();
    setupLocationButton();
    setupDateButton();
    if (type_ != VLLocationAndDateViewControllerTypeDefault) {
        setupForViewControllerType(type_, locationPlaceholder_, datePlaceholder_);
    }
}

// --- Buttons -----------------------------------------------------------------------------------------

void VLBaseLocationAndDateViewController::setupForViewControllerType(
    long type, const std::optional<std::string>& locationPlaceholder,
    const std::optional<std::string>& datePlaceholder) {
    type_ = type;
    locationPlaceholder_ = locationPlaceholder;
    datePlaceholder_ = datePlaceholder;
    if (!locationButton()) {
        return;
    }
    switch (type) {
    case VLLocationAndDateViewControllerTypeHappeningTonight:
    case VLLocationAndDateViewControllerTypeVenues:
        enableLocationButton();
        disableDateButtonWithPlaceholder(datePlaceholder_);
        break;
    case VLLocationAndDateViewControllerTypeRecentlyViewed:
        disableLocationButtonWithPlaceholder(locationPlaceholder_);
        disableDateButtonWithPlaceholder(datePlaceholder_);
        break;
    default:
        enableLocationButton();
        enableDateButton();
        break;
    }
}

std::string VLBaseLocationAndDateViewController::locationTitle() {
    const auto chosen = VLLocationManager::chosenLocation();
    const auto text = chosen ? chosen->locationString() : std::string();
    return text.empty() ? VLString::allLocationsString() : text;
}

void VLBaseLocationAndDateViewController::setupLocationButton() {
    if (auto button = locationButton()) {
        button->setTitle(locationTitle(), ui::ControlStateNormal);
        button->setAccessibilityIdentifier("LocationPickerButton");
    }
}

void VLBaseLocationAndDateViewController::setupDateButton() {
    if (auto button = dateButton()) {
        button->setTitle(VLSearchDateRange::sharedDateRange()->dateRangeDescriptionInLocale(
                             ns::Locale::currentLocale(), ns::TimeZone::defaultTimeZone()),
                         ui::ControlStateNormal);
        button->setAccessibilityIdentifier("PickDateButton");
    }
}

void VLBaseLocationAndDateViewController::disableLocationButtonWithPlaceholder(
    const std::optional<std::string>& placeholder) {
    if (auto button = locationButton()) {
        button->setEnabled(false);
        button->setTitle(placeholder, ui::ControlStateDisabled);
    }
    setupLocationButton();
}

void VLBaseLocationAndDateViewController::enableLocationButton() {
    if (auto button = locationButton()) {
        button->setEnabled(true);
    }
    setupLocationButton();
}

void VLBaseLocationAndDateViewController::disableDateButtonWithPlaceholder(
    const std::optional<std::string>& placeholder) {
    if (auto button = dateButton()) {
        button->setEnabled(false);
        button->setTitle(placeholder, ui::ControlStateDisabled);
    }
    setupDateButton();
}

void VLBaseLocationAndDateViewController::enableDateButton() {
    if (auto button = dateButton()) {
        button->setEnabled(true);
    }
    setupDateButton();
}

void VLBaseLocationAndDateViewController::updateLocationButtonTitle() {
    setupLocationButton();
}

void VLBaseLocationAndDateViewController::dateRangeChanged() {
    setupDateButton();
}

// --- Pickers -----------------------------------------------------------------------------------------

void VLBaseLocationAndDateViewController::present(const std::shared_ptr<ui::ViewController>& picker) {
    if (auto d = delegate(); d && d->displayViewController(picker)) {
        return;
    }
    picker->setModalPresentationStyle(ui::ModalPresentationCustom);
    picker->setTransitioningDelegate(transitionManager_);
    ui::ViewController::present(picker, true);
}

void VLBaseLocationAndDateViewController::selectLocation() {
    locationPickerVC_ = std::make_shared<VLLocationPickerViewController>();
    locationPickerVC_->setDelegate(selfAs<VLBaseLocationAndDateViewController>());
    present(locationPickerVC_);
    trackClickOnFilter("Location Filter");
}

void VLBaseLocationAndDateViewController::locationPickerDidSelectLocation(VLLocationPickerViewController& picker,
                                                                          const std::shared_ptr<VLLocationModel>&) {
    setupLocationButton();
    didCancelSelectLocation(picker);
    if (auto d = delegate()) {
        d->selectedLocation();
    }
}

void VLBaseLocationAndDateViewController::didCancelSelectLocation(VLLocationPickerViewController&) {
    if (auto d = delegate(); d && d->dismissViewController(locationPickerVC_)) {
        return;
    }
    if (locationPickerVC_) {
        locationPickerVC_->dismiss(true);
    }
    locationPickerVC_ = nullptr;
}

void VLBaseLocationAndDateViewController::selectDate() {
    showDateFilters();
    trackDateFilterTap();
}

void VLBaseLocationAndDateViewController::showDateFilters() {
    showPresetFilters();
}

void VLBaseLocationAndDateViewController::showDatePicker() {
    datePickerVC_ = std::make_shared<VLDatePickerController>();
    datePickerVC_->setDelegate(selfAs<VLBaseLocationAndDateViewController>());
    datePickerVC_->setStartingDateRange(VLSearchDateRange::sharedDateRange());
    present(datePickerVC_);
}

void VLBaseLocationAndDateViewController::datePicker(VLDatePickerView&, const std::shared_ptr<VLDateRange>& range) {
    VLSearchDateRange::setSharedDateRange(range);
    setupDateButton();
    trackDateRangeUpdate(range);
    if (auto d = delegate(); !(d && d->dismissViewController(datePickerVC_)) && datePickerVC_) {
        datePickerVC_->dismiss(true);
    }
    if (auto d = delegate()) {
        d->selectedDate();
    }
}

// --- Analytics ---------------------------------------------------------------------------------------

std::optional<std::string> VLBaseLocationAndDateViewController::trackingPageNameOfDelegate() const {
    auto d = delegate();
    return d ? d->trackingPageName() : std::nullopt;
}

void VLBaseLocationAndDateViewController::trackClickOnFilter(const std::string& filterName) {
    if (const auto page = trackingPageNameOfDelegate()) {
        const auto detail = ns::format("%@ %@", *page, filterName);
        VLTrackingClient::trackWithPageName(page, VLTrackingInteractionTypeClick, detail, detail);
    }
}

void VLBaseLocationAndDateViewController::trackDateFilterTap() {
    if (const auto page = trackingPageNameOfDelegate()) {
        VLTrackingClient::trackWithPageName(page, VLTrackingInteractionTypeClick, std::string("Date Filter: Open"),
                                            kDateRangeDetail);
    }
}

void VLBaseLocationAndDateViewController::trackDateRangeUpdate(const std::shared_ptr<VLDateRange>& range) {
    const auto page = trackingPageNameOfDelegate();
    if (!page) {
        return;
    }
    std::string dates = "All dates";
    if (range && range->startingDate()) {
        ns::DateFormatter formatter;
        formatter.setDateStyle(ns::NSDateFormatterShortStyle);
        formatter.setTimeStyle(ns::NSDateFormatterNoStyle);
        formatter.setLocale(ns::Locale::currentLocale());
        formatter.setTimeZone(ns::TimeZone::defaultTimeZone());
        const auto start = *range->startingDate();
        dates = ns::format("from: %@: to: %@", formatter.stringFromDate(start),
                           formatter.stringFromDate(range->endingDate().value_or(start)));
    }
    VLTrackingClient::trackWithPageName(page, VLTrackingInteractionTypeClick, "Calendar Picker: " + dates,
                                        kDateRangeDetail);
}

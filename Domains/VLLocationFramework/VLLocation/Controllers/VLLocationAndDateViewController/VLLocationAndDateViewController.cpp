#include "VLLocation/Controllers/VLLocationAndDateViewController/VLLocationAndDateViewController.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/VLLocationLibrary.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSideSpace = 15;
constexpr double kAccessoryWidth = 28;
constexpr double kContainerHeight = 34;
constexpr double kDarkTheme = 1;

std::shared_ptr<ui::Button> barButton() {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    button->titleLabel()->setFont(VLFont::velBrinFontOfSize(13));
    button->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignmentLeft);
    return button;
}

} // namespace

std::shared_ptr<VLLocationAndDateViewController>
VLLocationAndDateViewController::initWithDelegate(const std::shared_ptr<VLLocationAndDateViewControllerDelegate>& d) {
    auto bar = std::make_shared<VLLocationAndDateViewController>();
    bar->setDelegate(d);
    return bar;
}

void VLLocationAndDateViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, kDesignHeight}}));
}

void VLLocationAndDateViewController::buildInterface() {
    auto root = view();
    auto left = std::make_shared<ui::View>();
    auto right = std::make_shared<ui::View>();
    auto locationBox = std::make_shared<ui::View>();
    auto dateBox = std::make_shared<ui::View>();
    auto location = barButton();
    auto date = barButton();
    auto locationAccessory = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    locationAccessory->setAccessibilityIdentifier("LocationFilterAccessoryButton");
    auto dateAccessory = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    dateAccessory->setAccessibilityIdentifier("DateFilterAccessoryButton");
    for (const auto& box : {locationBox, dateBox}) {
        box->setBackgroundColor(ui::Color::colorWithRGB(0xF1F2F4));
        box->layer()->setCornerRadius(kContainerHeight / 2);
        box->setClipsToBounds(true);
    }

    ui::Layout layout;
    layout.add(root, {left, right})
        .pin(left, root, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeLeading, {.leading = kSideSpace})
        .pin(right, root, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeTrailing, {.trailing = kSideSpace})
        .after(right, left)
        .width(right, (375 - kSideSpace) / 2);
    for (const auto& [cell, box, button, accessory] : {std::tuple{left, locationBox, location, locationAccessory},
                                                       std::tuple{right, dateBox, date, dateAccessory}}) {
        layout.add(cell, {box})
            .pin(box, cell, ui::LayoutEdgeLeading)
            .centerY(box, cell)
            .height(box, kContainerHeight)
            .width(box, 120)
            .add(box, {button, accessory})
            .pin(accessory, box, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeTrailing)
            .width(accessory, kAccessoryWidth)
            .pin(button, box, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeLeading, {.leading = 6})
            .add(button->trailingAnchor().constraintEqualToAnchor(accessory->leadingAnchor()));
    }
    locationAndDateLeadingSpaceConstraint_ = layout.constraint(left, ui::LayoutAttributeLeading);
    locationAndDateTrailingSpaceConstraint_ = layout.constraint(right, ui::LayoutAttributeTrailing);
    rightCellWidthConstraint_ = layout.constraint(right, ui::LayoutAttributeWidth);
    locationContainerWidthConstraint_ = layout.constraint(locationBox, ui::LayoutAttributeWidth);
    dateContainerWidthConstraint_ = layout.constraint(dateBox, ui::LayoutAttributeWidth);
    layout.activate();
    // As the interface file comes: laid out at its design size, so the first title refresh has cells to
    // measure against.
    root->layoutIfNeeded();

    leftCell_ = left;
    rightCell_ = right;
    locationContainer_ = locationBox;
    dateContainer_ = dateBox;
    locationClearButton_ = locationAccessory;
    dateClearButton_ = dateAccessory;
    setLocationButton(location);
    setDateButton(date);
    ui::onTap(*location, this, [](VLLocationAndDateViewController& self) { self.selectLocation(); });
    ui::onTap(*date, this, [](VLLocationAndDateViewController& self) { self.selectDate(); });
}

void VLLocationAndDateViewController::viewDidLoad() {
    VLBaseLocationAndDateViewController::viewDidLoad();
    setupUI();
}

void VLLocationAndDateViewController::viewWillLayoutSubviews() {
    setupConstraints();
    VLBaseLocationAndDateViewController::viewWillLayoutSubviews();
}

// --- Look --------------------------------------------------------------------------------------------

void VLLocationAndDateViewController::setupUI() {
    if (colorTheme() == kDarkTheme) {
        view()->setBackgroundColor(VLColor::velBrinNavBarColor());
        locationContainer()->setBackgroundColor(VLColor::velBrinNavBarColor());
        dateContainer()->setBackgroundColor(VLColor::velBrinNavBarColor());
    } else {
        view()->setBackgroundColor(ui::Color::clearColor());
    }
    setupButton(*locationButton());
    setupButton(*dateButton());
}

void VLLocationAndDateViewController::setupButton(ui::Button& button) {
    button.setBackgroundColor(ui::Color::clearColor());
    button.layer()->setCornerRadius(4);
    button.titleLabel()->setFont(VLFont::velBrinFontOfSize(13));
    button.titleLabel()->setAdjustsFontSizeToFitWidth(false);
    button.setTitleColor(colorTheme() == kDarkTheme ? ui::Color::whiteColor() : VLColor::velBrinDarkGrayTextColor(),
                         ui::ControlStateNormal);
    button.setTitleColor(VLColor::velBrinButtonColor(), ui::ControlStateDisabled);
}

std::shared_ptr<ui::Image> VLLocationAndDateViewController::filterIcon() const {
    return VLLocation::imageNamed(colorTheme() == kDarkTheme ? "filterIcon-white" : "filterIcon");
}

// --- Cells and containers ----------------------------------------------------------------------------

void VLLocationAndDateViewController::setupConstraints() {
    auto location = locationButton();
    auto date = dateButton();
    auto rightWidth = rightCellWidthConstraint();
    if (!location || !date || !rightWidth) {
        return;
    }
    const double width = view()->bounds().size.width;
    const double leading = std::fabs(locationAndDateLeadingSpaceConstraint()->constant());
    const double trailing = std::fabs(locationAndDateTrailingSpaceConstraint()->constant());
    if (location->isEnabled() && date->isEnabled()) {
        rightWidth->setConstant((width - trailing) / 2);
        leftCell()->setHidden(false);
        rightCell()->setHidden(false);
    } else if (location->isEnabled()) {
        rightWidth->setConstant(0);
        rightCell()->setHidden(true);
        leftCell()->setHidden(false);
    } else {
        rightWidth->setConstant(width - leading - trailing);
        rightCell()->setHidden(false);
        leftCell()->setHidden(true);
    }
}

void VLLocationAndDateViewController::fitContainer(const std::string& text, const std::shared_ptr<ui::View>& cell,
                                                   const std::shared_ptr<ui::Button>& accessory,
                                                   const ui::LayoutConstraintPtr& width) {
    if (!cell || !accessory || !width) {
        return;
    }
    const auto font = locationButton()->titleLabel()->font();
    const double measured =
        ui::AttributedString(text, {.font = font}).size().width + VLLocationAndDateViewControllerButtonTitleBuffer;
    const double accessoryWidth = accessory->frame().size.width > 0 ? accessory->frame().size.width : kAccessoryWidth;
    const double room = cell->frame().size.width - accessoryWidth;
    width->setConstant(std::min(measured, room) + accessoryWidth);
    if (view()->window()) {
        ui::View::animateWithDuration(VLLocationAndDateViewControllerAnimationDuration,
                                      [accessory] { accessory->layoutIfNeeded(); });
    }
}

void VLLocationAndDateViewController::setupLocationButton() {
    VLBaseLocationAndDateViewController::setupLocationButton();
    setupLocationClearButton();
    fitContainer(locationTitle(), leftCell(), locationClearButton(), locationContainerWidthConstraint());
}

void VLLocationAndDateViewController::setupDateButton() {
    VLBaseLocationAndDateViewController::setupDateButton();
    setupDateClearButton();
    if (auto date = dateButton()) {
        const auto title = date->titleForState(date->isEnabled() ? ui::ControlStateNormal : ui::ControlStateDisabled);
        fitContainer(title.value_or(""), rightCell(), dateClearButton(), dateContainerWidthConstraint());
    }
}

void VLLocationAndDateViewController::setupLocationClearButton() {
    auto accessory = locationClearButton();
    if (!accessory) {
        return;
    }
    accessory->setImage(filterIcon(), ui::ControlStateNormal);
    accessory->removeTarget(selfAs<ns::Object>(), ui::ControlEventTouchUpInside);
    ui::onTap(*accessory, this, [](VLLocationAndDateViewController& self) { self.selectLocation(); });
}

void VLLocationAndDateViewController::setupDateClearButton() {
    auto accessory = dateClearButton();
    if (!accessory) {
        return;
    }
    accessory->removeTarget(selfAs<ns::Object>(), ui::ControlEventTouchUpInside);
    if (VLSearchDateRange::sharedDateRange()->startingDate()) {
        accessory->setImage(VLLocation::imageNamed("clear-pink"), ui::ControlStateNormal);
        ui::onTap(*accessory, this, [](VLLocationAndDateViewController& self) { self.resetDates(); });
    } else {
        accessory->setImage(filterIcon(), ui::ControlStateNormal);
        ui::onTap(*accessory, this, [](VLLocationAndDateViewController& self) { self.selectDate(); });
    }
}

void VLLocationAndDateViewController::resetLocation() {
    VLLocationManager::setChosenLocation(nullptr);
    setupLocationButton();
    if (auto d = delegate()) {
        d->selectedLocation();
    }
}

void VLLocationAndDateViewController::resetDates() {
    VLSearchDateRange::setSharedDateRange(nullptr);
    setupDateButton();
    if (auto d = delegate()) {
        d->selectedDate();
    }
}

// --- Enabling ----------------------------------------------------------------------------------------

void VLLocationAndDateViewController::disableLocationButtonWithPlaceholder(const std::optional<std::string>& p) {
    VLBaseLocationAndDateViewController::disableLocationButtonWithPlaceholder(p);
    if (auto accessory = locationClearButton()) {
        accessory->setEnabled(false);
    }
}

void VLLocationAndDateViewController::enableLocationButton() {
    VLBaseLocationAndDateViewController::enableLocationButton();
    if (auto accessory = locationClearButton()) {
        accessory->setEnabled(true);
    }
}

void VLLocationAndDateViewController::disableDateButtonWithPlaceholder(const std::optional<std::string>& p) {
    VLBaseLocationAndDateViewController::disableDateButtonWithPlaceholder(p);
    if (auto accessory = dateClearButton()) {
        accessory->setEnabled(false);
    }
}

void VLLocationAndDateViewController::enableDateButton() {
    VLBaseLocationAndDateViewController::enableDateButton();
    if (auto accessory = dateClearButton()) {
        accessory->setEnabled(true);
    }
}

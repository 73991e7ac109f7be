#include "VLLocation/Controllers/VLLocationAndDateViewController/VLHomeLocationAndDateViewController.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Layout.h"

std::shared_ptr<VLHomeLocationAndDateViewController> VLHomeLocationAndDateViewController::initWithDelegate(
    const std::shared_ptr<VLLocationAndDateViewControllerDelegate>& delegate) {
    auto bar = std::make_shared<VLHomeLocationAndDateViewController>();
    bar->setDelegate(delegate);
    return bar;
}

void VLHomeLocationAndDateViewController::loadView() {
    setView(std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, viewHeight()}}));
}

void VLHomeLocationAndDateViewController::buildInterface() {
    auto root = view();
    auto location = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto date = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto divider = std::make_shared<ui::View>();
    divider->setBackgroundColor(VLColor::velBrinSectionSeparatorColor());
    ui::Layout()
        .add(root, {location, divider, date})
        .pin(location, root, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeLeading, {.leading = 15})
        .pin(date, root, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeTrailing, {.trailing = 15})
        .after(divider, location, 8)
        .after(date, divider, 8)
        .width(date, location)
        .width(divider, 1)
        .centerY(divider, root)
        .height(divider, 20)
        .activate();
    setLocationButton(location);
    setDateButton(date);
    ui::onTap(*location, this, [](VLHomeLocationAndDateViewController& self) { self.selectLocation(); });
    ui::onTap(*date, this, [](VLHomeLocationAndDateViewController& self) { self.selectDate(); });
}

void VLHomeLocationAndDateViewController::viewDidLoad() {
    VLBaseLocationAndDateViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    view()->setAccessibilityIdentifier("HomeLocationAndDateContainer");
    setupButton(*locationButton());
    setupButton(*dateButton());
}

void VLHomeLocationAndDateViewController::setupButton(ui::Button& button) {
    button.setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
    button.titleLabel()->setFont(VLFont::mediumVelbrinFontOfSize(13));
}

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerResultCell.h"

#include "VLLocation/VLLocationLibrary.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Layout.h"

void VLLocationPickerResultCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLLocationPickerResultCell>([](VLLocationPickerResultCell& cell) {
        auto icon = std::make_shared<ui::ImageView>();
        icon->setContentMode(ui::ViewContentModeCenter);
        auto label = std::make_shared<ui::Label>();
        label->setLineBreakMode(ui::LineBreakByTruncatingTail);
        auto content = cell.contentView();
        ui::Layout()
            .add(content, {icon, label})
            .pin(icon, content, ui::LayoutEdgeLeading, {.leading = 12})
            .centerY(icon, content)
            .size(icon, {24, 24})
            .after(label, icon, 12)
            .pin(label, content, ui::LayoutEdgeTrailing, {.trailing = 12})
            .centerY(label, content)
            .activate();
        cell.iconImageView_ = icon;
        cell.locationLabel_ = label;
    });
}

std::shared_ptr<ui::Nib> VLLocationPickerResultCell::defaultNib() {
    return ui::Nib::forClass<VLLocationPickerResultCell>();
}

void VLLocationPickerResultCell::awakeFromNib() {
    if (auto label = locationLabel()) {
        label->setFont(VLFont::boldVelbrinFontOfSize(18));
        label->setAccessibilityIdentifier("LocationLabel");
    }
}

void VLLocationPickerResultCell::setLocationModel(const std::shared_ptr<VLLocationModel>& model, long state) {
    locationModel_ = model;
    auto icon = iconImageView();
    auto label = locationLabel();
    if (!icon || !label) {
        return;
    }
    switch (state) {
    case VLLocationPickerResultCellStateSelected:
        icon->setImage(VLUIKit::imageNamed("Pink_Location"));
        label->setTextColor(VLColor::velbrinPinkColor());
        break;
    case VLLocationPickerResultCellStateSelectable:
        icon->setImage(VLUIKit::imageNamed("Dark_Gray_Location"));
        label->setTextColor(VLColor::velbrinSlateColor());
        break;
    case VLLocationPickerResultCellStateRecent:
        icon->setImage(VLLocation::imageNamed("previousLocation"));
        label->setTextColor(VLColor::velbrinGray30Color());
        break;
    default:
        break;
    }
    if (model) {
        label->setText(showExtendedCityInfo_ ? model->extendedLocationString() : model->locationString());
    } else {
        label->setText(VLString::currentLocationString());
    }
}

#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoVenueCell.h"

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

void VLEventInfoVenueCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLEventInfoVenueCell>([](VLEventInfoVenueCell& cell) {
        cell.setFrame({0, 0, 375, 120});
        auto content = cell.contentView();
        auto title = std::make_shared<ui::Label>();
        auto icon = std::make_shared<ui::ImageView>();
        auto name = std::make_shared<ui::Label>();
        auto address = std::make_shared<ui::Label>();
        address->setNumberOfLines(0);
        address->setFont(VLFont::velBrinFontOfSize(14));
        auto divider = std::make_shared<ui::View>();
        ui::Layout()
            .add(content, {title, icon, name, address, divider})
            .pin(title, content, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 20, .leading = 20})
            .below(icon, title, 16)
            .pin(icon, content, ui::LayoutEdgeLeading, {.leading = 20})
            .size(icon, {24, 24})
            .centerY(name, icon)
            .after(name, icon, 12)
            .pin(name, content, ui::LayoutEdgeTrailing, {.trailing = 20})
            .below(address, name, 4)
            .after(address, icon, 12)
            .pin(address, content, ui::LayoutEdgeTrailing, {.trailing = 20})
            .pin(divider, content, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom, {.leading = 20, .trailing = 20})
            .height(divider, 1)
            .activate();
        cell.venueTitleLabel_ = title;
        cell.venueImage_ = icon;
        cell.venueNameLabel_ = name;
        cell.venueAddressLabel_ = address;
        cell.divider_ = divider;
    });
}

void VLEventInfoVenueCell::awakeFromNib() {
    setAccessibilityIdentifier("VLEventInfoVenueCell");
    if (auto label = venueTitleLabel()) {
        label->setAccessibilityIdentifier("VenueTitleLabel");
    }
    if (auto label = venueNameLabel()) {
        label->setAccessibilityIdentifier("VenueNameLabel");
    }
    if (auto label = venueAddressLabel()) {
        label->setAccessibilityIdentifier("venueAddressLabel");
    }
    setupUI();
}

void VLEventInfoVenueCell::setupUI() {
    if (auto label = venueTitleLabel()) {
        label->setText(VLString::localized("velbrin_venue"));
        label->setTextColor(VLColor::velbrinSlateColor());
        label->setFont(VLFont::boldVelbrinFontOfSize(20));
    }
    if (auto label = venueNameLabel()) {
        label->setTextColor(VLColor::velbrinSlateColor());
        label->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    }
    if (auto label = venueAddressLabel()) {
        label->setTextColor(VLColor::velbrinGray50Color());
    }
    if (auto image = venueImage()) {
        image->setImage(ui::Image::imageNamed("venue_icon"));
    }
    if (auto line = divider()) {
        line->setBackgroundColor(VLColor::velBrinDividerColor());
    }
}

void VLEventInfoVenueCell::loadUIWithVenue(const std::shared_ptr<VLVenue>& venue) {
    std::string address = venue && venue->address() ? venue->address()->addressString() : "";
    // The address's last line is not shown.
    if (const auto lastBreak = address.rfind('\n'); lastBreak != std::string::npos) {
        address.erase(lastBreak);
    }
    if (auto label = venueNameLabel()) {
        label->setText(venue ? venue->name().value_or("") : "");
    }
    if (auto label = venueAddressLabel()) {
        label->setText(address);
    }
}

double VLEventInfoVenueCell::cellHeight() const {
    auto name = venueNameLabel();
    return (name ? name->frame().maxY() : 0) + 20;
}

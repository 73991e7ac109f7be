#include "VLUIKit/Controllers/Web/VLWebViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"

void VLWebViewController::setUrl(const std::optional<ns::URL>& url) {
    url_ = url;
    refresh();
}

void VLWebViewController::setTitleString(std::string_view title) {
    titleString_ = title;
    setTitle(title);
}

void VLWebViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    addressLabel_ = std::make_shared<ui::Label>();
    addressLabel_->setNumberOfLines(0);
    addressLabel_->setTextAlignment(ui::TextAlignmentCenter);
    addressLabel_->setFont(VLFont::velBrinFontOfSize(15));
    addressLabel_->setTextColor(VLColor::velbrinSlateColor());
    addressLabel_->setAccessibilityIdentifier("WebAddressLabel");
    ui::Layout()
        .add(view(), {addressLabel_})
        .pinToSafeArea(addressLabel_, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop, {24, 20, 0, 20})
        .activate();
    refresh();
}

void VLWebViewController::refresh() {
    if (addressLabel_) {
        addressLabel_->setText(url_ ? url_->absoluteString() : std::string());
    }
}

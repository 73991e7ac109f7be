#include "VLUIKit/Views/Form/Picker/VLPhoneCountryCodePickerView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

std::shared_ptr<VLPhoneCountryCodePickerView>
VLPhoneCountryCodePickerView::initWithTitle(std::optional<std::string> title, VLFormStyle style,
                                            std::vector<std::string> data, std::weak_ptr<VLFormViewDelegate> delegate,
                                            bool showsCancel, bool autoRefresh) {
    auto view = std::make_shared<VLPhoneCountryCodePickerView>();
    view->initialiseWithTitle(std::move(title), std::move(style), std::move(data), std::move(delegate), showsCancel,
                              autoRefresh);
    return view;
}

VLFormStyle VLPhoneCountryCodePickerView::defaultStyle() {
    return VLFormStyles::combined(VLFormAnimatedTitleView::defaultStyle(),
                                  {
                                      {VLFormStyleAttributeDeselectedBackgroundColor, VLColor::velbrinGhostColor()},
                                      {VLFormStyleAttributeDeselectedBorderColor, ui::Color::clearColor()},
                                      {VLFormStyleAttributeSelectedBackgroundColor, VLColor::velbrinWhiteColor()},
                                      {VLFormStyleAttributeSelectedBorderColor, ui::Color::clearColor()},
                                      {VLFormStyleAttributeTextFont, VLFont::mediumVelBrinFontOfSize(15)},
                                      {VLFormStyleAttributeSelectedTextColor, VLColor::velBrinGray50Color()},
                                      {VLFormStyleAttributeDeselectedTextColor, VLColor::velbrinSlateColor()},
                                  });
}

void VLPhoneCountryCodePickerView::adjustLeftOffset() {
    if (auto left = titleLabelLeftConstraint()) {
        left->setConstant(10);
    }
}

void VLPhoneCountryCodePickerView::didSelectRow(ui::PickerView&, long row, long) {
    if (row < 0 || row >= static_cast<long>(data().size())) {
        return;
    }
    setSelectedValue(data()[static_cast<std::size_t>(row)]);
}

void VLPhoneCountryCodePickerView::done() {
    formDelegateUpdateValue(selectedValue());
    if (auto d = phoneCountryCodePickerViewDelegate()) {
        d->pickerDoneButtonClicked();
    }
}

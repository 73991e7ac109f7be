#include "VLUIKit/Views/VLDisclosureInfoView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

void VLDisclosureInfoView::registerInterfaceFile() {
    ui::Nib::registerClass<VLDisclosureInfoView>([](VLDisclosureInfoView& view) {
        view.setBackgroundColor(ui::Color::whiteColor());
        view.edgeView_ = std::make_shared<ui::View>();
        view.attendeeTitleLabel_ = std::make_shared<ui::Label>();
        view.attendeeMessageLabel_ = std::make_shared<ui::Label>();
        view.addAttendeeButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        view.addAttendeeButton_->setAccessibilityIdentifier("DisclosureButton");
        view.attendeeMessageAndButtonPadding_ = view.addAttendeeButton_->topAnchor().constraintEqualToAnchor(
            view.attendeeMessageLabel_->bottomAnchor(), 10);
        view.addAttendeeButtonHeightConstraint_ = view.addAttendeeButton_->heightAnchor().constraintEqualToConstant(30);
        ui::Layout()
            .add(view, {view.edgeView_, view.attendeeTitleLabel_, view.attendeeMessageLabel_, view.addAttendeeButton_})
            .pin(view.edgeView_, view, ui::LayoutEdgesVertical | ui::LayoutEdgeLeading)
            .width(view.edgeView_, 5)
            .pin(view.attendeeTitleLabel_, view, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing,
                 {.top = 12, .trailing = 12})
            .after(view.attendeeTitleLabel_, view.edgeView_, 12)
            .below(view.attendeeMessageLabel_, view.attendeeTitleLabel_, 6)
            .after(view.attendeeMessageLabel_, view.edgeView_, 12)
            .pin(view.attendeeMessageLabel_, view, ui::LayoutEdgeTrailing, {.trailing = 12})
            .add(view.attendeeMessageAndButtonPadding_)
            .add(view.addAttendeeButtonHeightConstraint_)
            .after(view.addAttendeeButton_, view.edgeView_, 12)
            .pin(view.addAttendeeButton_, view, ui::LayoutEdgeBottom, {.bottom = 12})
            .activate();
    });
}

void VLDisclosureInfoView::setupUIWithTitle(const std::string& title, const std::string& message,
                                            const std::string& buttonTitle) {
    setClipsToBounds(true);
    layer()->setBorderWidth(1.0);
    layer()->setBorderColor(VLColor::velbrinGray20Color());
    layer()->setCornerRadius(5.0);
    edgeView_->setBackgroundColor(VLColor::velbrinWarningYellowColor());

    attendeeTitleLabel_->setFont(VLFont::mediumVelbrinFontOfSize(15.0));
    attendeeTitleLabel_->setTextColor(VLColor::velbrinSlateColor());
    attendeeTitleLabel_->setText(title);

    attendeeMessageLabel_->setFont(VLFont::velBrinFontOfSize(13.0));
    attendeeMessageLabel_->setTextColor(VLColor::velbrinSlateColor());
    attendeeMessageLabel_->setNumberOfLines(0);
    ui::ParagraphStyle paragraph;
    paragraph.lineSpacing = 1.5;
    attendeeMessageLabel_->setAttributedText(ui::AttributedString(message, {.paragraphStyle = paragraph}));

    VLButton::setButtonType(*addAttendeeButton_, VLButtonTypeGhost);
    if (!actionBound_) {
        ui::onTap(*addAttendeeButton_, this, [](VLDisclosureInfoView& self) { self.addAttendeeInfoAction(); });
        actionBound_ = true;
    }
    addAttendeeButton_->setTitle(buttonTitle, ui::ControlStateNormal);
    addAttendeeButton_->setContentEdgeInsets({0, 15.0, 0, 15.0});
    VLButton::sizeToFitTitle(*addAttendeeButton_);
}

void VLDisclosureInfoView::setupUIWithTitle(const std::string& title, const std::string& message) {
    setupUIWithTitle(title, message, VLString::localized("velbrin_add_attendee_info"));
}

void VLDisclosureInfoView::setupUIWithMessage(const std::string& message) {
    setupUIWithTitle(VLString::localized("velbrin_attendee_info_required"), message);
}

void VLDisclosureInfoView::setType(long type) {
    type_ = type;
    if (type == 0) {
        attendeeMessageAndButtonPadding_->setConstant(0);
        addAttendeeButtonHeightConstraint_->setConstant(0);
        setClipsToBounds(true);
        // A button of no height must not spill its title.
        addAttendeeButton_->setClipsToBounds(true);
    } else {
        attendeeMessageAndButtonPadding_->setConstant(10.0);
        addAttendeeButtonHeightConstraint_->setConstant(30.0);
    }
}

void VLDisclosureInfoView::addAttendeeInfoAction() {
    if (auto d = delegate()) {
        d->didTapOnDisclosureButton();
    }
}

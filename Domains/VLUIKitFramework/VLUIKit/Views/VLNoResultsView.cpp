#include "VLUIKit/Views/VLNoResultsView.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layout.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <cmath>

void VLNoResultsView::registerInterfaceFile() {
    ui::Nib::registerClass<VLNoResultsView>([](VLNoResultsView& view) {
        view.setFrame({0, 0, 320, 120});
        view.setBackgroundColor(ui::Color::whiteColor());
        view.titleContainer_ = std::make_shared<ui::View>();
        view.messageLabel_ = std::make_shared<ui::Label>();
        view.messageLabel_->setNumberOfLines(0);
        view.messageLabel_->setTextAlignment(ui::TextAlignmentCenter);
        view.messageLabel_->setAccessibilityIdentifier("NoResultsMessageLabel");
        view.topSeparator_ = std::make_shared<ui::View>();
        view.bottomSeparator_ = std::make_shared<ui::View>();
        view.titleContainerHeightConstraint_ = view.titleContainer_->heightAnchor().constraintEqualToConstant(0);
        ui::Layout()
            .add(view, {view.titleContainer_, view.messageLabel_, view.topSeparator_, view.bottomSeparator_})
            .pin(view.titleContainer_, view, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
            .add(view.titleContainerHeightConstraint_)
            .below(view.messageLabel_, view.titleContainer_, 24)
            .pin(view.messageLabel_, view, ui::LayoutEdgesHorizontal, {.leading = 24, .trailing = 24})
            .pin(view.topSeparator_, view, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
            .height(view.topSeparator_, 1)
            .pin(view.bottomSeparator_, view, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal)
            .height(view.bottomSeparator_, 1)
            .activate();
    });
}

void VLNoResultsView::awakeFromNib() {
    topSeparator_->setBackgroundColor(VLColor::velBrinSectionSeparatorColor());
    bottomSeparator_->setBackgroundColor(VLColor::velBrinSectionSeparatorColor());
    messageLabel_->setFont(VLFont::velBrinFontOfSize(14.0));
    messageLabel_->setTextColor(VLColor::velBrinDarkGrayTextColor());
    messageLabel_->setText(VLString::localized("velbrin_uikit_not_find_any_events_in_location"));
}

void VLNoResultsView::addTitleView(const std::shared_ptr<ui::View>& titleView) {
    if (!titleView) {
        titleContainerHeightConstraint_->setConstant(0);
        return;
    }
    const double titleHeight = titleView->frame().size.height;
    titleView->setFrame({{0, 0}, {titleContainer_->frame().size.width, titleHeight}});
    titleView->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth);
    VLView::setHeight(*this, std::ceil(titleHeight + messageLabel_->frame().size.height));
    titleContainerHeightConstraint_->setConstant(std::ceil(titleHeight));
    titleContainer_->addSubview(titleView);
}

void VLNoResultsView::setMessage(const std::string& message) {
    messageLabel_->setText(message);
}

void VLNoResultsView::setMessage(const std::optional<std::string>& message,
                                 const std::optional<std::string>& subMessage) {
    ui::AttributedString text;
    if (message) {
        text.append(*message,
                    {.font = VLFont::velBrinFontOfSize(16.0), .foregroundColor = VLColor::velBrinDarkGrayTextColor()});
    }
    if (subMessage) {
        if (!text.empty()) {
            text.append("\n\n");
        }
        text.append(*subMessage, {.font = VLFont::velBrinFontOfSize(12.0),
                                  .foregroundColor = VLColor::velBrinMediumGrayTextColor()});
    }
    messageLabel_->setAttributedText(text);
}

void VLNoResultsView::hideTopSeparator() {
    topSeparator_->setHidden(true);
}

void VLNoResultsView::showTopSeparator() {
    topSeparator_->setHidden(false);
}

void VLNoResultsView::hideBottomSeparator() {
    bottomSeparator_->setHidden(true);
}

void VLNoResultsView::showBottomSeparator() {
    bottomSeparator_->setHidden(false);
}

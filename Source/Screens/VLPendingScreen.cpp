#include "Source/Screens/VLPendingScreen.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/StackView.h"

VLPendingScreen::VLPendingScreen(std::string subject) : subject_(std::move(subject)) {}

void VLPendingScreen::setSubject(std::string subject) {
    subject_ = std::move(subject);
    refresh();
}

void VLPendingScreen::setDetail(std::string detail) {
    detail_ = std::move(detail);
    refresh();
}

std::string VLPendingScreen::pendingNote() const {
    return className() + " is not built yet.";
}

void VLPendingScreen::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    auto label = [](const ui::Font& font, const ui::Color& colour, std::string_view identifier) {
        auto l = std::make_shared<ui::Label>();
        l->setNumberOfLines(0);
        l->setTextAlignment(ui::TextAlignmentCenter);
        l->setFont(font);
        l->setTextColor(colour);
        l->setAccessibilityIdentifier(identifier);
        return l;
    };
    subjectLabel_ = label(VLFont::boldVelbrinFontOfSize(20), VLColor::velbrinSlateColor(), "PendingScreenSubject");
    noteLabel_ = label(VLFont::mediumVelbrinFontOfSize(14), VLColor::velbrinGray50Color(), "PendingScreenNote");
    detailLabel_ = label(VLFont::velBrinFontOfSize(13), VLColor::velbrinGray70Color(), "PendingScreenDetail");
    auto stack = ui::vstack({subjectLabel_, noteLabel_, detailLabel_}, {.spacing = 10});
    ui::Layout()
        .add(view(), {stack})
        .pinToSafeArea(stack, ui::LayoutEdgesHorizontal, {0, 24, 0, 24})
        .centerY(stack, view())
        .activate();
    refresh();
}

void VLPendingScreen::refresh() {
    if (!subjectLabel_) {
        return;
    }
    subjectLabel_->setText(subject_);
    noteLabel_->setText(pendingNote());
    detailLabel_->setText(detail_);
    detailLabel_->setHidden(detail_.empty());
}

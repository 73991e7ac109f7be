#include "Source/Views/VLSeatNavigationTitleView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

void VLSeatNavigationTitleView::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatNavigationTitleView>([](VLSeatNavigationTitleView& view) {
        view.setFrame({0, 0, 240, 44});
        auto event = std::make_shared<ui::Label>();
        event->setAccessibilityIdentifier("SeatNavigationEventLabel");
        event->setFont(VLFont::semiboldVelbrinFontOfSize(17));
        event->setTextAlignment(ui::TextAlignmentCenter);
        auto title = std::make_shared<ui::Label>();
        title->setAccessibilityIdentifier("SeatNavigationTitleLabel");
        title->setFont(VLFont::semiboldVelbrinFontOfSize(15));
        title->setTextAlignment(ui::TextAlignmentCenter);
        auto info = std::make_shared<ui::Label>();
        info->setAccessibilityIdentifier("SeatNavigationInfoLabel");
        info->setFont(VLFont::velBrinFontOfSize(11));
        auto arrow = std::make_shared<ui::ImageView>(ui::Image::imageNamed("seat_title_arrow"));
        auto tap = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        tap->setAccessibilityIdentifier("SeatNavigationTitleButton");
        ui::Layout()
            .add(view, {event, title, info, arrow, tap})
            .centerX(event, view)
            .centerY(event, view)
            .pin(title, view, ui::LayoutEdgeTop, {.top = 4})
            .centerX(title, view)
            .add(title->widthAnchor().constraintLessThanOrEqualToAnchor(view.widthAnchor(), -4))
            .below(info, title, 1)
            .centerX(info, view, -8)
            .after(arrow, info, 4)
            .centerY(arrow, info)
            .size(arrow, {10, 6})
            .pinToSuperview(tap)
            .activate();
        view.eventLabel_ = event;
        view.titleLabel_ = title;
        view.infoLabel_ = info;
        view.arrowImageView_ = arrow;
        view.tapArea_ = tap;
    });
}

void VLSeatNavigationTitleView::awakeFromNib() {
    if (auto tap = tapArea_.lock()) {
        ui::onTap(*tap, this, [](VLSeatNavigationTitleView& self) { self.showEventInfoDetail(); });
    }
}

void VLSeatNavigationTitleView::loadWithEventTitle(const std::string& title) {
    for (const auto& label : {infoLabel(), titleLabel(), eventLabel()}) {
        if (label) {
            label->setTextColor(ui::Color::whiteColor());
        }
    }
    if (auto label = titleLabel()) {
        label->setText(title);
    }
}

void VLSeatNavigationTitleView::setShowEventHeader(bool show) {
    showEventHeader_ = show;
    auto event = eventLabel();
    auto title = titleLabel();
    auto info = infoLabel();
    auto arrow = arrowImageView();
    if (!event || !title || !info || !arrow) {
        return;
    }
    if (show) {
        info->setText(VLString::localized("velbrin_thank_you_event_info"));
        event->setHidden(true);
    } else {
        event->setText(VLString::localized("velbrin_explore_event"));
        event->setHidden(false);
    }
    info->setHidden(!show);
    title->setHidden(!show);
    arrow->setHidden(!show);
}

void VLSeatNavigationTitleView::showEventInfoDetail() {
    if (auto d = delegate()) {
        d->showOrHideEventHeaderAndToolBar();
    }
}

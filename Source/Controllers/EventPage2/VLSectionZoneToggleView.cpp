#include "Source/Controllers/EventPage2/VLSectionZoneToggleView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace {

constexpr double kSize = 40;

std::shared_ptr<ui::Button> makeButton(const std::string& title, const char* identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    button->setTitle(title, ui::ControlStateNormal);
    button->setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
    button->titleLabel()->setFont(VLFont::velBrinFontOfSize(13));
    button->setAccessibilityIdentifier(identifier);
    return button;
}

} // namespace

std::shared_ptr<VLSectionZoneToggleView>
VLSectionZoneToggleView::initWithDelegate(const std::shared_ptr<VLSectionZoneToggleViewDelegate>& delegate,
                                          double expandedWidth) {
    auto view = std::make_shared<VLSectionZoneToggleView>();
    view->delegate_ = delegate;
    view->expandedWidth_ = expandedWidth;
    view->setBackgroundColor(ui::Color::whiteColor());
    view->layer()->setCornerRadius(kSize / 2);
    view->layer()->setBorderWidth(1);
    view->layer()->setBorderColor(ui::Color::colorWithRed(0.85, 0.85, 0.87));
    view->toggleButton_ = makeButton("⇄", kToggleButtonIdentifier);
    view->sectionButton_ = makeButton(VLString::localized("velbrin_seatmap_toggle_sections"), kSectionButtonIdentifier);
    view->zoneButton_ = makeButton(VLString::localized("velbrin_seatmap_toggle_zones"), kZoneButtonIdentifier);
    view->resetButton_ = makeButton(VLString::localized("velbrin_seatmap_toggle_reset"), kResetButtonIdentifier);
    for (const auto& button : {view->toggleButton_, view->sectionButton_, view->zoneButton_, view->resetButton_}) {
        view->addSubview(button);
        ui::onTap(*button, view.get(), [button = std::weak_ptr<ui::Button>(button)](VLSectionZoneToggleView& self) {
            self.press(button.lock());
        });
    }
    view->setExpanded(false);
    return view;
}

void VLSectionZoneToggleView::press(const std::shared_ptr<ui::Button>& button) {
    auto delegate = delegate_.lock();
    if (!delegate || !button) {
        return;
    }
    if (button == toggleButton_) {
        const bool willExpand = !expanded_;
        setExpanded(willExpand);
        delegate->didPressToggleButtonInSectionZoneToggleView(*this, willExpand);
    } else if (button == sectionButton_) {
        delegate->didPressSectionButtonInSectionZoneToggleView(*this);
    } else if (button == zoneButton_) {
        delegate->didPressZoneButtonInSectionZoneToggleView(*this);
    } else if (button == resetButton_) {
        delegate->didPressResetButtonInSectionZoneToggleView(*this);
    }
}

void VLSectionZoneToggleView::setAreSectionsOrZonesSelected(bool selected) {
    selected_ = selected;
    resetButton_->setEnabled(selected);
    if (!selected) {
        if (expanded_) {
            setExpanded(false);
        }
        return;
    }
    // The reset state: expanded with reset on offer, whether it came from collapsed or from the options.
    setExpanded(true);
}

void VLSectionZoneToggleView::setExpanded(bool expanded) {
    expanded_ = expanded;
    const auto origin = frame().origin;
    setFrame({origin, {expanded ? std::max(expandedWidth_, kSize) : kSize, kSize}});
    setNeedsLayout();
}

void VLSectionZoneToggleView::layoutSubviews() {
    ui::View::layoutSubviews();
    toggleButton_->setFrame({{0, 0}, {kSize, kSize}});
    const bool options = expanded_;
    sectionButton_->setHidden(!options);
    zoneButton_->setHidden(!options);
    resetButton_->setHidden(!options || !selected_);
    if (!options) {
        return;
    }
    const double width = (bounds().size.width - kSize) / 3;
    sectionButton_->setFrame({{kSize, 0}, {width, kSize}});
    zoneButton_->setFrame({{kSize + width, 0}, {width, kSize}});
    resetButton_->setFrame({{kSize + 2 * width, 0}, {width, kSize}});
}

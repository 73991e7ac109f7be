#include "Source/Views/VLQuantitiesFilterView.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

void VLQuantitiesFilterView::registerInterfaceFile() {
    ui::Nib::registerClass<VLQuantitiesFilterView>([](VLQuantitiesFilterView& view) {
        view.setFrame({0, 0, 375, kButtonHeight});
        auto caption = std::make_shared<ui::Label>();
        caption->setHidden(true);
        auto scroll = std::make_shared<ui::ScrollView>();
        scroll->setShowsHorizontalScrollIndicator(false);
        scroll->setAccessibilityIdentifier("QuantityChoiceScrollView");
        ui::Layout().add(view, {caption, scroll}).pinToSuperview(scroll).activate();
        view.quantityLabel_ = caption;
        view.quantityChoiceScrollView_ = scroll;
    });
}

void VLQuantitiesFilterView::loadUIWithQuanitiesAvailable(std::vector<long long> quantities,
                                                          long long selectedQuantity) {
    loadUIWithQuanitiesAvailable(std::move(quantities), selectedQuantity, true);
}

void VLQuantitiesFilterView::loadUIWithQuanitiesAvailable(std::vector<long long> quantities, long long selectedQuantity,
                                                          bool addAnyButton) {
    addAnyButton_ = addAnyButton;
    quantitiesAvailable_ = std::move(quantities);
    selectedQuantity_ = selectedQuantity;
    if (needBackgroundColor_) {
        setBackgroundColor(VLColor::velBrinGrayBackgroundColor());
    }
    drawButtons();
}

ui::Rect VLQuantitiesFilterView::frameForButtonAtIndex(long index) const {
    const double start = addAnyButton_
                             ? std::trunc(marginForFirstButton() + static_cast<double>(firstButtonWidth_) + 10)
                             : marginForFirstButton();
    return {static_cast<double>(index) * 65 + start, 0, 55, kButtonHeight};
}

void VLQuantitiesFilterView::drawButtons() {
    auto scroll = quantityChoiceScrollView();
    if (!scroll) {
        return;
    }
    // The scroll view's own width decides whether the chosen button needs scrolling to.
    layoutIfNeeded();
    for (const auto& subview : std::vector(scroll->subviews())) {
        subview->removeFromSuperview();
    }
    if (addAnyButton_) {
        const auto title = VLString::localized(VLLocalizedStringKeyAnyForNumberOfTicketsInEventFilter);
        const auto bounds = ui::AttributedString(title, {.font = VLFont::boldVelbrinFontOfSize(15)})
                                .boundingRectWithSize({std::numeric_limits<double>::max(), kButtonHeight});
        firstButtonWidth_ = static_cast<long long>(bounds.size.width + 30);
        drawButtonWithTitle(title, {marginForFirstButton(), 0, static_cast<double>(firstButtonWidth_), kButtonHeight},
                            kAnyButtonTag, selectedQuantity_ == 0, true);
    }
    std::shared_ptr<ui::View> chosen;
    if (!quantitiesAvailable_.empty()) {
        long position = 0;
        for (long long q = 1; q <= quantitiesAvailable_.back(); ++q) {
            if (std::ranges::find(quantitiesAvailable_, q) == quantitiesAvailable_.end()) {
                continue;
            }
            drawButtonWithTitle(std::to_string(q), frameForButtonAtIndex(position++), static_cast<long>(q),
                                q == selectedQuantity_, true);
            if (q == selectedQuantity_) {
                chosen = scroll->subviews().back();
            }
        }
    }
    double total = 2 * marginForFirstButton();
    for (const auto& subview : scroll->subviews()) {
        total = std::trunc(total + subview->frame().size.width + 10);
    }
    scroll->setContentSize({total - 10, kButtonHeight});
    if (chosen && chosen->frame().maxX() > scroll->frame().size.width) {
        scroll->scrollRectToVisible(chosen->frame(), false);
    }
}

void VLQuantitiesFilterView::applyLook(ui::Button& button, bool selected) {
    const auto slate = VLColor::velbrinSlateColor();
    const auto white = VLColor::velBrinWhiteTextColor();
    button.setTitleColor(selected ? white : slate, ui::ControlStateNormal);
    button.setTitleColor(selected ? white : slate, ui::ControlStateSelected);
    button.setBackgroundColor(selected ? slate : white);
    button.layer()->setBorderColor(slate);
}

void VLQuantitiesFilterView::drawButtonWithTitle(const std::string& title, const ui::Rect& frame, long tag,
                                                 bool isSelected, bool status) {
    auto scroll = quantityChoiceScrollView();
    if (!scroll) {
        return;
    }
    auto button = std::make_shared<ui::Button>(frame, ui::ButtonTypeCustom);
    button->setTitle(title, ui::ControlStateNormal);
    button->setEnabled(status);
    button->setTag(tag);
    button->layer()->setBorderWidth(1);
    button->layer()->setCornerRadius(frame.size.height / 2);
    button->layer()->setMasksToBounds(false);
    button->setSelected(isSelected);
    applyLook(*button, isSelected);
    button->titleLabel()->setFont(VLFont::mediumVelbrinFontOfSize(15));
    button->setAccessibilityIdentifier(ns::format("QuantityButton%@", title));
    ui::onTap(*button, this, [](VLQuantitiesFilterView& self, ui::Control& sender) {
        if (auto* tapped = dynamic_cast<ui::Button*>(&sender)) {
            self.selectQuantity(*tapped);
        }
    });
    scroll->addSubview(button);
}

void VLQuantitiesFilterView::selectQuantity(ui::Button& button) {
    if (auto scroll = quantityChoiceScrollView()) {
        const long previousTag =
            selectedQuantity_ == 0 && addAnyButton_ ? kAnyButtonTag : static_cast<long>(selectedQuantity_);
        if (auto previous = std::dynamic_pointer_cast<ui::Button>(scroll->viewWithTag(previousTag))) {
            previous->setSelected(false);
            applyLook(*previous, false);
            previous->setBackgroundColor(ui::Color::whiteColor());
        }
    }
    button.setSelected(true);
    applyLook(button, true);
    selectedQuantity_ = button.tag() == kAnyButtonTag ? 0 : button.tag();
    if (auto d = delegate()) {
        d->filterTicketWithQuantity(selectedQuantity_);
    }
}

#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoSellAndPriceAlertCell.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Core/Format.h"

VLEventInfoSellAndPriceAlertCell::VLEventInfoSellAndPriceAlertCell()
    : ui::TableViewCell(ui::TableViewCellStyleDefault, "VLEventInfoSellAndPriceAlertCell") {}

// What the interface file holds: the labels stacked on the left, the follow box on the right of the title,
// the two buttons side by side below the venue, and the divider at the bottom.
std::shared_ptr<VLEventInfoSellAndPriceAlertCell> VLEventInfoSellAndPriceAlertCell::nibInstance() {
    auto cell = std::make_shared<VLEventInfoSellAndPriceAlertCell>();
    // The interface file's size, so that the cell measures itself before a table has placed it.
    cell->setFrame({0, 0, 375, 200});
    auto content = cell->contentView();
    auto date = std::make_shared<ui::Label>();
    auto title = std::make_shared<ui::Label>();
    title->setNumberOfLines(3);
    auto venue = std::make_shared<ui::Label>();
    venue->setNumberOfLines(2);
    auto sell = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto priceAlert = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto box = std::make_shared<ui::View>();
    auto divider = std::make_shared<ui::View>();
    ui::Layout()
        .add(content, {date, title, venue, box, sell, priceAlert, divider})
        .pin(date, content, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 20, .leading = 20})
        .pin(box, content, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 20, .trailing = 20})
        .size(box, {50, 50})
        .add(date->trailingAnchor().constraintEqualToAnchor(box->leadingAnchor(), -10))
        .below(title, date, 6)
        .pin(title, content, ui::LayoutEdgeLeading, {.leading = 20})
        .add(title->trailingAnchor().constraintEqualToAnchor(box->leadingAnchor(), -10))
        .below(venue, title, 6)
        .pin(venue, content, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .below(sell, venue, 20)
        .pin(sell, content, ui::LayoutEdgeLeading, {.leading = 20})
        .height(sell, 40)
        .below(priceAlert, venue, 20)
        .pin(priceAlert, content, ui::LayoutEdgeTrailing, {.trailing = 20})
        .height(priceAlert, 40)
        .add(priceAlert->leadingAnchor().constraintEqualToAnchor(sell->trailingAnchor(), 15))
        .add(priceAlert->widthAnchor().constraintEqualToAnchor(sell->widthAnchor()))
        .below(divider, sell, 20)
        .pin(divider, content, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .height(divider, 1)
        .activate();
    cell->dateLabel_ = date;
    cell->eventTitleLabel_ = title;
    cell->venueLabel_ = venue;
    cell->sellButton_ = sell;
    cell->priceAlertButton_ = priceAlert;
    cell->favorButtonContainer_ = box;
    cell->divider_ = divider;
    cell->awakeFromNib();
    return cell;
}

void VLEventInfoSellAndPriceAlertCell::awakeFromNib() {
    auto date = dateLabel();
    date->setTextColor(VLColor::velbrinPinkColor());
    date->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    date->setAccessibilityIdentifier("DateLabel");
    auto venue = venueLabel();
    venue->setTextColor(VLColor::velbrinGray50Color());
    venue->setFont(VLFont::mediumVelbrinFontOfSize(15));
    venue->setAccessibilityIdentifier("VenueLabel");
    auto title = eventTitleLabel();
    title->setFont(VLFont::boldVelbrinFontOfSize(25));
    title->setAccessibilityIdentifier("EventTitleLabel");
    auto sell = sellButton();
    sell->setTitle(VLString::localized("velbrin_explore_sell"), ui::ControlStateNormal);
    VLButton::setButtonType(*sell, 4);
    sell->setAccessibilityIdentifier("SellButton");
    auto priceAlert = priceAlertButton();
    priceAlert->setTitle(VLString::localized("velbrin_explore_price_alert"), ui::ControlStateNormal);
    VLButton::setButtonType(*priceAlert, 4);
    priceAlert->setAccessibilityIdentifier("PriceAlertButton");
    auto box = favorButtonContainer();
    box->layer()->setCornerRadius(10);
    box->layer()->setBorderWidth(1);
    box->layer()->setBorderColor(VLColor::velbrinGray20Color());
    box->layer()->setShadowColor(ui::Color::blackColor());
    box->layer()->setShadowOffset({1, 1});
    box->layer()->setShadowOpacity(0.15);
    box->layer()->setShadowRadius(2);
    box->layer()->setMasksToBounds(false);
    divider()->setBackgroundColor(VLColor::velBrinDividerColor());
    ui::onTap(*sell, this, [](VLEventInfoSellAndPriceAlertCell& self) { self.sellAction(); });
    ui::onTap(*priceAlert, this, [](VLEventInfoSellAndPriceAlertCell& self) { self.showPriceAlert(); });
}

void VLEventInfoSellAndPriceAlertCell::loadUIWithEvent(const std::shared_ptr<VLEvent>& event) {
    if (!event) {
        return;
    }
    dateLabel()->setText(VLEventUIKit::timeAndDateString(*event));
    ui::ParagraphStyle paragraph;
    paragraph.lineHeightMultiple = 1.1;
    paragraph.lineBreakMode = ui::LineBreakByTruncatingTail;
    eventTitleLabel()->setAttributedText(
        ui::AttributedString(event->title().value_or(""), {.font = VLFont::boldVelbrinFontOfSize(25),
                                                           .foregroundColor = VLColor::velbrinSlateColor(),
                                                           .paragraphStyle = paragraph}));
    const std::string location = VLEventUIKit::prettyLocationString(*event).value_or("");
    const std::string venueName = event->venue() ? event->venue()->name().value_or("") : "";
    venueLabel()->setText(venueName.empty() ? location : ns::format("%@ - %@", venueName, location));
    VLButton::setButtonType(*sellButton(), 1);
    VLButton::setButtonType(*priceAlertButton(), 1);
    auto box = favorButtonContainer();
    if (favoriteButton_) {
        favoriteButton_->removeFromSuperview();
    }
    favoriteButton_ = VLFavoriteButton::initWithEntity(event, 3);
    ui::Layout().add(box, {favoriteButton_}).center(favoriteButton_, box).size(favoriteButton_, {40, 40}).activate();
    favoriteButton_->sizeToFit();
    favoriteButton_->setPageTypeForTracking("event info");
    favoriteButton_->setPageNameForTracking(ns::format("event info: %@", event->title().value_or("")));
    favoriteButton_->setApplicationInteractionTypeForTracking("event info favorite");
}

double VLEventInfoSellAndPriceAlertCell::cellHeight() {
    layoutIfNeeded();
    const auto venue = venueLabel();
    return venue->frame().origin.y + venue->frame().size.height + 10;
}

void VLEventInfoSellAndPriceAlertCell::sellAction() {
    if (auto d = delegate()) {
        d->sellAction();
    }
}

void VLEventInfoSellAndPriceAlertCell::showPriceAlert() {
    auto button = priceAlertButton();
    button->setEnabled(false);
    if (auto d = delegate()) {
        d->priceAlertAction();
    }
    button->setEnabled(true);
}

void VLEventInfoSellAndPriceAlertCell::updateFavorite() {
    if (favoriteButton_) {
        favoriteButton_->toggleState();
    }
}

#include "Source/Views/VLSeatCell.h"

#include "Source/Views/VLListingTraitIcons.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

namespace {

std::shared_ptr<ui::Label> label(const std::string& identifier) {
    auto made = std::make_shared<ui::Label>();
    made->setAccessibilityIdentifier(identifier);
    return made;
}

} // namespace

void VLSeatCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatCell>([](VLSeatCell& cell) {
        cell.setFrame({0, 0, 375, 84});
        auto content = cell.contentView();
        auto section = label("SectionLabel");
        auto rowLine = label("RowAndTicketNumberLabel");
        auto price = label("PriceLabel");
        price->setTextAlignment(ui::TextAlignmentRight);
        auto each = label("EachLabel");
        each->setTextAlignment(ui::TextAlignmentRight);
        auto valueCaption = label("ValueBarLabel");
        auto own = label("YourListingLabel");
        own->setFont(VLFont::boldVelbrinFontOfSize(11));
        own->setTextColor(VLColor::velBrinPinkColor());
        auto strip = std::make_shared<ui::View>();
        auto bar = std::make_shared<ui::View>();
        bar->setAccessibilityIdentifier("BestValueContainer");
        auto icons = ui::hstack({}, {.spacing = 4});
        for (std::size_t i = 0; i < kIconSlots; ++i) {
            auto slot = std::make_shared<ui::ImageView>();
            slot->setAccessibilityIdentifier("listingAttributeImage" + std::to_string(i + 1));
            icons->addArrangedSubview(slot);
            cell.slots_[i] = slot;
        }
        ui::Layout layout;
        layout.add(content, {strip, own, section, rowLine, icons, price, each, valueCaption, bar})
            .pin(strip, content, ui::LayoutEdgeLeading | ui::LayoutEdgeTop)
            .width(strip, 5)
            .pin(own, content, ui::LayoutEdgeLeading | ui::LayoutEdgeTop, {.top = 8, .leading = 16})
            .pin(section, content, ui::LayoutEdgeLeading, {.leading = 16})
            .below(rowLine, section, 2)
            .pin(rowLine, content, ui::LayoutEdgeLeading, {.leading = 16})
            .below(icons, rowLine, 6)
            .pin(icons, content, ui::LayoutEdgeLeading, {.leading = 16})
            .height(icons, 16)
            .pin(price, content, ui::LayoutEdgeTrailing | ui::LayoutEdgeTop, {.top = 10, .trailing = 16})
            .below(each, price, 0)
            .pin(each, content, ui::LayoutEdgeTrailing, {.trailing = 16})
            .below(bar, each, 6)
            .pin(bar, content, ui::LayoutEdgeTrailing, {.trailing = 16})
            .size(bar, {72, 6})
            .centerY(valueCaption, bar)
            .add(valueCaption->trailingAnchor().constraintEqualToAnchor(bar->leadingAnchor(), -6));
        // An own listing pushes the section below its label; other rows keep it near the top.
        layout.add(section->topAnchor().constraintEqualToAnchor(content->topAnchor(), 12))
            .priority(ui::LayoutPriorityDefaultLow);
        layout.activate();
        cell.ownListingLabelZeroHeight_ = own->heightAnchor().constraintEqualToConstant(0);
        cell.ownListingToSectionConstraint_ = section->topAnchor().constraintEqualToAnchor(own->bottomAnchor(), 2);
        cell.colorViewPartialHeightConstraint_ = strip->heightAnchor().constraintEqualToConstant(40);
        cell.colorViewFullHeightConstraint_ = strip->heightAnchor().constraintEqualToAnchor(content->heightAnchor());
        cell.ownListingLabelZeroHeight_->setActive(true);
        cell.colorViewPartialHeightConstraint_->setActive(true);
        cell.sectionLabel_ = section;
        cell.rowAndTicketNumberLabel_ = rowLine;
        cell.priceLabel_ = price;
        cell.eachLabel_ = each;
        cell.valueBarLabel_ = valueCaption;
        cell.yourListingLabel_ = own;
        cell.colorView_ = strip;
        cell.bestValueContainer_ = bar;
    });
}

void VLSeatCell::awakeFromNib() {
    if (auto own = yourListingLabel()) {
        own->setText(VLString::localized("velbrin_event_page_your_listing"));
    }
    if (auto bar = bestValueContainer()) {
        // Made once; each value only changes their images.
        for (int i = 0; i < 5; ++i) {
            auto segment = std::make_shared<ui::ImageView>(ui::Rect{15.0 * i, 1, 12, 4});
            bar->addSubview(segment);
            segments_.push_back(segment);
        }
    }
}

void VLSeatCell::setupCellWithTicket(const std::shared_ptr<VLBlendedListing>& ticket, bool isAllInPrice,
                                     bool hideBestValue, bool eventIsGeneralAdmissionOnly, bool showSellerTraitIcon) {
    (void)isAllInPrice;
    attributeImagesArray_.clear();
    for (const auto& slot : slots_) {
        attributeImagesArray_.push_back(slot.lock());
    }
    if (!ticket) {
        return;
    }
    setUsersOwnListing(ticket->isSellerOwnInd());

    const auto icons = VLListingTraitIcons::iconNames(*ticket, showSellerTraitIcon, attributeImagesArray_.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (attributeImagesArray_[i]) {
            attributeImagesArray_[i]->setImage(ui::Image::imageNamed(icons[i]));
        }
    }

    if (auto section = sectionLabel()) {
        section->setText(eventIsGeneralAdmissionOnly
                             ? VLString::localized("velbrin_order_details_general_admission_section")
                             : ticket->sectionName().value_or(""));
        section->setFont(VLFont::boldVelbrinFontOfSize(14));
        section->setTextColor(VLColor::velbrinSlateColor());
        section->setAccessibilityIdentifier("SectionLabel");
    }

    if (auto rowLine = rowAndTicketNumberLabel()) {
        ui::AttributedString line;
        if (!eventIsGeneralAdmissionOnly) {
            line.append(VLString::localizedFormat("velbrin_order_details_info_drawer_row", ticket->row().value_or("")),
                        {.font = VLFont::boldVelbrinFontOfSize(12), .foregroundColor = VLColor::velbrinSlateColor()});
        }
        const ui::TextAttributes gray{.font = VLFont::velBrinFontOfSize(12),
                                      .foregroundColor = VLColor::velbrinGray50Color()};
        line.append((eventIsGeneralAdmissionOnly ? "" : " | ") +
                        VLString::pluralLocalized("%@ ticket(s)", static_cast<long long>(ticket->quantity())),
                    gray);
        if (ticket->instantDownload()) {
            line.append(VLString::localized("velbrin_explore_instant_delivery"), gray);
        }
        rowLine->setAttributedText(line);
        rowLine->setAccessibilityIdentifier("RowAndTicketNumberLabel");
    }

    if (auto price = priceLabel()) {
        const auto& money = ticket->price();
        price->setText(
            VLMoney::formatCurrency(money ? money->amount() : std::nullopt, money ? money->currency() : std::nullopt)
                .value_or(""));
        price->setFont(VLFont::boldVelbrinFontOfSize(17));
        price->setTextColor(VLColor::velbrinSlateColor());
        price->setAccessibilityIdentifier("PriceLabel");
    }
    if (auto each = eachLabel()) {
        each->setText(VLString::localized("velbrin_explore_each"));
        each->setFont(VLFont::lightVelbrinFontOfSize(10));
        each->setTextColor(VLColor::velbrinGray50Color());
    }
    auto caption = valueBarLabel();
    auto bar = bestValueContainer();
    if (caption) {
        caption->setFont(VLFont::lightVelbrinFontOfSize(10));
        caption->setTextColor(VLColor::velbrinGray50Color());
    }
    if (hideBestValue) {
        if (caption) {
            caption->setHidden(true);
        }
        if (bar) {
            bar->setHidden(true);
        }
    } else {
        drawBestValueBarForValue(static_cast<long>(ticket->valueBar()));
        if (caption) {
            caption->setText(VLString::localized("velbrin_explore_value"));
            caption->setHidden(false);
        }
        if (bar) {
            bar->setHidden(false);
        }
    }

    const auto first = ticket->firstTicket();
    ticketId_ = first ? first->ticketId().value_or("") : "";
}

void VLSeatCell::setUsersOwnListing(bool own) {
    usersOwnListing_ = own;
    if (auto label = yourListingLabel()) {
        label->setHidden(!own);
    }
    ownListingLabelZeroHeight_->setActive(!own);
    ownListingToSectionConstraint_->setActive(own);
    colorViewPartialHeightConstraint_->setActive(!own);
    colorViewFullHeightConstraint_->setActive(own);
}

void VLSeatCell::drawBestValueBarForValue(long value) {
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const bool gray = static_cast<long>(i) < 5 - value;
        segments_[i]->setImage(ui::Image::imageNamed(gray ? "best_value_gray" : "best_value_blue"));
    }
}

void VLSeatCell::setupColorViewWithColor(const std::optional<ui::Color>& color) {
    setupColorViewWithColor(color, 0.3);
}

void VLSeatCell::setupColorViewWithColor(const std::optional<ui::Color>& color, double alpha) {
    auto strip = colorView();
    if (!strip) {
        return;
    }
    if (color) {
        cellColor_ = color;
        strip->setBackgroundColor(color->colorWithAlphaComponent(alpha));
    } else {
        strip->setBackgroundColor(ui::Color::clearColor());
    }
}

void VLSeatCell::highlightCell(bool highlight) {
    setBackgroundColor(highlight && cellColor_ ? cellColor_->colorWithAlphaComponent(0.1) : ui::Color::clearColor());
}

void VLSeatCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    setBackgroundColor(ui::Color::clearColor());
    for (const auto& label : {sectionLabel(), rowAndTicketNumberLabel(), priceLabel()}) {
        if (label) {
            label->setAccessibilityIdentifier("");
        }
    }
    for (const auto& slot : attributeImagesArray_) {
        if (slot) {
            slot->setImage(nullptr);
        }
    }
}

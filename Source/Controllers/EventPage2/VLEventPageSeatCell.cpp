#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"

#include "VLUIKit/Views/VLShimmeringView.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/Core/Text.h"

#include <algorithm>

namespace {

constexpr std::size_t kSlots = 7;

std::shared_ptr<ui::Label> makeLabel(const std::string& identifier) {
    auto label = std::make_shared<ui::Label>();
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// The first kind the trait belongs to whose icon is not shown yet.
std::optional<std::string> iconOf(const VLTicketTrait& trait, const std::vector<std::string>& shown) {
    const std::pair<bool, const char*> kinds[] = {{trait.isAisle(), "aisle_seat"},
                                                  {trait.isParkingPass(), "parking"},
                                                  {trait.isObstructedView(), "obstructed_view"},
                                                  {trait.isWheelChair(), "wheelchair"},
                                                  {trait.isConnected(), "connected_seller"}};
    for (const auto& [is, name] : kinds) {
        if (is && std::ranges::find(shown, name) == shown.end()) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

void VLEventPageSeatCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLEventPageSeatCell>([](VLEventPageSeatCell& cell) {
        auto content = cell.contentView();
        // The row lays out by fixed insets, never by the safe area: its views need not ask the window for it on
        // every scroll.
        content->setSafeAreaInsets(ui::EdgeInsets{});
        cell.sectionLabel_ = makeLabel("SectionLabel");
        cell.rowAndTicketNumberLabel_ = makeLabel("RowAndTicketNumberLabel");
        cell.priceLabel_ = makeLabel("PriceLabel");
        cell.priceLabel_->setTextAlignment(ui::TextAlignmentRight);
        cell.eachLabel_ = makeLabel("EachLabel");
        cell.eachLabel_->setTextAlignment(ui::TextAlignmentRight);
        cell.valueBarLabel_ = makeLabel("ValueBarLabel");
        cell.yourListingLabel_ = makeLabel("YourListingLabel");
        cell.yourListingLabel_->setFont(VLFont::boldVelbrinFontOfSize(11));
        cell.colorView_ = std::make_shared<ui::View>();
        cell.bestValueContainer_ = std::make_shared<ui::View>();
        cell.loadingContainer_ = std::make_shared<ui::View>();
        cell.loadingContainer_->setBackgroundColor(ui::Color::whiteColor());
        cell.loadingContainer_->setHidden(true);
        auto icons = ui::hstack({}, {.spacing = 4});
        for (std::size_t i = 0; i < kSlots; ++i) {
            cell.slots_[i] = std::make_shared<ui::ImageView>();
            cell.slots_[i]->setAccessibilityIdentifier("ListingAttributeImage" + std::to_string(i + 1));
            icons->addArrangedSubview(cell.slots_[i]);
        }
        ui::Layout layout;
        layout
            .add(content, {cell.colorView_, cell.yourListingLabel_, cell.sectionLabel_, cell.rowAndTicketNumberLabel_,
                           icons, cell.priceLabel_, cell.eachLabel_, cell.valueBarLabel_, cell.bestValueContainer_,
                           cell.loadingContainer_})
            .pin(cell.colorView_, content, ui::LayoutEdgeLeading | ui::LayoutEdgeTop)
            .width(cell.colorView_, 4)
            .pin(cell.yourListingLabel_, content, ui::LayoutEdgeLeading | ui::LayoutEdgeTop, {.top = 8, .leading = 16})
            .pin(cell.sectionLabel_, content, ui::LayoutEdgeLeading, {.leading = 16})
            .below(cell.rowAndTicketNumberLabel_, cell.sectionLabel_, 2)
            .pin(cell.rowAndTicketNumberLabel_, content, ui::LayoutEdgeLeading, {.leading = 16})
            .below(icons, cell.rowAndTicketNumberLabel_, 6)
            .pin(icons, content, ui::LayoutEdgeLeading, {.leading = 16})
            .height(icons, 16)
            .pin(cell.priceLabel_, content, ui::LayoutEdgeTrailing | ui::LayoutEdgeTop, {.top = 10, .trailing = 16})
            .below(cell.eachLabel_, cell.priceLabel_, 0)
            .pin(cell.eachLabel_, content, ui::LayoutEdgeTrailing, {.trailing = 16})
            .below(cell.bestValueContainer_, cell.eachLabel_, 6)
            .pin(cell.bestValueContainer_, content, ui::LayoutEdgeTrailing, {.trailing = 16})
            .size(cell.bestValueContainer_, {73, 8})
            .centerY(cell.valueBarLabel_, cell.bestValueContainer_)
            .add(cell.valueBarLabel_->trailingAnchor().constraintEqualToAnchor(
                cell.bestValueContainer_->leadingAnchor(), -6))
            .pinToSuperview(cell.loadingContainer_);
        // Own listings push the section below the mark; other rows keep it at the top.
        layout.add(cell.sectionLabel_->topAnchor().constraintEqualToAnchor(content->topAnchor(), 12))
            .priority(ui::LayoutPriorityDefaultHigh);
        layout.activate();
        cell.ownListingLabelZeroHeight_ = cell.yourListingLabel_->heightAnchor().constraintEqualToConstant(0);
        cell.ownListingToSectionConstraint_ =
            cell.sectionLabel_->topAnchor().constraintEqualToAnchor(cell.yourListingLabel_->bottomAnchor(), 2);
        cell.colorViewPartialHeightConstraint_ = cell.colorView_->heightAnchor().constraintEqualToConstant(0);
        cell.colorViewFullHeightConstraint_ =
            cell.colorView_->heightAnchor().constraintEqualToAnchor(content->heightAnchor());
        cell.ownListingLabelZeroHeight_->setActive(true);
        cell.colorViewPartialHeightConstraint_->setActive(true);
    });
}

void VLEventPageSeatCell::awakeFromNib() {
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    yourListingLabel_->setText(VLString::localized("velbrin_event_page_your_listing"));
    setupBestValueContainer();
    VLShimmeringView::addShimmeringViewToContainer(loadingContainer_, ui::Image::imageNamed("listing_placeholder"));
}

void VLEventPageSeatCell::setupBestValueContainer() {
    for (const auto& bar : barImageViews_) {
        bar->removeFromSuperview();
    }
    barImageViews_.clear();
    for (int i = 0; i < 5; ++i) {
        auto bar = std::make_shared<ui::ImageView>(ui::Rect{{15.0 * i, 1}, {13, 6}});
        bestValueContainer_->addSubview(bar);
        barImageViews_.push_back(bar);
    }
}

void VLEventPageSeatCell::setupCellWithTicket(const std::shared_ptr<VLBlendedListing>& ticket, bool isAllInPrice,
                                              bool hideBestValue, bool eventIsGeneralAdmissionOnly,
                                              bool showSellerTraitIcon, bool showRowAndSeat) {
    (void)isAllInPrice; // the request already asked for the right kind of price
    loadingContainer_->setHidden(true);
    attributeImagesArray_.assign(slots_.begin(), slots_.end());
    if (!ticket) {
        return;
    }
    setUsersOwnListing(ticket->isSellerOwnInd());
    setupIcons(*ticket, showSellerTraitIcon);

    sectionLabel_->setText(eventIsGeneralAdmissionOnly
                               ? VLString::localized("velbrin_order_details_general_admission_section")
                               : ticket->sectionName().value_or(""));
    sectionLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    sectionLabel_->setTextColor(VLColor::velbrinSlateColor());
    sectionLabel_->setAccessibilityIdentifier("SectionLabel");

    ui::AttributedString line;
    const bool withRow = !eventIsGeneralAdmissionOnly && showRowAndSeat;
    if (withRow) {
        line.append(VLString::localizedFormat("velbrin_order_details_info_drawer_row", ticket->row().value_or("")),
                    {.font = VLFont::semiboldVelbrinFontOfSize(13), .foregroundColor = VLColor::velbrinSlateColor()});
    }
    const ui::TextAttributes gray{.font = VLFont::velBrinFontOfSize(13),
                                  .foregroundColor = VLColor::velbrinGray70Color()};
    line.append((withRow ? " | " : "") +
                    VLString::pluralLocalized("%@ ticket(s)", static_cast<long long>(ticket->quantity())),
                gray);
    const auto first = ticket->firstTicket();
    if (first && first->instantDownload()) {
        line.append(VLString::localized("velbrin_explore_instant_delivery"), gray);
    }
    rowAndTicketNumberLabel_->setAttributedText(line);
    rowAndTicketNumberLabel_->setAccessibilityIdentifier("RowAndTicketNumberLabel");

    setupPrice(*ticket);

    eachLabel_->setFont(VLFont::lightVelbrinFontOfSize(10));
    eachLabel_->setTextColor(VLColor::velbrinGray70Color());
    eachLabel_->setText(VLString::localized("velbrin_explore_each"));
    valueBarLabel_->setFont(VLFont::lightVelbrinFontOfSize(10));
    valueBarLabel_->setTextColor(VLColor::velbrinGray70Color());

    if (hideBestValue) {
        valueBarLabel_->setHidden(true);
        bestValueContainer_->setHidden(true);
    } else {
        const auto bars = ticket->personalizedRank() ? ticket->personalizedRankBar() : ticket->valueBar();
        setImageForBestValueBarForValue(static_cast<long>(bars));
        valueBarLabel_->setText(VLString::localized("velbrin_explore_value"));
        valueBarLabel_->setHidden(false);
        bestValueContainer_->setHidden(false);
    }

    colorView_->setBackgroundColor(usersOwnListing_ ? VLColor::velbrinSlateColor() : ui::Color::clearColor());
    yourListingLabel_->setTextColor(VLColor::velBrinPinkColor());
    ticketId_ = first ? first->ticketId().value_or("") : "";
}

void VLEventPageSeatCell::setupIcons(const VLBlendedListing& ticket, bool showSellerTraitIcon) {
    std::vector<std::string> shown;
    const auto put = [&](const std::string& name) {
        slots_[shown.size()]->setImage(ui::Image::imageNamed(name));
        shown.push_back(name);
    };
    bool otherDisclosures = false;
    for (const auto& trait : ticket.ticketTraits().value_or(std::vector<std::shared_ptr<VLTicketTrait>>{})) {
        if (!trait) {
            continue;
        }
        otherDisclosures = otherDisclosures || trait->categoryId() == 0;
        if (shown.size() == kSlots) {
            break;
        }
        if (auto icon = iconOf(*trait, shown)) {
            put(*icon);
        }
    }
    const auto first = ticket.firstTicket();
    if (showSellerTraitIcon && first && first->businessGuid() && shown.size() < kSlots) {
        put("listing_trader");
    }
    if (otherDisclosures && shown.size() < kSlots) {
        put("other_disclosures");
    }
}

void VLEventPageSeatCell::setupPrice(const VLBlendedListing& ticket) {
    const auto& price = ticket.price();
    const auto amount = price ? price->amount() : std::nullopt;
    const auto currency = price ? price->currency() : std::nullopt;
    const std::string full = VLMoney::formatCurrency(amount, currency).value_or("");
    priceLabel_->setAttributedText(std::nullopt);
    priceLabel_->setFont(VLFont::boldVelbrinFontOfSize(17));
    priceLabel_->setText(full);
    if (currency.value_or(NSLocaleCurrencyCode_US) == NSLocaleCurrencyCode_US) {
        const std::string shortText = VLMoney::veryShortFormatCurrency(amount, currency).value_or("");
        const auto variant = VLOptimizelyManager::sharedInstance()
                                 ->getVariantKey(VLEventPageListingPriceDollarDisplayABTestVariantKey)
                                 .value_or("");
        if (variant == VLEventPageListingPriceDollarDisplayABTest1SmallDollarSign) {
            ui::AttributedString text(shortText, {.font = VLFont::boldVelbrinFontOfSize(17)});
            if (const auto at = shortText.find(NSLocaleCurrencyCode_US_symbol); at != std::string::npos) {
                const auto start = ns::text::utf16Length(std::string_view(shortText).substr(0, at));
                text.addAttributes({.font = ui::Font::systemFontOfSize(11)}, {start, 1});
            }
            priceLabel_->setAttributedText(text);
        } else if (variant == VLEventPageListingPriceDollarDisplayABTest2NoDollarSign) {
            std::string bare = shortText;
            std::erase(bare, '$');
            priceLabel_->setText(bare);
        } else if (variant == VLEventPageListingPriceDollarDisplayABTest3SmallerFont) {
            priceLabel_->setText(shortText);
            priceLabel_->setFont(VLFont::boldVelbrinFontOfSize(13));
        } else if (variant == VLEventPageListingPriceDollarDisplayABTest4LighterWeight) {
            priceLabel_->setText(shortText);
            priceLabel_->setFont(VLFont::mediumVelbrinFontOfSize(13));
        }
    }
    priceLabel_->setTextColor(VLColor::velbrinSlateColor());
    priceLabel_->setAccessibilityIdentifier("PriceLabel");
}

void VLEventPageSeatCell::setUsersOwnListing(bool own) {
    usersOwnListing_ = own;
    yourListingLabel_->setHidden(!own);
    ownListingLabelZeroHeight_->setConstant(own ? 18 : 0);
    ownListingToSectionConstraint_->setActive(own);
    colorViewPartialHeightConstraint_->setActive(!own);
    colorViewFullHeightConstraint_->setActive(own);
}

void VLEventPageSeatCell::setImageForBestValueBarForValue(long value) {
    for (std::size_t i = 0; i < barImageViews_.size(); ++i) {
        std::string name;
        if (i == 0) {
            name = "best_value_pink_rounded";
        } else if (i < 4) {
            name = static_cast<long>(i) < value ? "best_value_pink" : "best_value_gray";
        } else {
            name = value > 4 ? "best_value_pink_rounded_trailing" : "best_value_gray_rounded";
        }
        barImageViews_[i]->setImage(ui::Image::imageNamed(name));
    }
}

void VLEventPageSeatCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    setBackgroundColor(ui::Color::clearColor());
    setAccessibilityIdentifier("");
    priceLabel_->setAccessibilityIdentifier("");
    sectionLabel_->setAccessibilityIdentifier("");
    for (const auto& slot : slots_) {
        slot->setImage(nullptr);
    }
}

void VLEventPageSeatCell::highlightCell(bool highlight) {
    setBackgroundColor(highlight ? VLColor::velbrinGhostColor() : ui::Color::clearColor());
}

void VLEventPageSeatCell::setupCellWithLoadingState() {
    loadingContainer_->setHidden(false);
    bringSubviewToFront(loadingContainer_);
}

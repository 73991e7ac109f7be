#include "Source/Views/VLSeatFilterHeaderView.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>

namespace {

std::shared_ptr<ui::Label> caption(const std::string& identifier) {
    auto label = std::make_shared<ui::Label>();
    label->setAccessibilityIdentifier(identifier);
    label->setFont(VLFont::semiboldVelbrinFontOfSize(11));
    label->setTextColor(VLColor::velbrinSlateColor());
    label->setBackgroundColor(VLColor::velBrinGrayBackgroundColor());
    label->layer()->setCornerRadius(4);
    label->setClipsToBounds(true);
    label->setTextAlignment(ui::TextAlignmentCenter);
    return label;
}

std::string wholeAmount(long long amount, const std::optional<std::string>& currency) {
    return VLMoney::veryShortFormatCurrency(ns::Decimal(amount), currency).value_or(std::to_string(amount));
}

} // namespace

void VLSeatFilterHeaderView::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatFilterHeaderView>([](VLSeatFilterHeaderView& view) {
        view.setFrame({0, 0, 375, 44});
        auto quantity = caption("FilterHeaderQuantityLabel");
        auto price = caption("FilterHeaderPriceLabel");
        auto fee = caption("FilterHeaderFeeLabel");
        auto notIncluded = caption("FilterHeaderFeeNotIncludedLabel");
        auto more = caption("FilterHeaderMoreFiltersLabel");
        auto row = ui::hstack({quantity, price, fee, notIncluded, more}, {.spacing = 8});
        ui::Layout()
            .add(view, {row})
            .pin(row, view, ui::LayoutEdgeLeading, {.leading = 16})
            .centerY(row, view)
            .height(row, 24)
            .activate();
        view.quantityLabel_ = quantity;
        view.priceLabel_ = price;
        view.feeLabel_ = fee;
        view.feeNotIncludedLabel_ = notIncluded;
        view.moreFiltersLabel_ = more;
    });
}

void VLSeatFilterHeaderView::setupWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter,
                                                  bool feeNotification) {
    filterParameter_ = filter;
    auto quantity = quantityLabel();
    auto price = priceLabel();
    auto fee = feeLabel();
    auto notIncluded = feeNotIncludedLabel();
    auto more = moreFiltersLabel();
    if (!filter || !quantity || !price || !fee || !notIncluded || !more) {
        return;
    }
    if (filter->selectedQuantity() != 0) {
        quantity->setText(VLString::pluralLocalized("%@ TICKET(TICKETS)", filter->selectedQuantity()));
        quantity->setHidden(false);
    } else {
        quantity->setText(VLString::localized("velbrin_generic_any_quantity_capital"));
        quantity->setHidden(true);
    }

    const long long min = filter->selectedMinimumPrice();
    const long long max = filter->selectedMaximumPrice();
    price->setText(ns::format("%@ – %@", wholeAmount(min, filter->currency()), wholeAmount(max, filter->currency())));
    price->setHidden((min == filter->currentMinimumPrice() && max == filter->currentMaximumPrice()) || max == 0);

    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const std::string notIncludedText =
        configuration ? VLString::localized(configuration->ribbonFeesNotIncludedTitle().value_or("")) : "";
    if (filter->isAllInPrice()) {
        fee->setText(feesIncludedString_);
        fee->setHidden(false);
    } else if (feeNotification) {
        fee->setText(notIncludedText);
        fee->setHidden(false);
    } else {
        fee->setHidden(true);
    }
    notIncluded->setHidden(true);
    if (configuration && configuration->showExcludeFeesMessageInEventPage()) {
        if (filter->isAllInPrice()) {
            notIncluded->setText("");
            notIncluded->setHidden(true);
            fee->setHidden(false);
        } else {
            fee->setHidden(true);
            notIncluded->setText(notIncludedText);
            notIncluded->setHidden(false);
        }
    }

    const auto& deliveries = filter->selectedDeliveryMethodIds();
    const bool deliveryFilter = std::ranges::find(deliveries, VLDeliveryAnyID) == deliveries.end();
    const bool featureFilter = !filter->selectedSeatFeatureIds().empty();
    const long long n = (deliveryFilter ? 1 : 0) + (featureFilter ? 1 : 0);
    more->setText(n == 0 ? "" : VLString::pluralLocalized("+%@ FILTER(FILTERS)", n));
    more->setHidden(n == 0);
    setNeedsLayout();
    layoutIfNeeded();
}

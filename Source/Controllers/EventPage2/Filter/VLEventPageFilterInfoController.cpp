#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterInfoController.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

#include <algorithm>

VLEventPageFilterInfoCollectionViewCell::VLEventPageFilterInfoCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setTextAlignment(ui::TextAlignmentCenter);
    titleLabel_->setFont(VLFont::mediumVelBrinFontOfSize(13));
    titleLabel_->setTextColor(VLColor::velBrinSlateColor());
    auto close = std::make_shared<ui::ImageView>(VLImage::closeButtonImageLightTheme());
    auto content = contentView();
    ui::Layout()
        .add(content, {titleLabel_, close})
        .add(titleLabel_->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 13))
        .height(titleLabel_, 15)
        .centerY(titleLabel_, content)
        .size(close, {10, 10})
        .add(close->leadingAnchor().constraintEqualToAnchor(titleLabel_->trailingAnchor(), 10))
        .add(close->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -10))
        .add(close->centerYAnchor().constraintLessThanOrEqualToAnchor(content->centerYAnchor()))
        .activate();
    layer()->setBorderWidth(1);
    layer()->setBorderColor(VLColor::velbrinSlateColor());
    layer()->setCornerRadius(15);
    setClipsToBounds(true);
}

void VLEventPageFilterInfoController::viewDidLoad() {
    VLCollectionViewController::viewDidLoad();
    registerCell();
}

void VLEventPageFilterInfoController::registerCell() {
    registerCellWithClass<VLEventPageFilterInfoCollectionViewCell>();
}

void VLEventPageFilterInfoController::setupWithFilterParam(
    const std::shared_ptr<VLSeatFilterParameter>& filterParameter, const std::string& eventCountryCode) {
    filterParameter_ = filterParameter;
    std::vector<std::string> titles;
    std::vector<Action> actions;
    if (!filterParameter) {
        setDataArray({});
        actionArray_.clear();
        reloadData();
        return;
    }
    std::weak_ptr<VLEventPageFilterInfoController> weak =
        std::static_pointer_cast<VLEventPageFilterInfoController>(shared_from_this());
    // Each action writes to the row's current parameter; the price, delivery and feature actions read what
    // they restore from the parameter they were built from.
    auto current = [weak]() -> std::shared_ptr<VLSeatFilterParameter> {
        auto self = weak.lock();
        return self ? self->filterParameter_ : nullptr;
    };
    const auto& param = *filterParameter;
    const bool control = VLOptimizelyManager::sharedInstance()->getVariantKey(VLFilterForwardABTestVariantKey) ==
                         VLFilterForwarABTestControlVariation;

    if (control && param.selectedQuantity() != 0) {
        titles.push_back(VLString::localizedFormat("%@ ticket(s)", ns::Decimal(param.selectedQuantity())));
        actions.emplace_back([current] {
            if (auto p = current()) {
                p->setSelectedQuantity(0);
            }
        });
    }

    const bool allIn = param.isAllInPrice();
    const long long originMin = allIn ? param.originMinimumPriceWithFee() : param.originMinimumPrice();
    const long long originMax = allIn ? param.originMaximumPriceWithFee() : param.originMaximumPrice();
    if (control && param.selectedMaximumPrice() != 0 &&
        (param.selectedMinimumPrice() != originMin || param.selectedMaximumPrice() != originMax)) {
        auto money = [&](long long amount) {
            return VLMoney::moneyWithAmount(ns::Decimal(amount), param.currency())
                ->integralFormattedString()
                .value_or("");
        };
        titles.push_back(money(param.selectedMinimumPrice()) + " – " + money(param.selectedMaximumPrice()));
        actions.emplace_back([current, source = filterParameter, allIn] {
            if (auto p = current()) {
                p->setSelectedMinimumPrice(allIn ? source->originMinimumPriceWithFee() : source->originMinimumPrice());
                p->setSelectedMaximumPrice(allIn ? source->originMaximumPriceWithFee() : source->originMaximumPrice());
            }
        });
    }

    if (allIn) {
        const auto key =
            VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->filterPillWithFeeTitleWithEventCountry(
                eventCountryCode);
        // A configuration without the fee pill still gives a chip that switches the fees off.
        titles.push_back(key ? VLString::localized(*key) : std::string());
        actions.emplace_back([current] {
            if (auto p = current()) {
                p->setIsAllInPrice(false);
            }
        });
    }

    for (const auto& id : param.selectedDeliveryMethodIds()) {
        if (id == VLDeliveryAnyID) {
            continue;
        }
        // An id the parameter cannot name (the filter pages never offer one) gets no chip.
        const auto found = param.deliveryMethods().find(id);
        if (found == param.deliveryMethods().end() || !found->second) {
            continue;
        }
        titles.push_back(found->second->deliveryTypeName());
        actions.emplace_back([current, source = filterParameter, id] {
            auto p = current();
            if (!p) {
                return;
            }
            auto ids = source->selectedDeliveryMethodIds();
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
            if (ids.empty()) {
                ids.push_back(VLDeliveryAnyID);
            }
            p->setSelectedDeliveryMethodIds(std::move(ids));
        });
    }

    for (const auto& id : param.selectedSeatFeatureIds()) {
        if (id == VLSeatFeatureAllID) {
            continue;
        }
        const auto found = param.seatFeatures().find(id);
        if (found == param.seatFeatures().end() || !found->second) {
            continue;
        }
        titles.push_back(found->second->name().value_or(""));
        actions.emplace_back([current, source = filterParameter, id] {
            auto p = current();
            if (!p) {
                return;
            }
            auto ids = source->selectedSeatFeatureIds();
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
            p->setSelectedSeatFeatureIds(std::move(ids));
        });
    }

    setDataArray(std::move(titles));
    actionArray_ = std::move(actions);
    reloadData();
}

void VLEventPageFilterInfoController::configureCollectionViewCell(ui::CollectionViewCell& cell,
                                                                  const ui::IndexPath& indexPath) {
    auto* chip = dynamic_cast<VLEventPageFilterInfoCollectionViewCell*>(&cell);
    if (!chip || indexPath.row < 0 || indexPath.row >= static_cast<long>(dataArray().size())) {
        return;
    }
    chip->titleLabel()->setText(dataArray()[static_cast<std::size_t>(indexPath.row)]);
    chip->setAccessibilityIdentifier("FilterChip");
}

ui::Size VLEventPageFilterInfoController::sizeForItemAtIndexPath(const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(dataArray().size())) {
        return {45, kChipHeight};
    }
    const auto& title = dataArray()[static_cast<std::size_t>(indexPath.row)];
    return {VLFont::widthUsingFont(title, VLFont::mediumVelBrinFontOfSize(13)) + 45, kChipHeight};
}

ui::EdgeInsets VLEventPageFilterInfoController::insertForHorizontalLayoutForCollectionView(ui::CollectionView&) {
    return {0, 10, 0, 0};
}

void VLEventPageFilterInfoController::didSelectItemAtIndexPath(const ui::IndexPath& indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.row < 0 || row >= dataArray().size()) {
        return;
    }
    auto titles = dataArray();
    titles.erase(titles.begin() + static_cast<long>(row));
    setDataArray(std::move(titles));
    if (row < actionArray_.size()) {
        auto action = actionArray_[row];
        actionArray_.erase(actionArray_.begin() + static_cast<long>(row));
        if (action) {
            action();
        }
    }
    reloadData();
    if (auto d = delegate()) {
        d->updateFilterParameter(filterParameter_);
    }
}

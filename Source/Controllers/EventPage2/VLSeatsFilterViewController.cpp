#include "Source/Controllers/EventPage2/VLSeatsFilterViewController.h"

#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/StackView.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Format.h"

#include <algorithm>

namespace {

std::vector<long> quantitiesOf(const VLSeatFilterParameter& filter) {
    std::vector<long> out{0};
    if (filter.availableQuantities() && filter.availableQuantities()->isArray()) {
        for (const auto& value : filter.availableQuantities()->elements()) {
            if (value.integerValue() > 0) {
                out.push_back(static_cast<long>(value.integerValue()));
            }
        }
    }
    return out;
}

std::shared_ptr<ui::Button> button(const std::string& id, const std::string& title) {
    auto b = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    b->setAccessibilityIdentifier(id);
    b->setTitle(title, ui::ControlStateNormal);
    return b;
}

} // namespace

VLSeatsFilterViewController::VLSeatsFilterViewController(std::shared_ptr<VLSeatFilterParameter> filter)
    : filter_(std::move(filter)) {
    quantity_ = filter_ ? static_cast<long>(filter_->selectedQuantity()) : 0;
    setTitle("Filters");
}

void VLSeatsFilterViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::whiteColor());
    auto closeButton = button("FilterCloseButton", "Close");
    auto fewer = button("QuantityFewerButton", "−");
    auto more = button("QuantityMoreButton", "+");
    quantityLabel_ = std::make_shared<ui::Label>();
    quantityLabel_->setAccessibilityIdentifier("QuantityValueLabel");
    quantityLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    minLabel_ = std::make_shared<ui::Label>();
    minLabel_->setAccessibilityIdentifier("PriceMinLabel");
    maxLabel_ = std::make_shared<ui::Label>();
    maxLabel_->setAccessibilityIdentifier("PriceMaxLabel");
    slider_ = VLRangeSlider::init();
    slider_->setDelegate(selfAs<VLSeatsFilterViewController>());
    auto applyButton = button("FilterApplyButton", "Apply");
    ui::onTap(*closeButton, this, [](VLSeatsFilterViewController& self) { self.close(); });
    ui::onTap(*fewer, this, [](VLSeatsFilterViewController& self) { self.changeQuantity(-1); });
    ui::onTap(*more, this, [](VLSeatsFilterViewController& self) { self.changeQuantity(1); });
    ui::onTap(*applyButton, this, [](VLSeatsFilterViewController& self) { self.apply(); });
    auto quantityRow = ui::hstack({fewer, quantityLabel_, more}, {.spacing = 16});
    auto priceRow = ui::hstack({minLabel_, maxLabel_}, {.distribution = ui::StackViewDistributionEqualSpacing});
    auto safe = view()->safeAreaLayoutGuide();
    ui::Layout()
        .add(view(), {closeButton, quantityRow, slider_, priceRow, applyButton})
        .pin(closeButton, safe, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 12, .leading = 16})
        .below(quantityRow, closeButton, 24)
        .centerX(quantityRow, view())
        .below(slider_, quantityRow, 24)
        .pin(slider_, safe, ui::LayoutEdgesHorizontal, {.leading = 24, .trailing = 24})
        .height(slider_, VLRangeSlider::kThumbSize)
        .below(priceRow, slider_, 8)
        .pin(priceRow, safe, ui::LayoutEdgesHorizontal, {.leading = 24, .trailing = 24})
        .below(applyButton, priceRow, 24)
        .centerX(applyButton, view())
        .activate();
    showQuantity();
}

void VLSeatsFilterViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    if (sliderReady_ || !filter_ || slider_->bounds().size.width <= 0) {
        return;
    }
    sliderReady_ = true;
    const long low = static_cast<long>(filter_->currentMinimumPrice());
    const long high = std::max(low, static_cast<long>(filter_->currentMaximumPrice()));
    slider_->setupMin(low, high);
    slider_->setMin(filter_->selectedMinimumPrice() > 0 ? static_cast<double>(filter_->selectedMinimumPrice()) : low);
    slider_->setMax(filter_->selectedMaximumPrice() > 0 ? static_cast<double>(filter_->selectedMaximumPrice()) : high);
    updateWithMin(static_cast<long>(slider_->min()), static_cast<long>(slider_->max()));
}

void VLSeatsFilterViewController::changeQuantity(long step) {
    if (!filter_) {
        return;
    }
    const auto all = quantitiesOf(*filter_);
    auto it = std::ranges::find(all, quantity_);
    long index = it == all.end() ? 0 : static_cast<long>(it - all.begin());
    index = std::clamp(index + step, 0L, static_cast<long>(all.size()) - 1);
    quantity_ = all[static_cast<std::size_t>(index)];
    showQuantity();
}

void VLSeatsFilterViewController::showQuantity() {
    if (quantityLabel_) {
        quantityLabel_->setText(quantity_ > 0 ? ns::format("%ld tickets", quantity_) : "Any quantity");
    }
}

void VLSeatsFilterViewController::updateWithMin(long min, long max) {
    const auto currency = filter_ ? filter_->currency() : std::nullopt;
    if (minLabel_) {
        minLabel_->setText(VLMoney::veryShortFormatCurrency(ns::Decimal(min), currency).value_or(""));
    }
    if (maxLabel_) {
        maxLabel_->setText(VLMoney::veryShortFormatCurrency(ns::Decimal(max), currency).value_or(""));
    }
}

void VLSeatsFilterViewController::apply() {
    auto delegate = delegate_.lock();
    if (filter_) {
        filter_->setSelectedQuantity(quantity_);
        if (sliderReady_) {
            filter_->setSelectedMinimumPrice(static_cast<long long>(slider_->min()));
            filter_->setSelectedMaximumPrice(static_cast<long long>(slider_->max()));
        }
    }
    if (delegate) {
        delegate->filterTicketsWithFilterParam(filter_);
    }
}

void VLSeatsFilterViewController::close() {
    if (auto delegate = delegate_.lock()) {
        delegate->filterCancelButtonDidClick();
    }
}

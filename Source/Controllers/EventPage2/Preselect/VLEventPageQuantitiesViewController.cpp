#include "Source/Controllers/EventPage2/Preselect/VLEventPageQuantitiesViewController.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <charconv>

VLEventPageQuantityCell::VLEventPageQuantityCell(const ui::Rect& frame) : ui::CollectionViewCell(frame) {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setTextAlignment(ui::TextAlignmentCenter);
    titleLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(20));
    titleLabel_->setTextColor(VLColor::velbrinSlateColor());
    ui::Layout().add(contentView(), {titleLabel_}).pin(titleLabel_, contentView()).activate();
    layer()->setCornerRadius(30);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(VLColor::velbrinGray30Color());
    setBackgroundColor(ui::Color::whiteColor());
}

void VLEventPageQuantityCell::setSelected(bool selected) {
    ui::CollectionViewCell::setSelected(selected);
    setBackgroundColor(selected ? VLColor::velbrinSlateColor() : ui::Color::whiteColor());
    titleLabel_->setTextColor(selected ? ui::Color::whiteColor() : VLColor::velbrinSlateColor());
}

void VLEventPageQuantitiesViewController::viewDidLoad() {
    VLCollectionViewController::viewDidLoad();
    registerCellWithClass<VLEventPageQuantityCell>();
}

void VLEventPageQuantitiesViewController::setAvailableQuantities(const ns::Value& quantities) {
    std::vector<std::string> titles;
    if (quantities.isArray()) {
        for (std::size_t i = 0; i < quantities.size(); ++i) {
            if (const auto number = quantities.at(i).asInteger()) {
                titles.push_back(std::to_string(*number));
            }
        }
    }
    setDataArray(std::move(titles));
    reloadData();
}

void VLEventPageQuantitiesViewController::configureCollectionViewCell(ui::CollectionViewCell& cell,
                                                                      const ui::IndexPath& indexPath) {
    auto* quantity = dynamic_cast<VLEventPageQuantityCell*>(&cell);
    if (!quantity || indexPath.row < 0 || indexPath.row >= static_cast<long>(dataArray().size())) {
        return;
    }
    const auto& text = dataArray()[static_cast<std::size_t>(indexPath.row)];
    quantity->titleLabel()->setText(text);
    quantity->setAccessibilityIdentifier("QuantityCell" + text);
}

ui::Size VLEventPageQuantitiesViewController::sizeForItemAtIndexPath(const ui::IndexPath&) {
    return {kCellSize, kCellSize};
}

ui::EdgeInsets
VLEventPageQuantitiesViewController::insertForHorizontalLayoutForCollectionView(ui::CollectionView& collectionView) {
    const double count = static_cast<double>(dataArray().size());
    const double total = count * kCellSize + std::max(count - 1, 0.0) * kSpacing;
    const double side = (collectionView.bounds().size.width - total) / 2;
    const double inset = side > kSpacing ? side : kSpacing;
    return {0, inset, 0, inset};
}

void VLEventPageQuantitiesViewController::didSelectItemAtIndexPath(const ui::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<long>(dataArray().size())) {
        return;
    }
    // The chosen number is read back from the cell's text, as the chooser shows it.
    const auto& text = dataArray()[static_cast<std::size_t>(indexPath.row)];
    long long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (auto d = delegate()) {
        d->didSelectQuantity(ns::Value(number));
    }
}

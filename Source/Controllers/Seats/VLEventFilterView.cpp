#include "Source/Controllers/Seats/VLEventFilterView.h"

#include "VLUIKit/Views/VLShimmeringView.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>

namespace {

struct SortLook {
    const char* titleKey;
    const char* image;
};

SortLook sortLook(long sortType) {
    switch (sortType) {
    case 0:
        return {"velbrin_filter_best_value_capital", "sort_high_to_low"};
    case 1:
        return {"velbrin_filter_price_capital", "sort_low_to_high"};
    case 2:
        return {"velbrin_filter_best_seat_capital", "sort_high_to_low"};
    case 3:
        return {"velbrin_filter_row_capital", "sort_low_to_high"};
    default:
        return {"velbrin_filter_price_capital", "sort_high_to_low"};
    }
}

ui::Size availableTitleSize(const ui::Button& button) {
    const double imageWidth = button.imageView() ? button.imageView()->frame().size.width : 0;
    return {button.frame().size.width - imageWidth - 12, button.frame().size.height - 16};
}

} // namespace

std::shared_ptr<VLEventFilterView> VLEventFilterView::loadFromNib() {
    auto view = std::make_shared<VLEventFilterView>();
    view->setFrame({0, 0, 375, 50});
    view->setBackgroundColor(ui::Color::whiteColor());
    auto filter = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    filter->setImage(ui::Image::imageNamed("filterIcon"), ui::ControlStateNormal);
    auto sort = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    sort->setImage(ui::Image::imageNamed("sort_high_to_low"), ui::ControlStateNormal);
    auto loading = std::make_shared<ui::View>();
    loading->setBackgroundColor(ui::Color::whiteColor());
    ui::Layout()
        .add(*view, {filter, sort, loading})
        .pin(filter, *view, ui::LayoutEdgeLeading | ui::LayoutEdgesVertical)
        .after(sort, filter)
        .pin(sort, *view, ui::LayoutEdgeTrailing | ui::LayoutEdgesVertical)
        .width(sort, filter)
        .pin(loading, *view)
        .activate();
    ui::onTap(*filter, view.get(), [](VLEventFilterView& self) { self.showFilterPage(); });
    ui::onTap(*sort, view.get(), [](VLEventFilterView& self) { self.showSortPage(); });
    view->filterButton_ = filter;
    view->sortButton_ = sort;
    view->loadingContainer_ = loading;
    view->awakeFromNib();
    return view;
}

void VLEventFilterView::awakeFromNib() {
    auto f = frame();
    setFrame({0, 0, ui::Screen::mainScreen()->bounds().size.width, f.size.height});
    for (const auto& button : {filterButton(), sortButton()}) {
        if (!button) {
            continue;
        }
        button->titleLabel()->setFont(buttonFont());
        button->titleLabel()->setNumberOfLines(2);
        button->setImageEdgeInsets({});
        button->setTitleEdgeInsets({0, 8, 0, 0});
        button->setTitleColor(VLColor::velBrinColorEventTextColor(), ui::ControlStateNormal);
    }
    if (auto filter = filterButton()) {
        filter->setTitle(VLString::localized("velbrin_ticket_filters_capital"), ui::ControlStateNormal);
        filter->setAccessibilityIdentifier("FilterButton");
    }
    if (auto sort = sortButton()) {
        sort->setTitle(VLString::localized("velbrin_ticket_sort_capital"), ui::ControlStateNormal);
        sort->setAccessibilityIdentifier("SortButton");
    }
    if (auto loading = loadingContainer()) {
        VLShimmeringView::addShimmeringViewToContainer(loading, ui::Image::imageNamed("filters_placeholder"));
        loading->setHidden(true);
    }
}

void VLEventFilterView::layoutSubviews() {
    ui::View::layoutSubviews();
    fitFonts();
}

void VLEventFilterView::fitFonts() {
    auto filter = filterButton();
    auto sort = sortButton();
    if (!filter || !sort) {
        return;
    }
    const ui::Size filterSize = availableTitleSize(*filter);
    if (filterSize == lastFiltersTitleSizeUsedForFontSize_) {
        return;
    }
    ++fontFitCount_;
    const double filterFit =
        VLFont::maxFontSizeForStrings({filter->titleForState(ui::ControlStateNormal).value_or("")}, buttonFont(),
                                      filterSize, filter->titleLabel()->numberOfLines());
    const double sortFit =
        VLFont::maxFontSizeForStrings({VLString::localized("velbrin_seats_filter_sort"), sortButtonTitleForType(0),
                                       sortButtonTitleForType(1), sortButtonTitleForType(2), sortButtonTitleForType(3)},
                                      buttonFont(), availableTitleSize(*sort), sort->titleLabel()->numberOfLines());
    const auto font = buttonFont().fontWithSize(std::min(filterFit, sortFit));
    filter->titleLabel()->setFont(font);
    sort->titleLabel()->setFont(font);
    lastFiltersTitleSizeUsedForFontSize_ = filterSize;
}

ui::Font VLEventFilterView::buttonFont() {
    return VLFont::boldVelBrinFontOfSize(14);
}

void VLEventFilterView::enableFilterView() {
    for (const auto& button : {filterButton(), sortButton()}) {
        if (button) {
            button->setEnabled(true);
        }
    }
}

void VLEventFilterView::updateUIWithSortType(long sortType) {
    if (auto sort = sortButton()) {
        sort->setTitle(sortButtonTitleForType(sortType), ui::ControlStateNormal);
        sort->setImage(ui::Image::imageNamed(sortImageNameForType(sortType)), ui::ControlStateNormal);
    }
}

std::string VLEventFilterView::sortButtonTitleForType(long sortType) {
    return VLString::localized(sortLook(sortType).titleKey);
}

std::string VLEventFilterView::sortImageNameForType(long sortType) {
    return sortLook(sortType).image;
}

void VLEventFilterView::addLoadingView() {
    if (auto loading = loadingContainer()) {
        loading->setHidden(false);
    }
}

void VLEventFilterView::removeLoadingView() {
    // Gone for good: the outlet is weak, so once out of the hierarchy a later addLoadingView finds nothing.
    if (auto loading = loadingContainer()) {
        loading->removeFromSuperview();
    }
}

void VLEventFilterView::showFilterPage() {
    if (auto d = delegate()) {
        (void)d->loadFilterPage();
    }
}

void VLEventFilterView::showSortPage() {
    if (auto d = delegate()) {
        (void)d->loadSortPage();
    }
}

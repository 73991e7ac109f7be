#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"

#include "VLUIKit/Views/VLShimmeringView.h"

#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <algorithm>

void VLEventPageFilterViewController::loadView() {
    // The interface file: two buttons side by side with a divider, the loading placeholder over them, and the
    // chip container below.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, kHeightWithoutChips});
    root->setBackgroundColor(ui::Color::whiteColor());
    auto filter = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    filter->setImage(ui::Image::imageNamed("filterIcon"), ui::ControlStateNormal);
    auto sort = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto loading = std::make_shared<ui::View>();
    loading->setHidden(true);
    auto top = std::make_shared<ui::View>();
    auto bottom = std::make_shared<ui::View>();
    auto between = std::make_shared<ui::View>();
    auto chipDivider = std::make_shared<ui::View>();
    auto chips = std::make_shared<ui::View>();
    auto chipsHeight = chips->heightAnchor().constraintEqualToConstant(0);
    ui::Layout()
        .add(root, {filter, sort, between, loading, top, bottom, chipDivider, chips})
        .pin(top, root, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
        .height(top, 1)
        .pin(filter, root, ui::LayoutEdgeLeading, {})
        .below(filter, top)
        .height(filter, 51)
        .after(sort, filter)
        .pin(sort, root, ui::LayoutEdgeTrailing)
        .below(sort, top)
        .height(sort, 51)
        .width(sort, filter)
        .after(between, filter)
        .centerY(between, filter)
        .size(between, {1, 27})
        .pin(loading, root, ui::LayoutEdgesHorizontal)
        .below(loading, top)
        .height(loading, 51)
        .below(chipDivider, filter)
        .pin(chipDivider, root, ui::LayoutEdgesHorizontal)
        .height(chipDivider, 1)
        .below(chips, chipDivider)
        .pin(chips, root, ui::LayoutEdgesHorizontal)
        .add(chipsHeight)
        .pin(bottom, root, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal)
        .height(bottom, 1)
        .activate();
    setView(root);
    filterButton_ = filter;
    sortButton_ = sort;
    loadingView_ = loading;
    topDivider_ = top;
    bottomDivider_ = bottom;
    buttonDivider_ = between;
    filterInfoViewDivider_ = chipDivider;
    filterInfoViewContainer_ = chips;
    infoViewContainerHeightConstraint_ = chipsHeight;
}

void VLEventPageFilterViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    for (const auto& divider : {topDivider(), bottomDivider(), buttonDivider(), filterInfoViewDivider()}) {
        if (divider) {
            divider->setBackgroundColor(VLColor::velBrinDividerColor());
        }
    }
    auto style = [](ui::Button& button) {
        button.titleLabel()->setFont(VLFont::mediumVelBrinFontOfSize(15));
        button.titleLabel()->setNumberOfLines(2);
        button.setImageEdgeInsets({});
        button.setTitleEdgeInsets({0, 8, 0, 0});
        button.setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
    };
    if (auto filter = filterButton()) {
        style(*filter);
        filter->setTitle(VLString::localized("velbrin_explore_filter"), ui::ControlStateNormal);
        filter->setAccessibilityIdentifier("FilterButton");
        ui::onTap(*filter, this, [](VLEventPageFilterViewController& self) { self.showFilterPage(); });
    }
    if (auto sort = sortButton()) {
        style(*sort);
        sort->setTitle(VLString::localized("velbrin_seats_filter_sort"), ui::ControlStateNormal);
        sort->setAccessibilityIdentifier("SortButton");
        ui::onTap(*sort, this, [](VLEventPageFilterViewController& self) { self.showSortPage(); });
    }
    if (auto loading = loadingView()) {
        VLShimmeringView::addShimmeringViewToContainer(loading, ui::Image::imageNamed("filters_placeholder"));
    }
    filterInfoViewController_ = std::make_shared<VLEventPageFilterInfoController>();
    filterInfoViewController_->setDelegate(
        std::dynamic_pointer_cast<VLEventPageFilterInfoControllerDelegate>(shared_from_this()));
    if (auto container = filterInfoViewContainer()) {
        auto chips = filterInfoViewController_->view();
        addChildViewController(filterInfoViewController_);
        ui::Layout()
            .add(container, {chips})
            .pin(chips, container, ui::LayoutEdgesHorizontal)
            .centerY(chips, container)
            .height(chips, VLEventPageFilterInfoController::kChipHeight)
            .activate();
        filterInfoViewController_->didMoveToParentViewController(selfAs<ui::ViewController>());
    }
    (void)heightForFilterView();
}

void VLEventPageFilterViewController::updateUIBaseOnInformation(
    const std::shared_ptr<VLSeatFilterParameter>& filterParameter, const std::string& eventCountryCode) {
    filterParameter_ = filterParameter;
    (void)view();
    filterInfoViewController_->setupWithFilterParam(filterParameter, eventCountryCode);
}

void VLEventPageFilterViewController::showLoadingView() {
    (void)view();
    if (auto v = loadingView()) {
        v->setHidden(false);
    }
    for (const auto& v : {std::static_pointer_cast<ui::View>(sortButton()),
                          std::static_pointer_cast<ui::View>(filterButton()), filterInfoViewContainer()}) {
        if (v) {
            v->setHidden(true);
        }
    }
}

void VLEventPageFilterViewController::hideLoadingView() {
    (void)view();
    if (auto v = loadingView()) {
        v->setHidden(true);
    }
    for (const auto& v : {std::static_pointer_cast<ui::View>(sortButton()),
                          std::static_pointer_cast<ui::View>(filterButton()), filterInfoViewContainer()}) {
        if (v) {
            v->setHidden(false);
        }
    }
}

bool VLEventPageFilterViewController::shouldShowFilterInfoView() const {
    if (!filterParameter_) {
        return false;
    }
    const auto& p = *filterParameter_;
    const auto& delivery = p.selectedDeliveryMethodIds();
    const bool anyDelivery = std::find(delivery.begin(), delivery.end(), VLDeliveryAnyID) != delivery.end();
    return p.isAllInPrice() || !anyDelivery || !p.selectedSeatFeatureIds().empty() || p.selectedQuantity() != 0 ||
           (p.selectedMinimumPrice() != 0 && p.selectedMinimumPrice() != p.originMinimumPrice()) ||
           (p.selectedMaximumPrice() != 0 && p.selectedMaximumPrice() != p.originMaximumPrice());
}

double VLEventPageFilterViewController::heightForFilterView() {
    (void)view();
    const bool show = shouldShowFilterInfoView();
    for (const auto& v : {filterInfoViewDivider(), filterInfoViewContainer()}) {
        if (v) {
            v->setHidden(!show);
        }
    }
    if (filterInfoViewController_) {
        filterInfoViewController_->view()->setHidden(!show);
    }
    if (auto height = infoViewContainerHeightConstraint()) {
        height->setConstant(show ? VLEventFilterInfoHeight : 0);
    }
    return show ? kHeightWithChips : kHeightWithoutChips;
}

void VLEventPageFilterViewController::updateSortLabelWithMessage(const std::string& message) {
    (void)view();
    if (auto sort = sortButton()) {
        sort->setTitle(message, ui::ControlStateNormal);
    }
}

void VLEventPageFilterViewController::showFilterPage() {
    if (auto service = filterServiceDelegate()) {
        service->showFilterPage();
    }
}

void VLEventPageFilterViewController::showSortPage() {
    if (auto service = filterServiceDelegate()) {
        service->showSortPage();
    }
}

void VLEventPageFilterViewController::updateFilterParameter(
    const std::shared_ptr<VLSeatFilterParameter>& filterParameter) {
    if (auto service = filterServiceDelegate()) {
        service->updateFilterParameter(filterParameter);
    }
}

void VLEventPageFloatingFilterViewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 140, 44});
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    button->setImage(ui::Image::imageNamed("filterIcon-white"), ui::ControlStateNormal);
    button->setAccessibilityIdentifier("FloatingFilterButton");
    ui::Layout().add(root, {button}).pin(button, root).activate();
    setView(root);
    floatingFilterButton_ = button;
}

void VLEventPageFloatingFilterViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto button = floatingFilterButton();
    if (!button) {
        return;
    }
    VLButton::setButtonType(*button, VLButtonTypeGhost);
    VLButton::setBackgroundColor(*button, ui::Color::blackColor(), ui::ControlStateNormal);
    button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    button->setTitle(VLString::localized("velbrin_ticket_filters"), ui::ControlStateNormal);
    ui::onTap(*button, this, [](VLEventPageFloatingFilterViewController& self) { self.showFilterPage(); });
    button->setTitleEdgeInsets({0, 8, 0, 0});
    button->setImageEdgeInsets({0, 5, 0, 8});
}

void VLEventPageFloatingFilterViewController::showLoadingView() {
    if (auto button = floatingFilterButton()) {
        button->setHidden(true);
    }
}

void VLEventPageFloatingFilterViewController::hideLoadingView() {
    if (auto button = floatingFilterButton()) {
        button->setHidden(false);
    }
}

void VLEventPageFloatingFilterViewController::showFilterPage() {
    if (auto service = serviceDelegateAs<VLEventPageFloatingFilterServiceProvider>()) {
        service->showFilterPage();
    }
}

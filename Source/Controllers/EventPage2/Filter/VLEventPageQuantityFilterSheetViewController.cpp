#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageTrackingManager.h"

#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/ViewControllerContextTransitioning.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"


void VLEventPageQuantityFilterSheetViewController::loadView() {
    // The interface file: backdrop over the whole view, the sheet below the bottom edge until presented.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, 667});
    auto backdrop = std::make_shared<ui::View>();
    backdrop->setAccessibilityIdentifier("QuantityFilterBackdrop");
    auto sheet = std::make_shared<ui::View>();
    sheet->setBackgroundColor(ui::Color::whiteColor());
    sheet->setAccessibilityIdentifier("QuantityFilterSheet");
    auto title = std::make_shared<ui::Label>();
    auto cancel = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto tapContainer = std::make_shared<ui::View>();
    tapContainer->setHidden(true);
    auto apply = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    apply->setAccessibilityIdentifier("QuantityFilterApplyButton");

    auto top = sheet->topAnchor().constraintEqualToAnchor(root->bottomAnchor(), 0);
    auto height = sheet->heightAnchor().constraintEqualToConstant(kSheetHeight);
    ui::Layout()
        .add(root, {backdrop, sheet})
        .pin(backdrop, root)
        .pin(sheet, root, ui::LayoutEdgesHorizontal)
        .add(top)
        .add(height)
        .activate();
    ui::Layout()
        .add(sheet, {title, cancel, tapContainer, apply})
        .pin(title, sheet, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 24, .leading = 20})
        .pin(cancel, sheet, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 20, .trailing = 16})
        .size(cancel, {32, 32})
        .centerX(tapContainer, sheet)
        .below(tapContainer, title, 28)
        .size(tapContainer, {200, 60})
        .pin(apply, sheet, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom,
             {.leading = 20, .bottom = 34, .trailing = 20})
        .height(apply, 50)
        .activate();
    setView(root);
    backdropView_ = backdrop;
    actionSheetContainer_ = sheet;
    quantityTitle_ = title;
    cancelButton_ = cancel;
    quantityTapVersionContainer_ = tapContainer;
    applyButton_ = apply;
    actionSheetContainerTopConstraint_ = top;
    actionSheetContainerHeightConstraint_ = height;
}

void VLEventPageQuantityFilterSheetViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto title = quantityTitle()) {
        title->setText(VLString::localized("velbrin_price_alert_tickets_quantity"));
        title->setFont(VLFont::velBrinFontOfSize(25));
        title->setTextColor(VLColor::velbrinSlateColor());
    }
    if (auto cancel = cancelButton()) {
        cancel->setImage(VLImage::closeButtonImageLightTheme(), ui::ControlStateNormal);
        ui::onTap(*cancel, this,
                  [](VLEventPageQuantityFilterSheetViewController& self) { self.cancelButtonDidClick(); });
        cancel->setAccessibilityIdentifier("QuantityFilterCloseButton");
    }
    setupTapVersionQuantitiesContainer();
    if (auto apply = applyButton()) {
        VLButton::setButtonType(*apply, VLButtonTypeCallToAction);
        apply->setTitle(VLString::localized("velbrin_generic_apply"), ui::ControlStateNormal);
        ui::onTap(*apply, this, [](VLEventPageQuantityFilterSheetViewController& self) { self.applyButtonDidClick(); });
    }
    if (auto backdrop = backdropView()) {
        backdrop->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.5));
        backdrop->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
            ui::weakly(this, [](VLEventPageQuantityFilterSheetViewController& self) { self.cancelButtonDidClick(); })));
    }
    view()->setBackgroundColor(ui::Color::clearColor());
}

void VLEventPageQuantityFilterSheetViewController::setupTapVersionQuantitiesContainer() {
    tapQuantityView_ = VLTabRangeView::loadFromNib();
    const auto quantities = filterParameter_ && filterParameter_->availableQuantities()
                                ? *filterParameter_->availableQuantities()
                                : ns::Value::array({});
    tapQuantityView_->setupWithAvailableData(quantities, filterParameter_ ? filterParameter_->selectedQuantity() : 0);
    tapQuantityView_->setDelegate(std::dynamic_pointer_cast<VLTabRangeViewDelegate>(shared_from_this()));
    if (auto container = quantityTapVersionContainer()) {
        container->addSubview(tapQuantityView_);
        VLView::pinEdgesToView(*tapQuantityView_, *container);
        container->setHidden(false);
    }
}

void VLEventPageQuantityFilterSheetViewController::prepareCustomPresentation() {
    setModalPresentationStyle(ui::ModalPresentationCustom);
    setTransitioningDelegate(std::dynamic_pointer_cast<ui::ViewControllerTransitioningDelegate>(shared_from_this()));
}

void VLEventPageQuantityFilterSheetViewController::applyButtonDidClick() {
    if (filterParameter_ && tapQuantityView_) {
        filterParameter_->setSelectedQuantity(tapQuantityView_->selectedNumber());
    }
    if (auto d = delegate()) {
        d->filterTicketsWithFilterParam(filterParameter_);
    }
}

void VLEventPageQuantityFilterSheetViewController::cancelButtonDidClick() {
    if (auto d = delegate()) {
        d->filterCancelButtonDidClick();
    }
}

void VLEventPageQuantityFilterSheetViewController::tapLeftThumbWithSelectedNumber(long selectedNumber) {
    VLEventPageTrackingManager::sharedInstance()->trackingForQuantity(selectedNumber, true);
}

void VLEventPageQuantityFilterSheetViewController::tapRightThumbWithSelectedNumber(long selectedNumber) {
    VLEventPageTrackingManager::sharedInstance()->trackingForQuantity(selectedNumber, false);
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
VLEventPageQuantityFilterSheetViewController::animationControllerForPresentedController(
    const std::shared_ptr<ui::ViewController>&, const std::shared_ptr<ui::ViewController>&,
    const std::shared_ptr<ui::ViewController>&) {
    isPresenting_ = true;
    return std::dynamic_pointer_cast<ui::ViewControllerAnimatedTransitioning>(shared_from_this());
}

std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
VLEventPageQuantityFilterSheetViewController::animationControllerForDismissedController(
    const std::shared_ptr<ui::ViewController>&) {
    isPresenting_ = false;
    return std::dynamic_pointer_cast<ui::ViewControllerAnimatedTransitioning>(shared_from_this());
}

double VLEventPageQuantityFilterSheetViewController::transitionDuration(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>&) {
    return 1.0;
}

void VLEventPageQuantityFilterSheetViewController::animateTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto root = view();
    auto top = actionSheetContainerTopConstraint();
    auto height = actionSheetContainerHeightConstraint();
    double targetAlpha = 0;
    if (isPresenting_) {
        context->containerView()->addSubview(root);
        root->setFrame(context->containerView()->frame());
        root->layoutIfNeeded();
        if (top && height) {
            top->setConstant(-height->constant());
        }
        if (auto backdrop = backdropView()) {
            backdrop->setAlpha(0);
        }
        targetAlpha = 1;
    } else {
        if (top) {
            top->setConstant(root->frame().size.height);
        }
        root->setNeedsLayout();
    }
    std::weak_ptr<ui::View> backdrop = backdropView_;
    ui::View::animate(
        0.4, 0, ui::ViewAnimationOptionCurveEaseOut,
        [backdrop, root, targetAlpha] {
            if (auto b = backdrop.lock()) {
                b->setAlpha(targetAlpha);
            }
            root->layoutIfNeeded();
        },
        [context](bool) { context->completeTransition(true); });
}

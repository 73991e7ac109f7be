#include "Source/Controllers/EventPage2/Header/VLEventPageOverlayViewController.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/NavigationBar.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/ShapeLayer.h"

#include <algorithm>

void VLEventPageOverlayViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto root = view();
    root->setHidden(true);
    root->setUserInteractionEnabled(false);
    root->setBackgroundColor(ui::Color::clearColor());
}

void VLEventPageOverlayViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    if (didAppear_) {
        return;
    }
    didAppear_ = true;
    if (auto service = serviceDelegate()) {
        service->viewControllerReadyForService(selfAs<ui::ViewController>());
    }
}

VLEventPageOverlayViewController::~VLEventPageOverlayViewController() {
    if (toolTipView_) {
        toolTipView_->cancelDismissTimer();
        toolTipView_->removeFromSuperview();
    }
}

double VLEventPageOverlayViewController::tooltipWidthForViewWidth(double viewWidth) {
    return std::min(viewWidth - 70, kMaxTooltipWidth);
}

void VLEventPageOverlayViewController::showTooltip() {
    auto root = view();
    root->setHidden(false);
    const ui::AttributedString text(message_, ui::TextAttributes{.font = VLFont::mediumVelbrinFontOfSize(15),
                                                                 .foregroundColor = VLColor::velbrinSlateColor()});
    toolTipView_ = VLToolTip::withAttributedString(text, root, {10, 15, 10, 10}, {0, 0, 0, 0});
    toolTipView_->dismissInTimeInterval(kDismissAfterSeconds, true);
    toolTipView_->setClipsToBounds(true);
    toolTipView_->setColor(VLColor::velbrinGhostColor());
    toolTipView_->setCornerRadius(5);
    toolTipView_->setArrowHeight(15);
    toolTipView_->setArrowDirection(VLToolTipArrowDirectionUp);
    toolTipView_->setDismissesOnTap(false);
    toolTipView_->setDelegate(std::dynamic_pointer_cast<VLToolTipDelegate>(shared_from_this()));
    toolTipView_->setHasShadow(true);
    toolTipView_->setUserInteractionEnabled(false);
    const double width = tooltipWidthForViewWidth(root->bounds().size.width);
    toolTipView_->setArrowOffset(arrowOffsetForTooltipWidth(width));
    toolTipView_->setBorderColor(VLColor::velbrinGray20Color());
    const double height = text.boundingRectWithSize({width, 0}, ui::StringDrawingUsesLineFragmentOrigin).size.height;
    if (const auto& content = toolTipView_->contentView()) {
        content->setFrame({0, 0, width, height});
    }
    // The point is measured against the navigation bar's origin, as the page's header stands in its place.
    double barY = 0;
    if (auto navigation = navigationController()) {
        barY = navigation->navigationBar()->frame().origin.y;
    }
    toolTipView_->presentFromPoint({root->bounds().size.width - 0.6 * width, -barY}, root);
    // The shadow follows the bubble and its arrow rather than the tooltip's clear rectangle.
    if (const auto& shape = toolTipView_->shapeLayer(); shape && shape->path()) {
        toolTipView_->layer()->setShadowPath(*shape->path());
    }
}

void VLEventPageOverlayViewController::hideTooltip() {
    if (toolTipView_) {
        toolTipView_->dismissAnimated(false);
        toolTipView_->setHidden(true);
    }
}

void VLEventPageOverlayViewController::tooltipDidDismiss(VLToolTip&) {
    if (auto service = serviceDelegateAs<VLEventPageOverlayViewControllerDelegate>()) {
        service->tooltipDismissed();
    }
}

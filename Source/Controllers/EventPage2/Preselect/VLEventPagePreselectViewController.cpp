#include "Source/Controllers/EventPage2/Preselect/VLEventPagePreselectViewController.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <algorithm>

void VLEventPagePreselectViewController::loadView() {
    // The interface file. The quantity title hangs from the top at a low priority so that the 3-D variant's
    // constraint (30 points under the 3-D block) can take over.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, 667});
    root->setBackgroundColor(ui::Color::whiteColor());
    root->setClipsToBounds(true);
    auto cancel = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto threeD = std::make_shared<ui::View>();
    threeD->setHidden(true);
    auto threeDTitle = std::make_shared<ui::Label>();
    threeDTitle->setNumberOfLines(0);
    threeDTitle->setTextAlignment(ui::TextAlignmentCenter);
    auto threeDImage = std::make_shared<ui::ImageView>();
    threeDImage->setContentMode(ui::ViewContentModeScaleAspectFit);
    auto title = std::make_shared<ui::Label>();
    title->setAccessibilityIdentifier("QuantityPreselectTitle");
    auto rule = std::make_shared<ui::View>();
    auto quantities = std::make_shared<ui::View>();
    quantities->setHidden(true);
    auto message = std::make_shared<ui::TextView>();
    message->setEditable(false);
    message->setHidden(true);
    message->setAccessibilityIdentifier("QuantityPreselectMessage");
    auto divider = std::make_shared<ui::View>();
    auto bottomBar = std::make_shared<ui::View>();
    bottomBar->setBackgroundColor(ui::Color::whiteColor());
    auto filtered = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    filtered->setAccessibilityIdentifier("ViewFilteredTicketsButton");
    auto all = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    all->setAccessibilityIdentifier("ViewAllTicketsButton");
    auto standard = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    standard->setAccessibilityIdentifier("AllQuantitiesButton");
    auto view3D = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    view3D->setAccessibilityIdentifier("View3DButton");
    view3D->setHidden(true);

    auto titleTop = title->topAnchor().constraintEqualToAnchor(root->safeAreaLayoutGuide()->topAnchor(), 80);
    titleTop->setPriority(ui::LayoutPriorityDefaultHigh);
    auto slide = quantities->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 375);
    ui::Layout()
        .add(root, {threeD, title, rule, quantities, message, divider, bottomBar, standard, view3D, cancel})
        .pin(cancel, root->safeAreaLayoutGuide(), ui::LayoutEdgeTop | ui::LayoutEdgeTrailing,
             {.top = 12, .trailing = 12})
        .size(cancel, {32, 32})
        .pin(threeD, root->safeAreaLayoutGuide(), ui::LayoutEdgeTop, {.top = 56})
        .pin(threeD, root, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(threeD, 150)
        .add(titleTop)
        .centerX(title, root)
        .below(rule, title, 8)
        .centerX(rule, root)
        .size(rule, {40, 3})
        .below(quantities, rule, 24)
        .add(slide)
        .width(quantities, root)
        .height(quantities, 60)
        .below(message, quantities, 24)
        .pin(message, root, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(message, 90)
        .below(divider, message, 12)
        .pin(divider, root, ui::LayoutEdgesHorizontal)
        .height(divider, 1)
        .pin(bottomBar, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .add(bottomBar->topAnchor().constraintEqualToAnchor(root->safeAreaLayoutGuide()->bottomAnchor(), -80))
        .pin(standard, root->safeAreaLayoutGuide(), ui::LayoutEdgeBottom | ui::LayoutEdgeLeading,
             {.leading = 20, .bottom = 20})
        .height(standard, 50)
        .after(view3D, standard, 12)
        .pin(view3D, root->safeAreaLayoutGuide(), ui::LayoutEdgeBottom | ui::LayoutEdgeTrailing,
             {.bottom = 20, .trailing = 20})
        .height(view3D, 50)
        .width(view3D, standard)
        .activate();
    ui::Layout()
        .add(threeD, {threeDTitle, threeDImage})
        .pin(threeDTitle, threeD, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal)
        .below(threeDImage, threeDTitle, 12)
        .pin(threeDImage, threeD, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .activate();
    ui::Layout()
        .add(bottomBar, {filtered, all})
        .pin(filtered, bottomBar, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop,
             {.top = 15, .leading = 20, .trailing = 20})
        .height(filtered, 50)
        .pin(all, bottomBar, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop, {.top = 15, .leading = 20, .trailing = 20})
        .height(all, 50)
        .activate();
    setView(root);
    cancelButton_ = cancel;
    threeDContainer_ = threeD;
    threeDTitleLabel_ = threeDTitle;
    threeDImageView_ = threeDImage;
    quantityTitle_ = title;
    quantityTitleLine_ = rule;
    quantityContainer_ = quantities;
    quantityContainerLeadingConstraint_ = slide;
    messageTextView_ = message;
    dividerLine_ = divider;
    viewTicketContainer_ = bottomBar;
    viewFilteredTicketsButton_ = filtered;
    viewAllTicketsButton_ = all;
    allQuantitiesButton_ = standard;
    view3DButton_ = view3D;
}

void VLEventPagePreselectViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupABTest();
    viewType_ = shouldShow3D_ ? VLEventPagePreselectViewType3D : VLEventPagePreselectViewTypeStandard;
    if (auto service = preselectServiceDelegate(); service && service->getLiabilityWaiver()) {
        setupImportantMessage();
    }
    setupCollectionViewQuantitiesContainer();
    if (viewType_ == VLEventPagePreselectViewType3D) {
        setupPreselectViewType3DBottomButtons();
    }
    if (auto cancel = cancelButton()) {
        cancel->setImage(VLImage::closeButtonImageLightTheme(), ui::ControlStateNormal);
        ui::onTap(*cancel, this, [](VLEventPagePreselectViewController& self) { self.closePickerView(); });
        cancel->setAccessibilityIdentifier("QuantityPreselectCloseButton");
    }
    if (viewType_ == VLEventPagePreselectViewType3D) {
        setup3DContainer();
        if (auto bar = viewTicketContainer()) {
            bar->setHidden(true);
        }
    } else if (auto standard = allQuantitiesButton()) {
        standard->setHidden(true);
    }
    if (auto bar = viewTicketContainer()) {
        bar->layer()->setMasksToBounds(false);
        bar->layer()->setShadowOffset({-0.5, -0.1});
        bar->layer()->setShadowColor(ui::Color::blackColor());
        bar->layer()->setShadowOpacity(0.2);
    }
    setupViewTicketsButton();
    if (auto service = preselectServiceDelegate()) {
        service->filterTicketWithFilterParameter(filterParam_);
    }
    // In the 3-D variant the divider is no longer in the view.
    if (auto divider = dividerLine()) {
        divider->setHidden(!shouldShowDivider_);
        divider->setBackgroundColor(VLColor::velBrinDividerColor());
    }
}

void VLEventPagePreselectViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    slideInAnimation();
}

void VLEventPagePreselectViewController::setupABTest() {
    isViewAllTicketsCTAEnabled_ = VLOptimizelyManager::sharedInstance()->variationKeyForExperimentKey(
                                      VLViewAllTicketsCTAABTestKey, VLViewAllTicketsCTAABTestId,
                                      VLViewAllTicketsCTAABTestControl) == VLViewAllTicketsCTAABTestEnable;
}

void VLEventPagePreselectViewController::setupImportantMessage() {
    auto textView = messageTextView();
    if (!textView) {
        return;
    }
    textView->setHidden(false);
    ui::AttributedString text(VLString::localized("velbrin_event_preselect_message"),
                              ui::TextAttributes{.font = ui::Font("HelveticaNeue", 14),
                                                 .foregroundColor = VLColor::velbrinImportantMessageTextColor()});
    const auto leadIn = ui::AttributedString(VLString::localized("velbrin_event_preselect_important_update")).length();
    text.addAttributes(ui::TextAttributes{.foregroundColor = VLColor::velbrinImportantMessageRedColor()},
                       ns::Range{0, std::min(leadIn, text.length())});
    textView->setAttributedText(text);
}

void VLEventPagePreselectViewController::setupCollectionViewQuantitiesContainer() {
    quantitiesController_ = std::make_shared<VLEventPageQuantitiesViewController>();
    quantitiesController_->setDelegate(
        std::dynamic_pointer_cast<VLEventPageQuantitiesViewControllerDelegate>(shared_from_this()));
    if (auto container = quantityContainer()) {
        auto chooser = quantitiesController_->view();
        addChildViewController(quantitiesController_);
        container->addSubview(chooser);
        VLView::pinEdgesToView(*chooser, *container);
        quantitiesController_->didMoveToParentViewController(selfAs<ui::ViewController>());
        container->setHidden(false);
    }
    quantitiesController_->setAvailableQuantities(filterParam_ && filterParam_->availableQuantities()
                                                      ? *filterParam_->availableQuantities()
                                                      : ns::Value::array({}));
    if (auto title = quantityTitle()) {
        title->setText(VLString::localized("velbrin_price_alert_tickets_quantity"));
        title->setFont(viewType_ == VLEventPagePreselectViewType3D ? VLFont::semiboldVelbrinFontOfSize(20)
                                                                   : VLFont::boldVelbrinFontOfSize(24));
        title->setTextColor(VLColor::velbrinSlateColor());
    }
    if (auto rule = quantityTitleLine()) {
        rule->setBackgroundColor(VLColor::velbrinPinkColor());
    }
}

void VLEventPagePreselectViewController::setupPreselectViewType3DBottomButtons() {
    if (auto standard = allQuantitiesButton()) {
        standard->titleLabel()->setFont(VLFont::velBrinFontOfSize(15));
        standard->setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
        standard->setTitle(VLString::localized("velbrin_event_view_standard"), ui::ControlStateNormal);
        ui::onTap(*standard, this, [](VLEventPagePreselectViewController& self) { self.viewFilteredTickets(); });
    }
    if (auto view3D = view3DButton()) {
        view3D->setHidden(false);
        VLButton::setButtonType(*view3D, VLButtonTypeCallToAction);
        view3D->setTitle(VLString::localized("velbrin_event_view_3D"), ui::ControlStateNormal);
        ui::onTap(*view3D, this, [](VLEventPagePreselectViewController& self) { self.view3DView(); });
    }
}

void VLEventPagePreselectViewController::setup3DContainer() {
    auto container = threeDContainer();
    if (!container) {
        return;
    }
    container->setHidden(false);
    if (auto title = quantityTitle()) {
        title->topAnchor().constraintEqualToAnchor(container->bottomAnchor(), 30)->setActive(true);
    }
    if (auto divider = dividerLine()) {
        divider->removeFromSuperview();
    }
    if (auto label = threeDTitleLabel()) {
        label->setTextColor(VLColor::velBrinDarkTextColor());
        label->setFont(VLFont::boldVelbrinFontOfSize(20));
        label->setText(VLString::localized("velbrin_event_3D_message"));
    }
    if (auto image = threeDImageView()) {
        image->setImage(ui::Image::imageNamed("stadium"));
    }
}

void VLEventPagePreselectViewController::setupViewTicketsButton() {
    auto filtered = viewFilteredTicketsButton();
    auto all = viewAllTicketsButton();
    if (!filtered || !all) {
        return;
    }
    if (isViewAllTicketsCTAEnabled_) {
        filtered->setHidden(true);
        VLButton::setButtonType(*all, VLButtonTypeCallToAction);
        all->layer()->setBorderWidth(0);
        all->titleLabel()->setFont(VLFont::boldVelbrinFontOfSize(16));
        ui::onTap(*all, this, [](VLEventPagePreselectViewController& self) { self.closePickerView(); });
        all->setTitle(VLString::localized("velbrin_explore_view_all_tickets"), ui::ControlStateNormal);
    } else {
        all->setHidden(true);
        VLButton::setButtonType(*filtered, VLButtonTypeCallToAction);
        filtered->titleLabel()->setFont(VLFont::boldVelbrinFontOfSize(16));
        ui::onTap(*filtered, this, [](VLEventPagePreselectViewController& self) { self.viewFilteredTickets(); });
        updateViewFilteredTicketsButtonText();
    }
}

void VLEventPagePreselectViewController::updateViewFilteredTicketsButtonText() {
    auto filtered = viewFilteredTicketsButton();
    if (!filtered) {
        return;
    }
    const long long count = filterParam_ ? filterParam_->availableTickets() : 0;
    filtered->setTitle(VLString::localizedFormat("View %@ ticket(s)", ns::Decimal(count)), ui::ControlStateNormal);
}

void VLEventPagePreselectViewController::setFilterParameter(
    const std::shared_ptr<VLSeatFilterParameter>& filterParameter) {
    filterParam_ = filterParameter;
    if (isViewLoaded()) {
        updateViewFilteredTicketsButtonText();
    }
}

void VLEventPagePreselectViewController::didSelectQuantity(const ns::Value& quantity) {
    if (filterParam_) {
        filterParam_->setSelectedQuantity(quantity.asInteger().value_or(0));
    }
    if (auto service = preselectServiceDelegate()) {
        service->filterTicketWithFilterParameter(filterParam_);
    }
    if (isViewAllTicketsCTAEnabled_) {
        viewFilteredTickets();
    }
}

void VLEventPagePreselectViewController::viewFilteredTickets() {
    slideOutAnimation();
    if (auto service = preselectServiceDelegate()) {
        service->viewFilteredTickets();
    }
}

void VLEventPagePreselectViewController::view3DView() {
    slideOutAnimation();
    if (auto service = preselectServiceDelegate()) {
        service->filterTicketWithFilterParameter(filterParam_);
        service->show3DView();
    }
}

void VLEventPagePreselectViewController::closePickerView() {
    slideOutAnimation();
    if (filterParam_) {
        filterParam_->resetFilter();
    }
    if (auto service = preselectServiceDelegate()) {
        service->filterTicketWithFilterParameter(filterParam_);
        service->viewFilteredTickets();
    }
}

void VLEventPagePreselectViewController::slideInAnimation() {
    auto slide = quantityContainerLeadingConstraint();
    if (!slide) {
        return;
    }
    slide->setConstant(0);
    std::weak_ptr<ui::View> root = view();
    ui::View::animate(kSlideDuration, 0, ui::ViewAnimationOptionCurveEaseOut, [root] {
        if (auto r = root.lock()) {
            r->layoutIfNeeded();
        }
    });
}

void VLEventPagePreselectViewController::slideOutAnimation() {
    auto slide = quantityContainerLeadingConstraint();
    if (!slide) {
        return;
    }
    const double width = view()->frame().size.width;
    std::weak_ptr<ui::View> root = view();
    ui::View::animate(kSlideDuration, 0, ui::ViewAnimationOptionCurveEaseIn, [slide, width, root] {
        slide->setConstant(width);
        if (auto r = root.lock()) {
            r->layoutIfNeeded();
        }
    });
}

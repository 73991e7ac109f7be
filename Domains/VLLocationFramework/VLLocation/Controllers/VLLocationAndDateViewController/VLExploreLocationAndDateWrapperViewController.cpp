#include "VLLocation/Controllers/VLLocationAndDateViewController/VLExploreLocationAndDateWrapperViewController.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>

namespace {

// The interface file's space above the bar.
constexpr double kDefaultTopSpace = 8;

} // namespace

std::shared_ptr<VLExploreLocationAndDateWrapperViewController>
VLExploreLocationAndDateWrapperViewController::wrapViewController(const std::shared_ptr<ui::ViewController>& main,
                                                                  bool withTopSpace) {
    auto wrapper = std::make_shared<VLExploreLocationAndDateWrapperViewController>();
    wrapper->setMainViewController(main);
    wrapper->setWithTopSpace(withTopSpace);
    wrapper->disabledLocationPlaceholder_.reset();
    wrapper->disabledDatePlaceholder_.reset();
    return wrapper;
}

void VLExploreLocationAndDateWrapperViewController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Screen::mainScreen()->bounds());
    root->setBackgroundColor(ui::Color::whiteColor());
    auto barContainer = std::make_shared<ui::View>();
    auto separator = std::make_shared<ui::View>();
    auto content = std::make_shared<ui::View>();
    ui::Layout layout;
    layout.add(root, {barContainer, separator, content})
        .pinToSafeArea(barContainer, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {.top = kDefaultTopSpace})
        .height(barContainer, VLLocationAndDateViewController::kDesignHeight)
        .below(separator, barContainer)
        .pin(separator, root, ui::LayoutEdgesHorizontal)
        .height(separator, 1)
        .below(content, separator)
        .pin(content, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom);
    locationAndDateContainerTopSpaceConstraint_ = layout.constraint(barContainer, ui::LayoutAttributeTop);
    locationAndDateHeightConstraint_ = layout.constraint(barContainer, ui::LayoutAttributeHeight);
    layout.activate();
    locationAndDateContainer_ = barContainer;
    separator_ = separator;
    viewContainer_ = content;
    setView(root);
}

void VLExploreLocationAndDateWrapperViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    savedPageTitle_ = navigationItem()->title();
    setupLocationAndDateView();
    setupMainViewController();
    separator()->setBackgroundColor(wrapperColorTheme_ != 0 ? ui::Color::clearColor()
                                                            : VLColor::velBrinSectionSeparatorColor());
}

void VLExploreLocationAndDateWrapperViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    navigationItem()->setTitle(savedPageTitle_.value_or(""));
}

void VLExploreLocationAndDateWrapperViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    navigationItem()->setTitle("");
    trackingBackClicked();
}

void VLExploreLocationAndDateWrapperViewController::setLocationAndDateViewController(
    const std::shared_ptr<VLLocationAndDateViewController>& bar) {
    setupViewControllerType_ = bar ? bar->type() : VLLocationAndDateViewControllerTypeDefault;
    locationAndDateViewController_ = bar;
    if (bar) {
        bar->setupForViewControllerType(setupViewControllerType_, disabledLocationPlaceholder_,
                                        disabledDatePlaceholder_);
    }
}

void VLExploreLocationAndDateWrapperViewController::setupLocationAndDateView() {
    if (!withTopSpace_) {
        locationAndDateContainerTopSpaceConstraint()->setConstant(0);
    }
    setLocationAndDateViewController(
        VLLocationAndDateViewController::initWithDelegate(selfAs<VLExploreLocationAndDateWrapperViewController>()));
    auto bar = locationAndDateViewController_;
    bar->setColorTheme(wrapperColorTheme_);
    auto barView = bar->view();
    const double height = barView->frame().size.height;
    locationAndDateHeightConstraint()->setConstant(height);
    auto container = locationAndDateContainer();
    barView->setFrame({{0, 0}, {container->frame().size.width, height}});
    barView->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth);
    addChildViewController(bar);
    container->addSubview(barView);
    if (disabledLocationPlaceholder_) {
        disableLocationButtonWithPlaceholder(disabledLocationPlaceholder_);
    }
    if (disabledDatePlaceholder_) {
        disableDateButtonWithPlaceholder(disabledDatePlaceholder_);
    }
}

void VLExploreLocationAndDateWrapperViewController::setupMainViewController() {
    if (!mainViewController_) {
        return;
    }
    auto container = viewContainer();
    auto mainView = mainViewController_->view();
    container->addSubview(mainView);
    addChildViewController(mainViewController_);
    mainView->setFrame({{0, 0}, container->frame().size});
    mainView->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
}

// --- The bar's buttons -------------------------------------------------------------------------------

void VLExploreLocationAndDateWrapperViewController::setupForViewControllerType(
    long type, const std::optional<std::string>& locationPlaceholder,
    const std::optional<std::string>& datePlaceholder) {
    setupViewControllerType_ = type;
    disabledLocationPlaceholder_ = locationPlaceholder;
    disabledDatePlaceholder_ = datePlaceholder;
    if (locationAndDateViewController_) {
        locationAndDateViewController_->setupForViewControllerType(type, locationPlaceholder, datePlaceholder);
    }
}

void VLExploreLocationAndDateWrapperViewController::disableLocationButtonWithPlaceholder(
    const std::optional<std::string>& placeholder) {
    disabledLocationPlaceholder_ = placeholder;
    if (locationAndDateViewController_) {
        locationAndDateViewController_->disableLocationButtonWithPlaceholder(placeholder);
    }
}

void VLExploreLocationAndDateWrapperViewController::disableDateButtonWithPlaceholder(
    const std::optional<std::string>& placeholder) {
    disabledDatePlaceholder_ = placeholder;
    if (locationAndDateViewController_) {
        locationAndDateViewController_->disableDateButtonWithPlaceholder(placeholder);
    }
}

void VLExploreLocationAndDateWrapperViewController::enableLocationButton() {
    if (locationAndDateViewController_) {
        locationAndDateViewController_->enableLocationButton();
    }
}

void VLExploreLocationAndDateWrapperViewController::enableDateButton() {
    if (locationAndDateViewController_) {
        locationAndDateViewController_->enableDateButton();
    }
}

// --- The bar's delegate ------------------------------------------------------------------------------

bool VLExploreLocationAndDateWrapperViewController::displayViewController(
    const std::shared_ptr<ui::ViewController>& controller) {
    controller->setModalPresentationStyle(ui::ModalPresentationFullScreen);
    present(controller, true);
    return true;
}

bool VLExploreLocationAndDateWrapperViewController::dismissViewController(
    const std::shared_ptr<ui::ViewController>& controller) {
    if (controller) {
        controller->dismiss(true);
    }
    return true;
}

std::optional<std::string> VLExploreLocationAndDateWrapperViewController::trackingPageName() {
    if (!mainViewController_) {
        return std::nullopt;
    }
    if (auto* base = dynamic_cast<VLBaseViewController*>(mainViewController_.get())) {
        return base->trackingPageName();
    }
    if (auto* main = dynamic_cast<VLLocationDateMainViewControllerDelegate*>(mainViewController_.get())) {
        if (auto name = main->trackingPageName()) {
            return name;
        }
    }
    return mainViewController_->className();
}

VLColorTheme VLExploreLocationAndDateWrapperViewController::colorTheme() const {
    if (auto* themed = dynamic_cast<VLColorThemeProtocol*>(mainViewController_.get())) {
        return themed->colorTheme();
    }
    return VLColorThemeLight;
}

bool VLExploreLocationAndDateWrapperViewController::shouldUseCustomHeader() const {
    if (auto* custom = dynamic_cast<VLCustomHeaderProtocol*>(mainViewController_.get())) {
        return custom->shouldUseCustomHeader();
    }
    return false;
}

void VLExploreLocationAndDateWrapperViewController::trackingBackClicked() {
    auto navigation = navigationController();
    if (!navigation) {
        return;
    }
    const auto& stack = navigation->viewControllers();
    if (std::find(stack.begin(), stack.end(), shared_from_this()) != stack.end()) {
        return;
    }
    VLTrackingClient::trackWithPageName(trackingPageName(), VLTrackingInteractionTypeClick, std::string("Back"),
                                        std::string("click"));
}

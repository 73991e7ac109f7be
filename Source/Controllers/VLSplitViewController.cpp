#include "Source/Controllers/VLSplitViewController.h"

#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

void VLSplitViewController::loadView() {
    // The container's interface file: the primary area, then the detail area on the trailing side.
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::whiteColor());
    primaryView_ = std::make_shared<ui::View>();
    primaryView_->setAccessibilityIdentifier("SplitPrimaryView");
    detailView_ = std::make_shared<ui::View>();
    detailView_->setAccessibilityIdentifier("SplitDetailView");
    setView(root);
    ui::Layout layout;
    layout.add(root, {primaryView_, detailView_})
        .pinToSuperview(primaryView_, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeLeading)
        .pinToSuperview(detailView_, ui::LayoutEdgeTop | ui::LayoutEdgeBottom | ui::LayoutEdgeTrailing)
        .after(detailView_, primaryView_)
        .width(detailView_, 320);
    layout.activate();
    detailViewWidthConstraint_ = layout.constraint(detailView_, ui::LayoutAttributeWidth);
}

void VLSplitViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    setupView();
    setViewControllers(viewControllers_);
}

void VLSplitViewController::setupView() {
    if (auto width = detailViewWidthConstraint()) {
        width->setConstant(0);
    }
    VLView::applySplitViewShadow(*primaryView_);
    view()->layoutIfNeeded();
}

void VLSplitViewController::setViewControllers(const std::vector<std::shared_ptr<ui::ViewController>>& controllers) {
    if (controllers.empty()) {
        return;
    }
    const auto given = controllers; // may be our own list, which show() replaces
    auto self = std::static_pointer_cast<ns::Object>(shared_from_this());
    show(given[0], self);
    if (given.size() > 1) {
        showDetailViewController(given[1], self);
    }
}

void VLSplitViewController::show(const std::shared_ptr<ui::ViewController>& controller,
                                 const std::shared_ptr<ns::Object>&) {
    auto list = viewControllers_;
    if (!list.empty()) {
        auto former = list[0];
        list[0] = controller;
        if (former != controller) {
            if (former->isViewLoaded()) {
                former->view()->removeFromSuperview();
            }
            former->removeFromParentViewController();
        }
    } else {
        list.push_back(controller);
    }
    viewControllers_ = std::move(list);
    addViewController(controller, primaryView_);
}

void VLSplitViewController::showDetailViewController(const std::shared_ptr<ui::ViewController>& controller,
                                                     const std::shared_ptr<ns::Object>&) {
    if (auto navigation = navigationController()) {
        navigation->popToRootViewControllerAnimated(false);
        navigation->pushViewController(controller, true);
    }
}

void VLSplitViewController::addDetailViewController(const std::shared_ptr<ui::ViewController>& controller) {
    addViewController(controller, detailView_);
}

void VLSplitViewController::addViewController(const std::shared_ptr<ui::ViewController>& controller,
                                              const std::shared_ptr<ui::View>& to) {
    if (!to) {
        return; // not loaded yet: placed when the view loads
    }
    auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
    controller->willMoveToParentViewController(self);
    controller->beginAppearanceTransition(true, false);
    addChildViewController(controller);
    auto childView = controller->view();
    childView->setFrame({{0, 0}, to->frame().size});
    childView->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    to->addSubview(childView);
    controller->endAppearanceTransition();
    controller->didMoveToParentViewController(self);
}

bool VLSplitViewController::shouldUseCustomHeader() const {
    if (viewControllers_.empty()) {
        return false;
    }
    const auto* custom = dynamic_cast<const VLCustomHeaderProtocol*>(viewControllers_.back().get());
    return custom && custom->shouldUseCustomHeader();
}

ui::StatusBarStyle VLSplitViewController::preferredStatusBarStyle() const {
    return viewControllers_.empty() ? VLBaseViewController::preferredStatusBarStyle()
                                    : viewControllers_.back()->preferredStatusBarStyle();
}

std::shared_ptr<VLIASplitViewController>
VLIASplitViewController::viewControllerWithPrimaryViewControllerBlock(PrimaryBlock block) {
    auto container = std::make_shared<VLIASplitViewController>();
    container->setPrimaryViewControllerBlock(std::move(block));
    return container;
}

void VLIASplitViewController::viewDidLoad() {
    VLSplitViewController::viewDidLoad();
    setupUI();
}

void VLIASplitViewController::setupUI() {
    if (primaryBlock_) {
        setViewControllers({primaryBlock_(*this)});
    }
}

void VLIASplitViewController::viewDidAppear(bool animated) {
    VLSplitViewController::viewDidAppear(animated);
    if (appearBlock_) {
        auto block = std::move(appearBlock_);
        appearBlock_ = nullptr;
        block(*this);
    }
}

void VLIASplitViewController::didSelectViewController(const std::shared_ptr<ui::ViewController>& controller,
                                                      const std::shared_ptr<ns::Object>&) {
    showDetailViewController(controller, std::static_pointer_cast<ns::Object>(shared_from_this()));
}

#include "UIKit/Controllers/ViewController.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/ApplicationDelegate.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/PopoverPresentationController.h"
#include "UIKit/Controllers/PresentationController.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Controllers/ViewControllerPreviewing.h"
#include "UIKit/Controllers/ViewControllerTransitionCoordinator.h"
#include "UIKit/Controllers/ViewControllerTransitioningDelegate.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Toolbar.h"

#include <algorithm>
#include <cstdio>

namespace ui {
namespace {
// Duration of the built-in presentation and dismissal when animated.
constexpr double kPresentationDuration = 0.3;
} // namespace

ViewController::ViewController() = default;

ViewController::~ViewController() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
    if (view_) {
        view_->setViewDelegate({});
    }
}

std::shared_ptr<View> ViewController::view() {
    if (!view_) {
        loadView();
        VL_ASSERT(view_ != nullptr, "-[%s loadView] did not set a view.", className());
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    if (view_ == view) {
        return;
    }
    if (view_) {
        view_->setViewDelegate({});
    }
    view_ = std::move(view);
    if (view_) {
        view_->setViewDelegate(std::weak_ptr<ViewDelegate>(
            std::static_pointer_cast<ViewDelegate>(std::static_pointer_cast<ViewController>(shared_from_this()))));
    }
}

std::shared_ptr<ns::Object> ViewController::associatedObject(std::string_view key) const {
    for (const auto& [name, object] : associated_) {
        if (name == key) {
            return object;
        }
    }
    return nullptr;
}

void ViewController::setAssociatedObject(std::string_view key, std::shared_ptr<ns::Object> object) {
    std::erase_if(associated_, [key](const auto& entry) { return entry.first == key; });
    if (object) {
        associated_.emplace_back(std::string(key), std::move(object));
    }
}

void ViewController::loadViewIfNeeded() {
    (void)view();
}

void ViewController::loadView() {
    auto view = std::make_shared<View>(Screen::mainScreen()->bounds());
    view->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    setView(std::move(view));
}

void ViewController::viewWillTransitionToSize(Size size,
                                              const std::shared_ptr<ViewControllerTransitionCoordinator>& coordinator) {
    for (const auto& child : children_) {
        child->viewWillTransitionToSize(size, coordinator);
    }
}

void ViewController::transitionToSize(Size size) {
    auto coordinator = std::make_shared<ViewControllerTransitionCoordinator>();
    viewWillTransitionToSize(size, coordinator);
    if (view_) {
        Rect frame = view_->frame();
        frame.size = size;
        view_->setFrame(frame);
    }
    coordinator->runAlongside();
    if (view_) {
        view_->layoutIfNeeded();
    }
    coordinator->finish();
}

TraitCollectionPtr ViewController::traitCollection() const {
    return view_ ? view_->traitCollection() : TraitCollection::current();
}

void ViewController::viewTraitCollectionDidChange() {
    auto previous = lastTraits_;
    lastTraits_ = traitCollection();
    traitCollectionDidChange(previous);
}

void ViewController::setTitle(std::string_view title) {
    title_ = title;
    navigationItem()->setTitle(title);
    if (tabBarItem_ || parentViewController()) {
        tabBarItem()->setTitle(title);
    }
}

std::shared_ptr<NavigationItem> ViewController::navigationItem() {
    if (!navigationItem_) {
        navigationItem_ = std::make_shared<NavigationItem>(title_);
    }
    return navigationItem_;
}

std::shared_ptr<TabBarItem> ViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = std::make_shared<TabBarItem>(title_, nullptr);
    }
    return tabBarItem_;
}

void ViewController::setToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated) {
    toolbarItems_ = std::move(items);
    if (auto nav = navigationController(); nav && nav->topViewController().get() == this) {
        nav->toolbar()->setItems(toolbarItems_, animated);
    }
}

void ViewController::setTabBarItem(std::shared_ptr<TabBarItem> item) {
    tabBarItem_ = std::move(item);
}

std::shared_ptr<ViewController> ViewController::parentViewController() const {
    if (!parent_) {
        return nullptr;
    }
    return std::static_pointer_cast<ViewController>(parent_->weak_from_this().lock());
}

void ViewController::adoptChildViewController(const std::shared_ptr<ViewController>& child) {
    VL_ASSERT(child != nullptr && child->parent_ == nullptr, "Invalid parameter not satisfying: child");
    children_.push_back(child);
    child->parent_ = this;
}

void ViewController::addChildViewController(const std::shared_ptr<ViewController>& child) {
    VL_ASSERT(child != nullptr, "Invalid parameter not satisfying: childController");
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    if (child->parentViewController() == self) {
        return;
    }
    if (child->parentViewController()) {
        child->willMoveToParentViewController(nullptr);
        child->removeFromParentViewController();
    }
    child->willMoveToParentViewController(self);
    children_.push_back(child);
    child->parent_ = this;
}

void ViewController::removeFromParentViewController() {
    auto parent = parentViewController();
    if (!parent) {
        return;
    }
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    std::erase(parent->children_, self);
    parent_ = nullptr;
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    for (auto p = parentViewController(); p; p = p->parentViewController()) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) {
            return nav;
        }
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto p = parentViewController(); p; p = p->parentViewController()) {
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(p)) {
            return tabs;
        }
    }
    return nullptr;
}

void ViewController::setPreferredContentSize(Size size) {
    if (size == preferredContentSize_) {
        return;
    }
    preferredContentSize_ = size;
    if (auto parent = parentViewController()) {
        parent->preferredContentSizeDidChangeForChildContentContainer(
            std::static_pointer_cast<ViewController>(shared_from_this()));
    }
}

// MARK: Appearance

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    if (isAppearing) {
        if (appearance_ == Appearance::Appeared || appearance_ == Appearance::Appearing) {
            return;
        }
        loadViewIfNeeded();
        appearance_ = Appearance::Appearing;
        appearanceAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == Appearance::Disappeared || appearance_ == Appearance::Disappearing) {
            return;
        }
        appearance_ = Appearance::Disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
    }
    forwardAppearance(true, isAppearing, animated);
}

void ViewController::endAppearanceTransition() {
    auto self = shared_from_this(); // the controller may be released by what it calls
    if (appearance_ == Appearance::Appearing) {
        appearance_ = Appearance::Appeared;
        viewDidAppear(appearanceAnimated_);
        forwardAppearance(false, true, appearanceAnimated_);
    } else if (appearance_ == Appearance::Disappearing) {
        appearance_ = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated_);
        forwardAppearance(false, false, appearanceAnimated_);
    }
}

void ViewController::forwardAppearance(bool begin, bool isAppearing, bool animated) {
    if (!shouldAutomaticallyForwardAppearanceMethods() || !view_) {
        return;
    }
    auto children = children_;
    for (const auto& child : children) {
        auto childView = child->viewIfLoaded();
        // Only children on screen with us follow our appearance.
        if (!childView || !childView->isDescendantOfView(view_)) {
            continue;
        }
        if (begin) {
            child->beginAppearanceTransition(isAppearing, animated);
        } else {
            child->endAppearanceTransition();
        }
    }
}

void ViewController::viewWillMoveToWindow(bool hasWindow) {
    // Views added to or removed from a window outside a managed transition still appear and disappear.
    if (hasWindow && appearance_ == Appearance::Disappeared) {
        automaticTransition_ = true;
        beginAppearanceTransition(true, false);
    } else if (!hasWindow && appearance_ == Appearance::Appeared) {
        automaticTransition_ = true;
        beginAppearanceTransition(false, false);
    }
}

void ViewController::viewDidMoveToWindow(bool hasWindow) {
    if (!automaticTransition_) {
        return;
    }
    automaticTransition_ = false;
    if (hasWindow && view_) {
        view_->layoutIfNeeded();
    }
    endAppearanceTransition();
}

std::shared_ptr<Responder> ViewController::nextResponder() const {
    if (view_) {
        if (auto superview = view_->superview()) {
            return superview;
        }
    }
    if (auto presenting = presentingViewController()) {
        return presenting;
    }
    if (auto parent = parentViewController()) {
        return parent;
    }
    if (view_) {
        return view_->window();
    }
    return nullptr;
}

std::shared_ptr<Responder> ViewController::viewDelegateResponder() {
    return std::static_pointer_cast<Responder>(shared_from_this());
}

// MARK: Presentation

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    if (auto presenting = presenting_.lock()) {
        return presenting;
    }
    // Children of a presented controller report the presentation of their container.
    if (auto parent = parentViewController()) {
        return parent->presentingViewController();
    }
    return nullptr;
}

std::shared_ptr<ViewController> ViewController::presentationContextController() {
    auto current = std::static_pointer_cast<ViewController>(shared_from_this());
    while (auto parent = current->parentViewController()) {
        if (current->definesPresentationContext_) {
            break;
        }
        current = parent;
    }
    return current;
}

std::shared_ptr<ViewController> ViewController::topPresentedViewController() {
    auto current = std::static_pointer_cast<ViewController>(shared_from_this());
    while (current->presented_) {
        current = current->presented_;
    }
    return current;
}

std::shared_ptr<PresentationController> ViewController::presentationController() {
    if (!presentationController_) {
        auto self = std::static_pointer_cast<ViewController>(shared_from_this());
        presentationController_ = modalPresentationStyle_ == ModalPresentationPopover
                                      ? std::make_shared<PopoverPresentationController>(self, presenting_.lock())
                                      : std::make_shared<PresentationController>(self, presenting_.lock());
    }
    return presentationController_;
}

std::shared_ptr<PopoverPresentationController> ViewController::popoverPresentationController() {
    if (modalPresentationStyle_ != ModalPresentationPopover) {
        return nullptr;
    }
    auto popover = std::dynamic_pointer_cast<PopoverPresentationController>(presentationController_);
    if (!popover && !presenting_.lock()) {
        // Made before the style became popover: start over, keeping the adaptive delegate.
        auto previous = presentationController_;
        presentationController_ = nullptr;
        popover = std::static_pointer_cast<PopoverPresentationController>(presentationController());
        if (previous) {
            popover->setDelegate(previous->delegate());
        }
    }
    return popover;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion) {
    VL_ASSERT(controller != nullptr, "Application tried to present a nil modal view controller on target %s.",
              description());
    auto presenter = presentationContextController();
    if (presenter->presented_) {
        std::fprintf(stderr, "Attempt to present %s on %s which is already presenting %s\n",
                     controller->description().c_str(), presenter->description().c_str(),
                     presenter->presented_->description().c_str());
        return;
    }
    VL_ASSERT(!controller->presenting_.lock() && !controller->parentViewController(),
              "Application tried to present modally a view controller %s that is already being presented.",
              controller->description());
    auto window = presenter->isViewLoaded() ? presenter->view()->window() : nullptr;
    if (!window) {
        std::fprintf(stderr, "Attempt to present %s on %s whose view is not in the window hierarchy.\n",
                     controller->description().c_str(), presenter->description().c_str());
        return;
    }
    auto source = std::static_pointer_cast<ViewController>(shared_from_this());
    presenter->presented_ = controller;
    controller->presenting_ = presenter;

    std::shared_ptr<PresentationController> pc;
    auto transitioning = controller->transitioningDelegate();
    if (controller->modalPresentationStyle_ == ModalPresentationCustom && transitioning) {
        pc = transitioning->presentationControllerForPresentedViewController(controller, presenter, source);
    }
    if (!pc) {
        // Keep a delegate set on the controller's presentation controller before presenting.
        auto delegate = controller->presentationController_ ? controller->presentationController_->delegate() : nullptr;
        if (controller->modalPresentationStyle_ == ModalPresentationPopover) {
            // Keep the anchor set on the popover presentation controller as well.
            auto popover = std::make_shared<PopoverPresentationController>(controller, presenter);
            if (auto before =
                    std::dynamic_pointer_cast<PopoverPresentationController>(controller->presentationController_)) {
                popover->setSourceView(before->sourceView());
                popover->setSourceRect(before->sourceRect());
                popover->setBarButtonItem(before->barButtonItem());
                popover->setPermittedArrowDirections(before->permittedArrowDirections());
            }
            pc = popover;
        } else {
            pc = std::make_shared<PresentationController>(controller, presenter);
        }
        pc->setDelegate(delegate);
    }
    controller->presentationController_ = pc;
    auto container = window->presentationContainer();
    pc->setContainerView(container);

    controller->beingPresented_ = true;
    auto presentedView = controller->view();
    const bool presenterLeaves = pc->shouldRemovePresentersView();
    if (presenterLeaves) {
        presenter->beginAppearanceTransition(false, animated);
    }
    controller->beginAppearanceTransition(true, animated);
    pc->presentationTransitionWillBegin();
    presentedView->setFrame(pc->frameOfPresentedViewInContainerView());
    container->addSubview(presentedView);
    presentedView->layoutIfNeeded();

    auto finish = [presenter, controller, pc, presenterLeaves, completion](bool didComplete) {
        (void)didComplete;
        controller->beingPresented_ = false;
        if (presenterLeaves && presenter->isViewLoaded()) {
            presenter->view()->setHidden(true); // off screen under the full-screen presentation
        }
        pc->presentationTransitionDidEnd(true);
        if (presenterLeaves) {
            presenter->endAppearanceTransition();
        }
        controller->endAppearanceTransition();
        if (completion) {
            completion();
        }
    };
    auto animator = transitioning && animated
                        ? transitioning->animationControllerForPresentedController(controller, presenter, source)
                        : nullptr;
    ViewControllerContextTransitioning::run(animator, container, presenter, controller, presentedView->frame(),
                                            animated, kPresentationDuration, std::move(finish));
}

void ViewController::dismiss(bool animated, Completion completion) {
    if (presented_) {
        presented_->performDismissal(animated, completion, false);
    } else if (auto presenting = presenting_.lock()) {
        performDismissal(animated, completion, false);
    } else if (auto parent = parentViewController()) {
        parent->dismiss(animated, std::move(completion));
    } else if (completion) {
        completion();
    }
}

bool ViewController::dismissInteractively() {
    auto pc = presentationController_;
    if (!pc || !presenting_.lock()) {
        return false;
    }
    auto delegate = pc->delegate();
    if (modalInPresentation_ || (delegate && !delegate->presentationControllerShouldDismiss(*pc).value_or(true))) {
        if (delegate) {
            delegate->presentationControllerDidAttemptToDismiss(*pc);
        }
        return false;
    }
    if (delegate) {
        delegate->presentationControllerWillDismiss(*pc);
    }
    performDismissal(false, nullptr, true);
    return true;
}

void ViewController::performDismissal(bool animated, const Completion& completion, bool interactive) {
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    auto presenter = presenting_.lock();
    if (!presenter) {
        return;
    }
    // What this controller presented goes with it, without animation.
    if (presented_) {
        presented_->performDismissal(false, nullptr, false);
    }
    auto pc = presentationController_;
    const bool presenterReturns = pc && pc->shouldRemovePresentersView();
    beingDismissed_ = true;
    beginAppearanceTransition(false, animated);
    if (presenterReturns) {
        if (presenter->isViewLoaded()) {
            presenter->view()->setHidden(false);
        }
        presenter->beginAppearanceTransition(true, animated);
    }
    if (pc) {
        pc->dismissalTransitionWillBegin();
    }
    auto finish = [self, presenter, pc, presenterReturns, completion, interactive](bool) {
        if (self->isViewLoaded()) {
            self->view()->removeFromSuperview();
        }
        if (pc) {
            pc->dismissalTransitionDidEnd(true);
        }
        presenter->presented_.reset();
        self->presenting_.reset();
        self->beingDismissed_ = false;
        self->endAppearanceTransition();
        if (presenterReturns) {
            presenter->endAppearanceTransition();
        }
        if (interactive && pc) {
            if (auto delegate = pc->delegate()) {
                delegate->presentationControllerDidDismiss(*pc);
            }
        }
        if (completion) {
            completion();
        }
    };
    auto transitioning = transitioningDelegate();
    auto animator =
        transitioning && animated ? transitioning->animationControllerForDismissedController(self) : nullptr;
    ViewControllerContextTransitioning::run(animator, pc ? pc->containerView() : nullptr, self, presenter, std::nullopt,
                                            animated, kPresentationDuration, std::move(finish));
}

void ViewController::show(const std::shared_ptr<ViewController>& controller, const std::shared_ptr<ns::Object>&) {
    if (auto nav = navigationController()) {
        nav->pushViewController(controller, true);
    } else if (auto nav = std::dynamic_pointer_cast<NavigationController>(shared_from_this())) {
        nav->pushViewController(controller, true);
    } else {
        present(controller, true);
    }
}

void ViewController::showDetailViewController(const std::shared_ptr<ViewController>& controller,
                                              const std::shared_ptr<ns::Object>& sender) {
    show(controller, sender);
}

unsigned long ViewController::supportedInterfaceOrientations() const {
    return Device::currentDevice()->userInterfaceIdiom() == UserInterfaceIdiomPad
               ? InterfaceOrientationMaskAll
               : InterfaceOrientationMaskAllButUpsideDown;
}

std::shared_ptr<ViewControllerPreviewing>
ViewController::registerForPreviewingWithDelegate(const std::shared_ptr<ViewControllerPreviewingDelegate>& delegate,
                                                  const std::shared_ptr<View>& sourceView) {
    VL_ASSERT(delegate != nullptr && sourceView != nullptr, "Invalid parameter not satisfying: %s",
              delegate ? "sourceView" : "delegate");
    auto context = std::make_shared<ViewControllerPreviewing>(delegate, sourceView);
    previewingContexts_.push_back(context);
    return context;
}

void ViewController::unregisterForPreviewingWithContext(const std::shared_ptr<ViewControllerPreviewing>& context) {
    std::erase(previewingContexts_, context);
}

} // namespace ui

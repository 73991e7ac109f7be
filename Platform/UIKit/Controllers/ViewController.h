#pragma once
// A screen: owns a root view made lazily on first access and runs the life cycle in the platform's order
// (loadView, viewDidLoad, will/did appear and disappear, layout, size and trait changes). Controllers nest
// as children, sit in navigation and tab bar containers and present each other modally.

#include "UIKit/Controllers/Device.h"
#include "UIKit/Core/Responder.h"
#include "UIKit/Core/View.h"
#include "UIKit/Core/ViewDelegate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class BarButtonItem;
class NavigationController;
class NavigationItem;
class PresentationController;
class PopoverPresentationController;
class ViewControllerPreviewing;
class ViewControllerPreviewingDelegate;
class TabBarController;
class TabBarItem;
class ViewControllerTransitioningDelegate;
class ViewControllerTransitionCoordinator;

enum ModalPresentationStyle : long {
    ModalPresentationFullScreen = 0,
    ModalPresentationPageSheet = 1,
    ModalPresentationFormSheet = 2,
    ModalPresentationCurrentContext = 3,
    ModalPresentationCustom = 4,
    ModalPresentationOverFullScreen = 5,
    ModalPresentationOverCurrentContext = 6,
    ModalPresentationPopover = 7,
    ModalPresentationNone = -1,
    ModalPresentationAutomatic = -2,
};

enum ModalTransitionStyle : long {
    ModalTransitionStyleCoverVertical = 0,
    ModalTransitionStyleFlipHorizontal = 1,
    ModalTransitionStyleCrossDissolve = 2,
    ModalTransitionStylePartialCurl = 3,
};

enum StatusBarStyle : long {
    StatusBarStyleDefault = 0,
    StatusBarStyleLightContent = 1,
    StatusBarStyleDarkContent = 3,
};

enum RectEdgeExtended : unsigned long { ExtendedEdgeNone = 0, ExtendedEdgeAll = 15 };

class ViewController : public Responder, public ViewDelegate {
public:
    using Completion = std::function<void()>;

    ViewController();
    ~ViewController() override;
    [[nodiscard]] std::string className() const override { return "UIViewController"; }

    // The root view, made by loadView() and followed by viewDidLoad() on first access. The controller must be
    // held by a shared_ptr by then.
    [[nodiscard]] std::shared_ptr<View> view();
    [[nodiscard]] std::shared_ptr<View> viewIfLoaded() const { return view_; }
    [[nodiscard]] bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);
    void loadViewIfNeeded();

    // Life cycle: subclasses override and call the base.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    void viewWillLayoutSubviews() override {}
    void viewDidLayoutSubviews() override {}
    void updateViewConstraints() override {}
    virtual void viewWillTransitionToSize(Size size,
                                          const std::shared_ptr<ViewControllerTransitionCoordinator>& coordinator);
    virtual void traitCollectionDidChange(const TraitCollectionPtr& previous) {}
    [[nodiscard]] TraitCollectionPtr traitCollection() const;
    // Resizes the root view (as a rotation or window resize would), telling the controller and its children.
    void transitionToSize(Size size);

    // Title: setting it also names the navigation item and the tab bar item.
    [[nodiscard]] const std::string& title() const { return title_; }
    virtual void setTitle(std::string_view title);
    [[nodiscard]] std::shared_ptr<NavigationItem> navigationItem();
    [[nodiscard]] std::shared_ptr<TabBarItem> tabBarItem();
    void setTabBarItem(std::shared_ptr<TabBarItem> item);
    // Items its navigation controller's toolbar shows while this screen is on top.
    [[nodiscard]] const std::vector<std::shared_ptr<BarButtonItem>>& toolbarItems() const { return toolbarItems_; }
    void setToolbarItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    [[nodiscard]] bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    [[nodiscard]] unsigned long edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
    void setEdgesForExtendedLayout(unsigned long edges) { edgesForExtendedLayout_ = edges; }

    // Containment.
    [[nodiscard]] std::shared_ptr<ViewController> parentViewController() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ViewController>>& childViewControllers() const { return children_; }
    // Calls willMoveToParentViewController(this) on the child; the caller adds the view and then calls
    // child->didMoveToParentViewController(this).
    void addChildViewController(const std::shared_ptr<ViewController>& child);
    // Calls didMoveToParentViewController(nullptr); the caller first calls willMoveToParentViewController(nullptr).
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(const std::shared_ptr<ViewController>& parent) {}
    virtual void didMoveToParentViewController(const std::shared_ptr<ViewController>& parent) {}
    [[nodiscard]] bool isMovingToParentViewController() const { return movingToParent_; }
    [[nodiscard]] bool isMovingFromParentViewController() const { return movingFromParent_; }
    [[nodiscard]] std::shared_ptr<NavigationController> navigationController() const;
    [[nodiscard]] std::shared_ptr<TabBarController> tabBarController() const;
    // Called when a child changes its preferred content size.
    virtual void preferredContentSizeDidChangeForChildContentContainer(const std::shared_ptr<ViewController>& child) {}

    // Presentation.
    void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = nullptr);
    // Dismisses what this controller presented (or, when it presents nothing, itself).
    virtual void dismiss(bool animated, Completion completion = nullptr);
    [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const;
    [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    [[nodiscard]] bool isBeingPresented() const { return beingPresented_; }
    [[nodiscard]] bool isBeingDismissed() const { return beingDismissed_; }
    [[nodiscard]] ModalPresentationStyle modalPresentationStyle() const { return modalPresentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { modalPresentationStyle_ = style; }
    [[nodiscard]] ModalTransitionStyle modalTransitionStyle() const { return modalTransitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { modalTransitionStyle_ = style; }
    [[nodiscard]] std::shared_ptr<ViewControllerTransitioningDelegate> transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<ViewControllerTransitioningDelegate>& delegate) {
        transitioningDelegate_ = delegate;
    }
    // The presentation controller of the current (or next) presentation of this controller.
    [[nodiscard]] std::shared_ptr<PresentationController> presentationController();
    // The popover presentation controller while the style is popover (nullptr otherwise).
    [[nodiscard]] std::shared_ptr<PopoverPresentationController> popoverPresentationController();
    [[nodiscard]] bool isModalInPresentation() const { return modalInPresentation_; }
    void setModalInPresentation(bool modal) { modalInPresentation_ = modal; }

    // State other code keeps with this controller, released with it (by key; null removes).
    [[nodiscard]] std::shared_ptr<ns::Object> associatedObject(std::string_view key) const;
    void setAssociatedObject(std::string_view key, std::shared_ptr<ns::Object> object);
    [[nodiscard]] bool definesPresentationContext() const { return definesPresentationContext_; }
    void setDefinesPresentationContext(bool defines) { definesPresentationContext_ = defines; }
    // Pushes when in a navigation stack, else presents.
    virtual void show(const std::shared_ptr<ViewController>& controller, const std::shared_ptr<ns::Object>& sender);
    virtual void showDetailViewController(const std::shared_ptr<ViewController>& controller,
                                          const std::shared_ptr<ns::Object>& sender);

    [[nodiscard]] virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyleDefault; }
    [[nodiscard]] virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarUpdates_; }
    [[nodiscard]] int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }
    // The controller whose status bar style shows: the top of containers and presentations.
    [[nodiscard]] virtual std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const {
        return nullptr;
    }
    // Rotation: a mask of InterfaceOrientationMask values (all but upside down on the phone).
    [[nodiscard]] virtual unsigned long supportedInterfaceOrientations() const;
    [[nodiscard]] virtual bool shouldAutorotate() const { return true; }
    [[nodiscard]] virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const {
        return InterfaceOrientationPortrait;
    }
    // Previewing (peek and pop) of `sourceView`; the controller keeps the registration until unregistered.
    std::shared_ptr<ViewControllerPreviewing>
    registerForPreviewingWithDelegate(const std::shared_ptr<ViewControllerPreviewingDelegate>& delegate,
                                      const std::shared_ptr<View>& sourceView);
    void unregisterForPreviewingWithContext(const std::shared_ptr<ViewControllerPreviewing>& context);
    [[nodiscard]] const std::vector<std::shared_ptr<ViewControllerPreviewing>>& previewingContexts() const {
        return previewingContexts_;
    }
    [[nodiscard]] Size preferredContentSize() const { return preferredContentSize_; }
    void setPreferredContentSize(Size size);

    // Appearance forwarding, as containers drive it: begin sends will-appear/disappear, end the did-.
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    [[nodiscard]] bool isAppeared() const { return appearance_ == Appearance::Appeared; }
    [[nodiscard]] virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

    // Editing (the Edit/Done bar button).
    [[nodiscard]] bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated) { editing_ = editing; }

    // Responder and view delegate.
    [[nodiscard]] std::shared_ptr<Responder> nextResponder() const override;
    [[nodiscard]] std::shared_ptr<Responder> viewDelegateResponder() override;
    void viewWillMoveToWindow(bool hasWindow) override;
    void viewDidMoveToWindow(bool hasWindow) override;
    void viewTraitCollectionDidChange() override;

    // Used by containers and presentation.
    // Links a child without the move notifications (containers adopting children while being constructed).
    void adoptChildViewController(const std::shared_ptr<ViewController>& child);
    void setMovingToParent(bool moving) { movingToParent_ = moving; }
    void setMovingFromParent(bool moving) { movingFromParent_ = moving; }
    // The controller presentations from this one start at (the root of its containers, or one that
    // defines the context).
    [[nodiscard]] std::shared_ptr<ViewController> presentationContextController();
    // The topmost presented controller above this one (this one when it presents nothing).
    [[nodiscard]] std::shared_ptr<ViewController> topPresentedViewController();
    // Dismissal as an interactive swipe would do it (asks the adaptive delegate; refused when modal).
    bool dismissInteractively();

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    void forwardAppearance(bool begin, bool isAppearing, bool animated);
    void performDismissal(bool animated, const Completion& completion, bool interactive);

    std::shared_ptr<View> view_;
    std::string title_;
    std::shared_ptr<NavigationItem> navigationItem_;
    std::shared_ptr<TabBarItem> tabBarItem_;
    std::vector<std::shared_ptr<BarButtonItem>> toolbarItems_;
    ViewController* parent_ = nullptr; // cleared by the parent's destructor
    std::vector<std::shared_ptr<ViewController>> children_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::shared_ptr<PresentationController> presentationController_;
    std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate_;
    ModalPresentationStyle modalPresentationStyle_ = ModalPresentationAutomatic;
    ModalTransitionStyle modalTransitionStyle_ = ModalTransitionStyleCoverVertical;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
    bool automaticTransition_ = false;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool modalInPresentation_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<ns::Object>>> associated_;
    bool definesPresentationContext_ = false;
    bool hidesBottomBarWhenPushed_ = false;
    bool editing_ = false;
    unsigned long edgesForExtendedLayout_ = ExtendedEdgeAll;
    Size preferredContentSize_;
    int statusBarUpdates_ = 0;
    TraitCollectionPtr lastTraits_;
    std::vector<std::shared_ptr<ViewControllerPreviewing>> previewingContexts_;
};

} // namespace ui

#pragma once
// A child screen that gives a page a tall header behind scrolling content and a bar that changes as the
// content scrolls: a transparent bar over the header, an opaque one fading in as the content covers it. The
// header stretches when the content is pulled down. The embedding screen forwards its scroll callbacks.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>

// All optional.
class VLCollapsibleHeaderViewControllerDelegate {
public:
    virtual ~VLCollapsibleHeaderViewControllerDelegate() = default;
    virtual void headerDidShow() {}
    virtual void headerDidHide() {}
    virtual void headerFullyShown() {}
};

class VLCollapsibleHeaderViewController : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLCollapsibleHeaderViewController"; }

    void viewDidLoad() override;
    void addContentView(const std::shared_ptr<ui::ScrollView>& scrollView);
    void setNavigationBarColor(const ui::Color& color);
    void addNavigationBarFrontContainer(const std::shared_ptr<ui::View>& view);
    void addNavigationBarBackContainer(const std::shared_ptr<ui::View>& view);
    void addHeaderView(const std::shared_ptr<ui::View>& view);
    void setupUI();
    void setupHeaderView();
    void setupNavigationBarContainer();
    // 0 hidden, 1 shown, 2 fully shown; the delegate hears every set.
    void setHeaderState(long state);
    void scrollViewDidScroll(ui::ScrollView& scrollView);
    void updateHeaderViewWithOffset(double offset);

    [[nodiscard]] const std::shared_ptr<ui::View>& navigationBarContainer() const { return navigationBarContainer_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& navigationBarFrontContainer() const {
        return navigationBarFrontContainer_;
    }
    [[nodiscard]] const std::shared_ptr<ui::View>& navigationBarBackContainer() const {
        return navigationBarBackContainer_;
    }
    [[nodiscard]] const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& headerView() const { return headerView_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& headerViewHeightConstraint() const {
        return headerViewHeightConstraint_;
    }
    [[nodiscard]] long headerState() const { return headerState_; }
    // Read when the view loads: set them before.
    [[nodiscard]] double navigationBarContainerHeight() const { return navigationBarContainerHeight_; }
    void setNavigationBarContainerHeight(double height) { navigationBarContainerHeight_ = height; }
    [[nodiscard]] double headerViewHeight() const { return headerViewHeight_; }
    void setHeaderViewHeight(double height) { headerViewHeight_ = height; }
    // The status-bar height is added to it once, at load.
    [[nodiscard]] double animationStartOffset() const { return animationStartOffset_; }
    void setAnimationStartOffset(double offset) { animationStartOffset_ = offset; }
    [[nodiscard]] double headerStartOffset() const { return headerStartOffset_; }
    void setHeaderStartOffset(double offset) { headerStartOffset_ = offset; }
    [[nodiscard]] double statusBarHeight() const { return statusBarHeight_; }
    void setStatusBarHeight(double height) { statusBarHeight_ = height; }
    [[nodiscard]] std::shared_ptr<VLCollapsibleHeaderViewControllerDelegate> headerDelegate() const {
        return headerDelegate_.lock();
    }
    void setHeaderDelegate(const std::shared_ptr<VLCollapsibleHeaderViewControllerDelegate>& delegate) {
        headerDelegate_ = delegate;
    }

private:
    std::shared_ptr<ui::View> navigationBarContainer_;
    std::shared_ptr<ui::View> navigationBarFrontContainer_;
    std::shared_ptr<ui::View> navigationBarBackContainer_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> headerView_;
    ui::LayoutConstraintPtr headerViewHeightConstraint_;
    long headerState_ = 0;
    double navigationBarContainerHeight_ = 0;
    double headerViewHeight_ = 0;
    double animationStartOffset_ = 0;
    double headerStartOffset_ = 0;
    double statusBarHeight_ = 0;
    std::weak_ptr<VLCollapsibleHeaderViewControllerDelegate> headerDelegate_;
};

#include "VLUIKit/Controllers/CollapsibleHeader/VLCollapsibleHeaderViewController.h"

#include "VLUtilities/UI/VLView.h"

namespace {

std::shared_ptr<ui::View> makeContainer(const std::string& identifier) {
    auto view = std::make_shared<ui::View>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->setAccessibilityIdentifier(identifier);
    return view;
}

} // namespace

void VLCollapsibleHeaderViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
}

void VLCollapsibleHeaderViewController::addContentView(const std::shared_ptr<ui::ScrollView>& scrollView) {
    scrollView_ = scrollView;
    scrollView->setShowsVerticalScrollIndicator(false);
    // The embedding screen gives the status bar's height itself: the platform must not add the safe area too.
    scrollView->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentNever);
    scrollView->setContentInset({headerViewHeight_, 0, 0, 0});
    scrollView->setBackgroundColor(ui::Color::clearColor());
    scrollView->setContentOffset({0, -headerViewHeight_}, false);
    view()->insertSubviewAboveSubview(scrollView, headerView_);
    VLView::pinEdgesToView(*scrollView, *view());
}

void VLCollapsibleHeaderViewController::setNavigationBarColor(const ui::Color& color) {
    navigationBarContainer_->setBackgroundColor(color);
}

void VLCollapsibleHeaderViewController::addNavigationBarFrontContainer(const std::shared_ptr<ui::View>& view) {
    if (!view) {
        return;
    }
    navigationBarFrontContainer_->addSubview(view);
    if (auto color = view->backgroundColor()) {
        navigationBarContainer_->setBackgroundColor(*color);
    }
    view->setBackgroundColor(ui::Color::clearColor());
    VLView::pinEdgesToView(*view, *navigationBarFrontContainer_);
}

void VLCollapsibleHeaderViewController::addNavigationBarBackContainer(const std::shared_ptr<ui::View>& view) {
    if (!view) {
        return;
    }
    navigationBarBackContainer_->addSubview(view);
    VLView::pinEdgesToView(*view, *navigationBarBackContainer_);
}

void VLCollapsibleHeaderViewController::addHeaderView(const std::shared_ptr<ui::View>& view) {
    if (!view) {
        return;
    }
    headerView_->addSubview(view);
    VLView::pinEdgesToView(*view, *headerView_);
}

void VLCollapsibleHeaderViewController::setupUI() {
    setupHeaderView();
    setupNavigationBarContainer();
}

void VLCollapsibleHeaderViewController::setupHeaderView() {
    auto root = view();
    headerView_ = makeContainer("CollapsibleHeaderView");
    root->addSubview(headerView_);
    headerViewHeightConstraint_ = headerView_->heightAnchor().constraintEqualToConstant(headerViewHeight_);
    ui::LayoutConstraint::activateConstraints(
        {headerView_->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         headerView_->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
         headerView_->topAnchor().constraintEqualToAnchor(root->topAnchor()), headerViewHeightConstraint_});
}

void VLCollapsibleHeaderViewController::setupNavigationBarContainer() {
    auto root = view();
    navigationBarContainer_ = makeContainer("CollapsibleHeaderBarContainer");
    navigationBarContainer_->setHidden(true);
    navigationBarContainer_->setAlpha(0);
    root->addSubview(navigationBarContainer_);
    ui::LayoutConstraint::activateConstraints(
        {navigationBarContainer_->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         navigationBarContainer_->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
         navigationBarContainer_->topAnchor().constraintEqualToAnchor(root->topAnchor()),
         navigationBarContainer_->heightAnchor().constraintEqualToConstant(navigationBarContainerHeight_ +
                                                                           statusBarHeight_)});
    animationStartOffset_ += statusBarHeight_;

    navigationBarFrontContainer_ = makeContainer("CollapsibleHeaderBarFrontContainer");
    navigationBarContainer_->addSubview(navigationBarFrontContainer_);
    ui::LayoutConstraint::activateConstraints(
        {navigationBarFrontContainer_->leadingAnchor().constraintEqualToAnchor(
             navigationBarContainer_->leadingAnchor()),
         navigationBarFrontContainer_->trailingAnchor().constraintEqualToAnchor(
             navigationBarContainer_->trailingAnchor()),
         navigationBarFrontContainer_->bottomAnchor().constraintEqualToAnchor(navigationBarContainer_->bottomAnchor()),
         navigationBarFrontContainer_->heightAnchor().constraintEqualToConstant(navigationBarContainerHeight_)});

    navigationBarBackContainer_ = makeContainer("CollapsibleHeaderBarBackContainer");
    root->addSubview(navigationBarBackContainer_);
    ui::LayoutConstraint::activateConstraints(
        {navigationBarBackContainer_->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         navigationBarBackContainer_->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor()),
         navigationBarBackContainer_->topAnchor().constraintEqualToAnchor(VLView::safeTopAnchor(*root)),
         navigationBarBackContainer_->heightAnchor().constraintEqualToConstant(navigationBarContainerHeight_)});
}

void VLCollapsibleHeaderViewController::setHeaderState(long state) {
    headerState_ = state;
    auto delegate = headerDelegate();
    if (!delegate) {
        return;
    }
    switch (state) {
    case 0:
        delegate->headerDidHide();
        break;
    case 1:
        delegate->headerDidShow();
        break;
    case 2:
        delegate->headerFullyShown();
        break;
    default:
        break;
    }
}

void VLCollapsibleHeaderViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    const double s = animationStartOffset_;
    long state = 0;
    if (y > -s / 2) {
        navigationBarBackContainer_->setHidden(true);
        navigationBarContainer_->setHidden(false);
        navigationBarContainer_->setAlpha(1);
        navigationBarBackContainer_->setAlpha(0);
        state = 2;
    } else if (y > -s) {
        navigationBarContainer_->setHidden(false);
        navigationBarContainer_->setAlpha(0.2 + ((s + y) / s) * 2 * 0.8);
        navigationBarBackContainer_->setHidden(false);
        navigationBarBackContainer_->setAlpha(1 - navigationBarFrontContainer_->alpha());
        state = 1;
    } else {
        navigationBarBackContainer_->setHidden(false);
        navigationBarBackContainer_->setAlpha(1);
        navigationBarContainer_->setHidden(true);
        navigationBarContainer_->setAlpha(0);
    }
    setHeaderState(state);
    updateHeaderViewWithOffset(y);
}

void VLCollapsibleHeaderViewController::updateHeaderViewWithOffset(double offset) {
    headerViewHeightConstraint_->setConstant(offset < headerStartOffset_ ? -offset : headerViewHeight_);
}

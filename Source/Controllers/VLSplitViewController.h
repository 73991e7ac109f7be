#pragma once
// A primary-and-detail container for a tab's root: the primary screen fills the primary area (the detail
// area's width is 0), and a detail screen is pushed on the surrounding navigation stack instead. The
// header and status bar follow the last contained screen. `VLIASplitViewController` makes its primary screen
// with a block when its view loads and can run a block once it has appeared; the launch router honours it.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "UIKit/Core/LayoutConstraint.h"

#include <functional>
#include <memory>
#include <vector>

class VLSplitViewController;

class VLSplitViewControllerDelegate {
public:
    virtual ~VLSplitViewControllerDelegate() = default;
    virtual void didSelectViewController(const std::shared_ptr<ui::ViewController>& controller,
                                         const std::shared_ptr<ns::Object>& sender) = 0;
};

class VLSplitViewController : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLSplitViewController"; }
    // Every instance loads the interface file of this class.
    [[nodiscard]] static std::string nibName() { return "VLSplitViewController"; }

    [[nodiscard]] const std::vector<std::shared_ptr<ui::ViewController>>& viewControllers() const {
        return viewControllers_;
    }
    // Element 0 becomes the primary screen, element 1 is shown as detail; further elements are ignored.
    void setViewControllers(const std::vector<std::shared_ptr<ui::ViewController>>& controllers);
    void show(const std::shared_ptr<ui::ViewController>& controller,
              const std::shared_ptr<ns::Object>& sender) override;
    void showDetailViewController(const std::shared_ptr<ui::ViewController>& controller,
                                  const std::shared_ptr<ns::Object>& sender) override;
    void addDetailViewController(const std::shared_ptr<ui::ViewController>& controller);

    [[nodiscard]] const std::shared_ptr<ui::View>& primaryView() const { return primaryView_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& detailView() const { return detailView_; }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> detailViewWidthConstraint() const {
        return detailViewWidthConstraint_.lock();
    }

    void loadView() override;
    void viewDidLoad() override;
    void setupView();
    [[nodiscard]] bool shouldUseCustomHeader() const override;
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override;

private:
    void addViewController(const std::shared_ptr<ui::ViewController>& controller, const std::shared_ptr<ui::View>& to);

    std::vector<std::shared_ptr<ui::ViewController>> viewControllers_;
    std::shared_ptr<ui::View> primaryView_;
    std::shared_ptr<ui::View> detailView_;
    std::weak_ptr<ui::LayoutConstraint> detailViewWidthConstraint_;
};

class VLIASplitViewController : public VLSplitViewController, public VLSplitViewControllerDelegate {
public:
    using PrimaryBlock = std::function<std::shared_ptr<ui::ViewController>(VLIASplitViewController&)>;
    using AppearBlock = std::function<void(VLIASplitViewController&)>;

    [[nodiscard]] std::string className() const override { return "VLIASplitViewController"; }
    [[nodiscard]] static std::shared_ptr<VLIASplitViewController>
    viewControllerWithPrimaryViewControllerBlock(PrimaryBlock block);

    [[nodiscard]] const PrimaryBlock& primaryViewControllerBlock() const { return primaryBlock_; }
    void setPrimaryViewControllerBlock(PrimaryBlock block) { primaryBlock_ = std::move(block); }
    [[nodiscard]] const AppearBlock& viewDidAppearCompletionBlock() const { return appearBlock_; }
    void setViewDidAppearCompletionBlock(AppearBlock block) { appearBlock_ = std::move(block); }

    void viewDidLoad() override;
    void setupUI();
    void viewDidAppear(bool animated) override;
    void didSelectViewController(const std::shared_ptr<ui::ViewController>& controller,
                                 const std::shared_ptr<ns::Object>& sender) override;

private:
    PrimaryBlock primaryBlock_;
    AppearBlock appearBlock_;
};

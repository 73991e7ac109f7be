#pragma once
// Tabs of screens with a tab bar: one child shown at a time; taps on the bar go through the delegate;
// selecting in code does not ask it. A pushed screen that hides the bottom bar hides the tab bar.

#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controllers/TabBarControllerDelegate.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TabBarController : public ViewController {
public:
    TabBarController();
    [[nodiscard]] std::string className() const override { return "UITabBarController"; }

    [[nodiscard]] const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    // NSNotFound-style: nullopt when there are no tabs.
    [[nodiscard]] std::optional<std::size_t> selectedIndex() const { return selected_; }
    void setSelectedIndex(std::size_t index);
    [[nodiscard]] std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);

    [[nodiscard]] const std::shared_ptr<TabBar>& tabBar() const { return tabBar_; }
    [[nodiscard]] std::shared_ptr<TabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    // What a tap on the tab at `index` does: asks the delegate, selects, tells the delegate. Returns whether
    // the tab was selected.
    bool selectTabFromBar(std::size_t index);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    [[nodiscard]] std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const override {
        return selectedViewController();
    }
    [[nodiscard]] StatusBarStyle preferredStatusBarStyle() const override;

    // Whether the tab bar is hidden for the selected tab's top screen.
    [[nodiscard]] bool tabBarHiddenForSelection() const;

private:
    void switchTab(std::optional<std::size_t> previous);
    void placeSelected();

    std::vector<std::shared_ptr<ViewController>> tabs_;
    std::optional<std::size_t> selected_;
    std::shared_ptr<TabBar> tabBar_;
    std::weak_ptr<TabBarControllerDelegate> delegate_;
};

} // namespace ui

#pragma once
// What a tab bar controller asks and tells its delegate when the person picks a tab.

#include <memory>
#include <optional>

namespace ui {

class TabBarController;
class ViewController;

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;

    // False keeps the current tab (only taps on the bar ask; selecting in code does not).
    virtual std::optional<bool>
    tabBarControllerShouldSelectViewController(TabBarController& tabBarController,
                                               const std::shared_ptr<ViewController>& controller) {
        return std::nullopt;
    }
    virtual void tabBarControllerDidSelectViewController(TabBarController& tabBarController,
                                                         const std::shared_ptr<ViewController>& controller) {}
};

} // namespace ui

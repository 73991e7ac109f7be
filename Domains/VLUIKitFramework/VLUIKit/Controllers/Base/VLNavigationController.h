#pragma once
// The navigation controller of the tabs and flows: hides its bar for a screen with a custom header, and the
// application-wide light theme of its bars.

#include "UIKit/Controllers/NavigationController.h"

#include <memory>

class VLNavigationController : public ui::NavigationController {
public:
    VLNavigationController() = default;
    explicit VLNavigationController(const std::shared_ptr<ui::ViewController>& rootViewController);
    [[nodiscard]] std::string className() const override { return "VLNavigationController"; }

    void pushViewController(const std::shared_ptr<ui::ViewController>& controller, bool animated) override;
    void viewDidLoad() override;

    // Every navigation bar made from now on takes the light theme (white bar, slate titles and buttons).
    static void setGlobalSettingLightTheme();
    [[nodiscard]] static bool globalSettingLightTheme();

private:
    void applyHeader(const std::shared_ptr<ui::ViewController>& controller, bool animated);
};

namespace VLUIKit {
// Wraps `screen` in a VLNavigationController with a close button (on the right for position 1, else on the
// left) that dismisses it, and presents it full screen from `presenter`.
void presentNavigationControllerWithCloseButtonAndViewController(ui::ViewController& presenter,
                                                                 const std::shared_ptr<ui::ViewController>& screen,
                                                                 unsigned long closePosition, bool animated);
} // namespace VLUIKit

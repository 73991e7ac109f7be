#pragma once
// What every screen gets from the UI kit: presenting a screen in a new navigation controller with a close
// button, dismissing what it presented, and the visible controller one level under a container.

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>

namespace VLUIKit {

// The close button goes right for VLClosePositionRight, left for any other value; full screen.
void presentNavigationControllerWithCloseButtonAndViewController(ui::ViewController& receiver,
                                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                                 unsigned long closePosition, bool animated);
void dismissPresentedViewController(ui::ViewController& receiver);
// A tab bar's selection, a navigation controller's visible screen, or what the controller presents.
[[nodiscard]] std::shared_ptr<ui::ViewController>
topViewController(const std::shared_ptr<ui::ViewController>& controller);

} // namespace VLUIKit

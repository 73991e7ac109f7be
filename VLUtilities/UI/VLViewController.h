#pragma once
// Screen helpers of the design's view-controller and navigation-controller categories: the go-back
// gesture, presentation helpers, child containment, the done button and the navigation bar themes.

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/View.h"

#include <memory>

namespace VLViewController {

// A swipe from the left edge goes back one screen (pops when the screen is pushed, else dismisses it).
// Adding twice keeps one gesture.
void addGoBackGesture(ui::ViewController& controller);
void removeGoBackGesture(ui::ViewController& controller);
[[nodiscard]] bool hasGoBackGesture(ui::ViewController& controller);
// Goes back one screen as the gesture does.
void goBack(ui::ViewController& controller);
// The screen becomes the delegate of its presentation controller (it must implement the delegate).
void setAdaptivePresentationControllerDelegate(ui::ViewController& controller);
// The controller to present from: the top of the chain of presented controllers above this one.
[[nodiscard]] std::shared_ptr<ui::ViewController> viewControllerForPresenting(ui::ViewController& controller);
void presentFormSheetWithViewController(ui::ViewController& controller,
                                        const std::shared_ptr<ui::ViewController>& sheet);
// Sent to the child: adds it as a child of `viewController` and its view to `container`, pinned to the
// container's edges when asked (the form without pinEdges does not pin; the view takes the container's bounds).
void addViewToContainer(ui::ViewController& child, ui::View& container, ui::ViewController& viewController,
                        bool pinEdges = false);
void removeViewFromParentViewController(ui::ViewController& child);
// A Done button on the right of the navigation item that dismisses the screen.
void addDoneButtonInNavigationBar(ui::ViewController& controller);
// Pushes on the controller's navigation controller, hiding the tab bar for the pushed screen when asked.
void pushViewController(ui::ViewController& controller, const std::shared_ptr<ui::ViewController>& pushed,
                        bool hideTabBar);
// The back button that leads back to this screen shows its arrow only.
void removeBackButtonText(ui::ViewController& controller);
// The shared application's key window safe-area insets (zero without one).
[[nodiscard]] ui::EdgeInsets applicationSafeAreaInsets();

} // namespace VLViewController

namespace VLNavigationTheme {

// White bar with slate items, slate bar with white items, and a transparent bar with white items.
void changeToLightTheme(ui::NavigationController& navigation);
void changeToDarkTheme(ui::NavigationController& navigation);
void changeToTransparentTheme(ui::NavigationController& navigation);

} // namespace VLNavigationTheme

#include "VLUtilities/UI/VLViewController.h"

#include "Foundation/Core/Assert.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/AdaptivePresentationControllerDelegate.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationBar.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/PresentationController.h"
#include "UIKit/Controllers/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Core/Image.h"

namespace VLViewController {

namespace {
const char* const kGoBackGestureName = "VLGoBackGesture";

std::shared_ptr<ui::GestureRecognizer> goBackGesture(ui::View& view) {
    for (const auto& recognizer : view.gestureRecognizers()) {
        if (recognizer->name() == kGoBackGestureName) {
            return recognizer;
        }
    }
    return nullptr;
}
} // namespace

void goBack(ui::ViewController& controller) {
    auto navigation = controller.navigationController();
    if (navigation && navigation->viewControllers().size() > 1 &&
        navigation->topViewController().get() == &controller) {
        navigation->popViewControllerAnimated(true);
    } else if (controller.presentingViewController()) {
        controller.dismiss(true);
    }
}

void addGoBackGesture(ui::ViewController& controller) {
    auto view = controller.view();
    if (goBackGesture(*view)) {
        return;
    }
    std::weak_ptr<ns::Object> weakController = controller.weakSelf();
    auto gesture = std::make_shared<ui::ScreenEdgePanGestureRecognizer>([weakController](ui::GestureRecognizer& g) {
        if (g.state() != ui::GestureRecognizerStateEnded) {
            return;
        }
        if (auto target = std::dynamic_pointer_cast<ui::ViewController>(weakController.lock())) {
            goBack(*target);
        }
    });
    gesture->setEdges(ui::RectEdgeLeft);
    gesture->setName(kGoBackGestureName);
    view->addGestureRecognizer(gesture);
}

void removeGoBackGesture(ui::ViewController& controller) {
    if (!controller.isViewLoaded()) {
        return;
    }
    auto view = controller.view();
    if (auto gesture = goBackGesture(*view)) {
        view->removeGestureRecognizer(gesture);
    }
}

bool hasGoBackGesture(ui::ViewController& controller) {
    return controller.isViewLoaded() && goBackGesture(*controller.view()) != nullptr;
}

void setAdaptivePresentationControllerDelegate(ui::ViewController& controller) {
    auto delegate = std::dynamic_pointer_cast<ui::AdaptivePresentationControllerDelegate>(controller.weakSelf().lock());
    if (auto presentation = controller.presentationController(); presentation && delegate) {
        presentation->setDelegate(delegate);
    }
}

std::shared_ptr<ui::ViewController> viewControllerForPresenting(ui::ViewController& controller) {
    auto current = std::dynamic_pointer_cast<ui::ViewController>(controller.weakSelf().lock());
    while (current && current->presentedViewController() && !current->presentedViewController()->isBeingDismissed()) {
        current = current->presentedViewController();
    }
    return current;
}

void presentFormSheetWithViewController(ui::ViewController& controller,
                                        const std::shared_ptr<ui::ViewController>& sheet) {
    if (!sheet) {
        return;
    }
    sheet->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    if (auto presenter = viewControllerForPresenting(controller)) {
        presenter->present(sheet, true);
    }
}

void addViewToContainer(ui::ViewController& child, ui::View& container, ui::ViewController& viewController,
                        bool pinEdges) {
    auto self = child.selfAs<ui::ViewController>();
    VL_ASSERT(self != nullptr, "a child screen must be held by a shared pointer");
    viewController.addChildViewController(self);
    auto childView = child.view();
    container.addSubview(childView);
    if (pinEdges) {
        VLView::pinEdgesToSuperView(*childView);
    } else {
        childView->setFrame(container.bounds());
    }
    child.didMoveToParentViewController(viewController.selfAs<ui::ViewController>());
}

void removeViewFromParentViewController(ui::ViewController& child) {
    child.willMoveToParentViewController(nullptr);
    if (auto view = child.viewIfLoaded()) {
        view->removeFromSuperview();
    }
    child.removeFromParentViewController();
}

void addDoneButtonInNavigationBar(ui::ViewController& controller) {
    std::weak_ptr<ns::Object> weakController = controller.weakSelf();
    auto done = std::make_shared<ui::BarButtonItem>(
        VLString::doneButtonString(), ui::BarButtonItemStyleDone, weakController, [weakController](ui::BarButtonItem&) {
            if (auto target = std::dynamic_pointer_cast<ui::ViewController>(weakController.lock())) {
                target->dismiss(true);
            }
        });
    controller.navigationItem()->setRightBarButtonItem(done);
}

void pushViewController(ui::ViewController& controller, const std::shared_ptr<ui::ViewController>& pushed,
                        bool hideTabBar) {
    auto navigation = controller.navigationController();
    if (!navigation || !pushed) {
        return;
    }
    pushed->setHidesBottomBarWhenPushed(hideTabBar);
    navigation->pushViewController(pushed, true);
}

void removeBackButtonText(ui::ViewController& controller) {
    controller.navigationItem()->setBackButtonTitle("");
}

ui::EdgeInsets applicationSafeAreaInsets() {
    auto application = ui::Application::sharedApplication();
    auto window = application ? application->keyWindow() : nullptr;
    return window ? window->safeAreaInsets() : ui::EdgeInsets{};
}

} // namespace VLViewController

namespace VLNavigationTheme {

namespace {
void theme(ui::NavigationController& navigation, std::optional<ui::Color> bar, const ui::Color& items,
           bool transparent) {
    auto navigationBar = navigation.navigationBar();
    navigationBar->setBarTintColor(bar);
    navigationBar->setTintColor(items);
    navigationBar->setTranslucent(transparent);
    navigationBar->setBackgroundImage(transparent ? ui::Image::imageWithColor(ui::Color::clearColor()) : nullptr);
    navigationBar->setShadowImage(transparent ? ui::Image::imageWithColor(ui::Color::clearColor()) : nullptr);
    navigationBar->setTitleTextAttributes({VLFont::semiboldVelbrinFontOfSize(17), items});
}
} // namespace

void changeToLightTheme(ui::NavigationController& navigation) {
    theme(navigation, VLColor::velbrinWhiteColor(), VLColor::velbrinSlateColor(), false);
    navigation.navigationBar()->setBarStyle(ui::BarStyleDefault);
}

void changeToDarkTheme(ui::NavigationController& navigation) {
    theme(navigation, VLColor::velBrinNavigationBarColor(), VLColor::velbrinWhiteColor(), false);
    navigation.navigationBar()->setBarStyle(ui::BarStyleBlack);
}

void changeToTransparentTheme(ui::NavigationController& navigation) {
    theme(navigation, std::nullopt, VLColor::velbrinWhiteColor(), true);
    navigation.navigationBar()->setBarStyle(ui::BarStyleBlack);
}

} // namespace VLNavigationTheme

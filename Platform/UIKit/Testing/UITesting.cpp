#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextInput.h"
#include "UIKit/Controls/TextView.h"

#include <chrono>

namespace ui::testing {
namespace {

double now() {
    return ns::Clock::seconds(ns::Clock::current()->now().time_since_epoch());
}

// Lets `seconds` pass: a manual clock is advanced (firing due timers), a real one is waited on by pumping.
void letTimePass(double seconds) {
    auto clock = ns::Clock::current();
    if (auto manual = std::dynamic_pointer_cast<ns::ManualClock>(clock)) {
        manual->advance(seconds);
        return;
    }
    const auto until = clock->now() + ns::Clock::duration(seconds);
    ns::RunLoop::main().runUntil([&] { return ns::Clock::current()->now() >= until; }, seconds + 5);
}

void send(const std::shared_ptr<Window>& window, const std::shared_ptr<Touch>& touch, TouchPhase phase, Point p) {
    touch->setPhase(phase);
    touch->setWindowLocation(p);
    touch->setTimestamp(now());
    window->sendEvent(std::make_shared<Event>(TouchSet{touch}, touch->timestamp()));
}

Point centerInWindow(const std::shared_ptr<View>& view) {
    const Rect b = view->bounds();
    return view->convertPointToView(Point{b.midX(), b.midY()}, nullptr);
}

void collect(const std::shared_ptr<View>& view, const std::function<bool(const View&)>& predicate, bool includeHidden,
             std::vector<std::shared_ptr<View>>& out) {
    if (!includeHidden && (view->isHidden() || view->alpha() <= 0.01)) {
        return;
    }
    if (predicate(*view)) {
        out.push_back(view);
    }
    for (const auto& sub : view->subviews()) {
        collect(sub, predicate, includeHidden, out);
    }
}

std::shared_ptr<TextInput> keyInput() {
    auto responder = Responder::currentFirstResponder();
    return std::dynamic_pointer_cast<TextInput>(responder);
}

} // namespace

std::shared_ptr<Window> keyWindow() {
    auto window = Window::keyWindow();
    VL_ASSERT(window != nullptr, "There is no key window");
    return window;
}

std::shared_ptr<View> findView(const std::shared_ptr<View>& root, std::string_view accessibilityIdentifier,
                               bool includeHidden) {
    auto all = findViews(
        root, [&](const View& v) { return v.accessibilityIdentifier() == accessibilityIdentifier; }, includeHidden);
    // The front-most match wins: presented screens come after what they cover.
    return all.empty() ? nullptr : all.back();
}

std::vector<std::shared_ptr<View>> findViews(const std::shared_ptr<View>& root,
                                             const std::function<bool(const View&)>& predicate, bool includeHidden) {
    std::vector<std::shared_ptr<View>> out;
    if (root) {
        root->layoutIfNeeded();
        collect(root, predicate, includeHidden, out);
    }
    return out;
}

bool isVisible(const std::shared_ptr<View>& view) {
    if (!view) {
        return false;
    }
    auto window = view->window();
    if (!window || window->isHidden()) {
        return false;
    }
    for (auto v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0.01) {
            return false;
        }
    }
    const Rect frame = view->convertRectToView(view->bounds(), nullptr);
    return frame.intersects(window->bounds());
}

std::vector<std::string> visibleTexts(const std::shared_ptr<View>& root) {
    std::vector<std::string> texts;
    for (const auto& view : findViews(root, [](const View& v) {
             return dynamic_cast<const Label*>(&v) || dynamic_cast<const TextField*>(&v);
         })) {
        std::string text;
        if (auto label = std::dynamic_pointer_cast<Label>(view)) {
            text = label->text();
        } else if (auto field = std::dynamic_pointer_cast<TextField>(view)) {
            text = field->text();
        }
        if (!text.empty() && isVisible(view)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

bool isTextVisible(const std::shared_ptr<View>& root, std::string_view text) {
    for (const auto& t : visibleTexts(root)) {
        if (t == text) {
            return true;
        }
    }
    return false;
}

bool tapAt(const std::shared_ptr<Window>& window, Point point, long tapCount) {
    auto touch = std::make_shared<Touch>();
    touch->setTapCount(tapCount);
    send(window, touch, TouchPhaseBegan, point);
    send(window, touch, TouchPhaseEnded, point);
    return true;
}

bool tap(const std::shared_ptr<View>& view) {
    if (!isVisible(view)) {
        return false;
    }
    auto window = view->window();
    window->layoutWindowIfNeeded();
    const Point p = centerInWindow(view);
    auto hit = window->hitTest(p, nullptr);
    if (!hit || !hit->isDescendantOfView(view)) {
        return false;
    }
    return tapAt(window, p);
}

bool tap(std::string_view accessibilityIdentifier) {
    return tap(findView(keyWindow(), accessibilityIdentifier));
}

bool longPress(const std::shared_ptr<View>& view, double seconds) {
    if (!isVisible(view)) {
        return false;
    }
    auto window = view->window();
    const Point p = centerInWindow(view);
    auto touch = std::make_shared<Touch>();
    send(window, touch, TouchPhaseBegan, p);
    letTimePass(seconds);
    send(window, touch, TouchPhaseEnded, p);
    return true;
}

void drag(const std::shared_ptr<Window>& window, Point from, Point to, int steps, double seconds) {
    auto touch = std::make_shared<Touch>();
    steps = std::max(steps, 1);
    send(window, touch, TouchPhaseBegan, from);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        letTimePass(seconds / steps);
        send(window, touch, TouchPhaseMoved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    send(window, touch, TouchPhaseEnded, to);
}

void swipe(const std::shared_ptr<View>& view, double dx, double dy) {
    const Point c = centerInWindow(view);
    drag(view->window(), {c.x - dx / 2, c.y - dy / 2}, {c.x + dx / 2, c.y + dy / 2}, 6, 0.1);
}

void scroll(const std::shared_ptr<View>& scrollView, double dx, double dy) {
    const Point c = centerInWindow(scrollView);
    // The finger moves opposite to the content offset; it rests before lifting so nothing decelerates.
    const auto window = scrollView->window();
    const Point from{c.x + dx / 2, c.y + dy / 2}, to{c.x - dx / 2, c.y - dy / 2};
    auto touch = std::make_shared<Touch>();
    send(window, touch, TouchPhaseBegan, from);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        letTimePass(0.5 / kSteps);
        send(window, touch, TouchPhaseMoved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    letTimePass(0.1);
    send(window, touch, TouchPhaseEnded, to);
    waitForAnimations();
}

bool typeText(std::string_view text) {
    auto input = keyInput();
    if (!input) {
        return false;
    }
    input->insertText(text);
    return true;
}

bool deleteBackward(int count) {
    auto input = keyInput();
    if (!input) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        input->deleteBackward();
    }
    return true;
}

bool pressReturn() {
    auto input = keyInput();
    if (!input) {
        return false;
    }
    input->insertText("\n");
    return true;
}

bool paste(std::string_view text) {
    auto responder = Responder::currentFirstResponder();
    if (!responder || !responder->canPerformAction("paste:", nullptr)) {
        return false;
    }
    if (auto field = std::dynamic_pointer_cast<TextField>(responder)) {
        return field->replaceRange(field->selectedRange(), text);
    }
    if (auto view = std::dynamic_pointer_cast<TextView>(responder)) {
        return view->replaceRange(view->selectedRange(), text);
    }
    return false;
}

std::shared_ptr<ViewController> topViewController(const std::shared_ptr<Window>& window) {
    auto w = window ? window : Window::keyWindow();
    if (!w || !w->rootViewController()) {
        return nullptr;
    }
    std::shared_ptr<ViewController> current = w->rootViewController()->topPresentedViewController();
    for (;;) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(current); nav && nav->topViewController()) {
            current = nav->topViewController();
        } else if (auto tabs = std::dynamic_pointer_cast<TabBarController>(current);
                   tabs && tabs->selectedViewController()) {
            current = tabs->selectedViewController();
        } else {
            return current;
        }
        if (current->presentedViewController()) {
            current = current->topPresentedViewController();
        }
    }
}

std::shared_ptr<AlertController> presentedAlert(const std::shared_ptr<Window>& window) {
    auto w = window ? window : Window::keyWindow();
    if (!w || !w->rootViewController()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<AlertController>(w->rootViewController()->topPresentedViewController());
}

bool tapAlertAction(std::string_view title) {
    auto alert = presentedAlert();
    if (!alert) {
        return false;
    }
    for (const auto& action : alert->actions()) {
        if (action->title() == title) {
            auto button = alert->buttonForAction(action);
            const bool tapped = button && tap(button) ? true : alert->tapAction(action);
            waitForAnimations();
            return tapped;
        }
    }
    return false;
}

bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    return ns::RunLoop::main().runUntil(predicate, timeoutSeconds);
}

bool waitForAnimations(double timeoutSeconds) {
    if (auto manual = std::dynamic_pointer_cast<ns::ManualClock>(ns::Clock::current())) {
        for (int i = 0; i < 100 && View::pendingAnimationCount() > 0; ++i) {
            manual->advance(0.1);
        }
    }
    return runUntil([] { return View::pendingAnimationCount() == 0; }, timeoutSeconds);
}

bool writeScreenshot(const std::shared_ptr<Window>& window, const std::string& path) {
    if (!window) {
        return false;
    }
    window->layoutWindowIfNeeded();
    return render::ViewRenderer::writePNG(window, path, Screen::mainScreen()->scale());
}

void runScreen(const DeviceProfile& profile, const std::shared_ptr<ViewController>& screen,
               const std::function<void(const std::shared_ptr<Window>&)>& body) {
    const ScopedDeviceProfile scope(profile);
    struct Restore {
        std::shared_ptr<Window> previousKey = Window::keyWindow();
        std::shared_ptr<Window> window = std::make_shared<Window>();
        ~Restore() {
            window->setRootViewController(nullptr);
            window->setHidden(true);
            if (previousKey) {
                previousKey->makeKeyWindow();
            }
        }
    } restore;
    restore.window->setRootViewController(screen);
    restore.window->makeKeyAndVisible();
    restore.window->layoutWindowIfNeeded();
    body(restore.window);
}

} // namespace ui::testing

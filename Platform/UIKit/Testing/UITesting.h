#pragma once
// Drives screens as a person would, for tests and the screenshot option: find views by accessibility
// identifier or class, read the visible texts, tap, long-press, swipe and drag through the window's event
// delivery (so gestures and controls see the touches), type into the first responder, press alert
// actions, wait on the main run loop, write a PNG of a window, and run a screen under a device profile.

#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui::testing {

// The key window (asserts that there is one).
[[nodiscard]] std::shared_ptr<Window> keyWindow();

// Depth-first, front-most last; hidden subtrees are skipped unless `includeHidden`.
[[nodiscard]] std::shared_ptr<View> findView(const std::shared_ptr<View>& root,
                                             std::string_view accessibilityIdentifier, bool includeHidden = false);
[[nodiscard]] std::vector<std::shared_ptr<View>> findViews(const std::shared_ptr<View>& root,
                                                           const std::function<bool(const View&)>& predicate,
                                                           bool includeHidden = false);
template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> findViewsOfClass(const std::shared_ptr<View>& root,
                                                               bool includeHidden = false) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& v : findViews(
             root, [](const View& v) { return dynamic_cast<const T*>(&v) != nullptr; }, includeHidden)) {
        result.push_back(std::dynamic_pointer_cast<T>(v));
    }
    return result;
}
template <class T> [[nodiscard]] std::shared_ptr<T> findViewOfClass(const std::shared_ptr<View>& root) {
    auto all = findViewsOfClass<T>(root);
    return all.empty() ? nullptr : all.front();
}
// Whether the view is on screen: in a window, not hidden or transparent up the tree, and inside the window.
[[nodiscard]] bool isVisible(const std::shared_ptr<View>& view);
// Texts of the visible labels (buttons' titles and fields' texts included), in tree order.
[[nodiscard]] std::vector<std::string> visibleTexts(const std::shared_ptr<View>& root);
[[nodiscard]] bool isTextVisible(const std::shared_ptr<View>& root, std::string_view text);

// Touches through Window::sendEvent. Points are in window coordinates; views are touched at their centre.
// tap() returns false when the view is not visible or another view receives the touch.
bool tap(const std::shared_ptr<View>& view);
bool tapAt(const std::shared_ptr<Window>& window, Point point, long tapCount = 1);
// Taps the view with the accessibility identifier in the key window.
bool tap(std::string_view accessibilityIdentifier);
// Holds for `seconds` (advancing a ManualClock, else pumping the run loop) and lifts.
bool longPress(const std::shared_ptr<View>& view, double seconds = 0.6);
// Moves one finger from `from` to `to` in `steps` moves over `seconds`.
void drag(const std::shared_ptr<Window>& window, Point from, Point to, int steps = 10, double seconds = 0.2);
// A quick stroke across the view's centre: dx, dy in points.
void swipe(const std::shared_ptr<View>& view, double dx, double dy);
// Drags inside a scroll view by (dx, dy) (content moves the other way), then waits for it to settle.
void scroll(const std::shared_ptr<View>& scrollView, double dx, double dy);

// Typing into the first responder (a text input); returns false when nothing takes the text.
bool typeText(std::string_view text);
bool deleteBackward(int count = 1);
bool pressReturn();
// Pastes into the first responder's selection as the edit menu would: false when nothing takes text or the
// input refuses "paste:" (the change still goes through its delegate).
bool paste(std::string_view text);

// The controller on top: the key window's root, through containers and presentations.
[[nodiscard]] std::shared_ptr<ViewController> topViewController(const std::shared_ptr<Window>& window = nullptr);
// The alert on screen, if any.
[[nodiscard]] std::shared_ptr<AlertController> presentedAlert(const std::shared_ptr<Window>& window = nullptr);
// Presses the action of the alert on screen; waits for the dismissal and handler.
bool tapAlertAction(std::string_view title);

// Pumps the main run loop until `predicate` holds; false at the timeout (seconds of real time).
bool runUntil(const std::function<bool()>& predicate, double timeoutSeconds = 5.0);
// Lets pending animations complete (advancing a ManualClock when one is installed).
bool waitForAnimations(double timeoutSeconds = 5.0);

// Lays the window out and writes it as a PNG at the screen scale; returns whether the file was written.
bool writeScreenshot(const std::shared_ptr<Window>& window, const std::string& path);

// Shows `screen` as the root of a new key window under `profile`, lays it out and runs `body` with the window.
// Afterwards (also when `body` throws) the window goes, the profile before comes back and the key window
// before is key again.
void runScreen(const DeviceProfile& profile, const std::shared_ptr<ViewController>& screen,
               const std::function<void(const std::shared_ptr<Window>&)>& body);

} // namespace ui::testing

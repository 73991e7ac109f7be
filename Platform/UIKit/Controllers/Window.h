#pragma once
// The root of a view tree on a screen: holds the root view controller and the views of presented
// controllers, becomes the key window, and delivers touch events (hit testing, then gesture recognisers,
// then the views' touch methods).

#include "UIKit/Core/View.h"

#include <map>
#include <memory>
#include <vector>

namespace ui {

class ViewController;
class Screen;

using WindowLevel = double;
inline constexpr WindowLevel WindowLevelNormal = 0;
inline constexpr WindowLevel WindowLevelStatusBar = 1000;
inline constexpr WindowLevel WindowLevelAlert = 2000;

inline const std::string UIWindowDidBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";
inline const std::string UIWindowDidResignKeyNotification = "UIWindowDidResignKeyNotification";

class Window : public View {
public:
    // A window the size of the main screen.
    Window();
    explicit Window(const Rect& frame);
    ~Window() override;
    [[nodiscard]] std::string className() const override { return "UIWindow"; }

    [[nodiscard]] std::shared_ptr<Window> window() const override;

    [[nodiscard]] std::shared_ptr<ViewController> rootViewController() const { return rootViewController_; }
    // Replaces the root controller; when the window is visible the old one disappears and the new appears.
    void setRootViewController(const std::shared_ptr<ViewController>& controller);

    void makeKeyAndVisible();
    void makeKeyWindow();
    [[nodiscard]] bool isKeyWindow() const;
    [[nodiscard]] WindowLevel windowLevel() const { return windowLevel_; }
    void setWindowLevel(WindowLevel level) { windowLevel_ = level; }
    [[nodiscard]] std::shared_ptr<Screen> screen() const;

    // The key window, and every window made visible that is still alive (in order of creation).
    [[nodiscard]] static std::shared_ptr<Window> keyWindow();
    [[nodiscard]] static std::vector<std::shared_ptr<Window>> windows();
    static void resetWindowsForTesting();

    // Delivers a touch event: touches that begin are hit-tested and given the recognisers of the view and
    // its ancestors; recognisers see each phase before the views, and a recogniser that takes a touch over
    // cancels it in the view.
    virtual void sendEvent(const std::shared_ptr<Event>& event);

    // The first responder when it is a view of this window (text input takes the keys through it).
    [[nodiscard]] std::shared_ptr<Responder> firstResponder() const;

    // Lays out the whole tree (the display pass of the headless toolkit).
    void layoutWindowIfNeeded();
    // Bumped whenever the window lays out or is asked to redraw; the window host redraws when it moves.
    [[nodiscard]] std::uint64_t changeCount() const { return changeCount_; }
    void noteChange() { ++changeCount_; }

    void layoutSubviews() override;
    void setHidden(bool hidden) override;
    // A new size (rotation, a resized host window) goes to the root controller as a size transition.
    void setFrame(const Rect& frame) override;

    // The view presented controllers' views are placed in (above the root controller's view).
    [[nodiscard]] std::shared_ptr<View> presentationContainer();
    // Safe area of a window that fills the main screen: the screen's (status bar, home indicator); none otherwise.
    [[nodiscard]] static EdgeInsets defaultSafeAreaInsets(const Rect& bounds);

private:
    void registerWindow();
    void deliverToViews(const std::shared_ptr<Event>& event, const TouchSet& touches);
    void finishSequenceIfDone();

    std::shared_ptr<ViewController> rootViewController_;
    std::shared_ptr<View> presentationContainer_;
    WindowLevel windowLevel_ = WindowLevelNormal;
    TouchSet activeTouches_;
    std::vector<std::shared_ptr<GestureRecognizer>> sequenceRecognizers_;
    std::uint64_t changeCount_ = 0;
};

} // namespace ui

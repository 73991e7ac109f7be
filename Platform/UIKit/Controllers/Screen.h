#pragma once
// The display the app draws on: bounds in points, scale (pixels per point), the safe area a full-screen
// window gets, and brightness. The main screen is the built-in phone profile (390×844 points at scale 3)
// unless a DeviceProfile, a test or the window host sets another.

#include "UIKit/Core/Geometry.h"

#include <memory>
#include <string>

namespace ui {

inline const std::string UIScreenBrightnessDidChangeNotification = "UIScreenBrightnessDidChangeNotification";

class Screen {
public:
    [[nodiscard]] static std::shared_ptr<Screen> mainScreen();
    static void resetSharedInstanceForTesting();

    Screen(Rect bounds, double scale) : bounds_(bounds), scale_(scale) {}

    [[nodiscard]] Rect bounds() const { return bounds_; }
    [[nodiscard]] Rect nativeBounds() const {
        return {0, 0, bounds_.size.width * scale_, bounds_.size.height * scale_};
    }
    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] double nativeScale() const { return scale_; }
    void setBounds(Rect bounds) { bounds_ = bounds; }
    void setScale(double scale) { scale_ = scale; }
    // Insets of a window that fills the screen (status bar, home indicator, rounded corners).
    [[nodiscard]] EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(EdgeInsets insets) { safeAreaInsets_ = insets; }

    // 0…1. The app's own change posts nothing, as on the phone; a change by the user or the system
    // (userSetBrightness: the control centre slider, auto-brightness) posts
    // UIScreenBrightnessDidChangeNotification when the value moved.
    [[nodiscard]] double brightness() const { return brightness_; }
    void setBrightness(double brightness);
    void userSetBrightness(double brightness);

private:
    Rect bounds_;
    double scale_;
    EdgeInsets safeAreaInsets_;
    double brightness_ = 0.5;
};

} // namespace ui

#include "UIKit/Controllers/Screen.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/DeviceProfile.h"

#include <algorithm>

namespace ui {
namespace {
std::shared_ptr<Screen>& mainStorage() {
    static std::shared_ptr<Screen> screen;
    return screen;
}
} // namespace

std::shared_ptr<Screen> Screen::mainScreen() {
    ns::enlistSharedState<&Screen::resetSharedInstanceForTesting>("ui::Screen");
    auto& screen = mainStorage();
    if (!screen) {
        // The built-in phone, from the one table of devices.
        const DeviceProfile phone = DeviceProfile::phone();
        screen = std::make_shared<Screen>(Rect{{0, 0}, phone.screenSize}, phone.scale);
        screen->setSafeAreaInsets(phone.safeArea);
    }
    return screen;
}

void Screen::resetSharedInstanceForTesting() {
    mainStorage().reset();
}

void Screen::setBrightness(double brightness) {
    brightness_ = std::clamp(brightness, 0.0, 1.0);
}

void Screen::userSetBrightness(double brightness) {
    brightness = std::clamp(brightness, 0.0, 1.0);
    if (brightness == brightness_) {
        return;
    }
    brightness_ = brightness;
    ns::NotificationCenter::defaultCenter()->postNotificationName(UIScreenBrightnessDidChangeNotification);
}

} // namespace ui

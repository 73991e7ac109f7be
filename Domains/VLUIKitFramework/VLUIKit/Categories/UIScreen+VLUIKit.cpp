#include "VLUIKit/Categories/UIScreen+VLUIKit.h"

#include "Foundation/Core/Object.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace UIScreenVLUIKit {
namespace {

// What the design keeps on the screen object itself, and the object its observations are registered for.
struct Values {
    double starting = 0;
    double requested = 0;
    std::shared_ptr<ns::Object> observer;
};

// By screen; a weak key keeps a gone screen's entry from ever matching a new one.
std::map<std::weak_ptr<ui::Screen>, Values, std::owner_less<>>& table() {
    static std::map<std::weak_ptr<ui::Screen>, Values, std::owner_less<>> values;
    std::erase_if(values, [](const auto& entry) { return entry.first.expired(); });
    return values;
}

Values& valuesOf(const std::shared_ptr<ui::Screen>& screen) {
    return table()[screen];
}

} // namespace

double startingBrightness(const std::shared_ptr<ui::Screen>& screen) {
    return valuesOf(screen).starting;
}

void setStartingBrightness(const std::shared_ptr<ui::Screen>& screen, double brightness) {
    valuesOf(screen).starting = brightness;
}

double screenBrightness(const std::shared_ptr<ui::Screen>& screen) {
    return valuesOf(screen).requested;
}

void setScreenBrightness(const std::shared_ptr<ui::Screen>& screen, double brightness) {
    const double value = std::isnan(brightness) ? 1.0 : std::max(std::min(brightness, 1.0), 0.0);
    screen->setBrightness(value);
    valuesOf(screen).requested = value;
}

void beginOverridingScreenBrightness(const std::shared_ptr<ui::Screen>& screen) {
    auto& values = valuesOf(screen);
    if (!values.observer) {
        values.observer = std::make_shared<ns::Object>();
    }
    const auto center = ns::NotificationCenter::defaultCenter();
    const std::weak_ptr<ui::Screen> weak = screen;
    const auto on = [&](const std::string& name, void (*handler)(const std::shared_ptr<ui::Screen>&)) {
        center->addObserver(
            values.observer,
            [weak, handler](const ns::Notification&) {
                if (auto s = weak.lock()) {
                    handler(s);
                }
            },
            name);
    };
    on(ui::UIScreenBrightnessDidChangeNotification, &systemBrightnessDidChange);
    on(ui::UIApplicationWillResignActiveNotification, &applicationWillResign);
    on(ui::UIApplicationDidBecomeActiveNotification, &applicationDidActivate);
    setStartingBrightness(screen, screen->brightness());
    setScreenBrightness(screen, screen->brightness());
}

void endOverridingScreenBrightness(const std::shared_ptr<ui::Screen>& screen) {
    auto& values = valuesOf(screen);
    if (values.observer) {
        ns::NotificationCenter::defaultCenter()->removeObserver(values.observer.get());
    }
    screen->setBrightness(values.starting);
}

void applicationWillResign(const std::shared_ptr<ui::Screen>& screen) {
    screen->setBrightness(startingBrightness(screen));
}

void systemBrightnessDidChange(const std::shared_ptr<ui::Screen>& screen) {
    setStartingBrightness(screen, screen->brightness());
}

void applicationDidActivate(const std::shared_ptr<ui::Screen>& screen) {
    screen->setBrightness(screenBrightness(screen));
}

} // namespace UIScreenVLUIKit

#pragma once
// Lets a screen that shows scannable tickets drive the display brightness and give the user's own
// brightness back when the app leaves the foreground or the override ends. The two values live with the
// screen object; one that was never stored reads 0.

#include "UIKit/Controllers/Screen.h"

#include <memory>

namespace UIScreenVLUIKit {

// The brightness given back: the user's when the override began, followed while the system reports changes.
[[nodiscard]] double startingBrightness(const std::shared_ptr<ui::Screen>& screen);
void setStartingBrightness(const std::shared_ptr<ui::Screen>& screen, double brightness);
// The brightness the override last asked for.
[[nodiscard]] double screenBrightness(const std::shared_ptr<ui::Screen>& screen);
// Clamped into 0…1 (not a number: 1), set on the screen and stored.
void setScreenBrightness(const std::shared_ptr<ui::Screen>& screen, double brightness);
// Observes brightness changes and the app leaving and returning; begins at the current brightness.
void beginOverridingScreenBrightness(const std::shared_ptr<ui::Screen>& screen);
// Stops observing and gives the starting brightness back.
void endOverridingScreenBrightness(const std::shared_ptr<ui::Screen>& screen);
void applicationWillResign(const std::shared_ptr<ui::Screen>& screen);
void systemBrightnessDidChange(const std::shared_ptr<ui::Screen>& screen);
void applicationDidActivate(const std::shared_ptr<ui::Screen>& screen);

} // namespace UIScreenVLUIKit

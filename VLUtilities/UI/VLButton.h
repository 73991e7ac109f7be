#pragma once
// The library's numbered button looks and button helpers (the design's button category).

#include "UIKit/Controls/Button.h"

#include <memory>

// The numbered looks: 5 is the primary call to action.
enum VLButtonType : long {
    VLButtonTypePlain = 0,         // pink text, no background
    VLButtonTypePrimary = 1,       // pink fill, white text
    VLButtonTypeSecondary = 2,     // pink outline, pink text
    VLButtonTypeSlateText = 3,     // slate text, no background
    VLButtonTypeGhost = 4,         // light grey fill, slate text
    VLButtonTypeCallToAction = 5,  // pink fill, white semibold text, taller
    VLButtonTypeDestructive = 6,   // red fill, white text
    VLButtonTypeWhiteOutlined = 7, // white fill, grey outline, slate text
};

namespace VLButton {

// A custom button already in that look.
[[nodiscard]] std::shared_ptr<ui::Button> buttonWithVelbrinType(long type);
// Applies a look; an unknown number leaves the button as it is.
void setButtonType(ui::Button& button, long type);
// The colour as the background of the state (a plain-colour background image).
void setBackgroundColor(ui::Button& button, const ui::Color& color, ui::ControlState state);
// Resizes to the title plus the content insets.
void sizeToFitTitle(ui::Button& button);
// Turns the image from `fromRadians` to `toRadians` over the duration while the old image fades; the
// button ends showing `newImage` at the final angle.
void animateFadeOutAndRotate(ui::Button& button, double fromRadians, double toRadians, double duration,
                             std::shared_ptr<ui::Image> newImage);

} // namespace VLButton

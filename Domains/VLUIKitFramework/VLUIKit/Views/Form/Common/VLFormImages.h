#pragma once
// The form fields' images from the library's bundle: "form-control-caret", "grey_padlock", "Hide",
// "UnHide", "toolbar_previous_on/off" and "toolbar_next_on/off". Where the bundle lacks the artwork the
// image is drawn here. One image per name for the process, so a view can be asked which one it shows.

#include "UIKit/Core/Image.h"

#include <memory>
#include <string_view>

namespace VLFormImages {

[[nodiscard]] std::shared_ptr<ui::Image> imageNamed(std::string_view name);

} // namespace VLFormImages

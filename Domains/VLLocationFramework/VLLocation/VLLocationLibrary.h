#pragma once
// Start-up hooks of the location library (the builders of its interface files: the picker's result cell)
// and its bundle, which holds its images ("previousLocation", "calendarIcon", the filter icons). Called by
// the process entry and the test main before ui::Nib::checkBuilders(); idempotent. Also runs the UI kit's.

#include "Foundation/IO/Bundle.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Image;
}

inline const std::string VLLocationBundleIdentifier = "com.velbrin.VLLocation";

namespace VLLocation {

void registerLibraryHooks();

// The library's resources (the shared resources folder of the program).
[[nodiscard]] std::shared_ptr<ns::Bundle> bundle();
// An image of the library's bundle; nullptr when missing.
[[nodiscard]] std::shared_ptr<ui::Image> imageNamed(std::string_view name);

} // namespace VLLocation

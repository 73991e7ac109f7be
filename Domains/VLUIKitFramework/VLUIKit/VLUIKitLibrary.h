#pragma once
// Start-up hooks of the UI kit: registers the builders of the views its interface files describe (the
// alert view). Called by the process entry and by the test main, before ui::Nib::checkBuilders(); idempotent.

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Image;
}

// The identifier of the library's own bundle, from which its images and interface files come.
inline const std::string VLUIKitBundleIdentifier = "com.velbrin.VLUIKit";

namespace VLUIKit {

void registerLibraryHooks();

// An image of the library's bundle (the shared Images folder of the resources); nullptr when missing.
[[nodiscard]] std::shared_ptr<ui::Image> imageNamed(std::string_view name);

} // namespace VLUIKit

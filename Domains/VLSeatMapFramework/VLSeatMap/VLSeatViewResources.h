#pragma once
// The seat views' share of the library's start-up and resources: the builders of the panel's and its
// cell's interface files, and the images of the library's bundle.

#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Image;
}

// The identifier of the library's own bundle, from which its images and interface files come.
inline const std::string VLSeatMapBundleIdentifier = "com.velbrin.VLSeatMap";

namespace VLSeatViewResources {

// Registers the interface files of the view-from-section panel and its cell; idempotent. The library's
// start-up hook calls it, as do hosts and tests that load the panel.
void registerInterfaceFiles();

// An image of the library's bundle (the shared Images folder of the resources); nullptr when missing.
[[nodiscard]] std::shared_ptr<ui::Image> imageNamed(std::string_view name);

// A localised text of the strings table.
[[nodiscard]] std::string localizedString(std::string_view key);

} // namespace VLSeatViewResources

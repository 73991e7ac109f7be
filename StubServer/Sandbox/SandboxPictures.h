#pragma once
// Pictures the sandbox makes up instead of serving files: the 360-degree panorama of a section (an
// equirectangular picture, the stage straight ahead in its middle column), the view from a section (the
// panorama's part around the stage), a seat map's background tile and the interactive map background.
// The same ids always give the same picture; sizes are capped so answers stay small.

#include <string>

namespace sandbox {

// JPEG of the view from `sectionId` at width × height (capped at 1024 wide, the aspect kept): the whole
// panorama for a 2:1 size, else the part of it around the stage.
[[nodiscard]] std::string sectionViewJPEG(const std::string& venueId, const std::string& sectionId, int width,
                                          int height);
// JPEG of a seat map's background (a bowl around a floor), 512 × 512.
[[nodiscard]] std::string mapTileJPEG(const std::string& venueConfigId);
// PNG of a field drawn on a transparent background, 256 × 256.
[[nodiscard]] std::string fieldPNG(const std::string& venueConfigId);
// JPEG of the no-seat-map placeholder, 320 × 200.
[[nodiscard]] std::string mapPlaceholderJPEG();

} // namespace sandbox

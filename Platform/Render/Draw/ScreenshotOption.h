#pragma once
// The `--screenshot DIR` launch option: where the app writes PNGs of its windows, and the writer.

#include "UIKit/Controllers/Window.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace render {

class ScreenshotOption {
public:
    // The directory after "--screenshot" (whole-argument match), if given.
    [[nodiscard]] static std::optional<std::string> directoryFromArguments(int argc, const char* const* argv);
    // Writes `<directory>/<name>.png` of the window at the screen scale (creating the directory); returns the
    // path, or nullopt when it could not be written.
    static std::optional<std::string> write(const std::shared_ptr<ui::Window>& window, std::string_view directory,
                                            std::string_view name);
};

} // namespace render

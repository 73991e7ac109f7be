#include "Render/Draw/ScreenshotOption.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/Screen.h"

#include <filesystem>

namespace render {

std::optional<std::string> ScreenshotOption::directoryFromArguments(int argc, const char* const* argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--screenshot") {
            return std::string(argv[i + 1]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ScreenshotOption::write(const std::shared_ptr<ui::Window>& window,
                                                   std::string_view directory, std::string_view name) {
    if (!window) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(std::string(directory), error);
    const std::string path = (std::filesystem::path(std::string(directory)) / (std::string(name) + ".png")).string();
    window->layoutWindowIfNeeded();
    if (!ViewRenderer::writePNG(window, path, ui::Screen::mainScreen()->scale())) {
        return std::nullopt;
    }
    return path;
}

} // namespace render

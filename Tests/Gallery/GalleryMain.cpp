// velbrin-gallery [--out DIR] [--only TEXT] [--list]
// Renders every registered screen (or those whose name or library contains TEXT) to DIR/<name>.png.

#include "Gallery.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Core/View.h"
#include "UIKit/Testing/UITesting.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace gallery {
namespace {
std::vector<Screen>& registry() {
    static std::vector<Screen> all;
    return all;
}
} // namespace

void add(Screen screen) { registry().push_back(std::move(screen)); }

std::vector<Screen> screens() {
    auto all = registry();
    std::sort(all.begin(), all.end(), [](const Screen& a, const Screen& b) { return a.name < b.name; });
    return all;
}

void settle() {
    ns::RunLoop::main().runUntil([] { return false; }, 0.05);
    ui::testing::waitForAnimations(2.0);
}

} // namespace gallery

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string out = "gallery";
    std::string only;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--list") {
            list = true;
        } else {
            std::fprintf(stderr, "usage: velbrin-gallery [--out DIR] [--only TEXT] [--list]\n");
            return 2;
        }
    }
    // Screens that keep settings or caches write them to a data folder of the run's own, never the user's.
    const fs::path data = fs::temp_directory_path() / ("velbrin-gallery-" + std::to_string(::getpid()));
    setenv("VELBRIN_HOME", (data / "data").c_str(), 1);
    setenv("XDG_DATA_HOME", (data / "share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (data / "cache").c_str(), 1);

    std::error_code error;
    fs::create_directories(out, error);
    ui::View::setAnimationsEnabled(false);
    int written = 0;
    int failed = 0;
    for (const auto& screen : gallery::screens()) {
        if (!only.empty() && screen.name.find(only) == std::string::npos && screen.library.find(only) == std::string::npos) {
            continue;
        }
        if (list) {
            std::printf("%-12s %s\n", screen.library.c_str(), screen.name.c_str());
            continue;
        }
        const std::string path = (fs::path(out) / (screen.name + ".png")).string();
        bool ok = false;
        ui::testing::runScreen(ui::DeviceProfile::phone(screen.landscape ? ui::DeviceOrientationLandscapeLeft
                                                                          : ui::DeviceOrientationPortrait),
                               screen.make(), [&](const std::shared_ptr<ui::Window>& window) {
            gallery::settle();
            if (screen.stage) {
                screen.stage(window, window->rootViewController());
                gallery::settle();
            }
            ok = ui::testing::writeScreenshot(window, path);
        });
        ui::Window::resetWindowsForTesting();
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
        ok ? ++written : ++failed;
    }
    fs::remove_all(data, error);
    if (!list) {
        std::printf("%d screens written to %s\n", written, out.c_str());
    }
    return failed == 0 ? 0 : 1;
}

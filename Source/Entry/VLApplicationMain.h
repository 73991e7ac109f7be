#pragma once
// The process entry and the application's main loop: launch arguments, the hand-over of a link to a
// running instance, the main interface (window, root tab bar controller, delegate), the launch, and the run
// loop in an SDL2 window or headless, writing a PNG of each screen as it appears when asked.

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct VLRunOptions {
    bool headless = false;
    std::optional<std::string> screenshotDirectory;
    // Headless: select each tab in turn, write its first screen and end.
    bool tourTabs = false;
    // End once the Home tab has drawn its first frame (start-up benchmark).
    bool exitAfterFirstFrame = false;
    // A link given on the command line (the desktop entry passes the opened URL).
    std::optional<std::string> link;

    [[nodiscard]] static VLRunOptions fromArguments(const std::vector<std::string>& arguments);
};

namespace VLProcessEntry {
// The process entry: the environment and launch arguments of the original entry, then the main loop.
int main(int argc, char** argv);
// Steps 1-4 of the entry (environment and the "--reset", "--no-animations", "--stub-api-responses"
// arguments), exact whole-argument matches.
void applyLaunchArguments(const std::vector<std::string>& arguments);
} // namespace VLProcessEntry

class VLAppDelegate;
class VLTabBarViewController;
namespace ui {
class Window;
}

// What the main interface file supplies: the delegate, its window and the root tab bar controller, with the
// libraries' hooks registered and the launch router's page opener installed.
struct VLMainInterface {
    std::shared_ptr<VLAppDelegate> delegate;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<VLTabBarViewController> root;
};
[[nodiscard]] VLMainInterface VLLoadMainInterface();

// The application main loop; returns the process status.
int VLApplicationMain(const VLRunOptions& options);

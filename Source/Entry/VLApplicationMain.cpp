#include "Source/Controllers/EventPage2/VLEventPageHooks.h"
#include "Source/Entry/VLApplicationMain.h"

#include "Source/Controllers/VLHandleLaunchURL+Pages.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Controllers/VLVersionedDeepLink.h"
#include "Source/Entry/VLLinkSocket.h"
#include "Source/VLAppDelegate.h"
#include "Source/VLPermissionManager.h"
#include "Source/VLUserActivityManager.h"
#include "Source/Views/VLSeatsViews.h"

#include "OutsideSDKs/Recorder.h"

#include "CoreSpotlight/UserActivity.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLLocation/VLLocationLibrary.h"
#include "VLSeatMap/VLSeatMapLibrary.h"

#include "VLSearch/VLSearchLibrary.h"

#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Render/Draw/ScreenshotOption.h"
#include "Render/Draw/ViewRenderer.h"
#include "Render/Draw/WindowHost.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/Nib.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/ProcessInfo.h"
#include "Foundation/Net/URLSessionConfiguration.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> gStopRequested{false};

void onSignal(int) {
    gStopRequested = true;
}

bool has(const std::vector<std::string>& arguments, std::string_view argument) {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

std::string safeName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
            c = '_';
        }
    }
    return name;
}

// The screen a person sees: the last presented controller, then down tabs and navigation stacks.
std::shared_ptr<ui::ViewController> screenOnTop(std::shared_ptr<ui::ViewController> controller) {
    while (controller && controller->presentedViewController()) {
        controller = controller->presentedViewController();
    }
    if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(controller)) {
        return screenOnTop(tabs->selectedViewController());
    }
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(controller)) {
        return screenOnTop(navigation->topViewController());
    }
    return controller;
}

// Watches what is on top and writes a PNG whenever a new screen has settled on it.
class ScreenWatcher {
public:
    ScreenWatcher(std::shared_ptr<ui::Window> window, std::string directory)
        : window_(std::move(window)), directory_(std::move(directory)) {}

    void tick(const VLAppDelegate& delegate) {
        auto root = delegate.rootViewController();
        if (!root || root->splashController()) {
            return; // the launch screen is not a screen of the application
        }
        auto top = screenOnTop(window_->rootViewController());
        if (!top || top == last_.lock()) {
            return;
        }
        if (pending_.lock() != top) {
            pending_ = top; // write it on the next tick, once it has settled
            return;
        }
        last_ = top;
        write(top->className());
    }

    std::optional<std::string> write(const std::string& name) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++count_);
        const auto path = render::ScreenshotOption::write(window_, directory_, prefix + safeName(name));
        if (path) {
            std::printf("velbrin: screenshot %s\n", path->c_str());
            std::fflush(stdout);
        }
        return path;
    }

private:
    std::shared_ptr<ui::Window> window_;
    std::string directory_;
    std::weak_ptr<ui::ViewController> last_;
    std::weak_ptr<ui::ViewController> pending_;
    int count_ = 0;
};

} // namespace

VLRunOptions VLRunOptions::fromArguments(const std::vector<std::string>& arguments) {
    VLRunOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--screenshot" && i + 1 < arguments.size()) {
            options.screenshotDirectory = arguments[++i];
        } else if (argument == "--tour-tabs") {
            options.tourTabs = true;
        } else if (argument == "--exit-after-first-frame") {
            options.exitAfterFirstFrame = true;
        } else if (!argument.starts_with("-") && argument.find("://") != std::string::npos && !options.link) {
            options.link = argument;
        }
    }
    return options;
}

namespace VLProcessEntry {

void applyLaunchArguments(const std::vector<std::string>& arguments) {
    ::setenv("CFNETWORK_DIAGNOSTICS", "3", 0);
    if (has(arguments, "--reset")) {
        VLAppDelegate::resetApp();
    }
    if (has(arguments, "--no-animations")) {
        VLAppDelegate::disableAnimations();
    }
    if (has(arguments, "--stub-api-responses")) {
        // The sandbox run: its test authority (VELBRIN_EXTRA_CA) is trusted, and only in this run.
        ns::URLSessionConfiguration::setSandboxTrustFromEnvironment(true);
        VLAppDelegate::setNetworkForStubAPI();
    } else {
        VLAppDelegate::removeNetworkStubAPISetting();
    }
}

int main(int argc, char** argv) {
    auto info = ns::ProcessInfo::processInfo();
    info->setArguments(argc, argv);
    const auto arguments = info->arguments();
    const VLRunOptions options = VLRunOptions::fromArguments(arguments);
    // A second start with a link hands it to the running instance and ends.
    if (options.link && VLLinkSocket::sendLink(*options.link)) {
        std::printf("velbrin: the running instance opens the link\n");
        return 0;
    }
    applyLaunchArguments(arguments);
    return VLApplicationMain(options);
}

} // namespace VLProcessEntry

VLMainInterface VLLoadMainInterface() {
    render::ViewRenderer::registerLibraryHooks();
    VLCore::registerLibraryHooks();
    VLSearch::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
    VLLocation::registerLibraryHooks();
    VLSeatMap::registerLibraryHooks();
    VLSeatsViews::registerInterfaceFiles();
    VLEventPage::registerLibraryHooks();
    ui::Nib::checkBuilders();

    VLMainInterface main;
    main.delegate = std::make_shared<VLAppDelegate>();
    main.window = std::make_shared<ui::Window>();
    main.root = std::make_shared<VLTabBarViewController>();
    main.delegate->setWindow(main.window);
    main.delegate->setRootViewController(main.root);
    ui::Application::sharedApplication()->setDelegate(main.delegate);
    VLLaunchPages::install();
    VLPermissionManager::setPermissionDelegateSetter(
        [weak = std::weak_ptr(main.delegate)](const std::shared_ptr<VLPushPermissionDelegate>& waiting) {
            if (auto self = weak.lock()) {
                self->setPermissionDelegate(waiting);
            }
        });
    VLUserActivityManager::setAttributionActivityHandler([](const cs::UserActivity& activity) {
        return sdks::attribution().continueUserActivity(
            ns::Value::object({{"activityType", activity.activityType()}, {"userInfo", activity.userInfo()}}));
    });
    VLVersionedDeepLink::setLaunchURLHandler([weak = std::weak_ptr(main.delegate)](const std::optional<ns::URL>& url) {
        auto self = weak.lock();
        return self && url ? self->launchURL(*url) : false;
    });
    return main;
}

int VLApplicationMain(const VLRunOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    const VLMainInterface main = VLLoadMainInterface();
    auto application = ui::Application::sharedApplication();
    auto delegate = main.delegate;
    auto window = main.window;

    ui::LaunchOptions launchOptions;
    if (options.link) {
        launchOptions.url = ns::URL::URLWithString(*options.link);
    }
    application->launch(launchOptions);
    if (options.link && !launchOptions.url) {
        delegate->openLinkFromOutside(*options.link);
    }

    VLLinkSocket links([weak = std::weak_ptr(delegate)](const std::string& link) {
        if (auto self = weak.lock()) {
            self->openLinkFromOutside(link);
        }
    });
    if (!links.start()) {
        VL_LOG_WARNING("Another instance listens for links at %@", links.path());
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::unique_ptr<ScreenWatcher> watcher;
    if (options.screenshotDirectory) {
        watcher = std::make_unique<ScreenWatcher>(window, *options.screenshotDirectory);
    }
    std::unique_ptr<render::WindowHost> host;
    if (!options.headless && render::WindowHost::displayAvailable()) {
        host = std::make_unique<render::WindowHost>(window);
        if (!host->open()) {
            host.reset();
        }
    }
    if (!host && !options.headless) {
        std::printf("velbrin: no display; running headless\n");
    }

    bool firstFrame = false;
    int tourIndex = -1;
    auto& loop = ns::RunLoop::main();
    std::function<void()> tick = [&] {
        if (gStopRequested) {
            loop.stop();
            return;
        }
        window->layoutWindowIfNeeded();
        auto rootNow = delegate->rootViewController();
        const bool homeShown = rootNow && !rootNow->splashController() && rootNow->selectedIndex() == 0;
        if (!firstFrame && homeShown) {
            firstFrame = true;
            if (!host) {
                (void)render::ViewRenderer::renderBitmap(window, 1); // headless: the frame a display would show
            }
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                    .count();
            std::printf("velbrin: first frame of the home tab after %lld ms\n", static_cast<long long>(ms));
            std::fflush(stdout);
            if (options.exitAfterFirstFrame) {
                loop.stop();
                return;
            }
        }
        if (options.tourTabs && firstFrame) {
            if (tourIndex >= 0 && watcher) {
                auto top = screenOnTop(window->rootViewController());
                (void)watcher->write("tab-" + std::to_string(tourIndex) + "-" +
                                     (top ? top->className() : std::string("none")));
            }
            if (++tourIndex > VLAppDelegateTabIndexProfile) {
                loop.stop();
                return;
            }
            delegate->selectAndResetTab(tourIndex);
        } else if (watcher) {
            watcher->tick(*delegate);
        }
        if (host && !host->pump()) {
            loop.stop();
            return;
        }
        loop.scheduleAfter(host ? 1.0 / 60 : 0.05, tick);
    };
    loop.scheduleAfter(0, tick);
    loop.run();

    links.stop();
    host.reset();
    application->terminate();
    return 0;
}

#include "UIKit/Controllers/Application.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Window.h"

namespace ui {
namespace {
std::shared_ptr<Application>& storage() {
    static std::shared_ptr<Application> application;
    return application;
}
} // namespace

std::shared_ptr<Application> Application::sharedApplication() {
    ns::enlistSharedState<&Application::resetSharedInstanceForTesting>("ui::Application");
    auto& app = storage();
    if (!app) {
        app = std::make_shared<Application>();
    }
    return app;
}

void Application::resetSharedInstanceForTesting() {
    storage().reset();
}

void Application::post(const std::string& name) {
    ns::NotificationCenter::defaultCenter()->postNotificationName(name, shared_from_this());
}

bool Application::launch(const LaunchOptions& options) {
    if (launched_) {
        return true;
    }
    launched_ = true;
    state_ = ApplicationStateInactive;
    bool result = true;
    log_.push_back("willFinishLaunching");
    if (delegate_) {
        result = delegate_->applicationWillFinishLaunchingWithOptions(*this, options);
    }
    log_.push_back("didFinishLaunching");
    if (delegate_) {
        result = delegate_->applicationDidFinishLaunchingWithOptions(*this, options) && result;
    }
    post(UIApplicationDidFinishLaunchingNotification);
    becomeActive();
    return result;
}

void Application::becomeActive() {
    if (state_ == ApplicationStateActive) {
        return;
    }
    if (state_ == ApplicationStateBackground) {
        enterForeground();
    }
    state_ = ApplicationStateActive;
    log_.push_back("didBecomeActive");
    if (delegate_) {
        delegate_->applicationDidBecomeActive(*this);
    }
    post(UIApplicationDidBecomeActiveNotification);
}

void Application::resignActive() {
    if (state_ != ApplicationStateActive) {
        return;
    }
    log_.push_back("willResignActive");
    if (delegate_) {
        delegate_->applicationWillResignActive(*this);
    }
    state_ = ApplicationStateInactive;
    post(UIApplicationWillResignActiveNotification);
}

void Application::enterBackground() {
    if (state_ == ApplicationStateBackground) {
        return;
    }
    resignActive();
    state_ = ApplicationStateBackground;
    log_.push_back("didEnterBackground");
    if (delegate_) {
        delegate_->applicationDidEnterBackground(*this);
    }
    post(UIApplicationDidEnterBackgroundNotification);
}

void Application::enterForeground() {
    if (state_ != ApplicationStateBackground) {
        return;
    }
    log_.push_back("willEnterForeground");
    if (delegate_) {
        delegate_->applicationWillEnterForeground(*this);
    }
    state_ = ApplicationStateInactive;
    post(UIApplicationWillEnterForegroundNotification);
}

void Application::terminate() {
    enterBackground();
    log_.push_back("willTerminate");
    if (delegate_) {
        delegate_->applicationWillTerminate(*this);
    }
    post(UIApplicationWillTerminateNotification);
}

std::shared_ptr<Window> Application::keyWindow() const {
    return Window::keyWindow();
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    return Window::windows();
}

void Application::openURL(const ns::URL& url, const ns::Value&, std::function<void(bool)> completion) {
    openedURLs_.push_back(url);
    const bool opened = openURLHandler_ ? openURLHandler_(url) : false;
    if (completion) {
        completion(opened);
    }
}

bool Application::canOpenURL(const ns::URL& url) const {
    if (canOpenURLHandler_) {
        return canOpenURLHandler_(url);
    }
    const auto scheme = url.scheme();
    return scheme && (*scheme == "http" || *scheme == "https");
}

bool Application::handleOpenURL(const ns::URL& url, const ns::Value& options) {
    return delegate_ ? delegate_->applicationOpenURL(*this, url, options).value_or(false) : false;
}

BackgroundTaskIdentifier Application::beginBackgroundTask(std::string_view, std::function<void()> expiration) {
    const BackgroundTaskIdentifier id = nextTask_++;
    backgroundTasks_.emplace(id, std::move(expiration));
    return id;
}

void Application::endBackgroundTask(BackgroundTaskIdentifier identifier) {
    backgroundTasks_.erase(identifier);
}

void Application::expireBackgroundTasks() {
    auto tasks = backgroundTasks_;
    for (auto& [id, expiration] : tasks) {
        if (expiration && backgroundTasks_.count(id)) {
            expiration();
        }
    }
}

void Application::registerForRemoteNotifications() {
    registered_ = true;
    ++registrationCount_;
}

} // namespace ui

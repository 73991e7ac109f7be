#pragma once
// Shared set-up of the application's tests: the main interface made as the program makes it, a network that
// stays reachable unless a test says otherwise, the stand-ins' journal and recorders emptied, and helpers to
// launch, settle the run loop, sign in and read what tracking and analytics received.

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Entry/VLApplicationMain.h"
#include "Source/VLAppDelegate.h"

#include "OutsideSDKs/Recorder.h"
#include "StandIn/Journal.h"

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"
#include "VLTracking/Analytics/VLAnalyticsEvent.h"
#include "VLTracking/Analytics/VLAnalyticsManager.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLUIKit/Views/Model/VLAlert.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLLogger.h"

#include "HTTP/ReachabilityManager.h"
#include "HTTP/ReachabilitySource.h"
#include "MarketingMessaging/SDK.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace apptest {

class ScriptedReachability : public http::ReachabilitySource {
public:
    http::ReachabilityStatus currentStatus() override { return status.load(); }
    std::atomic<http::ReachabilityStatus> status{http::ReachabilityStatusReachableViaWiFi};
};

// Keeps the tags and extras the analytics fan-out hands on.
class RecordingAnalytics : public VLAnalyticsConfiguration {
public:
    bool filter(const VLAnalyticsEvent&) override { return true; }
    void append(const VLAnalyticsEvent& event) override {
        std::lock_guard lock(mutex_);
        events_.emplace_back(event.tag(), event.extra().value_or(ns::Value()));
    }
    // What arrived before a marker logged now (the configuration's executor is serial), then forgets it.
    std::vector<std::pair<std::string, ns::Value>> drain() {
        VLAnalytics::log(VLAnalyticsEvent::eventWithTag("TestMarker"));
        const bool marked = ns::RunLoop::main().runUntil(
            [this] {
                std::lock_guard lock(mutex_);
                return !events_.empty() && events_.back().first == "TestMarker";
            },
            10);
        EXPECT_TRUE(marked) << "the analytics marker did not arrive";
        std::lock_guard lock(mutex_);
        auto events = std::move(events_);
        events_.clear();
        if (!events.empty()) {
            events.pop_back();
        }
        return events;
    }
    std::vector<std::string> drainTags() {
        std::vector<std::string> tags;
        for (const auto& [tag, extra] : drain()) {
            tags.push_back(tag);
        }
        return tags;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<std::string, ns::Value>> events_;
};

inline std::vector<ns::Value> impressions(const std::string& name) {
    std::vector<ns::Value> found;
    for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
        if (dispatch.name == name) {
            found.push_back(dispatch.dataLayer);
        }
    }
    return found;
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        http::ReachabilityManager::setSharedSourceForTesting(reachability);
        TealiumHelper::shared()->tracker().clearRecorded();
        standin::Journal::clear();
        messaging::SDK::shared().clearForTesting();
        main = VLLoadMainInterface();
        VLAnalyticsManager::sharedInstance()->registerConfiguration(analytics);
        sink_ = VLLogger::sharedInstance()->addSink([this](unsigned long, const std::string& line) {
            std::lock_guard lock(logMutex_);
            logLines.push_back(line);
        });
    }

    void TearDown() override {
        settle();
        VLLogger::sharedInstance()->removeSink(sink_);
        VLAlertView::resetForTesting();
        http::ReachabilityManager::sharedManager()->stopMonitoring();
        http::ReachabilityManager::setSharedSourceForTesting(nullptr);
        TealiumHelper::shared()->tracker().clearRecorded();
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    }

    bool launch(const ui::LaunchOptions& options = {}) {
        const bool answer = ui::Application::sharedApplication()->launch(options);
        settle();
        return answer;
    }

    void settle() {
        if (main.window) {
            main.window->layoutWindowIfNeeded();
        }
        ns::RunLoop::main().runPending();
        (void)ui::testing::waitForAnimations();
        ns::RunLoop::main().runPending();
    }

    static void signIn() {
        auto user = VLUser::currentUser();
        user->setGuid("guid-1");
        user->setAccessToken("token-1");
    }

    static void signOut() {
        auto user = VLUser::currentUser();
        user->setAccessToken(std::nullopt);
        user->setGuid(std::nullopt);
    }

    // The screen a person sees: presented screens first, then tabs and navigation stacks.
    [[nodiscard]] std::shared_ptr<ui::ViewController> onTop() const {
        std::shared_ptr<ui::ViewController> controller = main.root;
        while (controller) {
            if (controller->presentedViewController()) {
                controller = controller->presentedViewController();
            } else if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(controller)) {
                controller = tabs->selectedViewController();
            } else if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(controller)) {
                controller = navigation->topViewController();
            } else {
                break;
            }
        }
        return controller;
    }

    [[nodiscard]] std::string onTopClass() const {
        auto top = onTop();
        return top ? top->className() : std::string();
    }

    [[nodiscard]] bool logged(const std::string& part) {
        std::lock_guard lock(logMutex_);
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // The message of the alert on screen (empty without one).
    [[nodiscard]] static std::string alertMessage() {
        auto view = VLAlertView::currentAlertView();
        auto alert = view ? view->currentAlert() : nullptr;
        return alert && alert->messageString ? alert->messageString->string() : std::string();
    }

    VLMainInterface main;
    std::mutex logMutex_;
    std::vector<std::string> logLines;
    std::uint64_t sink_ = 0;
    std::shared_ptr<ScriptedReachability> reachability = std::make_shared<ScriptedReachability>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

} // namespace apptest

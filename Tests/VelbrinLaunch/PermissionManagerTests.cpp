#include "LaunchTestSupport.h"

#include "Source/Utilities/VLLocalNotificationManager.h"
#include "Source/VLPermissionManager.h"

#include "AVFoundation/CaptureDevice.h"
#include "MarketingMessaging/SDK.h"
#include "Photos/PhotoLibrary.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/ProcessInfo.h"

using namespace launchtest;

namespace {

namespace uit = ui::testing;

class PermissionManagerTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        messaging::SDK::shared().clearForTesting();
        VLPermissionManager::setPermissionDelegateSetter(
            [this](const std::shared_ptr<VLPushPermissionDelegate>& delegate) { permissionDelegate = delegate; });
        token_ = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLNotificationPermissionsStatusUpdated, nullptr, nullptr, [this](const ns::Notification& n) {
                statuses.push_back(n.userInfo()[VLNotificationsSettings]["authorizationStatus"].integerValue());
            });
    }
    void TearDown() override {
        ns::ProcessInfo::processInfo()->setArguments(arguments_);
        LaunchTest::TearDown();
    }
    static std::shared_ptr<un::UserNotificationCenter> center() {
        return un::UserNotificationCenter::currentNotificationCenter();
    }
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            ns::RunLoop::main().runUntil([] { return false; }, 0.02);
        }
    }

    std::shared_ptr<VLPushPermissionDelegate> permissionDelegate;
    std::vector<long long> statuses;

private:
    ns::ObserverToken token_;
    // Launch arguments are process-wide: put back what the process started with.
    std::vector<std::string> arguments_ = ns::ProcessInfo::processInfo()->arguments();
};

} // namespace

TEST_F(PermissionManagerTest, RefreshReadsTheSystemDecision) {
    EXPECT_TRUE(VLPermissionManager::pushNotificationsIsUnknown());
    EXPECT_FALSE(VLPermissionManager::arePushNotificationsEnabled());

    const struct {
        un::AuthorizationStatus status;
        bool asked;
        bool enabled;
    } cases[] = {
        {un::AuthorizationStatusNotDetermined, false, false},
        {un::AuthorizationStatusProvisional, true, false},
        {un::AuthorizationStatusDenied, true, false},
        {un::AuthorizationStatusAuthorized, true, true},
    };
    for (const auto& c : cases) {
        center()->setNotificationCategories({});
        center()->setAuthorizationStatus(c.status);
        bool done = false;
        VLPermissionManager::refreshRemoteNotificationStatusWithCompletionBlock([&](const auto& settings) {
            EXPECT_EQ(settings->authorizationStatus(), c.status);
            done = true;
        });
        ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return done; }));
        EXPECT_EQ(VLPermissionManager::askedForPushNotifications(), c.asked) << c.status;
        EXPECT_EQ(VLPermissionManager::arePushNotificationsEnabled(), c.enabled) << c.status;
        EXPECT_EQ(center()->notificationCategories().empty(), !c.enabled) << "categories only once allowed";
        EXPECT_EQ(messaging::SDK::shared().pushAuthorization(), c.enabled);
        EXPECT_EQ(statuses.back(), c.status);
    }
}

TEST_F(PermissionManagerTest, GrantedAskAnswersTwice) {
    center()->setPromptAnswer(true);
    const auto manager = VLPermissionManager::sharedManager();
    settle();
    std::vector<bool> answers;
    manager->softAskForPushNotifications([&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(permissionDelegate, manager);
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(center()->promptCount(), 1);
    EXPECT_EQ(center()->lastRequestedOptions(), 7u);
    settle();
    EXPECT_EQ(ui::Application::sharedApplication()->remoteNotificationRegistrationCount(), 1);
    EXPECT_EQ(center()->notificationCategories(), VLLocalNotificationManager::notificationCategories());
    EXPECT_TRUE(logged("Successfully registered user remote notifications"));

    manager->didRegisterForPushNotifications();
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(permissionDelegate, nullptr);
    EXPECT_TRUE(VLPermissionManager::arePushNotificationsEnabled());

    manager->didFailToRegisterForPushNotifications();
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(answers.back(), false);
}

TEST_F(PermissionManagerTest, DeniedAskAnswersNoWithoutAPrompt) {
    center()->setAuthorizationStatus(un::AuthorizationStatusDenied);
    const auto manager = VLPermissionManager::sharedManager();
    std::vector<bool> answers;
    manager->softAskForPushNotifications([&](bool granted) { answers.push_back(granted); });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return !answers.empty(); }));
    settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(center()->promptCount(), 0);
    EXPECT_FALSE(manager->pushCompletionBlock()) << "a refused ask empties the block";
    EXPECT_TRUE(logged("User denied remote notifications permission"));
    EXPECT_EQ(ui::Application::sharedApplication()->remoteNotificationRegistrationCount(), 0);
}

TEST_F(PermissionManagerTest, LaunchArgumentSkipsThePrompt) {
    ns::ProcessInfo::processInfo()->setArguments({"velbrin", "disableSystemAlertsDisplay"});
    std::vector<bool> answers;
    VLPermissionManager::sharedManager()->softAskForPushNotifications([&](bool g) { answers.push_back(g); });
    EXPECT_EQ(answers, std::vector<bool>{true}) << "at once";
    settle();
    EXPECT_EQ(center()->promptCount(), 0);
    EXPECT_EQ(center()->authorizationStatus(), un::AuthorizationStatusNotDetermined);
}

TEST_F(PermissionManagerTest, CameraAndPhotoAsks) {
    const auto manager = VLPermissionManager::sharedManager();
    const auto ask = [&](bool camera, bool hard, const std::shared_ptr<ui::ViewController>& screen) {
        std::optional<bool> answer;
        const auto record = [&](bool granted) { answer = granted; };
        if (camera) {
            hard ? manager->hardAskForCameraWithMessage("Give camera", screen, record)
                 : manager->softAskForCamera(record);
        } else {
            hard ? manager->hardAskForPhotoLibraryWithMessage("Give photos", screen, record)
                 : manager->softAskForPhotoLibrary(record);
        }
        EXPECT_TRUE(uit::runUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    };

    av::CaptureDevice::setPromptAnswer(true);
    EXPECT_TRUE(ask(true, false, nullptr));
    EXPECT_EQ(av::CaptureDevice::promptCount(), 1);
    EXPECT_TRUE(ask(true, false, nullptr));
    EXPECT_EQ(av::CaptureDevice::promptCount(), 1) << "decided: no second prompt";

    ph::PhotoLibrary::setPromptAnswer(ph::AuthorizationStatusLimited);
    auto screen = std::make_shared<ui::ViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_FALSE(ask(false, true, screen)) << "selected photos only is not access";
        ASSERT_TRUE(uit::waitForAnimations());
        const auto alert = uit::presentedAlert();
        ASSERT_TRUE(alert);
        EXPECT_FALSE(alert->alertTitle());
        EXPECT_EQ(alert->message(), "Give photos");
        ASSERT_EQ(alert->actions().size(), 2u);
        EXPECT_EQ(alert->actions()[0]->title(), "Open Settings");
        EXPECT_EQ(alert->actions()[0]->style(), ui::AlertActionStyleDefault);
        EXPECT_EQ(alert->actions()[1]->title(), "Cancel");
        EXPECT_EQ(alert->actions()[1]->style(), ui::AlertActionStyleCancel);
        EXPECT_TRUE(uit::tapAlertAction("Open Settings"));
        ASSERT_TRUE(uit::waitForAnimations());
        const auto opened = ui::Application::sharedApplication()->openedURLs();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].absoluteString(), ui::UIApplicationOpenSettingsURLString);
    });

    av::CaptureDevice::setAuthorizationStatus(av::AVMediaTypeVideo, av::AuthorizationStatusAuthorized);
    auto other = std::make_shared<ui::ViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), other, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_TRUE(ask(true, true, other));
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_FALSE(uit::presentedAlert()) << "granted: no settings alert";
    });
}

#include "LocationTestSupport.h"

#include "VLLocation/Managers/VLLocationPermissionManager.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/AlertController.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Testing/UITesting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace uit = ui::testing;

constexpr const char* kMessage = "Allow location access to see events near you.";

struct Posts {
    Posts()
        : token(ns::NotificationCenter::defaultCenter()->addObserverForName(
              VLLocationAuthorizationStatusChangeNotification, nullptr, nullptr,
              [this](const ns::Notification&) { ++count; })) {}
    int count = 0;
    ns::ObserverToken token;
};

class SettingsOpener : public VLLocationPermissionDelegate {
public:
    void openURLForPermissions(const ns::URL& url) override { opened.push_back(url.absoluteString()); }
    std::vector<std::string> opened;
};

class PermissionTest : public locationtest::LocationTest {
protected:
    std::shared_ptr<cl::LocationSource> source = cl::LocationSource::shared();
};

TEST_F(PermissionTest, EachStateAnswersSoftAndHardAsks) {
    using cl::AuthorizationStatus;
    const struct {
        const char* name;
        bool servicesOn;
        AuthorizationStatus status;
        std::optional<AuthorizationStatus> personAnswers; // at the system prompt
        bool answer;
        bool prompted;
        bool settingsAlert; // of the hard ask
    } cases[] = {
        {"undecided, allows while in use", true, cl::kCLAuthorizationStatusNotDetermined,
         cl::kCLAuthorizationStatusAuthorizedWhenInUse, true, true, false},
        {"undecided, allows always", true, cl::kCLAuthorizationStatusNotDetermined,
         cl::kCLAuthorizationStatusAuthorizedAlways, true, true, false},
        {"undecided, refuses", true, cl::kCLAuthorizationStatusNotDetermined, cl::kCLAuthorizationStatusDenied, false,
         true, true},
        {"restricted", true, cl::kCLAuthorizationStatusRestricted, std::nullopt, false, false, true},
        {"denied", true, cl::kCLAuthorizationStatusDenied, std::nullopt, false, false, true},
        {"allowed always", true, cl::kCLAuthorizationStatusAuthorizedAlways, std::nullopt, true, false, false},
        {"allowed while in use", true, cl::kCLAuthorizationStatusAuthorizedWhenInUse, std::nullopt, true, false, false},
        {"services off, undecided", false, cl::kCLAuthorizationStatusNotDetermined, std::nullopt, false, false, true},
        {"services off, allowed", false, cl::kCLAuthorizationStatusAuthorizedWhenInUse, std::nullopt, false, false,
         true},
    };
    for (const bool hard : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hard ? " (hard)" : " (soft)"));
            cl::LocationSource::resetSharedForTesting();
            auto device = cl::LocationSource::shared();
            device->setLocationServicesEnabled(c.servicesOn);
            device->setAuthorizationStatus(c.status);
            device->setPromptAnswer(c.personAnswers);
            locationtest::drainMainQueue();
            auto manager = std::make_shared<VLLocationPermissionManager>();
            Posts posts;
            std::vector<bool> answers;
            auto screen = std::make_shared<ui::ViewController>();
            uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
                const auto record = [&](bool allowed) { answers.push_back(allowed); };
                if (hard) {
                    manager->hardAskForLocationWithMessage(kMessage, screen, record);
                } else {
                    manager->softAskForLocation(record);
                }
                // A decided person is answered before the ask returns; a prompt answers on a later turn.
                EXPECT_EQ(answers.size(), c.prompted ? 0u : 1u);
                EXPECT_TRUE(uit::runUntil([&] { return !answers.empty(); }));
                locationtest::drainMainQueue();
                EXPECT_EQ(answers, std::vector<bool>{c.answer});
                EXPECT_EQ(device->promptCount(), c.prompted ? 1 : 0);
                EXPECT_EQ(posts.count, c.prompted ? 1 : 0);
                ASSERT_TRUE(uit::waitForAnimations());
                const auto alert = uit::presentedAlert();
                EXPECT_EQ(alert != nullptr, hard && c.settingsAlert);
                if (alert) {
                    EXPECT_FALSE(alert->alertTitle());
                    EXPECT_EQ(alert->message(), kMessage);
                    ASSERT_EQ(alert->actions().size(), 2u);
                    EXPECT_EQ(alert->actions()[0]->title(), "Open Settings");
                    EXPECT_EQ(alert->actions()[0]->style(), ui::AlertActionStyleDefault);
                    EXPECT_EQ(alert->actions()[1]->title(), "Cancel");
                    EXPECT_EQ(alert->actions()[1]->style(), ui::AlertActionStyleCancel);
                    EXPECT_TRUE(uit::tapAlertAction("Cancel"));
                }
            });
        }
    }
}

TEST_F(PermissionTest, APromptedAskAnswersAgainAtEveryLaterDecidedChange) {
    source->setPromptAnswer(std::nullopt); // the person takes their time
    auto manager = std::make_shared<VLLocationPermissionManager>();
    Posts posts;
    std::vector<bool> answers;
    manager->softAskForLocation([&](bool allowed) { answers.push_back(allowed); });
    locationtest::drainMainQueue();
    EXPECT_TRUE(source->isPromptShowing());
    EXPECT_TRUE(answers.empty());

    ASSERT_TRUE(source->answerPrompt(cl::kCLAuthorizationStatusAuthorizedWhenInUse));
    locationtest::drainMainQueue();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(posts.count, 1);

    // Later, in the settings: denied, then undetermined again (ignored), then allowed.
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusDenied);
    locationtest::drainMainQueue();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusNotDetermined);
    locationtest::drainMainQueue();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedAlways);
    locationtest::drainMainQueue();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(posts.count, 3);

    // A decided ask answers at once and stores nothing new: the stored answer keeps running.
    std::vector<bool> second;
    manager->softAskForLocation([&](bool allowed) { second.push_back(allowed); });
    EXPECT_EQ(second, std::vector<bool>{true});
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusDenied);
    locationtest::drainMainQueue();
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(second.size(), 1u);
}

TEST_F(PermissionTest, NoCompletionIsAccepted) {
    auto manager = std::make_shared<VLLocationPermissionManager>();
    Posts posts;
    manager->softAskForLocation(nullptr);
    locationtest::drainMainQueue();
    EXPECT_EQ(source->authorizationStatus(), cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    EXPECT_EQ(posts.count, 0); // nothing stored, nothing to answer

    source->setAuthorizationStatus(cl::kCLAuthorizationStatusDenied);
    auto screen = std::make_shared<ui::ViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        manager->hardAskForLocationWithMessage(kMessage, screen, nullptr);
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_TRUE(uit::presentedAlert());
    });
}

TEST_F(PermissionTest, SettingsButtonOpensTheSettingsThroughTheDelegateOnly) {
    auto opener = std::make_shared<SettingsOpener>();
    auto screen = std::make_shared<ui::ViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
        // Without a delegate the button only closes the alert.
        VLLocationPermissionManager::presentMessage(kMessage, screen);
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tapAlertAction("Open Settings"));
        EXPECT_FALSE(uit::presentedAlert());

        VLLocationPermissionManager::sharedInstance()->setDelegate(opener);
        VLLocationPermissionManager::presentMessage(kMessage, screen);
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tapAlertAction("Open Settings"));
        EXPECT_EQ(opener->opened, std::vector<std::string>{"app-settings:"});

        VLLocationPermissionManager::presentMessage(kMessage, screen);
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tapAlertAction("Cancel"));
        EXPECT_EQ(opener->opened.size(), 1u);
    });
}

} // namespace

#include "Source/Services/VLFullStoryManager.h"

#include "OutsideSDKs/Recorder.h"

#include "VLCore/User/VLUser.h"

#include "Foundation/IO/NotificationCenter.h"

void VLFullStoryManager::identify(const std::string& userId) {
    sdks::sessionRecording().call("identify", userId);
}

void VLFullStoryManager::anonymize() {
    sdks::sessionRecording().call("anonymize");
}

void VLFullStoryManager::restartAndRegisterNotifications() {
    registerNotifications();
    restart();
}

void VLFullStoryManager::restart() {
    sdks::sessionRecording().call("restart");
}

void VLFullStoryManager::shutdown() {
    sdks::sessionRecording().call("shutdown");
}

void VLFullStoryManager::userLoggedIn() {
    if (const auto guid = VLUser::currentUser()->guid(); guid && !guid->empty()) {
        identify(*guid);
    }
}

void VLFullStoryManager::registerNotifications() {
    // The class observes, with no instance: the registrations last as long as the centre.
    auto center = ns::NotificationCenter::defaultCenter();
    center
        ->addObserverForName(VLNotificationUserLoggedIn, nullptr, nullptr,
                             [](const ns::Notification&) { userLoggedIn(); })
        .detach();
    center
        ->addObserverForName(VLNotificationUserLoggedOut, nullptr, nullptr,
                             [](const ns::Notification&) { anonymize(); })
        .detach();
}

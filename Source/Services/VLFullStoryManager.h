#pragma once
// The wrapper of the session-recording SDK: class operations only; the recording identifies the signed-in
// user and is anonymised at sign-out.

#include "Foundation/IO/Notification.h"

#include <string>

class VLFullStoryManager {
public:
    static void identify(const std::string& userId);
    static void anonymize();
    static void restartAndRegisterNotifications();
    static void restart();
    static void shutdown();
    static void userLoggedIn();
    static void registerNotifications();
};

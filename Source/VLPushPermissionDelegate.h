#pragma once
// Told by the application delegate how the registration for remote notifications ended.

class VLPushPermissionDelegate {
public:
    virtual ~VLPushPermissionDelegate() = default;
    virtual void didRegisterForPushNotifications() = 0;
    virtual void didFailToRegisterForPushNotifications() = 0;
};

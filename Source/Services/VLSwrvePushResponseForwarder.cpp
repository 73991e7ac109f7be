#include "Source/Services/VLSwrvePushResponseForwarder.h"

#include "Source/VLAppDelegate.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"

namespace {

std::shared_ptr<VLSwrvePushResponseForwarder>& installed() {
    static ns::NeverDestroyed<std::shared_ptr<VLSwrvePushResponseForwarder>> forwarder;
    return *forwarder;
}

void resetInstalled() {
    installed().reset();
}

VLDeliveredNotification delivered(const un::Notification& notification) {
    const auto& request = notification.request;
    return {request.content.categoryIdentifier, request.identifier, request.content.userInfo,
            std::dynamic_pointer_cast<un::PushNotificationTrigger>(request.trigger) != nullptr};
}

} // namespace

void VLSwrvePushResponseForwarder::install(const std::shared_ptr<VLAppDelegate>& pushDelegate) {
    ns::enlistSharedState<&resetInstalled>("VLSwrvePushResponseForwarder");
    installed() = std::make_shared<VLSwrvePushResponseForwarder>(pushDelegate);
    un::UserNotificationCenter::currentNotificationCenter()->setDelegate(installed());
}

void VLSwrvePushResponseForwarder::willPresentNotification(un::UserNotificationCenter&,
                                                           const un::Notification& notification,
                                                           std::function<void(unsigned long options)> completion) {
    auto delegate = delegate_.lock();
    if (!delegate) {
        completion(un::NotificationPresentationOptionNone);
        return;
    }
    delegate->willPresentNotification(delivered(notification), [completion](unsigned long options) {
        completion(options == VLNotificationPresentationOptionAlert ? un::NotificationPresentationOptionAlert
                                                                    : un::NotificationPresentationOptionNone);
    });
}

void VLSwrvePushResponseForwarder::didReceiveNotificationResponse(un::UserNotificationCenter&,
                                                                  const un::NotificationResponse& response,
                                                                  std::function<void()> completion) {
    auto delegate = delegate_.lock();
    if (!delegate) {
        completion();
        return;
    }
    delegate->didReceiveNotificationResponse(delivered(response.notification), response.actionIdentifier, completion);
}

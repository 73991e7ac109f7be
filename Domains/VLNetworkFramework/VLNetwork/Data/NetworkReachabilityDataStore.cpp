#include "VLNetwork/Data/NetworkReachabilityDataStore.h"

#include "HTTP/ReachabilityManager.h"

#include "Rx/NotificationStream.h"
#include "Rx/Observable+Transform.h"

NetworkReachabilityDataStore::NetworkReachabilityDataStore(std::shared_ptr<ns::NotificationCenter> notificiationCenter)
    : center_(std::move(notificiationCenter)) {}

std::optional<NetworkReachabilityStatus> NetworkReachabilityDataStore::statusFromUserInfo(const ns::Value& userInfo) {
    const ns::Value item = userInfo[http::kReachabilityNotificationStatusItem];
    if (!item.isIntegral()) {
        return std::nullopt;
    }
    switch (item.integerValue()) {
    case -1:
        return NetworkReachabilityStatus::unknown;
    case 0:
        return NetworkReachabilityStatus::notReachable;
    case 1:
        return NetworkReachabilityStatus::reachableViaWWAN;
    case 2:
        return NetworkReachabilityStatus::reachableViaWifi;
    default:
        return std::nullopt;
    }
}

rx::Observable<NetworkReachabilityStatus> NetworkReachabilityDataStore::observe() const {
    return rx::notifications(center_, http::kReachabilityDidChangeNotification)
        .compactMap([](const ns::Notification& notification) { return statusFromUserInfo(notification.userInfo()); });
}

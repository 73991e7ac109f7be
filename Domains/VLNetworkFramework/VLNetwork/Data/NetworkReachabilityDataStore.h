#pragma once
// The reachability monitor's changes as a stream of states, from its change notification.

#include "VLNetwork/UseCase/Model/NetworkReachabilityStatusChange.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Rx/Observable.h"

#include <memory>
#include <optional>

class MonitorNetworkStatusChangeDataStore {
public:
    virtual ~MonitorNetworkStatusChangeDataStore() = default;
    [[nodiscard]] virtual rx::Observable<NetworkReachabilityStatus> observe() const = 0;
};

class NetworkReachabilityDataStore : public MonitorNetworkStatusChangeDataStore {
public:
    explicit NetworkReachabilityDataStore(
        std::shared_ptr<ns::NotificationCenter> notificiationCenter = ns::NotificationCenter::defaultCenter());

    [[nodiscard]] const std::shared_ptr<ns::NotificationCenter>& notificationCenter() const { return center_; }
    // A notification without a known status item yields nothing.
    [[nodiscard]] rx::Observable<NetworkReachabilityStatus> observe() const override;

    [[nodiscard]] static std::optional<NetworkReachabilityStatus> statusFromUserInfo(const ns::Value& userInfo);

private:
    std::shared_ptr<ns::NotificationCenter> center_;
};

#pragma once
// The current connection read once from the connection manager, at subscription.

#include "VLNetwork/UseCase/Model/NetworkReachabilityStatusChange.h"
#include "VLNetwork/VLConnectionManager.h"

#include "Rx/Single.h"

#include <memory>

class CurrentNetworkStatusDataStore {
public:
    virtual ~CurrentNetworkStatusDataStore() = default;
    [[nodiscard]] virtual rx::Single<NetworkReachabilityStatus> fetchStatus() const = 0;
};

class CurrentNetworkConnectionDataStore : public CurrentNetworkStatusDataStore {
public:
    explicit CurrentNetworkConnectionDataStore(
        std::shared_ptr<VLConnectionManager> connectionManager = VLConnectionManager::sharedInstance());

    [[nodiscard]] const std::shared_ptr<VLConnectionManager>& connectionManager() const { return connectionManager_; }
    // The manager's network type, read when a subscriber subscribes.
    [[nodiscard]] rx::Single<VLNetworkType> fetch() const;
    [[nodiscard]] rx::Single<NetworkReachabilityStatus> fetchStatus() const override;

    [[nodiscard]] static NetworkReachabilityStatus statusForNetworkType(unsigned long type);

private:
    std::shared_ptr<VLConnectionManager> connectionManager_;
};

#pragma once
// Changes of connectivity for the newer screens: from the state at subscription to each notified state,
// so that a view model can reload when the connection returns.

#include "VLNetwork/Data/CurrentNetworkConnectionDataStore.h"
#include "VLNetwork/Data/NetworkReachabilityDataStore.h"

#include "Rx/Observable.h"

#include <memory>

class MonitorNetworkStatusChange {
public:
    MonitorNetworkStatusChange();
    MonitorNetworkStatusChange(std::shared_ptr<MonitorNetworkStatusChangeDataStore> dataStore,
                               std::shared_ptr<CurrentNetworkStatusDataStore> currentStateDataStore);

    // Nothing until the first notification; then one change per notification (equal states included).
    [[nodiscard]] rx::Observable<NetworkReachabilityStatusChange> observe() const;

private:
    std::shared_ptr<MonitorNetworkStatusChangeDataStore> dataStore_;
    std::shared_ptr<CurrentNetworkStatusDataStore> currentStateDataStore_;
};

#include "VLNetwork/UseCase/MonitorNetworkStatusChange.h"

#include "Rx/Observable+Create.h"
#include "Rx/Observable+Transform.h"

MonitorNetworkStatusChange::MonitorNetworkStatusChange()
    : MonitorNetworkStatusChange(std::make_shared<NetworkReachabilityDataStore>(),
                                 std::make_shared<CurrentNetworkConnectionDataStore>()) {}

MonitorNetworkStatusChange::MonitorNetworkStatusChange(
    std::shared_ptr<MonitorNetworkStatusChangeDataStore> dataStore,
    std::shared_ptr<CurrentNetworkStatusDataStore> currentStateDataStore)
    : dataStore_(std::move(dataStore)), currentStateDataStore_(std::move(currentStateDataStore)) {}

rx::Observable<NetworkReachabilityStatusChange> MonitorNetworkStatusChange::observe() const {
    return currentStateDataStore_->fetchStatus()
        .asObservable()
        .concat(dataStore_->observe())
        .scan(NetworkReachabilityStatusChange(),
              [](const NetworkReachabilityStatusChange& change, const NetworkReachabilityStatus& status) {
                  return change.next(status);
              })
        .skip(1);
}

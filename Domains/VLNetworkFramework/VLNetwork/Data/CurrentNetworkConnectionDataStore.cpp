#include "VLNetwork/Data/CurrentNetworkConnectionDataStore.h"

CurrentNetworkConnectionDataStore::CurrentNetworkConnectionDataStore(
    std::shared_ptr<VLConnectionManager> connectionManager)
    : connectionManager_(std::move(connectionManager)) {}

rx::Single<VLNetworkType> CurrentNetworkConnectionDataStore::fetch() const {
    // The stream refers to the store without owning it; the store's owner keeps it alive.
    const CurrentNetworkConnectionDataStore* self = this;
    return rx::Single<VLNetworkType>::deferred(
        [self] { return rx::Single<VLNetworkType>::just(self->connectionManager_->networkType()); });
}

rx::Single<NetworkReachabilityStatus> CurrentNetworkConnectionDataStore::fetchStatus() const {
    return fetch().map([](const VLNetworkType& type) { return statusForNetworkType(type); });
}

NetworkReachabilityStatus CurrentNetworkConnectionDataStore::statusForNetworkType(unsigned long type) {
    switch (type) {
    case VLNetworkTypeNone:
        return NetworkReachabilityStatus::notReachable;
    case VLNetworkTypeWiFi:
        return NetworkReachabilityStatus::reachableViaWifi;
    case VLNetworkType2G:
    case VLNetworkType3G:
    case VLNetworkType4G:
        return NetworkReachabilityStatus::reachableViaWWAN;
    default:
        return NetworkReachabilityStatus::unknown;
    }
}

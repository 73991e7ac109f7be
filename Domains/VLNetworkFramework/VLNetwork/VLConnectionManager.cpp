#include "VLNetwork/VLConnectionManager.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "HTTP/ReachabilityManager.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"

#include <map>
#include <mutex>

namespace {

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<VLConnectionManager>& sharedSlot() {
    static ns::NeverDestroyed<std::shared_ptr<VLConnectionManager>> instance;
    return *instance;
}

const std::map<std::string, VLNetworkType>& technologyTypes() {
    static const std::map<std::string, VLNetworkType> table = {
        {VLRadioAccessTechnologyGPRS, VLNetworkType2G},         {VLRadioAccessTechnologyEdge, VLNetworkType2G},
        {VLRadioAccessTechnologyCDMA1x, VLNetworkType2G},       {VLRadioAccessTechnologyWCDMA, VLNetworkType3G},
        {VLRadioAccessTechnologyHSDPA, VLNetworkType3G},        {VLRadioAccessTechnologyHSUPA, VLNetworkType3G},
        {VLRadioAccessTechnologyCDMAEVDORev0, VLNetworkType3G}, {VLRadioAccessTechnologyCDMAEVDORevA, VLNetworkType3G},
        {VLRadioAccessTechnologyCDMAEVDORevB, VLNetworkType3G}, {VLRadioAccessTechnologyeHRPD, VLNetworkType3G},
        {VLRadioAccessTechnologyLTE, VLNetworkType4G},
    };
    return table;
}

} // namespace

std::shared_ptr<VLConnectionManager> VLConnectionManager::sharedInstance() {
    ns::enlistSharedState<&VLConnectionManager::resetSharedInstanceForTesting>("VLConnectionManager");
    std::lock_guard lock(sharedMutex());
    if (!sharedSlot()) {
        sharedSlot() = std::make_shared<VLConnectionManager>();
    }
    return sharedSlot();
}

void VLConnectionManager::resetSharedInstanceForTesting() {
    std::lock_guard lock(sharedMutex());
    sharedSlot().reset();
}

bool VLConnectionManager::isOffline() const {
    if (!shouldCheckOffline()) {
        return false;
    }
    return http::ReachabilityManager::sharedManager()->networkReachabilityStatus() ==
           http::ReachabilityStatusNotReachable;
}

VLNetworkType VLConnectionManager::networkType() const {
    auto monitor = http::ReachabilityManager::sharedManager();
    if (monitor->isReachableViaWiFi()) {
        return VLNetworkTypeWiFi;
    }
    if (!monitor->isReachable()) {
        return VLNetworkTypeNone;
    }
    std::optional<std::string> technology;
    {
        std::lock_guard lock(sharedMutex());
        if (radioSource_) {
            technology = radioSource_();
        }
    }
    if (!technology) {
        return VLNetworkTypeNone;
    }
    auto it = technologyTypes().find(*technology);
    return it == technologyTypes().end() ? VLNetworkTypeNone : it->second;
}

void VLConnectionManager::setRadioAccessTechnologySource(RadioTechnologySource source) {
    std::lock_guard lock(sharedMutex());
    radioSource_ = std::move(source);
}

void VLConnectionManager::getNetworkConnectivity(std::function<void(bool connected)> completion) {
    auto request = VLRequest::requestWithURL(VLURL::generalBFNUrlWithPath("ping"), VLRequestMethodGET);
    request->setResponseSerializer(VLResponseSerializerTypeData);
    const auto finish = [completion](bool connected) {
        if (connected) {
            ns::Value info = ns::Value::object();
            info.set(http::kReachabilityNotificationStatusItem, static_cast<long>(http::ReachabilityStatusUnknown));
            ns::NotificationCenter::defaultCenter()->postNotificationName(http::kReachabilityDidChangeNotification,
                                                                          nullptr, info);
        }
        if (completion) {
            completion(connected);
        }
    };
    VLNetwork::sharedInstance()->makeRequest(
        request, [finish](const http::ResponseObject&) { finish(true); },
        [finish](const VLNetworkErrorPtr& error) { finish(error && error->code() > 0); });
}

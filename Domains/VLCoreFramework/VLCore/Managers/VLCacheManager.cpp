#include "VLCore/Managers/VLCacheManager.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <vector>

namespace {

struct CachedMap {
    std::optional<ns::Value> value;
    std::vector<ns::ObserverToken> observers;
};

CachedMap& ordersSlot() {
    ns::enlistSharedState<&VLCacheManager::resetForTesting>("VLCacheManager");
    static CachedMap slot;
    return slot;
}
CachedMap& detailsSlot() {
    ns::enlistSharedState<&VLCacheManager::resetForTesting>("VLCacheManager");
    static CachedMap slot;
    return slot;
}

void assertMainThread() {
    VL_ASSERT(ns::DispatchQueue::isMainThread(), "Must call from main thread only");
}

ns::Value& loadedMap(CachedMap& slot, const std::string& key, void (*flush)()) {
    assertMainThread();
    if (!slot.value) {
        const auto stored = VLDiskUtilities::sharedInstance()->valueForKey(key);
        slot.value = stored && stored->isObject() ? *stored : ns::Value::object();
        const auto center = ns::NotificationCenter::defaultCenter();
        for (const auto* name :
             {&ui::UIApplicationWillTerminateNotification, &ui::UIApplicationDidEnterBackgroundNotification}) {
            slot.observers.push_back(
                center->addObserverForName(*name, nullptr, nullptr, [flush](const ns::Notification&) { flush(); }));
        }
    }
    return *slot.value;
}

void setEntry(ns::Value& map, const std::optional<ns::Value>& reply, const std::string& key) {
    if (reply) {
        map.set(key, *reply);
    } else {
        map.remove(key);
    }
}

std::optional<ns::Value> entry(const ns::Value& map, const std::optional<std::string>& key) {
    return key ? map.find(*key) : std::nullopt;
}

} // namespace

std::shared_ptr<VLCacheManager> VLCacheManager::sharedInstance() {
    return vl::shared<VLCacheManager>();
}

ns::Value& VLCacheManager::ordersResponses() {
    return loadedMap(ordersSlot(), VLCacheManagerOrdersKey, &VLCacheManager::flushOrderResponsesToDisk);
}

ns::Value& VLCacheManager::orderDetailResponses() {
    return loadedMap(detailsSlot(), VLCacheManagerOrderDetailsKey, &VLCacheManager::flushOrderDetailsToDisk);
}

std::optional<ns::Value> VLCacheManager::getActiveOrdersForUserGuid(const std::optional<std::string>& guid) const {
    return entry(ordersResponses(), guid);
}

void VLCacheManager::setActiveOrders(const std::optional<ns::Value>& reply, const std::string& guid) {
    setEntry(ordersResponses(), reply, guid);
}

std::optional<ns::Value> VLCacheManager::getOrderDetailForOrderId(const std::optional<std::string>& orderId) const {
    return entry(orderDetailResponses(), orderId);
}

void VLCacheManager::setOrderDetail(const std::optional<ns::Value>& reply, const std::string& orderId) {
    setEntry(orderDetailResponses(), reply, orderId);
}

void VLCacheManager::flushOrderResponsesToDisk() {
    VLDiskUtilities::sharedInstance()->setValue(ordersResponses(), VLCacheManagerOrdersKey);
}

void VLCacheManager::flushOrderDetailsToDisk() {
    VLDiskUtilities::sharedInstance()->setValue(orderDetailResponses(), VLCacheManagerOrderDetailsKey);
}

void VLCacheManager::clearCache() {
    // The signed-out user's replies are dropped from memory too: otherwise the next flush (going to the
    // background) would write them back to disk and they would outlive the log-out.
    const auto emptyMaps = [] {
        for (CachedMap* slot : {&ordersSlot(), &detailsSlot()}) {
            if (slot->value) {
                *slot->value = ns::Value::object();
            }
        }
    };
    if (ns::DispatchQueue::isMainThread()) {
        emptyMaps();
    } else {
        ns::DispatchQueue::main()->async(emptyMaps);
    }
    VLDiskUtilities::sharedInstance()->setValue(std::nullopt, VLCacheManagerOrdersKey);
    VLDiskUtilities::sharedInstance()->setValue(std::nullopt, VLCacheManagerOrderDetailsKey);
}

void VLCacheManager::load() {
    static ns::ObserverToken token;
    token = ns::NotificationCenter::defaultCenter()->addObserverForName(VLNotificationUserLoggedOut, nullptr, nullptr,
                                                                        [](const ns::Notification&) { clearCache(); });
}

void VLCacheManager::resetForTesting() {
    ordersSlot() = CachedMap{};
    detailsSlot() = CachedMap{};
}

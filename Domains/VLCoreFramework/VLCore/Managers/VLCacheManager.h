#pragma once
// Keeps the last order list reply of each user and the last order detail reply of each order, as
// received, so that tickets show without the network. The two maps are read from the disk store on first
// use and written back when the application goes to the background or ends. Main thread only.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline const std::string VLCacheManagerOrdersKey = "ordersCache2";
inline const std::string VLCacheManagerOrderDetailsKey = "orderDetailsCache1";

class VLCacheManager : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLCacheManager> sharedInstance();

    // None when the guid is missing or nothing is cached for it.
    [[nodiscard]] std::optional<ns::Value> getActiveOrdersForUserGuid(const std::optional<std::string>& guid) const;
    // No reply removes the entry.
    void setActiveOrders(const std::optional<ns::Value>& reply, const std::string& guid);
    [[nodiscard]] std::optional<ns::Value> getOrderDetailForOrderId(const std::optional<std::string>& orderId) const;
    void setOrderDetail(const std::optional<ns::Value>& reply, const std::string& orderId);

    // The maps (objects keyed by guid / order id), loaded on first use.
    [[nodiscard]] static ns::Value& ordersResponses();
    [[nodiscard]] static ns::Value& orderDetailResponses();
    static void flushOrderResponsesToDisk();
    static void flushOrderDetailsToDisk();
    // Removes both disk entries; the maps in memory stay for this run.
    static void clearCache();
    // Observes the log-out notice (called by the library's start-up hooks).
    static void load();
    // Forgets the maps in memory, as a new process would.
    static void resetForTesting();

    [[nodiscard]] std::string className() const override { return "VLCacheManager"; }
};

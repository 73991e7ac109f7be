#pragma once
// The device's connection: whether the app is to be treated as offline, what kind of network carries
// the data, and (by a real request) whether the service can be reached.

#include "Foundation/Core/Object.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

enum VLNetworkType : unsigned long {
    VLNetworkTypeNone = 0,
    VLNetworkTypeWiFi = 1,
    VLNetworkType2G = 2,
    VLNetworkType3G = 3,
    VLNetworkType4G = 4,
};

// Radio access technologies of the data service, as the telephony information names them.
inline const std::string VLRadioAccessTechnologyGPRS = "CTRadioAccessTechnologyGPRS";
inline const std::string VLRadioAccessTechnologyEdge = "CTRadioAccessTechnologyEdge";
inline const std::string VLRadioAccessTechnologyCDMA1x = "CTRadioAccessTechnologyCDMA1x";
inline const std::string VLRadioAccessTechnologyWCDMA = "CTRadioAccessTechnologyWCDMA";
inline const std::string VLRadioAccessTechnologyHSDPA = "CTRadioAccessTechnologyHSDPA";
inline const std::string VLRadioAccessTechnologyHSUPA = "CTRadioAccessTechnologyHSUPA";
inline const std::string VLRadioAccessTechnologyCDMAEVDORev0 = "CTRadioAccessTechnologyCDMAEVDORev0";
inline const std::string VLRadioAccessTechnologyCDMAEVDORevA = "CTRadioAccessTechnologyCDMAEVDORevA";
inline const std::string VLRadioAccessTechnologyCDMAEVDORevB = "CTRadioAccessTechnologyCDMAEVDORevB";
inline const std::string VLRadioAccessTechnologyeHRPD = "CTRadioAccessTechnologyeHRPD";
inline const std::string VLRadioAccessTechnologyLTE = "CTRadioAccessTechnologyLTE";

class VLConnectionManager : public ns::Object {
public:
    using RadioTechnologySource = std::function<std::optional<std::string>()>;

    [[nodiscard]] static std::shared_ptr<VLConnectionManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    [[nodiscard]] bool shouldCheckOffline() const { return shouldCheckOffline_.load(); }
    void setShouldCheckOffline(bool value) { shouldCheckOffline_.store(value); }

    // False unless shouldCheckOffline; then true exactly when the reachability monitor says not reachable.
    [[nodiscard]] bool isOffline() const;
    [[nodiscard]] VLNetworkType networkType() const;
    // Pings the gateway; posts the reachability-change notification (status -1) when the service
    // answered, then calls the completion on the main queue.
    void getNetworkConnectivity(std::function<void(bool connected)> completion);

    // The technology of the data service (none on machines without telephony); replaceable for tests.
    void setRadioAccessTechnologySource(RadioTechnologySource source);

    [[nodiscard]] std::string className() const override { return "VLConnectionManager"; }

private:
    std::atomic<bool> shouldCheckOffline_{false};
    RadioTechnologySource radioSource_;
};

#pragma once
// Connectivity as the newer screens see it: four states, and a change of two successive states that tells
// whether it is a reconnection.

#include <cstddef>
#include <functional>

enum class NetworkReachabilityStatus { unknown, notReachable, reachableViaWWAN, reachableViaWifi };

struct NetworkReachabilityStatusChange {
    NetworkReachabilityStatus oldValue = NetworkReachabilityStatus::unknown;
    NetworkReachabilityStatus newValue = NetworkReachabilityStatus::unknown;

    NetworkReachabilityStatusChange() = default;
    NetworkReachabilityStatusChange(NetworkReachabilityStatus oldValue, NetworkReachabilityStatus newValue)
        : oldValue(oldValue), newValue(newValue) {}

    [[nodiscard]] NetworkReachabilityStatusChange next(NetworkReachabilityStatus status) const {
        return {newValue, status};
    }
    [[nodiscard]] bool didReconnect() const {
        const bool wasOff =
            oldValue == NetworkReachabilityStatus::notReachable || oldValue == NetworkReachabilityStatus::unknown;
        const bool isOn = newValue == NetworkReachabilityStatus::reachableViaWifi ||
                          newValue == NetworkReachabilityStatus::reachableViaWWAN;
        return wasOff && isOn;
    }
    bool operator==(const NetworkReachabilityStatusChange&) const = default;
};

#pragma once
// Where the reachability monitor reads the network state. The kernel source looks for a default route
// (/proc/net/route, /proc/net/ipv6_route) and names its interface's kind: wireless LAN as Wi-Fi, mobile
// broadband (ww*, rmnet*, ppp*) as cellular, any other interface (a cable) as Wi-Fi; no default route is
// not reachable. Tests install sources of their own.

#include <string>

namespace http {

enum ReachabilityStatus : long {
    ReachabilityStatusUnknown = -1,
    ReachabilityStatusNotReachable = 0,
    ReachabilityStatusReachableViaWWAN = 1,
    ReachabilityStatusReachableViaWiFi = 2,
};

class ReachabilitySource {
public:
    virtual ~ReachabilitySource() = default;
    [[nodiscard]] virtual ReachabilityStatus currentStatus() = 0;
};

class KernelReachabilitySource : public ReachabilitySource {
public:
    // procRoot holds net/route and net/ipv6_route; sysClassNet holds one folder per interface.
    explicit KernelReachabilitySource(std::string procRoot = "/proc", std::string sysClassNet = "/sys/class/net");

    [[nodiscard]] ReachabilityStatus currentStatus() override;
    // The interface of the default route, or "" when there is none.
    [[nodiscard]] std::string defaultRouteInterface() const;

private:
    std::string procRoot_;
    std::string sysClassNet_;
};

} // namespace http

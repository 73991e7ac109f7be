#include "HTTP/ReachabilitySource.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace http {

KernelReachabilitySource::KernelReachabilitySource(std::string procRoot, std::string sysClassNet)
    : procRoot_(std::move(procRoot)), sysClassNet_(std::move(sysClassNet)) {}

std::string KernelReachabilitySource::defaultRouteInterface() const {
    // IPv4: "Iface Destination Gateway Flags ..." in hex; the default route has destination and mask 0.
    std::ifstream routes(procRoot_ + "/net/route");
    std::string line;
    std::getline(routes, line); // header
    while (std::getline(routes, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask)) {
            continue;
        }
        const unsigned long flagBits = std::stoul(flags, nullptr, 16);
        if (destination == "00000000" && mask == "00000000" && (flagBits & 0x1) && iface != "lo") {
            return iface;
        }
    }
    // IPv6: destination, prefix length, ..., interface last; "::/0" is the default route.
    std::ifstream routes6(procRoot_ + "/net/ipv6_route");
    while (std::getline(routes6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refcnt, use, flags, iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refcnt >> use >>
              flags >> iface)) {
            continue;
        }
        const unsigned long flagBits = std::stoul(flags, nullptr, 16);
        // RTF_UP and not a reject route (RTF_REJECT 0x0200).
        if (destination == std::string(32, '0') && prefix == "00" && (flagBits & 0x1) && !(flagBits & 0x0200) &&
            iface != "lo") {
            return iface;
        }
    }
    return "";
}

ReachabilityStatus KernelReachabilitySource::currentStatus() {
    const std::string iface = defaultRouteInterface();
    if (iface.empty()) {
        return ReachabilityStatusNotReachable;
    }
    std::error_code ignored;
    const auto folder = std::filesystem::path(sysClassNet_) / iface;
    if (std::filesystem::exists(folder / "wireless", ignored) || iface.rfind("wl", 0) == 0) {
        return ReachabilityStatusReachableViaWiFi;
    }
    if (iface.rfind("ww", 0) == 0 || iface.rfind("rmnet", 0) == 0 || iface.rfind("ppp", 0) == 0) {
        return ReachabilityStatusReachableViaWWAN;
    }
    return ReachabilityStatusReachableViaWiFi;
}

} // namespace http

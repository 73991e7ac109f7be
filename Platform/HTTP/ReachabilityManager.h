#pragma once
// Watches whether the network can be reached and by what: a shared monitor that, once started, reads its
// source now and then (and on refresh()), and on every change calls its block and posts
// kReachabilityDidChangeNotification on the main queue with the status under
// kReachabilityNotificationStatusItem.

#include "HTTP/ReachabilitySource.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace ns {
class DispatchWorkItem;
}

namespace http {

inline const std::string kReachabilityDidChangeNotification = "com.velbrin.http.reachability.change";
inline const std::string kReachabilityNotificationStatusItem = "ReachabilityNotificationStatusItem";

class ReachabilityManager : public ns::Object {
public:
    using StatusBlock = std::function<void(ReachabilityStatus status)>;

    // Over the kernel's routes, read every 2 seconds.
    [[nodiscard]] static std::shared_ptr<ReachabilityManager> sharedManager();
    static void resetSharedInstanceForTesting();
    // The next sharedManager() reads this source (tests); nullptr restores the kernel.
    static void setSharedSourceForTesting(std::shared_ptr<ReachabilitySource> source);

    explicit ReachabilityManager(std::shared_ptr<ReachabilitySource> source, double pollInterval = 2.0);
    ~ReachabilityManager() override;

    // Reads the source at once, then every poll interval until stopped.
    void startMonitoring();
    void stopMonitoring();
    [[nodiscard]] bool isMonitoring() const;
    // Reads the source now; a change is announced as by polling. Does nothing while stopped.
    void refresh();

    // Unknown until monitoring has read the source.
    [[nodiscard]] ReachabilityStatus networkReachabilityStatus() const;
    [[nodiscard]] bool isReachable() const;
    [[nodiscard]] bool isReachableViaWWAN() const;
    [[nodiscard]] bool isReachableViaWiFi() const;

    // Called on the main queue for each change.
    void setReachabilityStatusChangeBlock(StatusBlock block);

    // "Unknown", "Not Reachable", "Reachable via WWAN", "Reachable via WiFi".
    [[nodiscard]] static std::string localizedStringForStatus(ReachabilityStatus status);

    [[nodiscard]] std::string className() const override { return "HTTPReachabilityManager"; }

private:
    void schedule();

    const std::shared_ptr<ReachabilitySource> source_;
    const double pollInterval_;
    mutable std::mutex mutex_;
    ReachabilityStatus status_ = ReachabilityStatusUnknown;
    bool monitoring_ = false;
    std::uint64_t generation_ = 0;
    StatusBlock block_;
    std::shared_ptr<ns::DispatchWorkItem> nextPoll_;
};

} // namespace http

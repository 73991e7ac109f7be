#include "HTTP/ReachabilityManager.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace {

class FakeSource : public http::ReachabilitySource {
public:
    std::atomic<http::ReachabilityStatus> status{http::ReachabilityStatusReachableViaWiFi};
    http::ReachabilityStatus currentStatus() override { return status.load(); }
};

TEST(ReachabilityManager, AnnouncesEachChangeWithItsStatus) {
    auto source = std::make_shared<FakeSource>();
    auto manager = std::make_shared<http::ReachabilityManager>(source, 3600);
    std::vector<long long> notified;
    std::vector<http::ReachabilityStatus> blocks;
    auto token = ns::NotificationCenter::defaultCenter()->addObserverForName(
        http::kReachabilityDidChangeNotification, manager, nullptr, [&](const ns::Notification& n) {
            notified.push_back(n.userInfo()[http::kReachabilityNotificationStatusItem].integerValue());
        });
    manager->setReachabilityStatusChangeBlock([&](http::ReachabilityStatus s) { blocks.push_back(s); });
    EXPECT_EQ(manager->networkReachabilityStatus(), http::ReachabilityStatusUnknown);
    EXPECT_FALSE(manager->isReachable());

    manager->startMonitoring();
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return notified.size() == 1; }));
    EXPECT_TRUE(manager->isReachableViaWiFi());

    manager->refresh(); // same state: nothing
    source->status = http::ReachabilityStatusNotReachable;
    manager->refresh();
    source->status = http::ReachabilityStatusReachableViaWWAN;
    manager->refresh();
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return notified.size() == 3; }));
    EXPECT_EQ(notified, (std::vector<long long>{2, 0, 1}));
    EXPECT_EQ(blocks, (std::vector<http::ReachabilityStatus>{http::ReachabilityStatusReachableViaWiFi,
                                                             http::ReachabilityStatusNotReachable,
                                                             http::ReachabilityStatusReachableViaWWAN}));
    EXPECT_TRUE(manager->isReachableViaWWAN());

    manager->stopMonitoring();
    source->status = http::ReachabilityStatusNotReachable;
    manager->refresh();
    ns::RunLoop::main().runUntil([] { return false; }, 0.05);
    EXPECT_EQ(notified.size(), 3u);
}

TEST(ReachabilityManager, SharedManagerTakesTheInjectedSource) {
    auto source = std::make_shared<FakeSource>();
    source->status = http::ReachabilityStatusReachableViaWWAN;
    http::ReachabilityManager::setSharedSourceForTesting(source);
    auto shared = http::ReachabilityManager::sharedManager();
    EXPECT_EQ(shared, http::ReachabilityManager::sharedManager());
    shared->startMonitoring();
    EXPECT_EQ(shared->networkReachabilityStatus(), http::ReachabilityStatusReachableViaWWAN);
}

TEST(KernelReachabilitySource, ReadsTheDefaultRouteAndItsInterface) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(vltest::temporaryRoot()) / "kernel";
    const auto write = [&](const std::string& route, const std::string& route6) {
        fs::create_directories(root / "proc/net");
        std::ofstream(root / "proc/net/route") << route;
        std::ofstream(root / "proc/net/ipv6_route") << route6;
    };
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    fs::create_directories(root / "sys/wlp2s0/wireless");
    fs::create_directories(root / "sys/eth0");
    http::KernelReachabilitySource source((root / "proc").string(), (root / "sys").string());

    struct Case {
        std::string route;
        std::string route6;
        http::ReachabilityStatus status;
    } cases[] = {
        {header + "wlp2s0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n", "",
         http::ReachabilityStatusReachableViaWiFi},
        {header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                  "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
         "", http::ReachabilityStatusReachableViaWiFi},
        {header + "wwan0\t00000000\t00000000\t0001\t0\t0\t700\t00000000\t0\t0\t0\n", "",
         http::ReachabilityStatusReachableViaWWAN},
        {header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", "",
         http::ReachabilityStatusNotReachable},
        {header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fe800000000000000000000000000001 "
         "00000400 00000001 00000000 00000003  wlp2s0\n",
         http::ReachabilityStatusReachableViaWiFi},
        {header,
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
         "ffffffff 00000001 00000000 00200200       lo\n",
         http::ReachabilityStatusNotReachable},
    };
    for (const auto& c : cases) {
        write(c.route, c.route6);
        EXPECT_EQ(source.currentStatus(), c.status) << c.route << c.route6;
    }
}

} // namespace

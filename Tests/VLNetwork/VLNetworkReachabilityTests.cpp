#include "NetworkTestSupport.h"

#include "VLNetwork/Data/CurrentNetworkConnectionDataStore.h"
#include "VLNetwork/Data/NetworkReachabilityDataStore.h"
#include "VLNetwork/UseCase/MonitorNetworkStatusChange.h"
#include "VLNetwork/VLConnectionManager.h"

#include "HTTP/ReachabilityManager.h"
#include "Rx/Observable.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vlnettest;
using S = NetworkReachabilityStatus;

namespace {

class FixedSource : public http::ReachabilitySource {
public:
    http::ReachabilityStatus status = http::ReachabilityStatusReachableViaWiFi;
    http::ReachabilityStatus currentStatus() override { return status; }
};

class FixedStatusStore : public CurrentNetworkStatusDataStore {
public:
    S status = S::reachableViaWifi;
    rx::Single<S> fetchStatus() const override { return rx::Single<S>::just(status); }
};

class VLNetworkReachabilityTest : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        http::ReachabilityManager::setSharedSourceForTesting(source);
        http::ReachabilityManager::resetSharedInstanceForTesting();
        http::ReachabilityManager::sharedManager()->startMonitoring();
        ns::RunLoop::main().runPending(); // the first reading's announcement
        VLConnectionManager::resetSharedInstanceForTesting();
    }
    void change(http::ReachabilityStatus status) {
        source->status = status;
        http::ReachabilityManager::sharedManager()->refresh();
        ns::RunLoop::main().runPending();
    }
    std::shared_ptr<FixedSource> source = std::make_shared<FixedSource>();
};

void post(const ns::Value& userInfo) {
    ns::NotificationCenter::defaultCenter()->postNotificationName(http::kReachabilityDidChangeNotification, nullptr,
                                                                  userInfo);
}

ns::Value status(long value) {
    return ns::Value::object({{http::kReachabilityNotificationStatusItem, value}});
}

} // namespace

TEST_F(VLNetworkReachabilityTest, ChangeRecordTellsReconnections) {
    EXPECT_EQ(NetworkReachabilityStatusChange().next(S::reachableViaWWAN),
              NetworkReachabilityStatusChange(S::unknown, S::reachableViaWWAN));
    EXPECT_TRUE(NetworkReachabilityStatusChange(S::notReachable, S::reachableViaWifi).didReconnect());
    EXPECT_TRUE(NetworkReachabilityStatusChange(S::unknown, S::reachableViaWWAN).didReconnect());
    EXPECT_FALSE(NetworkReachabilityStatusChange(S::reachableViaWWAN, S::reachableViaWifi).didReconnect());
    EXPECT_FALSE(NetworkReachabilityStatusChange(S::unknown, S::notReachable).didReconnect());
}

TEST_F(VLNetworkReachabilityTest, MonitorReportsChangesFromTheStateAtSubscription) {
    auto current = std::make_shared<FixedStatusStore>();
    MonitorNetworkStatusChange monitor(std::make_shared<NetworkReachabilityDataStore>(), current);
    std::vector<NetworkReachabilityStatusChange> changes;
    auto subscription =
        monitor.observe().subscribe([&](const NetworkReachabilityStatusChange& c) { changes.push_back(c); });
    EXPECT_TRUE(changes.empty());
    post(status(0));
    post(ns::Value::object()); // no status item: dropped
    post(status(2));
    post(status(-1));
    post(status(1));
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0], NetworkReachabilityStatusChange(S::reachableViaWifi, S::notReachable));
    EXPECT_TRUE(changes[1].didReconnect());
    EXPECT_EQ(changes[3], NetworkReachabilityStatusChange(S::unknown, S::reachableViaWWAN));
    EXPECT_TRUE(changes[3].didReconnect());
    subscription.dispose();
}

TEST_F(VLNetworkReachabilityTest, MonitorChangesReachTheDataStores) {
    auto manager = VLConnectionManager::sharedInstance();
    EXPECT_FALSE(manager->isOffline());
    manager->setShouldCheckOffline(true);
    EXPECT_EQ(manager->networkType(), VLNetworkTypeWiFi);

    MonitorNetworkStatusChange monitor;
    std::vector<NetworkReachabilityStatusChange> changes;
    auto subscription =
        monitor.observe().subscribe([&](const NetworkReachabilityStatusChange& c) { changes.push_back(c); });
    change(http::ReachabilityStatusNotReachable);
    EXPECT_TRUE(manager->isOffline());
    EXPECT_EQ(manager->networkType(), VLNetworkTypeNone);
    change(http::ReachabilityStatusReachableViaWWAN);
    subscription.dispose();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], NetworkReachabilityStatusChange(S::reachableViaWifi, S::notReachable));
    EXPECT_TRUE(changes[1].didReconnect());

    // Cellular: the radio technology decides the generation; unknown technologies count as none.
    CurrentNetworkConnectionDataStore store(manager);
    const std::pair<std::optional<std::string>, S> technologies[] = {
        {VLRadioAccessTechnologyLTE, S::reachableViaWWAN},
        {VLRadioAccessTechnologyEdge, S::reachableViaWWAN},
        {std::string("CTRadioAccessTechnologyNR"), S::notReachable},
        {std::nullopt, S::notReachable},
    };
    for (const auto& [technology, expected] : technologies) {
        manager->setRadioAccessTechnologySource([technology] { return technology; });
        std::optional<S> fetched;
        (void)store.fetchStatus().subscribe([&](const S& s) { fetched = s; });
        EXPECT_EQ(fetched, expected) << technology.value_or("none");
    }
    EXPECT_EQ(CurrentNetworkConnectionDataStore::statusForNetworkType(3), S::reachableViaWWAN);
    EXPECT_EQ(CurrentNetworkConnectionDataStore::statusForNetworkType(9), S::unknown);
}

TEST_F(VLNetworkReachabilityTest, ConnectivityCheckPingsTheGateway) {
    std::vector<NetworkReachabilityStatus> seen;
    NetworkReachabilityDataStore store;
    auto subscription = store.observe().subscribe([&](const S& s) { seen.push_back(s); });
    // The sandbox has no ping route: a 404 still means the service answered.
    std::optional<bool> connected;
    VLConnectionManager::sharedInstance()->getNetworkConnectivity([&](bool value) { connected = value; });
    ASSERT_TRUE(waitFor([&] { return connected.has_value(); }));
    EXPECT_TRUE(*connected);
    EXPECT_EQ(seen, std::vector<S>{S::unknown});

    VLNetwork::sharedInstance()->setDomain("unreachable.invalid");
    connected.reset();
    VLConnectionManager::sharedInstance()->getNetworkConnectivity([&](bool value) { connected = value; });
    ASSERT_TRUE(waitFor([&] { return connected.has_value(); }));
    EXPECT_FALSE(*connected);
    EXPECT_EQ(seen.size(), 1u);
    subscription.dispose();
}

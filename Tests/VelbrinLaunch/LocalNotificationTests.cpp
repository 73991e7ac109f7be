#include "LaunchTestSupport.h"

#include "Source/Utilities/VLLocalNotificationManager.h"

#include "VLCore/Models/VLVenue.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "CoreLocation/Location.h"
#include "CoreLocation/LocationSource.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/UserDefaults.h"

using namespace launchtest;

namespace {

class LocalNotificationTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        cl::LocationSource::shared()->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    }

    static std::shared_ptr<un::UserNotificationCenter> center() {
        return un::UserNotificationCenter::currentNotificationCenter();
    }
    static std::shared_ptr<VLLocalNotificationManager> manager() {
        return VLLocalNotificationManager::sharedInstance();
    }

    static std::shared_ptr<VLVenue> venue(const std::string& id, double lat = 40.75, double lon = -73.99) {
        auto v = std::make_shared<VLVenue>();
        v->setVenueId(id);
        v->setName("Venue " + id);
        v->setLocation(std::make_shared<cl::Location>(lat, lon));
        return v;
    }

    // Fills the centre with requests of an ad-hoc kind, n1, n2, ...
    static void fill(std::size_t count, const std::string& category = "Other") {
        for (std::size_t i = 1; i <= count; ++i) {
            center()->addNotificationRequest(
                VLLocalNotificationManager::notificationWithIdentifier(
                    "n" + std::to_string(i), "t", ns::Date::now().dateByAddingTimeInterval(600), category, ns::Value()),
                nullptr);
        }
    }

    static ns::ErrorPtr addGeofence(const std::shared_ptr<VLVenue>& v) {
        // Shared: the location prompt keeps its completion and may answer again on a later change.
        struct Answer {
            bool done = false;
            ns::ErrorPtr error;
        };
        auto answer = std::make_shared<Answer>();
        manager()->addGeofenceForVenue(v, [answer](ns::ErrorPtr error) {
            EXPECT_TRUE(ns::DispatchQueue::isMainThread());
            if (!answer->done) {
                answer->error = std::move(error);
                answer->done = true;
            }
        });
        EXPECT_TRUE(ns::RunLoop::main().runUntil([&] { return answer->done; }));
        return answer->error;
    }

    static std::vector<std::string> pendingIdentifiers() {
        std::vector<std::string> ids;
        for (const auto& r : center()->pendingRequests()) {
            ids.push_back(r.identifier);
        }
        return ids;
    }

    static void settle() {
        // Each step hops centre queue → main queue; a few rounds finish chains of them.
        for (int i = 0; i < 6; ++i) {
            ns::RunLoop::main().runUntil([] { return false; }, 0.02);
        }
    }
};

} // namespace

TEST_F(LocalNotificationTest, GeofenceReminderIsBuiltAsDesigned) {
    ASSERT_EQ(addGeofence(venue("77")), nullptr);
    const auto pending = center()->pendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    const auto& r = pending[0];
    EXPECT_EQ(r.identifier, "77");
    EXPECT_EQ(r.content.categoryIdentifier, VLLocalNotificationGeoFenceReminderCategory);
    EXPECT_TRUE(r.content.defaultSound);
    EXPECT_FALSE(r.content.badge);
    EXPECT_EQ(r.content.userInfo["venueId"].stringValue(), "77");
    EXPECT_EQ(r.content.userInfo["venueName"].stringValue(), "Venue 77");
    EXPECT_EQ(r.content.userInfo["GCID"].stringValue(), "geoFence");
    const auto tracking = r.content.userInfo[VLLocalNotificationInfoKeyTracking];
    EXPECT_EQ(tracking["prop62"].stringValue(), "geofencing notification");
    EXPECT_EQ(tracking["campaign"].stringValue(), "chPN-_-geoUS-_-cmpGeofencingVenue-_-typLocal");
    EXPECT_EQ(tracking["eVar8"].stringValue(), "77");
    const auto trigger = std::dynamic_pointer_cast<un::LocationNotificationTrigger>(r.trigger);
    ASSERT_TRUE(trigger);
    EXPECT_FALSE(trigger->repeats());
    EXPECT_EQ(trigger->region()->radius(), 200.0);
    EXPECT_EQ(trigger->region()->identifier(), "77");
    EXPECT_TRUE(trigger->region()->notifyOnEntry());
    EXPECT_FALSE(trigger->region()->notifyOnExit());

    // Entering the circle delivers it once.
    EXPECT_TRUE(center()->deliverDueRequests(ns::Date::now(), cl::LocationCoordinate2D{41.0, -73.99}).empty());
    EXPECT_EQ(center()->deliverDueRequests(ns::Date::now(), cl::LocationCoordinate2D{40.7505, -73.99}).size(), 1u);
    EXPECT_TRUE(center()->pendingRequests().empty());
}

TEST_F(LocalNotificationTest, GeofenceLimitCountsEveryPendingRequest) {
    fill(20);
    ASSERT_EQ(addGeofence(venue("1")), nullptr);
    EXPECT_EQ(center()->pendingRequests().size(), 21u);

    const auto error = addGeofence(venue("2"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), "VLLocalNotificationManagerErrorDomain");
    EXPECT_EQ(error->code(), -3468);
    EXPECT_EQ(error->localizedDescription(), "Error: Geofence notification breaks limit restriction");
    EXPECT_EQ(error->userInfo()["venueId"].stringValue(), "2");
    EXPECT_TRUE(error->userInfo().contains(VLLocalNotificationInfoKeyTracking));
    EXPECT_EQ(center()->pendingRequests().size(), 21u);

    EXPECT_EQ(addGeofence(venue("1"))->code(), -3468) << "even a replacement of its own request";
}

TEST_F(LocalNotificationTest, GeofenceAsksForLocationFirst) {
    auto source = cl::LocationSource::shared();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusNotDetermined);
    source->setPromptAnswer(cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    EXPECT_EQ(addGeofence(venue("5")), nullptr);
    EXPECT_EQ(source->promptCount(), 1);
    EXPECT_EQ(pendingIdentifiers(), std::vector<std::string>{"5"});

    source->setAuthorizationStatus(cl::kCLAuthorizationStatusNotDetermined);
    source->setPromptAnswer(cl::kCLAuthorizationStatusDenied);
    auto error = addGeofence(venue("6"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), -3467);
    EXPECT_EQ(error->localizedDescription(), "Error: Location permission not allowed");

    source->setAuthorizationStatus(cl::kCLAuthorizationStatusDenied);
    const int prompts = source->promptCount();
    EXPECT_EQ(addGeofence(venue("7"))->code(), -3467);
    EXPECT_EQ(source->promptCount(), prompts) << "no prompt once denied";
    EXPECT_EQ(pendingIdentifiers(), std::vector<std::string>{"5"});
}

TEST_F(LocalNotificationTest, ReplacingByCategoryKeepsOneRequest) {
    const auto later = ns::Date::now().dateByAddingTimeInterval(15 * 60);
    manager()->addTicketNotificationWithTicketId("T1", "Don't forget", later, ns::Value::object({{"LNF", true}}),
                                                 nullptr);
    settle();
    manager()->addTicketNotificationWithTicketId("T1", "Don't forget", later, ns::Value(), nullptr);
    settle();
    manager()->addTicketNotificationWithTicketId("T2", "Don't forget", later, ns::Value(), nullptr);
    settle();
    EXPECT_EQ(pendingIdentifiers(), std::vector<std::string>{"T2"});
    const auto trigger =
        std::dynamic_pointer_cast<un::CalendarNotificationTrigger>(center()->pendingRequests()[0].trigger);
    ASSERT_TRUE(trigger);
    EXPECT_FALSE(trigger->repeats());
    EXPECT_FALSE(trigger->dateComponents().timeZone);
    EXPECT_NEAR(trigger->nextTriggerDate()->timeIntervalSince1970(), later.timeIntervalSince1970(), 1.0);

    bool done = false;
    manager()->addLocalNotificationWithIdentifier("A", "hello", later, ns::Value(), [&](ns::ErrorPtr) { done = true; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return done; }));
    const auto adHoc = center()->pendingRequests().back();
    EXPECT_EQ(adHoc.content.categoryIdentifier, "VLLocalNotificationAdHocCategory");
    EXPECT_EQ(adHoc.content.badge, 0L) << "an ad-hoc notification always carries a badge";

    manager()->setLocalNotificationWithBadgeNumber(3);
    settle();
    manager()->setLocalNotificationWithBadgeNumber(4);
    settle();
    std::vector<un::NotificationRequest> badges;
    for (const auto& r : center()->pendingRequests()) {
        if (r.content.categoryIdentifier == VLLocalNotificationBadgeUpdateCategory) {
            badges.push_back(r);
        }
    }
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0].identifier, VLLocalNotificationBadgeUpdateCategory);
    EXPECT_EQ(badges[0].content.badge, 4L);
    EXPECT_EQ(badges[0].content.body, "");
}

TEST_F(LocalNotificationTest, TrimKeepsTheFirstTwentyOfTheCentre) {
    fill(25);
    manager()->cancelLocalNotificationWithCategory(std::string("None pending"), true);
    settle();
    const auto ids = pendingIdentifiers();
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.back(), "n20");

    manager()->cancelLocalNotificationWithCategory(std::string("Other"), false);
    settle();
    EXPECT_TRUE(pendingIdentifiers().empty());
}

TEST_F(LocalNotificationTest, CancelByUserInfoValueRemovesOnlyTheFirstMatch) {
    for (const char* id : {"a", "b", "c"}) {
        center()->addNotificationRequest(VLLocalNotificationManager::notificationWithIdentifier(
                                             id, "t", ns::Date::now(), "X", ns::Value::object({{"ticketId", "9"}})),
                                         nullptr);
    }
    manager()->cancelLocalNotificationWithkey("ticketId", std::string("9"));
    settle();
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"b", "c"}));
    manager()->cancelLocalNotificationWithkey("ticketId", std::nullopt);
    settle();
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"c"}));
    manager()->cancelLocalNotificationWithkey("ticketId", std::string("8"));
    settle();
    EXPECT_EQ(pendingIdentifiers(), (std::vector<std::string>{"c"}));
}

TEST_F(LocalNotificationTest, QueriesAnswerOnTheMainThread) {
    std::optional<std::vector<std::string>> geofences;
    manager()->getGeoFenceLocalNotificationsWithCompletionHandler([&](auto ids) { geofences = ids; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return geofences.has_value(); }));
    EXPECT_TRUE(geofences->empty());

    fill(2);
    addGeofence(venue("3"));
    std::optional<std::vector<un::NotificationRequest>> all;
    manager()->getAllLocalNotificationWithCategory(std::nullopt, [&](auto requests) { all = requests; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return all.has_value(); }));
    EXPECT_EQ(all->size(), 3u);

    std::optional<std::optional<un::NotificationRequest>> one;
    manager()->getLocalNotificationWithIdentifier("3", [&](auto request) { one = request; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return one.has_value(); }));
    ASSERT_TRUE(*one);
    EXPECT_EQ((*one)->identifier, "3");

    geofences.reset();
    manager()->getGeoFenceLocalNotificationsWithCompletionHandler([&](auto ids) { geofences = ids; });
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return geofences.has_value(); }));
    EXPECT_EQ(*geofences, std::vector<std::string>{"3"});
}

TEST_F(LocalNotificationTest, RefusedRequestCarriesItsUserInfo) {
    center()->setAddRequestError(
        ns::Error::make("UNErrorDomain", 1, ns::Value::object({{"venueId", "centre"}, {"extra", 1}})));
    const auto error = addGeofence(venue("8"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), "UNErrorDomain");
    EXPECT_EQ(error->code(), 1);
    EXPECT_EQ(error->userInfo()["venueId"].stringValue(), "centre") << "the centre's entries win";
    EXPECT_EQ(error->userInfo()["GCID"].stringValue(), "geoFence");
    EXPECT_TRUE(logged("Unable to schedule notification of type 8 with error"));
}

TEST_F(LocalNotificationTest, CategoriesAndResetFlag) {
    const auto& categories = VLLocalNotificationManager::notificationCategories();
    ASSERT_EQ(categories.size(), 2u);
    for (const auto& category : categories) {
        ASSERT_EQ(category.actions.size(), 1u);
        EXPECT_EQ(category.actions[0].identifier, "VLLocalNotificationSeeEventAction");
        EXPECT_EQ(category.actions[0].options,
                  un::NotificationActionOptionAuthenticationRequired | un::NotificationActionOptionForeground);
        EXPECT_TRUE(category.intentIdentifiers.empty());
    }
    EXPECT_TRUE(categories.contains(VLLocalNotificationManager::notificationGeoFenceCategory()));
    EXPECT_EQ(VLLocalNotificationManager::minutesToFireLocalNotification(), 15);

    addGeofence(venue("1"));
    fill(1);
    manager()->resetAllGeoFenceNotification();
    settle();
    EXPECT_TRUE(ns::UserDefaults::standardUserDefaults()->boolForKey("VLLocalNotificationGeoFenceReseteFlag"));
    EXPECT_EQ(pendingIdentifiers(), std::vector<std::string>{"n1"});
}

TEST_F(LocalNotificationTest, PendingRequestsSurviveARestart) {
    addGeofence(venue("4"));
    un::UserNotificationCenter::resetSharedInstanceForTesting();
    const auto pending = center()->pendingRequests();
    ASSERT_EQ(pending.size(), 1u);
    const auto trigger = std::dynamic_pointer_cast<un::LocationNotificationTrigger>(pending[0].trigger);
    ASSERT_TRUE(trigger);
    EXPECT_FALSE(trigger->region()->notifyOnExit());
    EXPECT_EQ(pending[0].content.userInfo["venueName"].stringValue(), "Venue 4");
}

TEST_F(LocalNotificationTest, LimitAlertIsTracked) {
    VLUIKit::registerLibraryHooks();
    VLLocalNotificationManager::showMaxNotificationLimitReachedAlertWithProp70Value("venue page");
    ns::RunLoop::main().runPending();
    bool found = false;
    for (const auto& d : dispatches()) {
        if (d.dataLayer["prop62"].stringValue() == "Max Geo Fence") {
            found = true;
            EXPECT_EQ(d.dataLayer["prop61"].stringValue(), "Error: Max Geo Fence");
            EXPECT_EQ(d.dataLayer["prop70"].stringValue(), "venue page");
        }
    }
    EXPECT_TRUE(found);
}

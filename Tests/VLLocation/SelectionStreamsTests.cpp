#include "LocationTestSupport.h"

#include "VLLocation/DataStore/NotifCenterSelectedLocationDataStore.h"
#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "Rx/PublishSubject.h"
#include "Rx/Recorder.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

std::shared_ptr<VLLocationModel> place(const std::string& city, double latitude, double longitude) {
    return VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                  {"countryCode", ns::Value("US")},
                                                                  {"latitude", ns::Value(latitude)},
                                                                  {"longitude", ns::Value(longitude)}}));
}

std::optional<std::string> cityOf(const std::shared_ptr<VLLocationModel>& location) {
    return location ? location->city() : std::nullopt;
}

// A range of whole days from tomorrow on, so that loading it keeps it as it is.
std::shared_ptr<VLDateRange> daysAhead(int from, int to) {
    // One instant for the whole program, in whole seconds: two ranges asked for alike compare equal even when
    // a second ticks between the calls.
    static const double now = std::floor(ns::Date::now().timeIntervalSince1970());
    return std::make_shared<VLDateRange>(ns::Date(now + from * 86400.0), ns::Date(now + to * 86400.0));
}

class SelectionStreamsTest : public locationtest::LocationTest {};

TEST_F(SelectionStreamsTest, ChosenLocationNowAndAtEveryChange) {
    NotifCenterSelectedLocationDataStore store(ns::NotificationCenter::defaultCenter());
    rx::Recorder<std::shared_ptr<VLLocationModel>> first;
    first.subscribe(store.observe());
    ASSERT_EQ(first.count(), 1u);
    EXPECT_EQ(first.values()[0], nullptr); // nothing chosen: all locations

    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298));
    VLLocationManager::setChosenLocation(place("Near Chicago", 41.90, -87.6298)); // same place: no notice
    rx::Recorder<std::shared_ptr<VLLocationModel>> second;
    second.subscribe(store.observe());
    VLLocationManager::setChosenLocation(nullptr);

    std::vector<std::optional<std::string>> seen;
    for (const auto& value : first.values()) {
        seen.push_back(cityOf(value));
    }
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{std::nullopt, "Chicago", std::nullopt}));
    ASSERT_EQ(second.count(), 2u);
    EXPECT_EQ(cityOf(second.values()[0]), "Chicago");
    EXPECT_EQ(second.values()[1], nullptr);
    EXPECT_FALSE(first.isCompleted());

    // A notice from anyone, with any object, reads the owner again.
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLUserLocationDidUpdateNotification,
                                                                  place("Ignored", 1, 1));
    EXPECT_EQ(first.count(), 4u);
    EXPECT_EQ(first.values()[3], nullptr);

    // Another centre hears nothing of the default one.
    NotifCenterSelectedLocationDataStore other(std::make_shared<ns::NotificationCenter>());
    rx::Recorder<std::shared_ptr<VLLocationModel>> elsewhere;
    elsewhere.subscribe(other.observe());
    VLLocationManager::setChosenLocation(place("Boston", 42.3601, -71.0589));
    EXPECT_EQ(elsewhere.count(), 1u);
}

TEST_F(SelectionStreamsTest, DateRangeNowAndAtEveryChange) {
    NotifCenterSelectedDateRangeDataStore store(ns::NotificationCenter::defaultCenter());
    rx::Recorder<std::shared_ptr<VLDateRange>> recorder;
    recorder.subscribe(store.observe());
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_FALSE(recorder.values()[0]->startingDate()); // all dates

    const auto week = daysAhead(1, 7);
    VLSearchDateRange::setSharedDateRange(week);
    VLSearchDateRange::setSharedDateRange(daysAhead(1, 7)); // equal: no notice
    ASSERT_EQ(recorder.count(), 2u);
    EXPECT_TRUE(recorder.values()[1]->isEqual(week.get()));
}

TEST_F(SelectionStreamsTest, PairOfBothFirstAtSubscriptionThenOnePerChange) {
    NotifCenterSelectedFilterOptionDataStore store;
    rx::Recorder<SelectedFilterOption> recorder;
    recorder.subscribe(store.observe());
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.values()[0].first, nullptr);
    EXPECT_FALSE(recorder.values()[0].second->startingDate());

    VLLocationManager::setChosenLocation(place("Chicago", 41.8781, -87.6298));
    const auto week = daysAhead(2, 9);
    VLSearchDateRange::setSharedDateRange(week);
    ASSERT_EQ(recorder.count(), 3u);
    EXPECT_EQ(cityOf(recorder.values()[1].first), "Chicago");
    EXPECT_FALSE(recorder.values()[1].second->startingDate());
    EXPECT_EQ(cityOf(recorder.values()[2].first), "Chicago");
    EXPECT_TRUE(recorder.values()[2].second->isEqual(week.get()));

    // Two subscribers each get their own first pair and every later change.
    rx::Recorder<SelectedFilterOption> late;
    late.subscribe(store.observe());
    VLLocationManager::setChosenLocation(nullptr);
    EXPECT_EQ(recorder.count(), 4u);
    ASSERT_EQ(late.count(), 2u);
    EXPECT_EQ(late.values()[1].first, nullptr);
    EXPECT_TRUE(late.values()[1].second->isEqual(week.get()));
}

TEST_F(SelectionStreamsTest, PairWaitsForBothGivenStreams) {
    rx::PublishSubject<std::shared_ptr<VLLocationModel>> locations;
    rx::PublishSubject<std::shared_ptr<VLDateRange>> dates;
    NotifCenterSelectedFilterOptionDataStore store(locations.asObservable(), dates.asObservable());
    rx::Recorder<SelectedFilterOption> recorder;
    recorder.subscribe(store.observe());
    locations.onNext(place("Chicago", 41.8781, -87.6298));
    locations.onNext(place("Boston", 42.3601, -71.0589));
    EXPECT_EQ(recorder.count(), 0u);
    dates.onNext(nullptr);
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(cityOf(recorder.values()[0].first), "Boston");
    EXPECT_EQ(recorder.values()[0].second, nullptr);
}

} // namespace

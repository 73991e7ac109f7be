#include "LocationTestSupport.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLTracking/Tealium/TealiumHelper.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using LocationPtr = VLLocationManager::LocationPtr;

LocationPtr place(const std::string& city, const std::string& countryCode, double latitude, double longitude,
                  std::optional<double> radius = std::nullopt) {
    auto location = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                           {"countryCode", ns::Value(countryCode)},
                                                                           {"latitude", ns::Value(latitude)},
                                                                           {"longitude", ns::Value(longitude)}}));
    if (radius) {
        location->setSelectedRadiusInMeters(radius);
    }
    return location;
}

std::vector<std::string> cities(const std::vector<LocationPtr>& list) {
    std::vector<std::string> names;
    for (const auto& location : list) {
        names.push_back(location->city().value_or("-"));
    }
    return names;
}

// Every post of one notification name, with its object.
struct Posts {
    explicit Posts(const std::string& name)
        : token(ns::NotificationCenter::defaultCenter()->addObserverForName(
              name, nullptr, nullptr, [this](const ns::Notification& n) { objects.push_back(n.object()); })) {}
    std::vector<ns::ObjectPtr> objects;
    ns::ObserverToken token;
};

// A new process: shared instances and the defaults' memory are gone, the files stay.
void restart() {
    VLLocationManager::resetSharedInstanceForTesting();
    ns::UserDefaults::resetStandardUserDefaults();
}

class LocationStoreTest : public locationtest::LocationTest {};

TEST_F(LocationStoreTest, ChosenPhysicalAndRecentSurviveARestart) {
    auto boston = place("Boston", "US", 42.3601, -71.0589, 40000);
    auto device = std::make_shared<VLLocationModel>();
    device->setLocation(std::make_shared<cl::Location>(40.0, -75.0));
    device->setIsGPSLocation(true);
    VLLocationManager::setChosenLocation(place("Chicago", "US", 41.8781, -87.6298));
    VLLocationManager::setChosenLocation(boston);
    VLLocationManager::setPhysicalLocation(device);

    restart();

    const auto chosen = VLLocationManager::chosenLocation();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->isEqual(boston.get()));
    EXPECT_EQ(chosen->city(), "Boston");
    EXPECT_DOUBLE_EQ(chosen->selectedRadiusInMeters(), 40000);
    const auto physical = VLLocationManager::physicalLocation();
    ASSERT_TRUE(physical);
    EXPECT_TRUE(physical->isGPSLocation());
    EXPECT_TRUE(physical->isEqual(device.get()));
    EXPECT_EQ(cities(VLLocationManager::recentLocations()), (std::vector<std::string>{"Boston", "Chicago"}));
}

TEST_F(LocationStoreTest, UnreadableStoredDataReadsAsNothing) {
    auto defaults = ns::UserDefaults::standardUserDefaults();
    for (const auto& key : {VLUserLocationKey, VLPhysicalLocationKey, VLRecentLocationsKey}) {
        defaults->setObject(ns::PropertyValue(ns::Data::fromString("not an archive")), key);
    }
    EXPECT_FALSE(VLLocationManager::chosenLocation());
    EXPECT_FALSE(VLLocationManager::physicalLocation());
    EXPECT_TRUE(VLLocationManager::recentLocations().empty());
    // A list archive is not a single location, and a single location is not a list.
    defaults->setObject(defaults->objectForKey(VLUserLocationKey), VLRecentLocationsKey);
    VLLocationManager::setChosenLocation(place("Denver", "US", 39.7392, -104.9903));
    defaults->setObject(defaults->objectForKey(VLRecentLocationsKey), VLUserLocationKey);
    EXPECT_FALSE(VLLocationManager::chosenLocation());
}

TEST_F(LocationStoreTest, ChoosingAndClearingAnnouncesSynchronously) {
    Posts posts(VLUserLocationDidUpdateNotification);
    VLLocationManager::setChosenLocation(nullptr); // nothing chosen: nothing to clear
    EXPECT_TRUE(posts.objects.empty());

    auto chicago = place("Chicago", "US", 41.8781, -87.6298);
    VLLocationManager::setChosenLocation(chicago);
    ASSERT_EQ(posts.objects.size(), 1u);
    EXPECT_EQ(posts.objects[0], chicago);

    VLLocationManager::setChosenLocation(nullptr);
    ASSERT_EQ(posts.objects.size(), 2u);
    EXPECT_EQ(posts.objects[1], nullptr);
    EXPECT_FALSE(ns::UserDefaults::standardUserDefaults()->objectForKey(VLUserLocationKey));
    EXPECT_EQ(cities(VLLocationManager::recentLocations()), (std::vector<std::string>{"Chicago"}));
}

TEST_F(LocationStoreTest, SamePlaceRule) {
    // About 4 km north of the centre of Chicago is 0.036 degrees of latitude.
    const struct {
        const char* name;
        double latitudeShift;
        double radiusShift;
        bool replaces;
    } cases[] = {
        {"the same place and radius", 0, 0, false},         {"4 km away, same radius", 0.036, 0, false},
        {"same place, radius 3 km larger", 0, 3000, false}, {"same place, radius 6 km larger", 0, 6000, true},
        {"6 km away, same radius", 0.054, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLUserLocationKey);
        VLLocationManager::setChosenLocation(place("Chicago", "US", 41.8781, -87.6298, 20000));
        Posts posts(VLUserLocationDidUpdateNotification);
        auto next = place("Near Chicago", "US", 41.8781 + c.latitudeShift, -87.6298, 20000 + c.radiusShift);
        VLLocationManager::setChosenLocation(next);
        EXPECT_EQ(posts.objects.size(), c.replaces ? 1u : 0u);
        EXPECT_EQ(VLLocationManager::chosenLocation()->city(), c.replaces ? "Near Chicago" : "Chicago");
    }
    // The GPS flag alone makes the same coordinate a different choice, but the same place still holds.
    auto gps = place("Chicago", "US", 41.8781, -87.6298, 20000);
    gps->setIsGPSLocation(true);
    ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLUserLocationKey);
    VLLocationManager::setChosenLocation(place("Chicago", "US", 41.8781, -87.6298, 20000));
    VLLocationManager::setChosenLocation(gps);
    EXPECT_FALSE(VLLocationManager::chosenLocation()->isGPSLocation());
}

TEST_F(LocationStoreTest, RecentListKeepsEightDistinctNamesNewestFirst) {
    const std::vector<std::string> names{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        VLLocationManager::setChosenLocation(place(names[i], "US", 30.0 + i, -90.0)); // 111 km apart
    }
    EXPECT_EQ(cities(VLLocationManager::recentLocations()),
              (std::vector<std::string>{"I", "H", "G", "F", "E", "D", "C", "B"}));

    // Choosing a listed city moves it to the front without a duplicate.
    VLLocationManager::setChosenLocation(place("D", "US", 33.0, -90.0, 30000));
    EXPECT_EQ(cities(VLLocationManager::recentLocations()),
              (std::vector<std::string>{"D", "I", "H", "G", "F", "E", "C", "B"}));
}

TEST_F(LocationStoreTest, DevicePlacesEnterTheRecentListWithoutTheFlagAndAllLocationsNever) {
    auto fromDevice = place("Austin", "US", 30.2672, -97.7431);
    fromDevice->setIsGPSLocation(true);
    VLLocationManager::setChosenLocation(fromDevice);
    EXPECT_TRUE(VLLocationManager::chosenLocation()->isGPSLocation());
    auto recent = VLLocationManager::recentLocations();
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_FALSE(recent[0]->isGPSLocation());

    // The picker's all-locations choice: no city, the whole-world radius.
    auto everywhere = std::make_shared<VLLocationModel>();
    everywhere->setLocation(std::make_shared<cl::Location>(0, 0));
    everywhere->setSelectedRadiusInMeters(VLLocationModelMaximumWorldDistance);
    VLLocationManager::setChosenLocation(everywhere);
    EXPECT_TRUE(VLLocationManager::chosenLocation()->isEqual(everywhere.get()));
    EXPECT_EQ(cities(VLLocationManager::recentLocations()), (std::vector<std::string>{"Austin"}));
}

TEST_F(LocationStoreTest, UKSiteDefault) {
    const auto paris = place("Paris", "FR", 48.8566, 2.3522);
    const auto leeds = place("Leeds", "GB", 53.8008, -1.5491);
    const struct {
        const char* name;
        const char* region;
        std::vector<LocationPtr> choices; // in order; the last one is chosen
        std::optional<std::string> expected;
    } cases[] = {
        {"not the UK site", "US", {}, std::nullopt},
        {"UK site, nothing chosen", "GB", {}, "London"},
        {"UK site, abroad, no British recent place", "GB", {paris}, "Paris"},
        {"UK site, abroad, a British recent place", "GB", {leeds, paris}, "Leeds"},
        {"UK site, British choice stays", "GB", {paris, leeds}, "Leeds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto defaults = ns::UserDefaults::standardUserDefaults();
        defaults->removeObjectForKey(VLUserLocationKey);
        defaults->removeObjectForKey(VLRecentLocationsKey);
        VLLocale::testWithDeviceRegion(std::string(c.region));
        for (const auto& choice : c.choices) {
            VLLocationManager::setChosenLocation(choice);
        }
        VLLocationManager::sharedInstance()->initChosenLocationForUK();
        const auto chosen = VLLocationManager::chosenLocation();
        EXPECT_EQ(chosen ? chosen->city() : std::nullopt, c.expected);
    }
    VLLocale::testWithDeviceRegion(std::nullopt);
}

TEST_F(LocationStoreTest, LondonIsTheUKDefaultAndTheFirstRecentPlace) {
    VLLocale::testWithDeviceRegion(std::string("GB"));
    VLLocationManager::sharedInstance()->initChosenLocationForUK();
    const auto london = VLLocationManager::chosenLocation();
    ASSERT_TRUE(london);
    EXPECT_EQ(london->state(), "England");
    EXPECT_EQ(london->stateCode(), "ENG");
    EXPECT_EQ(london->country(), "United Kingdom");
    EXPECT_EQ(london->countryCode(), "GB");
    EXPECT_DOUBLE_EQ(london->location()->coordinate().latitude, 51.50853);
    EXPECT_DOUBLE_EQ(london->location()->coordinate().longitude, -0.12573999999999999);
    EXPECT_DOUBLE_EQ(london->selectedRadiusInMeters(), 80467.2);
    EXPECT_FALSE(london->isGPSLocation());
    EXPECT_EQ(cities(VLLocationManager::recentLocations()), (std::vector<std::string>{"London"}));
    VLLocale::testWithDeviceRegion(std::nullopt);
}

TEST_F(LocationStoreTest, OldRecentFileMovesIntoTheDefaultsOnFirstRead) {
    const std::vector<LocationPtr> old{place("Seattle", "US", 47.6062, -122.3321),
                                       place("Portland", "US", 45.5152, -122.6784)};
    ns::KeyedArchiver archiver(true);
    archiver.encodeObjects(old, "root");
    const auto data = archiver.encodedData();
    ASSERT_TRUE(data);
    const auto path = VLLocationManager::oldLocationDataPath();
    auto files = ns::FileManager::defaultManager();
    ASSERT_TRUE(files->createDirectoryAtPath(path.substr(0, path.rfind('/')), true));
    ASSERT_TRUE(data->writeToFile(path));
    restart();

    EXPECT_EQ(cities(VLLocationManager::recentLocations()), (std::vector<std::string>{"Seattle", "Portland"}));
    EXPECT_EQ(VLLocationManager::chosenLocation()->city(), "Seattle");
    EXPECT_FALSE(files->fileExistsAtPath(path, nullptr));

    // Later processes find nothing to move and keep what the user chose since.
    VLLocationManager::setChosenLocation(place("Denver", "US", 39.7392, -104.9903));
    restart();
    EXPECT_EQ(VLLocationManager::chosenLocation()->city(), "Denver");
}

// --- The device position -----------------------------------------------------------------------------

class DevicePositionTest : public LocationStoreTest {
protected:
    void SetUp() override {
        LocationStoreTest::SetUp();
        locationtest::configureSandbox();
        const auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
        TealiumHelper::shared()->tracker().clearRecorded();
    }

    // The impressions handed to the tag manager that carry the device position.
    static std::vector<tagmanager::Dispatch> positionImpressions() {
        std::vector<tagmanager::Dispatch> found;
        for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
            if (dispatch.dataLayer.contains(kTrackingEVar94)) {
                found.push_back(dispatch);
            }
        }
        return found;
    }

    // Asks once and waits for the answer.
    LocationPtr ask() {
        bool done = false;
        LocationPtr answer;
        VLLocationManager::sharedInstance()->getUserLocation([&](const LocationPtr& location) {
            answer = location;
            done = true;
        });
        EXPECT_EQ(VLLocationManager::pendingRequestCount(), 1u);
        EXPECT_TRUE(locationtest::waitFor([&] { return done; }));
        EXPECT_EQ(VLLocationManager::pendingRequestCount(), 0u);
        return answer;
    }
};

TEST_F(DevicePositionTest, APositionBecomesThePhysicalLocationAndTheNearestCity) {
    auto source = cl::LocationSource::shared();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    source->setPosition(cl::LocationCoordinate2D{40.7, -74.0});
    Posts posts(VLPhysicalLocationDidUpdateNotification);

    const auto city = ask();
    ASSERT_TRUE(city);
    EXPECT_EQ(city->city(), "New York"); // the sandbox's nearest place
    EXPECT_TRUE(city->isGPSLocation());

    const auto physical = VLLocationManager::physicalLocation();
    ASSERT_TRUE(physical);
    EXPECT_TRUE(physical->isGPSLocation());
    EXPECT_FALSE(physical->city());
    EXPECT_DOUBLE_EQ(physical->location()->coordinate().latitude, 40.7);
    ASSERT_EQ(posts.objects.size(), 1u);
    const auto impressions = positionImpressions();
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].name, ""); // no key
    EXPECT_EQ(impressions[0].dataLayer[kTrackingEVar94].stringValue(), "40.7,-74");
    // Asking leaves the chosen location to the caller.
    EXPECT_FALSE(VLLocationManager::chosenLocation());
}

TEST_F(DevicePositionTest, FailuresAnswerNothing) {
    auto source = cl::LocationSource::shared();
    // Not permitted: the platform refuses.
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusDenied);
    source->setPosition(cl::LocationCoordinate2D{40.7, -74.0});
    EXPECT_FALSE(ask());
    EXPECT_FALSE(VLLocationManager::physicalLocation());

    // Permitted, but the device knows no position.
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedAlways);
    source->setPosition(std::nullopt);
    EXPECT_FALSE(ask());
    EXPECT_FALSE(VLLocationManager::physicalLocation());

    // A position, but the location service cannot be reached: the position is kept all the same.
    source->setPosition(cl::LocationCoordinate2D{51.5, -0.12});
    VLNetwork::sharedInstance()->setDomain("unreachable.invalid");
    EXPECT_FALSE(ask());
    ASSERT_TRUE(VLLocationManager::physicalLocation());
    EXPECT_DOUBLE_EQ(VLLocationManager::physicalLocation()->location()->coordinate().latitude, 51.5);
}

TEST(LocationSourceTest, LaunchPositionFromOptionOrSetting) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> setting;
        std::optional<cl::LocationCoordinate2D> expected;
    } cases[] = {
        {{"velbrin", "--location", "51.5,-0.12"}, std::nullopt, cl::LocationCoordinate2D{51.5, -0.12}},
        {{"velbrin", "--location= 40.7 , -74"}, "1,1", cl::LocationCoordinate2D{40.7, -74}},
        {{"velbrin"}, "48.85,2.35", cl::LocationCoordinate2D{48.85, 2.35}},
        {{"velbrin", "--location", "91,0"}, std::nullopt, std::nullopt},
        {{"velbrin", "--location", "north"}, std::nullopt, std::nullopt},
        {{"velbrin", "--location"}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        cl::LocationSource::resetSharedForTesting();
        auto defaults = ns::UserDefaults::standardUserDefaults();
        if (c.setting) {
            defaults->setObject(ns::PropertyValue(*c.setting), cl::LocationSourcePositionDefaultsKey);
        } else {
            defaults->removeObjectForKey(cl::LocationSourcePositionDefaultsKey);
        }
        auto source = cl::LocationSource::shared();
        EXPECT_EQ(source->configureFromLaunch(c.arguments), c.expected.has_value());
        EXPECT_EQ(source->position(), c.expected);
        EXPECT_EQ(source->authorizationStatus(),
                  c.expected ? cl::kCLAuthorizationStatusAuthorizedWhenInUse : cl::kCLAuthorizationStatusNotDetermined);
    }
}

} // namespace

#include "ModelsATestSupport.h"

#include "VLCore/Models/VLLocationModel.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<VLLocationModel> model(std::string_view json) {
    return VLLocationModel::initWithDictionary(*ns::Value::parseJSON(json));
}

class LocationModelTest : public ::testing::Test {
protected:
    void SetUp() override { VLLocale::testWithDeviceRegion("US"); }
    void TearDown() override { VLLocale::testWithDeviceRegion(std::nullopt); }
    modelsa::PinnedLocale pinned_{"en_US"};
};

TEST_F(LocationModelTest, ReadsLocationsAndTheRadiusRule) {
    const auto empty = model("{}");
    ASSERT_TRUE(empty->location());
    EXPECT_EQ(empty->coordinateString(), "0.000,0.000");
    EXPECT_DOUBLE_EQ(empty->selectedRadiusInMeters(), VLLocationDefaultRadiusInMeters);

    const auto boston =
        model(R"({"city": "Boston", "state": "Massachusetts", "stateCode": "MA", "country": "United States",
                  "countryCode": "US", "latitude": "42.36008", "longitude": -71.05888})");
    EXPECT_EQ(boston->coordinateString(), "42.360,-71.059");
    EXPECT_EQ(VLLocationModel::coordinateStringWithCoordinate({51.50853, -0.12574}), "51.509,-0.126");

    boston->setSelectedRadiusInMeters(500);
    EXPECT_DOUBLE_EQ(boston->selectedRadiusInMeters(), VLLocationDefaultRadiusInMeters);
    boston->setSelectedRadiusInMeters(1000);
    EXPECT_DOUBLE_EQ(boston->selectedRadiusInMeters(), 1000);
    EXPECT_DOUBLE_EQ(VLLocationModel().selectedRadiusInMeters(), VLLocationDefaultRadiusInMeters);
}

TEST_F(LocationModelTest, DisplayTexts) {
    struct Case {
        const char* json;
        const char* shortText;
        const char* longText;
    };
    const Case cases[] = {
        {R"({"city": "Boston", "state": "Massachusetts", "stateCode": "MA", "country": "United States", "countryCode": "US", "latitude": 42.36, "longitude": -71.06})",
         "Boston, MA", "Boston, MA"},
        {R"({"city": "Boston", "state": "Massachusetts", "stateCode": "", "country": "United States", "countryCode": "US", "latitude": 42.36, "longitude": -71.06})",
         "Boston, Massachusetts", "Boston, Massachusetts"},
        {R"({"city": "London", "stateCode": "ENG", "country": "United Kingdom", "countryCode": "GB", "latitude": 51.5, "longitude": -0.12})",
         "London, United Kingdom", "London, ENG, United Kingdom"},
        {R"({"city": "Berlin", "countryCode": "DE", "latitude": 52.52, "longitude": 13.4})", "Berlin, DE",
         "Berlin, DE"},
        {R"({"countryCode": "US", "latitude": 1.23456, "longitude": 2.5})", "1.235, 2.500", "1.235, 2.500"},
    };
    for (const auto& c : cases) {
        const auto m = model(c.json);
        EXPECT_EQ(m->locationString(), c.shortText) << c.json;
        EXPECT_EQ(m->extendedLocationString(), c.longText) << c.json;
    }
    const auto world = model(R"({"city": "Boston", "countryCode": "US"})");
    world->setSelectedRadiusInMeters(VLLocationModelMaximumWorldDistance);
    EXPECT_EQ(world->locationString(), VLString::allLocationsString());
    EXPECT_EQ(VLLocationModel().locationString(), VLString::allLocationsString());
}

TEST_F(LocationModelTest, EqualityCopyAndArchive) {
    VLCore::registerLibraryHooks();
    const auto a = model(R"({"city": "Boston", "countryCode": "US", "latitude": 42.36, "longitude": -71.06})");
    const auto b = model(R"({"city": "Cambridge", "countryCode": "US", "latitude": 42.36, "longitude": -71.06})");
    EXPECT_TRUE(a->isEqual(b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->hasSameNameAs(*b));
    b->setSelectedRadiusInMeters(500);
    EXPECT_TRUE(a->isEqual(b));
    b->setIsGPSLocation(true);
    EXPECT_FALSE(a->isEqual(b));

    a->setIdentifier("id-1");
    a->setName("Home");
    a->setIsGPSLocation(true);
    const auto copy = a->copy();
    EXPECT_TRUE(copy->isEqual(a));
    EXPECT_EQ(copy->identifier(), "id-1");
    EXPECT_EQ(copy->name(), "Home");

    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(a);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLLocationModel>(*data);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(a));
    EXPECT_EQ(back->city(), "Boston");
    EXPECT_EQ(back->name(), "Home");
    EXPECT_TRUE(back->isGPSLocation());
}

// An archive of an older layout: the degrees as two numbers, no "location".
class LegacyLocation : public ns::Object, public ns::Coding {
public:
    std::string className() const override { return "VLLocationModel"; }
    void encodeWithCoder(ns::KeyedArchiver& coder) const override {
        coder.encodeString(std::string("Paris"), VLLocationCodingKeyCity);
        coder.encodeDouble(48.8566, VLLocationCodingKeyLatitude);
        coder.encodeDouble(2.3522, VLLocationCodingKeyLongitude);
        coder.encodeDouble(2000, VLLocationCodingKeySelectedRadiusInMeters);
    }
};

TEST_F(LocationModelTest, DecodesDegreesWhenTheArchiveHasNoLocation) {
    VLCore::registerLibraryHooks();
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(std::make_shared<LegacyLocation>(), false);
    ASSERT_TRUE(data);
    const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLLocationModel>(*data);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->isCoordinateEqualToCoordinate({48.8566, 2.3522}));
    EXPECT_DOUBLE_EQ(decoded->selectedRadiusInMeters(), 2000);

    const auto again = ns::KeyedArchiver::archivedDataWithRootObject(decoded);
    ASSERT_TRUE(again);
    EXPECT_TRUE(ns::KeyedUnarchiver::unarchivedObjectOfClass<VLLocationModel>(*again)->location());
}

// Archives written before the class was renamed carry "VLLocation"; start-up maps that name to the model.
class RenamedLocation : public LegacyLocation {
public:
    std::string className() const override { return "VLLocation"; }
};

TEST_F(LocationModelTest, DecodesArchivesOfTheOlderClassName) {
    VLCore::registerLibraryHooks();
    ns::KeyedUnarchiver::setClass("VLLocationModel", "VLLocation");
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(std::make_shared<RenamedLocation>(), false);
    ASSERT_TRUE(data);
    const auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLLocationModel>(*data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->city(), "Paris");
    EXPECT_TRUE(decoded->isCoordinateEqualToCoordinate({48.8566, 2.3522}));
}

} // namespace

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include "Foundation/Core/Error.h"
#include "Foundation/IO/FileManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include <random>

using ns::Data;
using ns::KeyedArchiver;
using ns::KeyedUnarchiver;

namespace {

class TestVenue : public ns::Object, public ns::Coding {
public:
    std::string name;
    long capacity = 0;

    std::string className() const override { return "TestVenue"; }
    static bool supportsSecureCoding() { return true; }
    void encodeWithCoder(KeyedArchiver& coder) const override {
        coder.encodeString(name, "name");
        coder.encodeInteger(capacity, "capacity");
    }
    static std::shared_ptr<TestVenue> initWithCoder(KeyedUnarchiver& coder) {
        auto venue = std::make_shared<TestVenue>();
        venue->name = coder.decodeStringForKey("name").value_or("");
        venue->capacity = coder.decodeIntegerForKey("capacity");
        return venue;
    }
};

class TestEvent : public ns::Object, public ns::Coding {
public:
    long eventID = 0;
    std::optional<std::string> name;
    std::optional<ns::Date> date;
    std::optional<ns::Decimal> minPrice;
    std::optional<Data> image;
    ns::Value tags;
    bool parking = false;
    double score = 0;
    std::shared_ptr<TestVenue> venue;
    std::shared_ptr<TestVenue> sameVenue;
    std::vector<std::shared_ptr<TestVenue>> nearby;
    std::map<std::string, std::shared_ptr<TestVenue>> byZone;

    std::string className() const override { return "TestEvent"; }
    static bool supportsSecureCoding() { return true; }
    void encodeWithCoder(KeyedArchiver& coder) const override {
        coder.encodeInteger(eventID, "id");
        coder.encodeString(name, "name");
        coder.encodeDate(date, "date");
        coder.encodeDecimal(minPrice, "minPrice");
        coder.encodeData(image, "image");
        coder.encodeValue(tags, "tags");
        coder.encodeBool(parking, "parking");
        coder.encodeDouble(score, "score");
        coder.encodeObject(venue, "venue");
        coder.encodeObject(sameVenue, "sameVenue");
        coder.encodeObjects(nearby, "nearby");
        coder.encodeObjectDictionary(byZone, "byZone");
    }
    static std::shared_ptr<TestEvent> initWithCoder(KeyedUnarchiver& coder) {
        auto event = std::make_shared<TestEvent>();
        event->eventID = coder.decodeIntegerForKey("id");
        event->name = coder.decodeStringForKey("name");
        event->date = coder.decodeDateForKey("date");
        event->minPrice = coder.decodeDecimalForKey("minPrice");
        event->image = coder.decodeDataForKey("image");
        event->tags = coder.decodeValueForKey("tags").value_or(ns::Value());
        event->parking = coder.decodeBoolForKey("parking");
        event->score = coder.decodeDoubleForKey("score");
        event->venue = coder.decodeObjectOfClass<TestVenue>("venue");
        event->sameVenue = coder.decodeObjectOfClass<TestVenue>("sameVenue");
        event->nearby = coder.decodeArrayOfObjectsOfClass<TestVenue>("nearby").value_or(decltype(nearby){});
        event->byZone = coder.decodeDictionaryOfObjectsOfClass<TestVenue>("byZone").value_or(decltype(byZone){});
        return event;
    }
};

// Archivable, but not safe for secure decoding.
class TestLegacy : public ns::Object, public ns::Coding {
public:
    std::string className() const override { return "TestLegacy"; }
    void encodeWithCoder(KeyedArchiver& coder) const override { coder.encodeInteger(1, "v"); }
    static std::shared_ptr<TestLegacy> initWithCoder(KeyedUnarchiver&) { return std::make_shared<TestLegacy>(); }
};

class NotCodable : public ns::Object {};

class KeyedArchiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeyedUnarchiver::registerClass<TestVenue>("TestVenue");
        KeyedUnarchiver::registerClass<TestEvent>("TestEvent");
        KeyedUnarchiver::registerClass<TestLegacy>("TestLegacy");
    }

    static std::shared_ptr<TestEvent> sampleEvent() {
        auto venue = std::make_shared<TestVenue>();
        venue->name = "Arena";
        venue->capacity = 20000;
        auto other = std::make_shared<TestVenue>();
        other->name = "Club";
        auto event = std::make_shared<TestEvent>();
        event->eventID = 104729;
        event->name = "Opening night";
        event->date = ns::Date(1767225600.5);
        event->minPrice = ns::Decimal::fromString("19.99");
        event->image = Data::fromString(std::string("\x00\x01\xff", 3));
        event->tags = ns::Value::object({{"genres", ns::Value::array({"rock", 1, true})}, {"empty", ns::Value()}});
        event->parking = true;
        event->score = 4.25;
        event->venue = venue;
        event->sameVenue = venue;
        event->nearby = {other, venue};
        event->byZone = {{"north", other}};
        return event;
    }

    static Data sampleArchive() {
        ns::ErrorPtr error;
        auto data = KeyedArchiver::archivedDataWithRootObject(sampleEvent(), true, &error);
        EXPECT_TRUE(data) << (error ? error->description() : "");
        return data.value_or(Data());
    }
};

} // namespace

TEST_F(KeyedArchiverTest, RoundTripKeepsValuesAndSharedObjects) {
    ns::ErrorPtr error;
    const auto event = KeyedUnarchiver::unarchivedObjectOfClass<TestEvent>(sampleArchive(), &error);
    ASSERT_TRUE(event) << (error ? error->description() : "");
    EXPECT_FALSE(error);
    EXPECT_EQ(event->eventID, 104729);
    EXPECT_EQ(event->name, "Opening night");
    EXPECT_EQ(event->date, ns::Date(1767225600.5));
    ASSERT_TRUE(event->minPrice);
    EXPECT_EQ(event->minPrice->stringValue(), "19.99");
    EXPECT_EQ(event->image, Data::fromString(std::string("\x00\x01\xff", 3)));
    EXPECT_EQ(event->tags["genres"][0].stringValue(), "rock");
    EXPECT_TRUE(event->tags["genres"][1].isIntegral());
    EXPECT_TRUE(event->tags.contains("empty"));
    EXPECT_TRUE(event->parking);
    EXPECT_EQ(event->score, 4.25);
    ASSERT_TRUE(event->venue);
    EXPECT_EQ(event->venue->name, "Arena");
    EXPECT_EQ(event->venue->capacity, 20000);
    EXPECT_EQ(event->venue, event->sameVenue) << "one object referenced twice stays one object";
    ASSERT_EQ(event->nearby.size(), 2u);
    EXPECT_EQ(event->nearby[1], event->venue);
    EXPECT_EQ(event->byZone.at("north"), event->nearby[0]);
}

TEST_F(KeyedArchiverTest, ObjectsAreStoredOnceWithKeysInWriteOrder) {
    const auto archive = nlohmann::ordered_json::from_cbor(sampleArchive().vector());
    EXPECT_EQ(archive["$objects"].size(), 3u) << "event, arena and club";
    std::vector<std::string> keys;
    for (const auto& [key, value] : archive["$objects"][0]["$fields"].items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "date", "minPrice", "image", "tags", "parking", "score",
                                              "venue", "sameVenue", "nearby", "byZone"}));
}

TEST_F(KeyedArchiverTest, SecureDecodingChecksAllowedClasses) {
    const Data archive = sampleArchive();
    ns::ErrorPtr error;
    EXPECT_FALSE(KeyedUnarchiver::unarchivedObjectOfClass<TestVenue>(archive, &error)) << "root of another class";
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ns::NSCoderReadCorruptError);
    EXPECT_TRUE(KeyedUnarchiver::unarchivedObjectOfClasses({"TestEvent", "TestVenue"}, archive));
    EXPECT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(archive));

    // A class that does not declare secure coding is refused by secure archiving and decoding alike.
    error.reset();
    EXPECT_FALSE(KeyedArchiver::archivedDataWithRootObject(std::make_shared<TestLegacy>(), true, &error));
    EXPECT_TRUE(error);
    const auto legacy = KeyedArchiver::archivedDataWithRootObject(std::make_shared<TestLegacy>(), false);
    ASSERT_TRUE(legacy);
    error.reset();
    EXPECT_FALSE(KeyedUnarchiver::unarchivedObjectOfClasses({"TestLegacy"}, *legacy, &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(*legacy));

    error.reset();
    EXPECT_FALSE(KeyedArchiver::archivedDataWithRootObject(std::make_shared<NotCodable>(), false, &error));
    EXPECT_TRUE(error);
}

TEST_F(KeyedArchiverTest, OldClassNamesMapToNewOnes) {
    auto venue = std::make_shared<TestVenue>();
    venue->name = "Old";
    KeyedArchiver archiver(true);
    archiver.setClassName("TestRetiredVenue", "TestVenue");
    archiver.encodeObject(venue, "root");
    const auto data = archiver.encodedData();
    ASSERT_TRUE(data);
    ns::ErrorPtr error;
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(*data, &error)) << "unknown class name";
    EXPECT_TRUE(error);

    KeyedUnarchiver unarchiver(*data);
    unarchiver.setClassForThisArchive("TestVenue", "TestRetiredVenue");
    EXPECT_EQ(std::dynamic_pointer_cast<TestVenue>(unarchiver.decodeObjectForKey("root"))->name, "Old");

    KeyedUnarchiver::setClass("TestVenue", "TestRetiredVenue");
    const auto decoded = KeyedUnarchiver::unarchivedObjectOfClass<TestVenue>(*data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, "Old");
}

TEST_F(KeyedArchiverTest, TopLevelKeysAndMissingValues) {
    KeyedArchiver archiver;
    archiver.encodeInt64(-5, "count");
    archiver.encodeString(std::nullopt, "nothing");
    archiver.encodeObject(nullptr, "none");
    const auto data = archiver.encodedData();
    ASSERT_TRUE(data);
    KeyedUnarchiver unarchiver(*data);
    ASSERT_TRUE(unarchiver.isValid());
    EXPECT_EQ(unarchiver.decodeInt64ForKey("count"), -5);
    EXPECT_TRUE(unarchiver.containsValueForKey("nothing"));
    EXPECT_FALSE(unarchiver.decodeStringForKey("nothing"));
    EXPECT_FALSE(unarchiver.decodeObjectForKey("none"));
    EXPECT_FALSE(unarchiver.containsValueForKey("absent"));
    EXPECT_EQ(unarchiver.decodeIntegerForKey("absent"), 0);
    EXPECT_FALSE(unarchiver.decodeBoolForKey("absent"));
    EXPECT_FALSE(unarchiver.decodeStringForKey("count")) << "a number is not a string";
    EXPECT_FALSE(unarchiver.error());
}

TEST_F(KeyedArchiverTest, DamagedArchivesDecodeToNothingWithAnError) {
    const Data archive = sampleArchive();
    for (std::size_t length = 0; length < archive.length(); ++length) {
        ns::ErrorPtr error;
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(archive.subdata(0, length), &error)) << length;
        EXPECT_TRUE(error) << length;
    }
    std::vector<Data> garbage = {Data::fromString("not an archive"), Data::fromString("{}"),
                                 Data(nlohmann::json::to_cbor(nlohmann::json{{"$archiver", "NSKeyedArchiver"}})),
                                 Data(std::vector<std::uint8_t>(100000, 0x81))};
    for (const auto& data : garbage) {
        ns::ErrorPtr error;
        EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithData(data, &error));
        EXPECT_TRUE(error);
    }
    // Flipped bytes may still decode to something, but never crash or report success with nothing.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> bytes = archive.vector();
        bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
        ns::ErrorPtr error;
        const auto object = KeyedUnarchiver::unarchiveObjectWithData(Data(bytes), &error);
        EXPECT_TRUE(object || error);
    }
}

TEST_F(KeyedArchiverTest, FileRoundTrip) {
    const std::string path = ns::FileManager::cachesDirectory() + "/event.archive";
    ns::FileManager::defaultManager()->createDirectoryAtPath(ns::FileManager::cachesDirectory(), true);
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(sampleEvent(), path));
    // What an interrupted write of this archive left an hour ago goes when the archive is read.
    const std::string leftover = ns::FileManager::cachesDirectory() + "/.event.archive.Zz9Yy8";
    ASSERT_TRUE(ns::Data::fromString("partial").writeToFile(leftover, false));
    std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const auto event = std::dynamic_pointer_cast<TestEvent>(KeyedUnarchiver::unarchiveObjectWithFile(path));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->name, "Opening night");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    ns::ErrorPtr error;
    EXPECT_FALSE(KeyedUnarchiver::unarchiveObjectWithFile(path + ".missing", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 260);
}

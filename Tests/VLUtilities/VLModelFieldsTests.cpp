// The field table: JSON reading with second keys and own readers, equality and hash by flags, deep
// copies and keyed archives, on two small models.
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/IO/Coding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using VLModelFields::field;
using enum VLModelFields::Flag;

// A nested model that copies itself.
class Part : public ns::Object, public ns::Coding {
public:
    static std::shared_ptr<Part> initWithDictionary(const ns::Value& dictionary) {
        auto part = std::make_shared<Part>();
        part->label = VLDictionary::stringValueForKey(dictionary, "label");
        return part;
    }
    static std::shared_ptr<Part> initWithCoder(ns::KeyedUnarchiver& coder) {
        auto part = std::make_shared<Part>();
        part->label = coder.decodeStringForKey("label");
        return part;
    }
    static bool supportsSecureCoding() { return true; }
    void encodeWithCoder(ns::KeyedArchiver& coder) const override { coder.encodeString(label, "label"); }
    [[nodiscard]] std::shared_ptr<Part> copy() const { return std::make_shared<Part>(*this); }
    [[nodiscard]] std::string className() const override { return "FieldsTestPart"; }
    [[nodiscard]] bool isEqual(const ns::Object* other) const override {
        const auto* part = dynamic_cast<const Part*>(other);
        return part && part->label == label;
    }
    [[nodiscard]] std::size_t hash() const override { return std::hash<std::optional<std::string>>{}(label); }

    std::optional<std::string> label;
};

class Thing : public ns::Object {
public:
    std::optional<std::string> name;
    std::optional<std::string> code;
    std::optional<std::string> city;
    bool flag = false;
    long long count = 0;
    double ratio = 0;
    std::optional<ns::Date> date;
    std::optional<ns::Decimal> amount;
    std::optional<ns::Value> extra;
    std::shared_ptr<Part> part;
    std::optional<std::vector<std::shared_ptr<Part>>> parts;
    std::optional<std::string> note;
    std::optional<std::string> local;

    static std::optional<ns::Date> dateAt(const ns::Value& dictionary, std::string_view key) {
        const auto seconds = VLDictionary::numberValueForKey(dictionary, key);
        return seconds ? std::optional(ns::Date(seconds->doubleValue())) : std::nullopt;
    }
    static std::optional<ns::Value> valueAt(const ns::Value& dictionary, std::string_view key) {
        return dictionary.find(key);
    }

    static constexpr auto all = std::tuple{
        field(&Thing::name, {.key = "name", .fallback = "title"}),
        field(&Thing::code, {.key = "code", .archive = "c"}, NotHashed),
        field(&Thing::city, {.key = "venue.city"}, KeyPath),
        field(&Thing::flag, {.key = "flag", .fallback = "isFlag"}),
        field(&Thing::count, {.key = "count"}),
        field(&Thing::ratio, {.key = "ratio"}),
        field(&Thing::date, {.key = "date"}, None, &dateAt),
        field(&Thing::amount, {.key = "amount"}),
        field(&Thing::extra, {.key = "extra"}, None, &valueAt),
        field(&Thing::part, {.key = "part"}),
        field(&Thing::parts, {.key = "parts"}),
        field(&Thing::note, {.key = "note"}, NotCompared),
        field(&Thing::local, {.key = "local"}, NotRead | NotArchived),
    };
};

// Equality needs both ids.
struct Keyed : ns::Object {
    std::optional<std::string> id;
    static constexpr auto all = std::tuple{field(&Keyed::id, {.key = "id"}, AbsentUnequal)};
};

ns::Value json(std::string_view text) {
    return *ns::Value::parseJSON(text);
}

ns::Value fullThing() {
    return json(R"({"name": "N", "code": "C", "venue": {"city": "Leeds"}, "flag": true, "count": 7, "ratio": 0.5,
                    "date": 100, "amount": "12.50", "extra": [1, "a"], "part": {"label": "p"},
                    "parts": [{"label": "a"}, {"label": "b"}], "note": "x", "local": "ignored"})");
}

TEST(ModelFieldsTest, ReadsKeysSecondKeysKeyPathsAndOwnReaders) {
    Thing thing;
    VLModelFields::readJSON(thing, Thing::all, fullThing());
    EXPECT_EQ(thing.name, "N");
    EXPECT_EQ(thing.city, "Leeds");
    EXPECT_TRUE(thing.flag);
    EXPECT_EQ(thing.count, 7);
    EXPECT_EQ(thing.ratio, 0.5);
    EXPECT_EQ(thing.date, ns::Date(100));
    EXPECT_EQ(thing.amount, ns::Decimal::fromString("12.5", "."));
    EXPECT_EQ(thing.extra, json(R"([1, "a"])"));
    ASSERT_TRUE(thing.part);
    EXPECT_EQ(thing.part->label, "p");
    ASSERT_TRUE(thing.parts);
    EXPECT_EQ(thing.parts->size(), 2u);
    EXPECT_EQ(thing.local, std::nullopt);

    // The second key counts only when the first gives nothing (absent, NO).
    const struct {
        const char* json;
        std::optional<std::string> name;
        bool flag;
    } rows[] = {
        {R"({"title": "T", "isFlag": true})", "T", true},
        {R"({"name": "N", "title": "T", "flag": false, "isFlag": true})", "N", true},
        {R"({"name": "N", "title": "T", "flag": true, "isFlag": false})", "N", true},
        {R"({"parts": "not a list"})", std::nullopt, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        Thing other;
        VLModelFields::readJSON(other, Thing::all, json(row.json));
        EXPECT_EQ(other.name, row.name);
        EXPECT_EQ(other.flag, row.flag);
        EXPECT_FALSE(other.parts);
    }
}

// A date has no typed getter: a field of it without its own reader is a programming error.
struct Undated : ns::Object {
    std::optional<ns::Date> when;
    static constexpr auto all = std::tuple{field(&Undated::when, {.key = "when"})};
};

// The same field with its own reader and archive form: whole seconds as text.
struct Dated : ns::Object {
    std::optional<ns::Date> when;
    static std::optional<ns::Date> read(const ns::Value& dictionary, std::string_view key) {
        const auto seconds = VLDictionary::numberValueForKey(dictionary, key);
        return seconds ? std::optional(ns::Date(seconds->doubleValue())) : std::nullopt;
    }
    static void encode(ns::KeyedArchiver& coder, const std::optional<ns::Date>& date, std::string_view key) {
        coder.encodeString(
            date ? std::optional(std::to_string(std::llround(date->timeIntervalSince1970()))) : std::nullopt, key);
    }
    static std::optional<ns::Date> decode(ns::KeyedUnarchiver& coder, std::string_view key) {
        const auto text = coder.decodeStringForKey(key);
        return text ? std::optional(ns::Date(std::stod(*text))) : std::nullopt;
    }
    static constexpr auto all = std::tuple{field(&Dated::when, {.key = "when"}, None, &read, {&encode, &decode})};
};

TEST(ModelFieldsTest, OwnReadersAndArchiveFormsOverrideTheKinds) {
    Undated undated;
    EXPECT_THROW(VLModelFields::readJSON(undated, Undated::all, json(R"({"when": 1})")), ns::AssertionFailure);

    Dated dated;
    VLModelFields::readJSON(dated, Dated::all, json(R"({"when": 100})"));
    EXPECT_EQ(dated.when, ns::Date(100));
    ns::KeyedArchiver coder;
    VLModelFields::encodeFields(dated, coder, Dated::all);
    ns::KeyedUnarchiver reader(*coder.encodedData());
    EXPECT_EQ(reader.decodeStringForKey("when"), "100");
    Dated back;
    VLModelFields::decodeFields(back, reader, Dated::all);
    EXPECT_EQ(back.when, ns::Date(100));
}

TEST(ModelFieldsTest, EqualityAndHashFollowTheFlags) {
    Thing a;
    VLModelFields::readJSON(a, Thing::all, fullThing());
    Thing b = a;
    VLModelFields::deepCopyFields(b, Thing::all);
    EXPECT_TRUE(VLModelFields::equalFields(a, b, Thing::all));
    EXPECT_EQ(VLModelFields::hashFields(a, Thing::all), VLModelFields::hashFields(b, Thing::all));

    b.note = "other"; // not compared
    EXPECT_TRUE(VLModelFields::isEqual(a, &b, Thing::all));
    b.code = "other"; // compared, not hashed
    EXPECT_FALSE(VLModelFields::equalFields(a, b, Thing::all));
    EXPECT_EQ(VLModelFields::hashFields(a, Thing::all), VLModelFields::hashFields(b, Thing::all));
    b.code = a.code;
    b.parts->back()->label = "changed"; // nested models compare by value
    EXPECT_FALSE(VLModelFields::equalFields(a, b, Thing::all));
    EXPECT_NE(VLModelFields::hashFields(a, Thing::all), VLModelFields::hashFields(b, Thing::all));

    // Two equal values don't cancel out, and the field that holds a value counts.
    Thing twice, nameOnly, cityOnly;
    twice.name = twice.city = "X";
    nameOnly.name = "X";
    cityOnly.city = "X";
    const auto hashOf = [](const Thing& t) { return VLModelFields::hashFields(t, Thing::all); };
    EXPECT_NE(hashOf(twice), hashOf(Thing()));
    EXPECT_NE(hashOf(nameOnly), hashOf(cityOnly));

    const Part part;
    EXPECT_FALSE(VLModelFields::isEqual(a, &part, Thing::all));
    EXPECT_FALSE(VLModelFields::isEqual(a, nullptr, Thing::all));

    Keyed none, alsoNone, one, alsoOne;
    one.id = alsoOne.id = "1";
    EXPECT_FALSE(VLModelFields::equalFields(none, alsoNone, Keyed::all));
    EXPECT_FALSE(VLModelFields::equalFields(none, one, Keyed::all));
    EXPECT_TRUE(VLModelFields::equalFields(one, alsoOne, Keyed::all));
}

TEST(ModelFieldsTest, DeepCopyGivesNestedModelsOfTheirOwn) {
    Thing a;
    VLModelFields::readJSON(a, Thing::all, fullThing());
    Thing b = a;
    VLModelFields::deepCopyFields(b, Thing::all);
    EXPECT_NE(a.part.get(), b.part.get());
    EXPECT_NE(a.parts->front().get(), b.parts->front().get());
    b.part->label = "changed";
    EXPECT_EQ(a.part->label, "p");
}

TEST(ModelFieldsTest, ArchiveWritesEveryArchivedKeyAndReadsItBack) {
    ns::KeyedUnarchiver::registerClass<Part>("FieldsTestPart");
    const auto roundTrip = [](const Thing& thing) {
        ns::KeyedArchiver coder;
        VLModelFields::encodeFields(thing, coder, Thing::all);
        const auto data = coder.encodedData();
        ns::KeyedUnarchiver reader(*data);
        std::vector<std::string> keys;
        for (const char* key :
             {"name", "c", "code", "venue.city", "date", "amount", "extra", "part", "parts", "note", "local"}) {
            if (reader.decodeValueForKey(key)) {
                keys.push_back(key);
            }
        }
        Thing back;
        VLModelFields::decodeFields(back, reader, Thing::all);
        return std::pair{back, keys};
    };
    const std::vector<std::string> written = {"name",  "c",    "venue.city", "date", "amount",
                                              "extra", "part", "parts",      "note"};

    Thing full;
    VLModelFields::readJSON(full, Thing::all, fullThing());
    const auto [back, keys] = roundTrip(full);
    EXPECT_EQ(keys, written);
    EXPECT_TRUE(VLModelFields::equalFields(full, back, Thing::all));
    EXPECT_EQ(back.note, "x");
    EXPECT_EQ(back.local, std::nullopt);
    EXPECT_EQ(back.count, 7);
    EXPECT_EQ(back.ratio, 0.5);

    // Absent values are written as nulls and come back absent.
    const auto [emptyBack, emptyKeys] = roundTrip(Thing());
    EXPECT_EQ(emptyKeys, written);
    EXPECT_TRUE(VLModelFields::equalFields(Thing(), emptyBack, Thing::all));
    EXPECT_FALSE(emptyBack.extra || emptyBack.parts || emptyBack.part || emptyBack.date || emptyBack.amount);
}

} // namespace

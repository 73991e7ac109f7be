#include "VLUtilities/Core/VLDictionary.h"

#include <gtest/gtest.h>

#include <optional>

using namespace VLDictionary;

namespace {

ns::Value sample() {
    return *ns::Value::parseJSON(R"({
        "name": "Arena", "id": 42, "price": 12.5, "flag": true, "nothing": null,
        "latitude": "51.50853", "longitude": "-0.12573999999999999", "count": " 7 ", "word": "abc",
        "yes": "true", "one": "1", "no": "false", "list": [1, 2], "object": {"a": 1},
        "huge": "1e999", "hex": "0x1A",
        "venue": {"city": "London", "address": {"zip": "SW1A 1AA"}}, "buyFees": {"buyFee": "3.75"}
    })");
}

struct Row {
    const char* path;
    std::optional<std::string> string;
    std::optional<double> number;
    long long integer;
    double real;
    bool flag;
};

} // namespace

// One row per kind of stored value: what each scalar reader gives for it.
TEST(VLDictionaryTest, ScalarReadersFollowOneRulePerReader) {
    const auto d = sample();
    const Row rows[] = {
        {"name", "Arena", std::nullopt, 0, 0, false},
        {"id", "42", 42, 42, 42, true},
        {"price", "12.5", 12.5, 12, 12.5, true},
        {"flag", std::nullopt, 1, 1, 1, true},
        {"nothing", std::nullopt, std::nullopt, 0, 0, false},
        {"missing", std::nullopt, std::nullopt, 0, 0, false},
        {"latitude", "51.50853", 51.50853, 51, 51.50853, true},
        {"longitude", "-0.12573999999999999", -0.12573999999999999, 0, -0.12573999999999999, false},
        {"count", " 7 ", 7, 7, 7, true},
        {"word", "abc", std::nullopt, 0, 0, false},
        {"yes", "true", std::nullopt, 0, 0, true},
        {"one", "1", 1, 1, 1, true},
        {"no", "false", std::nullopt, 0, 0, false},
        {"list", std::nullopt, std::nullopt, 0, 0, false},
        {"object", std::nullopt, std::nullopt, 0, 0, false},
        {"venue.city", "London", std::nullopt, 0, 0, false},
        {"buyFees.buyFee", "3.75", 3.75, 3, 3.75, true},
        {"venue.address.zip", "SW1A 1AA", std::nullopt, 0, 0, false},
        {"venue.missing.zip", std::nullopt, std::nullopt, 0, 0, false},
        {"name.length", std::nullopt, std::nullopt, 0, 0, false},
        {"huge", "1e999", std::nullopt, 0, 0, true},
        {"hex", "0x1A", std::nullopt, 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(stringValueForKeyPath(d, row.path), row.string);
        const auto number = numberValueForKeyPath(d, row.path);
        ASSERT_EQ(number.has_value(), row.number.has_value());
        if (number) {
            EXPECT_DOUBLE_EQ(number->doubleValue(), *row.number);
        }
        EXPECT_EQ(integerValueForKeyPath(d, row.path), row.integer);
        EXPECT_DOUBLE_EQ(doubleValueForKeyPath(d, row.path), row.real);
        EXPECT_EQ(boolValueForKeyPath(d, row.path), row.flag);
    }
}

TEST(VLDictionaryTest, DecimalTextsKeepEveryDigit) {
    const auto d = sample();
    EXPECT_EQ(decimalValueForKeyPath(d, "longitude")->stringValue(), "-0.12573999999999999");
    EXPECT_EQ(decimalValueForKeyPath(d, "buyFees.buyFee")->stringValue(), "3.75");
    EXPECT_EQ(decimalValueForKeyPath(d, "price")->stringValue(), "12.5");
    EXPECT_FALSE(decimalValueForKeyPath(d, "word"));
    EXPECT_FALSE(decimalValueForKeyPath(d, "huge"));
}

// JSON numbers are read from their text, never through a double.
TEST(VLDictionaryTest, DecimalNumbersAreReadFromTheirText) {
    const auto d = *ns::Value::parseJSON(
        R"({"long": 19.990000000000000213, "price": 48.50, "exp": 1.5e2, "whole": 48, "big": 1e200, "neg": -0.07})");
    EXPECT_EQ(decimalValueForKeyPath(d, "long")->stringValue(), "19.990000000000000213");
    EXPECT_EQ(decimalValueForKeyPath(d, "price")->stringValue(), "48.5");
    EXPECT_EQ(decimalValueForKeyPath(d, "exp")->stringValue(), "150");
    EXPECT_EQ(decimalValueForKeyPath(d, "whole")->stringValue(), "48");
    EXPECT_EQ(decimalValueForKeyPath(d, "neg")->stringValue(), "-0.07");
    EXPECT_FALSE(decimalValueForKeyPath(d, "big"));
    // Built in code there is no text: the double's shortest form.
    EXPECT_EQ(decimalFromValue(ns::Value(0.1))->stringValue(), "0.1");
}

TEST(VLDictionaryTest, ForKeyFormsTakeTheKeyLiterally) {
    auto d = ns::Value::object({{"a.b", "dotted"}, {"a", ns::Value::object({{"b", "nested"}})}});
    EXPECT_EQ(stringValueForKey(d, "a.b"), "dotted");
    EXPECT_EQ(stringValueForKeyPath(d, "a.b"), "nested");
}

TEST(VLDictionaryTest, ContainerReadersAndDefaults) {
    const auto d = sample();
    EXPECT_EQ(arrayValueForKey(d, "list")->size(), 2u);
    EXPECT_FALSE(arrayValueForKey(d, "object"));
    EXPECT_FALSE(arrayValueForKey(d, "nothing"));
    EXPECT_EQ(dictionaryValueForKeyPath(d, "venue.address")->size(), 1u);
    EXPECT_FALSE(dictionaryValueForKey(d, "list"));

    const auto fallback = ns::Value::object({{"x", 1}});
    EXPECT_EQ(dictionaryValueForKeyPath(d, "missing", fallback), fallback);
    EXPECT_EQ(dictionaryValueForKeyPath(d, "name", fallback), fallback);
    EXPECT_EQ(arrayValueForKeyPath(d, "object", ns::Value::array()), ns::Value::array());
    EXPECT_EQ(stringValueForKeyPath(d, "venue.state", "none"), "none");
    EXPECT_EQ(stringValueForKeyPath(d, "venue.city", "none"), "London");
    // Getters on something that is not a dictionary answer nothing.
    EXPECT_FALSE(stringValueForKey(ns::Value("text"), "a"));
    EXPECT_EQ(integerValueForKeyPath(ns::Value::array({1}), "a"), 0);
}

TEST(VLDictionaryTest, CombiningAndReverseLookup) {
    const auto a = ns::Value::object({{"a", 1}, {"shared", "mine"}, {"nested", ns::Value::object({{"x", 1}})}});
    const auto b = ns::Value::object({{"b", 2}, {"shared", "theirs"}, {"nested", ns::Value::object({{"y", 2}})}});
    const auto combined = dictionaryCombinedWithDictionary(a, b);
    EXPECT_EQ(combined["a"], ns::Value(1));
    EXPECT_EQ(combined["b"], ns::Value(2));
    EXPECT_EQ(combined["shared"], ns::Value("theirs"));
    // No deep merge: the argument's nested dictionary replaces the receiver's.
    EXPECT_EQ(combined["nested"], ns::Value::object({{"y", 2}}));
    EXPECT_EQ(dictionaryCombinedWithDictionary(ns::Value(), b), b);

    const auto formats = ns::Value::object({{"PDF", 1}, {"Mobile", 2}, {"Paper", 2.0}});
    EXPECT_EQ(firstKeyForObject(formats, ns::Value(2)), "Mobile");
    EXPECT_FALSE(firstKeyForObject(formats, ns::Value(3)));
}

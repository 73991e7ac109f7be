#include "Foundation/Core/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace {

using ns::Value;

TEST(Value, JSONRoundTripKeepsKinds) {
    const std::string text = R"({"a":1,"b":[true,null,2.5,"x\u00e9"],"c":{"d":-3,"e":18446744073709551615}})";
    auto v = Value::parseJSON(text);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isObject());
    EXPECT_TRUE((*v)["a"].isIntegral());
    EXPECT_EQ((*v)["a"].integerValue(), 1);
    EXPECT_TRUE((*v)["b"][0].isBool());
    EXPECT_TRUE((*v)["b"][1].isNull());
    EXPECT_TRUE((*v)["b"][2].isDouble());
    EXPECT_EQ((*v)["b"][3].stringValue(), "x\xC3\xA9");
    EXPECT_EQ((*v)["c"]["d"].asInteger(), -3);
    EXPECT_EQ((*v)["c"]["e"].asInteger(), std::nullopt);
    EXPECT_EQ((*v)["c"]["e"].asUnsigned(), 18446744073709551615ULL);
    EXPECT_TRUE(v->contains("a"));
    EXPECT_FALSE(v->contains("z"));
    EXPECT_TRUE((*v)["z"]["deeper"].isNull());
    const long index = 2;
    EXPECT_TRUE((*v)["b"][index].isDouble());
    EXPECT_TRUE((*v)["b"][-1].isNull());
    EXPECT_TRUE((*v)["b"][std::size_t{9}].isNull());
    EXPECT_EQ(v->keys(), (std::vector<std::string>{"a", "b", "c"}));

    auto again = Value::parseJSON(v->jsonString());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *v);
    EXPECT_EQ(v->toJSON()["c"]["d"].get<int>(), -3);
}

TEST(Value, FragmentsAndBrokenTextAreRefused) {
    std::string reason;
    EXPECT_FALSE(Value::parseJSON("5", false, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(Value::parseJSON("\"x\""));
    EXPECT_EQ(Value::parseJSON("5", true), Value(5));
    EXPECT_EQ(Value::parseJSON("null", true), Value());
    EXPECT_FALSE(Value::parseJSON("{\"a\":"));
    EXPECT_FALSE(Value::parseJSON(""));
}

TEST(Value, ParserAcceptsExactlyJSON) {
    struct Case {
        const char* text;
        bool fragment;
        bool accepted;
    };
    const Case cases[] = {
        {" { \"a\" : [ 1 , 2 ] } \n", false, true},
        {"\xEF\xBB\xBF[1]", false, true},
        {"{} x", false, false},
        {"[1] [2]", false, false},
        {"[1],[2]", false, false},
        {"1]", true, false},
        {"1,2", true, false},
        {"   ", true, false},
        {"[1 2]", false, false},
        {"[1,]", false, false},
        {"{\"a\" 1}", false, false},
        {"[01]", false, false},
        {"[nul]", false, false},
        {"[\"\xC3\x28\"]", false, false},
        {"[\"tab\there\"]", false, false},
        {"[1e999]", false, false},
        {"[\"\\u00e9\\ud83d\\ude00\"]", false, true},
        {"-0.5", true, true},
        {"true", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string reason;
        EXPECT_EQ(Value::parseJSON(c.text, c.fragment, &reason).has_value(), c.accepted);
        EXPECT_EQ(reason.empty(), c.accepted);
    }
    // The text ends at a NUL byte.
    EXPECT_EQ(Value::parseJSON(std::string_view("[1] \0garbage", 13)), Value::array({1}));
    EXPECT_FALSE(Value::parseJSON(std::string_view("[1,\0 2]", 8)));
    EXPECT_EQ((*Value::parseJSON(R"(["\u00e9\ud83d\ude00"])"))[0].stringValue(), "\xC3\xA9\xF0\x9F\x98\x80");
    const std::string deep = std::string(999, '[') + std::string(999, ']');
    EXPECT_TRUE(Value::parseJSON(deep));
    const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_FALSE(Value::parseJSON(tooDeep));
}

TEST(Value, ParsedObjectsSortKeysAndKeepTheLastOfARepeatedKey) {
    const auto v = *Value::parseJSON(R"({"b":1,"a":{"z":1,"y":2},"b":3,"c":null,"a2":[{"y":4},{"y":5}]})");
    EXPECT_EQ(v.keys(), (std::vector<std::string>{"a", "a2", "b", "c"}));
    EXPECT_EQ(v["b"], Value(3));
    EXPECT_EQ(v.size(), 4u);
    EXPECT_TRUE(v.contains("c"));
    EXPECT_TRUE(v.find("c").has_value());
    EXPECT_TRUE(v["c"].isNull());
    EXPECT_FALSE(v.find("d").has_value());
    EXPECT_EQ(v["a"].keys(), (std::vector<std::string>{"y", "z"}));
    EXPECT_EQ(v["a2"][1]["y"], Value(5));
    EXPECT_EQ(v.jsonString(), R"({"a":{"y":2,"z":1},"a2":[{"y":4},{"y":5}],"b":3,"c":null})");
    // A parsed tree and the same tree built in code are equal, hash alike and print alike.
    Value built = Value::object({{"b", 3}, {"c", Value()}});
    built.set("a", Value::object({{"z", 1}, {"y", 2}}));
    built.set("a2", Value::array({Value::object({{"y", 4}}), Value::object({{"y", 5}})}));
    EXPECT_EQ(built, v);
    EXPECT_EQ(built.hash(), v.hash());
    EXPECT_EQ(built.description(), v.description());
    EXPECT_EQ(Value::fromJSON(v.toJSON()), v);
}

// Keys that agree in their first eight bytes, differ only in length or by a NUL, or carry bytes above 0x7f
// sort by bytes and are each found, in objects small and large, written in any order.
TEST(Value, ParsedKeysSortByBytesAndAreFoundWhateverTheyShare) {
    std::vector<std::string> keys = {"deliveryTypeList",
                                     "deliveryMethodList",
                                     "delivery",
                                     "deliver",
                                     "deliveryX",
                                     std::string("a\0b", 3),
                                     std::string("a", 1),
                                     std::string("a\0", 2),
                                     "\xC3\xA9t\xC3\xA9",
                                     "zzzzzzzzzz",
                                     "zzzzzzzz",
                                     "",
                                     "listingAttributeList",
                                     "listingAttributeCategoryList",
                                     "listingId"};
    for (int i = 0; i < 30; ++i) {
        keys.push_back("key" + std::to_string((i * 7) % 30));
    }
    for (const std::size_t count : {std::size_t{15}, keys.size()}) {
        std::string text = "{";
        for (std::size_t i = count; i-- > 0;) {
            std::string escaped;
            for (char c : keys[i]) {
                escaped += c == '\0' ? std::string("\\u0000") : std::string(1, c);
            }
            text += "\"" + escaped + "\":" + std::to_string(i) + ",";
        }
        text += "\"deliveryX\":-1}";
        const auto v = *Value::parseJSON(text);
        std::vector<std::string> sorted(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count));
        sorted.push_back("deliveryX");
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        EXPECT_EQ(v.keys(), sorted) << count;
        for (std::size_t i = 0; i < count; ++i) {
            if (keys[i] != "deliveryX") {
                EXPECT_EQ(v[keys[i]], Value(i)) << count << " " << keys[i];
            }
        }
        EXPECT_EQ(v["deliveryX"], Value(-1)) << "the last of a repeated key";
        for (const std::string& missing :
             {std::string("deliveryT"), std::string("a\0\0", 3), std::string("zzzzzzzzz"), std::string("key30")}) {
            EXPECT_FALSE(v.contains(missing)) << missing;
        }
    }
}

TEST(Value, ElementRangeGivesTheElementsAndHoldsItsArray) {
    std::vector<Value> seen;
    for (const auto& element : Value::parseJSON("[1, null, \"x\", [2]]")->elementRange()) {
        seen.push_back(element);
    }
    EXPECT_EQ(seen, Value::parseJSON("[1, null, \"x\", [2]]")->elements());
    EXPECT_EQ(Value::object().elementRange().size(), 0u);
    EXPECT_EQ(Value(3).elementRange().begin(), Value(3).elementRange().end());
}

TEST(Value, NumbersKeepTheirKindAndTheirText) {
    const auto v = *Value::parseJSON(R"([12.50, 7, -3, 18446744073709551615, 18446744073709551616, 1E2, 0.1])");
    EXPECT_EQ(v[0].numberText(), "12.50");
    EXPECT_DOUBLE_EQ(v[0].doubleValue(), 12.5);
    EXPECT_EQ(v[1].type(), Value::Type::Integer);
    EXPECT_EQ(v[1].numberText(), std::nullopt);
    EXPECT_EQ(v[2].asInteger(), -3);
    EXPECT_EQ(v[3].type(), Value::Type::Unsigned);
    // Integers beyond 64 bits read as doubles, as before.
    EXPECT_EQ(v[4].type(), Value::Type::Double);
    EXPECT_EQ(v[4].numberText(), "18446744073709551616");
    EXPECT_EQ(v[5].numberText(), "1E2");
    EXPECT_EQ(v[5], Value(100));
    EXPECT_EQ(v[6].compare(Value(0.1)), ns::NSOrderedSame);
    EXPECT_EQ(Value(0.1).numberText(), std::nullopt);
    EXPECT_EQ(v.jsonString(), "[12.5,7,-3,18446744073709551615,1.8446744073709552e+19,100.0,0.1]");
    // Long mantissas with exponents, and values too small for a double (zero), read as their text says.
    const auto edges = *Value::parseJSON("[144867440737095516160e9, 1e-400, -2.5E-3]");
    EXPECT_DOUBLE_EQ(edges[0].doubleValue(), 1.4486744073709552e29);
    EXPECT_EQ(edges[1].doubleValue(), 0.0);
    EXPECT_DOUBLE_EQ(edges[2].doubleValue(), -0.0025);
}

TEST(Value, ChangingAParsedValueLeavesTheDocumentAlone) {
    const auto document = *Value::parseJSON(R"({"rows":[{"id":"1"},{"id":"2"}],"count":2})");
    Value rows = document["rows"];
    Value first = rows[0];
    first.set("id", "changed");
    rows.append(Value::object({{"id", "3"}}));
    Value copy = document;
    copy.remove("count");
    copy.set("extra", Value::array({1}));
    EXPECT_EQ(document.jsonString(), R"({"count":2,"rows":[{"id":"1"},{"id":"2"}]})");
    EXPECT_EQ(first["id"].stringValue(), "changed");
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]["id"].stringValue(), "2");
    EXPECT_EQ(copy.keys(), (std::vector<std::string>{"extra", "rows"}));
    EXPECT_FALSE(copy.remove("count"));
    // Views outlive the value they were read from.
    Value id;
    {
        const auto temporary = *Value::parseJSON(R"({"a":{"b":"kept"}})");
        id = temporary["a"]["b"];
    }
    EXPECT_EQ(id.stringValue(), "kept");
    // A string with invalid UTF-8 built in code is written with U+FFFD.
    EXPECT_EQ(Value::array({std::string("a\xFF"
                                        "b")})
                  .jsonString(),
              "[\"a\xEF\xBF\xBD"
              "b\"]");
}

TEST(Value, NumbersCompareByValueAcrossKinds) {
    EXPECT_EQ(Value(5), Value(5.0));
    EXPECT_EQ(Value(5).hash(), Value(5.0).hash());
    EXPECT_EQ(Value(5u), Value(5LL));
    EXPECT_EQ(Value(true), Value(1));
    EXPECT_NE(Value(5), Value(5.5));
    EXPECT_NE(Value("5"), Value(5));
    EXPECT_NE(Value(), Value(0));
    EXPECT_EQ(Value::array({1, 2.0}), Value::array({1.0, 2}));
    EXPECT_EQ(Value(-1).compare(Value(0.5)), ns::NSOrderedAscending);
    std::unordered_set<Value> set{Value(1), Value(1.0), Value(true), Value(2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Value, CopiesAndViewsAreIndependent) {
    Value a = Value::object({{"list", Value::array({1, 2})}});
    Value list = a["list"];
    Value b = a;
    b.set("x", "y");
    b.remove("list");
    EXPECT_FALSE(a.contains("x"));
    EXPECT_TRUE(a.contains("list"));
    a.set("list", "replaced");
    EXPECT_EQ(list.size(), 2u);
    list.append(3);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(a["list"].stringValue(), "replaced");

    Value built;
    built.append("first");
    EXPECT_TRUE(built.isArray());
    Value object;
    object.set("k", Value());
    EXPECT_TRUE(object.contains("k"));
    EXPECT_TRUE(object["k"].isNull());
}

TEST(Value, DescriptionUsesThePlatformDebugForm) {
    const Value v = Value::object(
        {{"a", 1}, {"b", Value::array({1.5, "x y", Value::array({true})})}, {"c d", Value::object()}, {"e", Value()}});
    EXPECT_EQ(v.description(), "{\n"
                               "    a = 1;\n"
                               "    b =     (\n"
                               "        \"1.5\",\n"
                               "        \"x y\",\n"
                               "                (\n"
                               "            1\n"
                               "        )\n"
                               "    );\n"
                               "    \"c d\" =     {\n"
                               "    };\n"
                               "    e = \"<null>\";\n"
                               "}");
    EXPECT_EQ(Value().description(), "<null>");
    EXPECT_EQ(Value(2.5).description(), "2.5");
}

TEST(Value, LenientReads) {
    EXPECT_EQ(Value("12abc").integerValue(), 12);
    EXPECT_EQ(Value(2.9).integerValue(), 2);
    EXPECT_TRUE(Value("yes").boolValue());
    EXPECT_DOUBLE_EQ(Value(3).doubleValue(), 3.0);
    EXPECT_EQ(Value(3).asString(), std::nullopt);
    EXPECT_EQ(Value(3).stringValue(), "");
}

} // namespace

#include "Foundation/Core/Value.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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
    EXPECT_EQ(v->json()["c"]["d"].get<int>(), -3);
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

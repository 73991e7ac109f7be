#include "Foundation/Core/Assert.h"
#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct Case {
    std::string actual;
    std::string expected;
};

void expectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << "row " << row;
        ++row;
    }
}

TEST(Format, ObjectSpecifierPrintsDescriptions) {
    std::shared_ptr<ns::Object> none;
    expectAll({
        {ns::format("%@", nullptr), "(null)"},
        {ns::format("[%@]", none), "[(null)]"},
        {ns::format("%@", std::optional<int>()), "(null)"},
        {ns::format("%@,%@", 5, -7LL), "5,-7"},
        {ns::format("%@", 0.1), "0.1"},
        {ns::format("%@", 100.0), "100"},
        {ns::format("%@", 1.0 / 3), "0.3333333333333333"},
        {ns::format("%@", 1e20), "1e+20"},
        {ns::format("%@", 0.00001), "1e-05"},
        {ns::format("%@ %@", true, false), "1 0"},
        {ns::format("%@", std::string("text")), "text"},
        {ns::format("%@", ns::Value::array({1, "a b"})), "(\n    1,\n    \"a b\"\n)"},
        {ns::format("%5@|%-4@|", "ab", "c"), "   ab|c   |"},
        {ns::format("%.2@", "héllo"), "hé"},
    });
}

TEST(Format, IntegerSpecifiers) {
    expectAll({
        {ns::format("%d %i", -5, 42), "-5 42"},
        {ns::format("%u", 7u), "7"},
        {ns::format("%ld %li", LONG_MAX, LONG_MIN), "9223372036854775807 -9223372036854775808"},
        {ns::format("%lu %llu", ULONG_MAX, 1ULL), "18446744073709551615 1"},
        {ns::format("%lld", -1LL), "-1"},
        {ns::format("%x %X %o", 255, 255, 8), "ff FF 10"},
        {ns::format("%#x", 255), "0xff"},
        {ns::format("%x %lx", -1, -1L), "ffffffff ffffffffffffffff"},
        {ns::format("circ_mc%04lu", 7UL), "circ_mc0007"},
        {ns::format("%+d|% d|%05d|%-5d|", 5, 5, -42, 42), "+5| 5|-0042|42   |"},
        {ns::format("%*d|%-*d|", 5, 42, 4, 1), "   42|1   |"},
        {ns::format("%hhu", 257), "1"},
    });
}

TEST(Format, CharacterStringAndPointerSpecifiers) {
    expectAll({
        {ns::format("%c%c", 'O', 'K'), "OK"},
        {ns::format("%C", char16_t(0x00E9)), "\xC3\xA9"},
        {ns::format("%s|%s", "abc", static_cast<const char*>(nullptr)), "abc|(null)"},
        {ns::format("%.3s|%6s", "abcdef", "ab"), "abc|    ab"},
        {ns::format("%p", reinterpret_cast<void*>(0x1234)), "0x1234"},
        {ns::format("%p", nullptr), "0x0"},
        {ns::format("100%%"), "100%"},
        {ns::format("%y"), "%y"},
        {ns::format("%n%d", 3), "3"},
    });
}

TEST(Format, FloatingSpecifiers) {
    expectAll({
        {ns::format("%f", 1.5), "1.500000"},
        {ns::format("%.3f,%.3f", 52.520008, 13.404954), "52.520,13.405"},
        {ns::format("%.0f", 2.5), "2"},
        {ns::format("%.04f", 0.12345), "0.1235"},
        {ns::format("%0.2f", 2.0), "2.00"},
        {ns::format("%e", 12345.678), "1.234568e+04"},
        {ns::format("%g %g", 0.0001, 1234567.0), "0.0001 1.23457e+06"},
        {ns::format("%0.1g", 0.75), "0.8"},
        {ns::format("%8.2f|", -3.14159), "   -3.14|"},
        {ns::format("%f", 3), "3.000000"},
    });
}

TEST(Format, PositionalAndMissingArguments) {
    expectAll({
        {ns::format("%2$@ %1$@", "a", "b"), "b a"},
        {ns::format("%1$@-%1$@", "x"), "x-x"},
        {ns::format("%2$d/%1$.1f", 1.25, 3), "3/1.2"},
        {ns::format("%@ %d %s", "only"), "only 0 (null)"},
        {ns::format("%3$@", 1), "(null)"},
        {ns::format("%"), "%"},
    });
}

TEST(Format, LocalizedVariantGroupsWithTheCurrentLocale) {
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    EXPECT_EQ(ns::localizedFormat("%d items", 1234567), "1,234,567 items");
    EXPECT_EQ(ns::localizedFormat("%.2f %x %@", 1234.5, 4096, 1234), "1,234.50 1000 1234");
    EXPECT_EQ(ns::localizedFormat("%ld", -1000L), "-1,000");
    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    EXPECT_EQ(ns::localizedFormat("%.2f", 1234.5), "1.234,50");
    EXPECT_EQ(ns::localizedFormat("%8d|", 1234), "   1.234|");
    ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
}

TEST(Format, AssertionsCarryTheExactMessage) {
    try {
        VL_ASSERT(1 == 2, "Invalid parameter not satisfying: %@", "url");
        FAIL() << "no assertion";
    } catch (const ns::AssertionFailure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid parameter not satisfying: url");
    }
    EXPECT_THROW(VL_ASSERT(false, "Must call from main thread only"), ns::AssertionFailure);
}

} // namespace

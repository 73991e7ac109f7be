#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

using ns::Decimal;
using ns::RoundingBehavior;

Decimal D(std::string_view text) {
    return Decimal::fromString(text);
}

std::string raisedName(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const ns::Exception& e) {
        return e.name();
    }
    return "none";
}

TEST(Decimal, ParsesAndPrintsPlainText) {
    const std::pair<std::string, std::string> cases[] = {
        {"1.50", "1.5"},
        {"  -0012.3400", "-12.34"},
        {"1e3", "1000"},
        {"2.5E-3", "0.0025"},
        {".5", "0.5"},
        {"5.", "5"},
        {"12abc", "12"},
        {"-0", "0"},
        {"0.000", "0"},
        {"abc", "NaN"},
        {"", "NaN"},
        {"-", "NaN"},
        // 41 nines keep 38 significant digits and carry into a new one.
        {"99999999999999999999999999999999999999999", "100000000000000000000000000000000000000000"},
        {"0.12345678901234567890123456789012345678949", "0.12345678901234567890123456789012345679"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(D(text).stringValue(), expected) << text;
    }
    EXPECT_EQ(Decimal::fromString("1.234,5", ",").stringValue(), "1");
    EXPECT_EQ(Decimal::fromString("1234,5", ",").stringValue(), "1234.5");
    EXPECT_EQ(Decimal::fromString("12,5", ",").stringValue(","), "12,5");
    EXPECT_EQ(Decimal::fromMantissa(1, 0, true).stringValue(), "-1");
    EXPECT_EQ(Decimal(-1234567890123LL).stringValue(), "-1234567890123");
    EXPECT_EQ(Decimal(LLONG_MIN).stringValue(), "-9223372036854775808");
}

TEST(Decimal, FromDoubleUsesTheShortestText) {
    EXPECT_EQ(Decimal::fromDouble(0.1).stringValue(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(19.99).stringValue(), "19.99");
    EXPECT_EQ(Decimal::fromDouble(-1e-7).stringValue(), "-0.0000001");
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).isNaN());
}

TEST(Decimal, EqualityAndOrderAreByValue) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_EQ(D("1.5").hash(), D("1.50").hash());
    EXPECT_EQ(D("100"), Decimal(100));
    EXPECT_EQ(D("0"), D("-0.00"));
    EXPECT_NE(D("1.5"), D("-1.5"));
    EXPECT_TRUE(Decimal::notANumber() == Decimal::notANumber());
    const Decimal ascending[] = {Decimal::minimum(), D("-1e5"), D("-1"), D("-0.001"), D("0"),
                                 D("0.001"),         D("0.01"), D("1"),  D("99.99"),  Decimal::maximum()};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_EQ(ascending[i].compare(ascending[i + 1]), ns::NSOrderedAscending) << i;
        EXPECT_EQ(ascending[i + 1].compare(ascending[i]), ns::NSOrderedDescending) << i;
    }
}

TEST(Decimal, MoneyArithmeticRoundsToTheCurrencyDigits) {
    const auto two = RoundingBehavior::withScale(2);
    EXPECT_EQ(D("10.004").adding(D("0.001"), two).stringValue(), "10.01");
    EXPECT_EQ(D("-2.345").multiplying(Decimal::fromMantissa(1, 0, true)).rounding(two).stringValue(), "2.35");
    EXPECT_EQ(D("19.99").multiplying(Decimal(3), two).stringValue(), "59.97");
    EXPECT_EQ(D("100").adding(D("0.5"), RoundingBehavior::withScale(0)).stringValue(), "101");
    EXPECT_EQ(D("1.005").rounding(two).stringValue(), "1.01");
    EXPECT_EQ(D("10.5").rounding(RoundingBehavior::withScale(0)).stringValue(), "11");
    EXPECT_EQ(D("9.5").rounding(RoundingBehavior::withScale(0)).stringValue(), "10");
    EXPECT_EQ(D("10.129").adding(Decimal(0), two).stringValue(), "10.13");
    EXPECT_EQ(Decimal(0).multiplying(Decimal::fromMantissa(1, 0, true), two).stringValue(), "0");
    EXPECT_EQ(D("2.34567").rounding(RoundingBehavior::withScale(3)).stringValue(), "2.346");
    EXPECT_EQ(D("1234").rounding(RoundingBehavior::withScale(-2)).stringValue(), "1200");
    EXPECT_EQ((D("0.3") - D("0.1")).stringValue(), "0.2");
    EXPECT_EQ((D("0.1") + D("0.2")), D("0.3"));
    EXPECT_EQ(D("1.5").multiplyingByPowerOf10(2).stringValue(), "150");
    EXPECT_EQ(D("1.5").raisingToPower(3).stringValue(), "3.375");
}

TEST(Decimal, RoundingModes) {
    struct Row {
        const char* value;
        const char* plain;
        const char* down;
        const char* up;
        const char* bankers;
    };
    const Row rows[] = {
        {"1.25", "1.3", "1.2", "1.3", "1.2"},   {"-1.25", "-1.3", "-1.3", "-1.2", "-1.2"},
        {"1.35", "1.4", "1.3", "1.4", "1.4"},   {"1.21", "1.2", "1.2", "1.3", "1.2"},
        {"1.2501", "1.3", "1.2", "1.3", "1.3"}, {"-0.04", "0", "-0.1", "0", "0"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(D(r.value).rounding(1, ns::NSRoundPlain).stringValue(), r.plain) << r.value;
        EXPECT_EQ(D(r.value).rounding(1, ns::NSRoundDown).stringValue(), r.down) << r.value;
        EXPECT_EQ(D(r.value).rounding(1, ns::NSRoundUp).stringValue(), r.up) << r.value;
        EXPECT_EQ(D(r.value).rounding(1, ns::NSRoundBankers).stringValue(), r.bankers) << r.value;
    }
}

TEST(Decimal, DivisionKeeps38Digits) {
    EXPECT_EQ((Decimal(1) / Decimal(3)).stringValue(), "0.33333333333333333333333333333333333333");
    EXPECT_EQ((Decimal(2) / Decimal(3)).stringValue(), "0.66666666666666666666666666666666666667");
    EXPECT_EQ((Decimal(-2) / Decimal(3)).rounding(RoundingBehavior::withScale(2)).stringValue(), "-0.67");
    EXPECT_EQ((Decimal(1) / Decimal(8)).stringValue(), "0.125");
    EXPECT_EQ((D("59.97") / Decimal(3)).stringValue(), "19.99");
    EXPECT_EQ((D("1e-20") / D("4e10")).stringValue(), "0.00000000000000000000000000000025");
}

TEST(Decimal, FarApartOperandsRoundThroughTheStickyDigit) {
    EXPECT_EQ((D("1") - D("1e-50")).stringValue(), "1");
    RoundingBehavior down;
    down.mode = ns::NSRoundDown;
    EXPECT_EQ(D("1").subtracting(D("1e-50"), down).stringValue(), "0.99999999999999999999999999999999999999");
    EXPECT_EQ((D("1e20") + D("1e-20")).stringValue(), "100000000000000000000");
    RoundingBehavior exact;
    exact.raiseOnExactness = true;
    EXPECT_EQ(raisedName([&] { (void)D("1e20").adding(D("1e-20"), exact); }), ns::NSDecimalNumberExactnessException);
    EXPECT_EQ(raisedName([&] { (void)D("1.5").adding(D("2.25"), exact); }), "none");
}

TEST(Decimal, RaisesOnOverflowUnderflowAndDivisionByZero) {
    EXPECT_EQ(raisedName([] { (void)(Decimal::maximum() * Decimal(10)); }), ns::NSDecimalNumberOverflowException);
    EXPECT_EQ(raisedName([] { (void)(Decimal::maximum() + Decimal::maximum()); }),
              ns::NSDecimalNumberOverflowException);
    EXPECT_EQ(raisedName([] { (void)(Decimal(1) / Decimal(0)); }), ns::NSDecimalNumberDivideByZeroException);
    EXPECT_EQ(raisedName([] { (void)(D("1e-100") * D("1e-100")); }), ns::NSDecimalNumberUnderflowException);
    EXPECT_EQ(raisedName([] { (void)Decimal::fromMantissa(1, 164, false); }), "none");
    EXPECT_EQ(raisedName([] { (void)Decimal::fromMantissa(1, 165, false); }), ns::NSDecimalNumberOverflowException);

    RoundingBehavior quiet;
    quiet.raiseOnOverflow = quiet.raiseOnUnderflow = quiet.raiseOnDivideByZero = false;
    EXPECT_TRUE(Decimal::maximum().multiplying(Decimal(10), quiet).isNaN());
    EXPECT_TRUE(Decimal(1).dividing(Decimal(0), quiet).isNaN());
    EXPECT_TRUE(D("1e-100").multiplying(D("1e-100"), quiet).isZero());
    EXPECT_TRUE((Decimal::notANumber() + Decimal(1)).isNaN());
    // Ten times a small mantissa at the top exponent still fits by growing the mantissa.
    EXPECT_EQ(Decimal::fromMantissa(1, 127, false).multiplying(Decimal(10)), Decimal::fromMantissa(10, 127, false));
}

TEST(Decimal, NumericViews) {
    EXPECT_DOUBLE_EQ(D("19.99").doubleValue(), 19.99);
    EXPECT_EQ(D("-12.9").longLongValue(), -12);
    EXPECT_EQ(D("1e30").longLongValue(), LLONG_MAX);
    EXPECT_EQ(D("-1e30").intValue(), INT_MIN);
    EXPECT_EQ(D("1e3").integerValue(), 1000);
    EXPECT_EQ(D("18446744073709551615").unsignedLongLongValue(), ULLONG_MAX);
    EXPECT_FALSE(D("0.0").boolValue());
    EXPECT_TRUE(std::isnan(Decimal::notANumber().doubleValue()));
}

} // namespace

#pragma once
// Exact decimal number: up to 38 significant digits, a power-of-ten exponent (-128...127), a sign and
// one NaN. Money goes through this type, never through double. Operations take a rounding behaviour
// that says how to round and which conditions raise ns::Exception.

#include "Foundation/Core/ComparisonResult.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ns {

enum RoundingMode : unsigned long {
    NSRoundPlain = 0,  // halves away from zero
    NSRoundDown = 1,   // towards negative infinity
    NSRoundUp = 2,     // towards positive infinity
    NSRoundBankers = 3 // halves to the even digit
};

inline constexpr short NSDecimalNoScale = 32767;

struct RoundingBehavior {
    RoundingMode mode = NSRoundPlain;
    // Fraction digits kept after each operation; NSDecimalNoScale keeps all.
    short scale = NSDecimalNoScale;
    bool raiseOnExactness = false;
    bool raiseOnOverflow = true;
    bool raiseOnUnderflow = true;
    bool raiseOnDivideByZero = true;

    // Plain rounding, no scale, raising on everything but loss of precision.
    [[nodiscard]] static RoundingBehavior defaultBehavior() { return {}; }
    [[nodiscard]] static RoundingBehavior withScale(short scale, RoundingMode mode = NSRoundPlain) {
        RoundingBehavior b;
        b.scale = scale;
        b.mode = mode;
        return b;
    }
};

class Decimal {
public:
    static constexpr int kMaxDigits = 38;
    static constexpr int kMinExponent = -128;
    static constexpr int kMaxExponent = 127;

    // Zero.
    constexpr Decimal() = default;
    // An integer, exactly.
    Decimal(int v) : Decimal(static_cast<long long>(v)) {}
    Decimal(long v) : Decimal(static_cast<long long>(v)) {}
    Decimal(long long v);
    Decimal(unsigned v) : Decimal(static_cast<unsigned long long>(v)) {}
    Decimal(unsigned long v) : Decimal(static_cast<unsigned long long>(v)) {}
    Decimal(unsigned long long v);

    // mantissa × 10^exponent with the sign; raises on overflow when it cannot be represented.
    [[nodiscard]] static Decimal fromMantissa(unsigned long long mantissa, int exponent, bool isNegative);
    // Reads "[space][sign]digits[sep digits][e[sign]digits]" with the given decimal separator; text
    // after the number is ignored; text that does not start with a number gives NaN. More than 38
    // digits are rounded (plain).
    [[nodiscard]] static Decimal fromString(std::string_view text, std::string_view decimalSeparator = ".");
    // Through the double's shortest round-trip text (0.1 gives exactly 0.1). NaN and infinities give NaN.
    [[nodiscard]] static Decimal fromDouble(double value);
    [[nodiscard]] static Decimal notANumber();
    [[nodiscard]] static Decimal zero() { return Decimal(); }
    [[nodiscard]] static Decimal one() { return Decimal(1); }
    // ±(10^38 - 1) × 10^127.
    [[nodiscard]] static Decimal maximum();
    [[nodiscard]] static Decimal minimum();

    [[nodiscard]] bool isNaN() const { return nan_; }
    [[nodiscard]] bool isZero() const { return !nan_ && mantissa_ == 0; }
    [[nodiscard]] bool isNegative() const { return negative_; }
    [[nodiscard]] int exponent() const { return exponent_; }
    [[nodiscard]] unsigned __int128 mantissa() const { return mantissa_; }
    // Number of significant digits of the mantissa (0 for zero).
    [[nodiscard]] int digitCount() const;

    [[nodiscard]] Decimal adding(const Decimal& other, const RoundingBehavior& behavior = {}) const;
    [[nodiscard]] Decimal subtracting(const Decimal& other, const RoundingBehavior& behavior = {}) const;
    [[nodiscard]] Decimal multiplying(const Decimal& other, const RoundingBehavior& behavior = {}) const;
    [[nodiscard]] Decimal dividing(const Decimal& other, const RoundingBehavior& behavior = {}) const;
    [[nodiscard]] Decimal multiplyingByPowerOf10(int power, const RoundingBehavior& behavior = {}) const;
    [[nodiscard]] Decimal raisingToPower(unsigned power, const RoundingBehavior& behavior = {}) const;
    // Rounds to the behaviour's scale with its mode (no change when the scale is NSDecimalNoScale).
    [[nodiscard]] Decimal rounding(const RoundingBehavior& behavior) const;
    [[nodiscard]] Decimal rounding(short scale, RoundingMode mode) const {
        return rounding(RoundingBehavior::withScale(scale, mode));
    }
    [[nodiscard]] Decimal negated() const;
    [[nodiscard]] Decimal absoluteValue() const;

    // NaN orders before every number and equals NaN.
    [[nodiscard]] ComparisonResult compare(const Decimal& other) const;
    [[nodiscard]] bool isEqual(const Decimal& other) const { return compare(other) == NSOrderedSame; }
    [[nodiscard]] std::size_t hash() const;

    // Plain digits with "." ("-12.5", "0.001", "100"), no exponent form; "NaN" for NaN.
    [[nodiscard]] std::string stringValue() const;
    [[nodiscard]] std::string stringValue(std::string_view decimalSeparator) const;
    [[nodiscard]] std::string description() const { return stringValue(); }
    [[nodiscard]] double doubleValue() const;
    // Integer forms truncate towards zero and saturate; NaN gives 0.
    [[nodiscard]] long long longLongValue() const;
    [[nodiscard]] long integerValue() const { return static_cast<long>(longLongValue()); }
    [[nodiscard]] int intValue() const;
    [[nodiscard]] unsigned long long unsignedLongLongValue() const;
    [[nodiscard]] bool boolValue() const { return !nan_ && mantissa_ != 0; }

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.adding(b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.subtracting(b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.multiplying(b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return a.dividing(b); }
    Decimal operator-() const { return negated(); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.isEqual(b); }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
        const auto r = a.compare(b);
        return r == NSOrderedAscending ? std::weak_ordering::less
               : r == NSOrderedSame    ? std::weak_ordering::equivalent
                                       : std::weak_ordering::greater;
    }

private:
    friend struct DecimalMath;
    // Kept compact: no trailing zeros in the mantissa unless the exponent is at its maximum; zero is
    // mantissa 0, exponent 0, positive.
    unsigned __int128 mantissa_ = 0;
    int exponent_ = 0;
    bool negative_ = false;
    bool nan_ = false;
};

} // namespace ns

template <> struct std::hash<ns::Decimal> {
    std::size_t operator()(const ns::Decimal& d) const noexcept { return d.hash(); }
};

#include "Foundation/Core/Decimal.h"

#include "Foundation/Core/Exception.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace ns {

using u128 = unsigned __int128;

namespace {

// 256-bit unsigned integer: wide enough for a 38×38-digit product and for aligned sums.
struct U256 {
    std::array<std::uint64_t, 4> w{}; // little-endian limbs

    static U256 from(u128 v) {
        U256 r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    [[nodiscard]] bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    [[nodiscard]] bool fits128() const { return (w[2] | w[3]) == 0; }
    [[nodiscard]] u128 low128() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
};

int cmp(const U256& a, const U256& b) {
    for (int i = 3; i >= 0; --i) {
        if (a.w[i] != b.w[i]) {
            return a.w[i] < b.w[i] ? -1 : 1;
        }
    }
    return 0;
}

U256 add(const U256& a, const U256& b) {
    U256 r;
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 s = static_cast<u128>(a.w[i]) + b.w[i] + carry;
        r.w[i] = static_cast<std::uint64_t>(s);
        carry = s >> 64;
    }
    return r;
}

// a - b with a >= b.
U256 sub(const U256& a, const U256& b) {
    U256 r;
    std::uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t x = a.w[i];
        const std::uint64_t y = b.w[i];
        const std::uint64_t d = x - y - borrow;
        borrow = (x < y || (x == y && borrow)) ? 1 : 0;
        r.w[i] = d;
    }
    return r;
}

void mulSmall(U256& a, std::uint64_t m) {
    u128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        const u128 p = static_cast<u128>(a.w[i]) * m + carry;
        a.w[i] = static_cast<std::uint64_t>(p);
        carry = p >> 64;
    }
}

std::uint64_t divSmall(U256& a, std::uint64_t d) {
    u128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        const u128 cur = (rem << 64) | a.w[i];
        a.w[i] = static_cast<std::uint64_t>(cur / d);
        rem = cur % d;
    }
    return static_cast<std::uint64_t>(rem);
}

U256 mul128(u128 a, u128 b) {
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    U256 r = U256::from(static_cast<u128>(a0) * b0);
    U256 mid1 = U256::from(static_cast<u128>(a0) * b1);
    U256 mid2 = U256::from(static_cast<u128>(a1) * b0);
    U256 high = U256::from(static_cast<u128>(a1) * b1);
    // Shift the middle products by 64 bits and the high one by 128.
    auto shift = [](const U256& v, int limbs) {
        U256 s;
        for (int i = 3; i >= limbs; --i) {
            s.w[i] = v.w[i - limbs];
        }
        return s;
    };
    r = add(r, shift(mid1, 1));
    r = add(r, shift(mid2, 1));
    r = add(r, shift(high, 2));
    return r;
}

// Binary long division; the divisor is non-zero.
void divmod(const U256& n, const U256& d, U256& q, U256& r) {
    q = U256{};
    r = U256{};
    for (int bit = 255; bit >= 0; --bit) {
        // r = r << 1 | bit of n
        for (int i = 3; i > 0; --i) {
            r.w[i] = (r.w[i] << 1) | (r.w[i - 1] >> 63);
        }
        r.w[0] = (r.w[0] << 1) | ((n.w[bit / 64] >> (bit % 64)) & 1);
        if (cmp(r, d) >= 0) {
            r = sub(r, d);
            q.w[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
}

constexpr std::uint64_t kPow10u64[20] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

constexpr std::array<u128, 39> kPow10u128 = [] {
    std::array<u128, 39> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        t[i] = t[i - 1] * 10;
    }
    return t;
}();

constexpr const std::array<u128, 39>& pow10u128() {
    return kPow10u128;
}

const std::array<U256, 78>& pow10u256() {
    static const std::array<U256, 78> table = [] {
        std::array<U256, 78> t{};
        t[0] = U256::from(1);
        for (std::size_t i = 1; i < t.size(); ++i) {
            t[i] = t[i - 1];
            mulSmall(t[i], 10);
        }
        return t;
    }();
    return table;
}

constexpr u128 kMaxMantissaPlusOne = kPow10u128[Decimal::kMaxDigits];

int digits128(u128 v) {
    if (v == 0) {
        return 0;
    }
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const int bits = high ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(static_cast<std::uint64_t>(v));
    const int t = (bits * 1233) >> 12; // floor(bits * log10(2))
    return t - (v < pow10u128()[static_cast<std::size_t>(t)] ? 1 : 0) + 1;
}

int digits256(const U256& v) {
    if (v.fits128()) {
        return digits128(v.low128());
    }
    const auto& t = pow10u256();
    int n = 39;
    while (n < 78 && cmp(v, t[static_cast<std::size_t>(n)]) >= 0) {
        ++n;
    }
    return n;
}

void mulPow10(U256& v, int k) {
    while (k > 0) {
        const int step = std::min(k, 19);
        mulSmall(v, kPow10u64[step]);
        k -= step;
    }
}

// Divides by 10^k; true when the remainder is not zero.
bool divPow10(U256& v, long k) {
    bool sticky = false;
    while (k > 0) {
        if (v.isZero()) {
            return sticky;
        }
        const int step = static_cast<int>(std::min<long>(k, 19));
        sticky |= divSmall(v, kPow10u64[step]) != 0;
        k -= step;
    }
    return sticky;
}

[[noreturn]] void raise(const std::string& name, const char* reason) {
    throw Exception(name, reason);
}

} // namespace

struct DecimalMath {
    static Decimal make(bool negative, u128 mantissa, int exponent) {
        Decimal d;
        d.mantissa_ = mantissa;
        d.exponent_ = mantissa == 0 ? 0 : exponent;
        d.negative_ = mantissa != 0 && negative;
        return d;
    }

    // Rounds an exact (or sticky-extended) result to 38 digits, the behaviour's scale and the exponent
    // range, then compacts it; raises as the behaviour asks.
    static Decimal finish(bool negative, U256 m, long exponent, const RoundingBehavior& b) {
        if (m.isZero()) {
            return Decimal();
        }
        const int nd = digits256(m);
        const long precisionDrop = nd > Decimal::kMaxDigits ? nd - Decimal::kMaxDigits : 0;
        const long rangeDrop = exponent < Decimal::kMinExponent ? Decimal::kMinExponent - exponent : 0;
        const long scaleDrop = b.scale != NSDecimalNoScale ? -exponent - b.scale : 0;
        const long drop = std::max({precisionDrop, rangeDrop, scaleDrop, 0L});
        bool lostPrecision = false;
        bool underflow = false;
        if (drop > 0) {
            int roundingDigit = 0;
            bool sticky = false;
            U256 q = m;
            if (drop > nd) {
                sticky = true;
                q = U256{};
            } else if ((m.w[1] | m.w[2] | m.w[3]) == 0) {
                std::uint64_t v = m.w[0];
                const std::uint64_t below = kPow10u64[drop - 1];
                sticky = v % below != 0;
                v /= below;
                roundingDigit = static_cast<int>(v % 10);
                q = U256::from(v / 10);
            } else {
                sticky = divPow10(q, drop - 1);
                roundingDigit = static_cast<int>(divSmall(q, 10));
            }
            const bool inexact = roundingDigit != 0 || sticky;
            bool up = false;
            switch (b.mode) {
            case NSRoundPlain:
                up = roundingDigit >= 5;
                break;
            case NSRoundBankers:
                up = roundingDigit > 5 || (roundingDigit == 5 && (sticky || (q.w[0] & 1)));
                break;
            case NSRoundDown:
                up = negative && inexact;
                break;
            case NSRoundUp:
                up = !negative && inexact;
                break;
            }
            if (up) {
                q = ::ns::add(q, U256::from(1));
            }
            exponent += drop;
            if (inexact && scaleDrop < drop) {
                lostPrecision = true;
            }
            if (q.isZero() && rangeDrop == drop && rangeDrop > scaleDrop) {
                underflow = true;
            }
            m = q;
            if (digits256(m) > Decimal::kMaxDigits) { // carried into a 39th digit: the last digit is 0
                divSmall(m, 10);
                ++exponent;
            }
        }
        if (lostPrecision && b.raiseOnExactness) {
            raise(NSDecimalNumberExactnessException, "NSDecimalNumber exactness exception");
        }
        if (underflow) {
            if (b.raiseOnUnderflow) {
                raise(NSDecimalNumberUnderflowException, "NSDecimalNumber underflow exception");
            }
            return Decimal();
        }
        u128 v = m.low128();
        if (v == 0) {
            return Decimal();
        }
        stripTrailingZeros(v, exponent);
        while (exponent > Decimal::kMaxExponent && v * 10 < kMaxMantissaPlusOne) {
            v *= 10;
            --exponent;
        }
        if (exponent > Decimal::kMaxExponent) {
            if (b.raiseOnOverflow) {
                raise(NSDecimalNumberOverflowException, "NSDecimalNumber overflow exception");
            }
            return Decimal::notANumber();
        }
        return make(negative, v, static_cast<int>(exponent));
    }

    // The common case: a mantissa that already fits, an exponent in range and nothing to round.
    static Decimal finish128(bool negative, u128 v, long exponent, const RoundingBehavior& b) {
        const bool scaled = b.scale != NSDecimalNoScale && -exponent > b.scale;
        if (v >= kMaxMantissaPlusOne || scaled || exponent < Decimal::kMinExponent ||
            exponent > Decimal::kMaxExponent) {
            return finish(negative, U256::from(v), exponent, b);
        }
        if (v == 0) {
            return Decimal();
        }
        stripTrailingZeros(v, exponent);
        return make(negative, v, static_cast<int>(exponent));
    }

    // Drops trailing zeros of the mantissa while the exponent has room; 64-bit division once it fits.
    static void stripTrailingZeros(u128& v, long& exponent) {
        while ((v >> 64) && exponent < Decimal::kMaxExponent && v % 10 == 0) {
            v /= 10;
            ++exponent;
        }
        if (!(v >> 64)) {
            auto small = static_cast<std::uint64_t>(v);
            while (exponent < Decimal::kMaxExponent && small % 10 == 0) {
                small /= 10;
                ++exponent;
            }
            v = small;
        }
    }

    static Decimal add(const Decimal& a, const Decimal& b, bool subtract, const RoundingBehavior& beh) {
        if (a.nan_ || b.nan_) {
            return Decimal::notANumber();
        }
        const bool bNegative = subtract ? !b.negative_ : b.negative_;
        if (b.mantissa_ == 0) {
            return finish(a.negative_, U256::from(a.mantissa_), a.exponent_, beh);
        }
        if (a.mantissa_ == 0) {
            return finish(bNegative, U256::from(b.mantissa_), b.exponent_, beh);
        }
        const bool aIsHigh = a.exponent_ >= b.exponent_;
        const Decimal& hi = aIsHigh ? a : b;
        const Decimal& lo = aIsHigh ? b : a;
        const bool hiNegative = aIsHigh ? a.negative_ : bNegative;
        const bool loNegative = aIsHigh ? bNegative : a.negative_;
        const long diff = static_cast<long>(hi.exponent_) - lo.exponent_;
        const int dh = digits128(hi.mantissa_);
        if (dh + diff <= Decimal::kMaxDigits) {
            // Both aligned mantissas stay below 10^38, so their sum fits 128 bits.
            const u128 x = hi.mantissa_ * pow10u128()[static_cast<std::size_t>(diff)];
            const u128 y = lo.mantissa_;
            if (hiNegative == loNegative) {
                return finish128(hiNegative, x + y, lo.exponent_, beh);
            }
            return x >= y ? finish128(hiNegative, x - y, lo.exponent_, beh)
                          : finish128(loNegative, y - x, lo.exponent_, beh);
        }
        U256 x, y;
        long exponent;
        if (dh + diff <= 76) {
            x = U256::from(hi.mantissa_);
            mulPow10(x, static_cast<int>(diff));
            y = U256::from(lo.mantissa_);
            exponent = lo.exponent_;
        } else {
            // The low operand sits far below the 38 digits kept: align it with one guard digit and a
            // sticky digit for whatever lies below.
            const int k = 75 - dh;
            x = U256::from(hi.mantissa_);
            mulPow10(x, k + 2);
            const long e = static_cast<long>(hi.exponent_) - k;
            y = U256::from(lo.mantissa_);
            const bool sticky = divPow10(y, (e - 1) - lo.exponent_);
            mulSmall(y, 10);
            if (sticky) {
                y = ::ns::add(y, U256::from(1));
            }
            exponent = e - 2;
        }
        if (hiNegative == loNegative) {
            return finish(hiNegative, ::ns::add(x, y), exponent, beh);
        }
        const int c = cmp(x, y);
        if (c == 0) {
            return finish(false, U256{}, 0, beh);
        }
        return c > 0 ? finish(hiNegative, sub(x, y), exponent, beh) : finish(loNegative, sub(y, x), exponent, beh);
    }

    static Decimal multiply(const Decimal& a, const Decimal& b, const RoundingBehavior& beh) {
        if (a.nan_ || b.nan_) {
            return Decimal::notANumber();
        }
        const long exponent = static_cast<long>(a.exponent_) + b.exponent_;
        if (!(a.mantissa_ >> 64) && !(b.mantissa_ >> 64)) {
            return finish128(a.negative_ != b.negative_, a.mantissa_ * b.mantissa_, exponent, beh);
        }
        return finish(a.negative_ != b.negative_, mul128(a.mantissa_, b.mantissa_), exponent, beh);
    }

    static Decimal divide(const Decimal& a, const Decimal& b, const RoundingBehavior& beh) {
        if (a.nan_ || b.nan_) {
            return Decimal::notANumber();
        }
        if (b.mantissa_ == 0) {
            if (beh.raiseOnDivideByZero) {
                raise(NSDecimalNumberDivideByZeroException, "NSDecimalNumber divide by zero exception");
            }
            return Decimal::notANumber();
        }
        if (a.mantissa_ == 0) {
            return Decimal();
        }
        const int da = digits128(a.mantissa_);
        const int db = digits128(b.mantissa_);
        const int s = 39 + db - da;
        U256 n = U256::from(a.mantissa_);
        mulPow10(n, s);
        U256 q, r;
        if (!(b.mantissa_ >> 64)) {
            q = n;
            r = U256::from(divSmall(q, static_cast<std::uint64_t>(b.mantissa_)));
        } else {
            divmod(n, U256::from(b.mantissa_), q, r);
        }
        long exponent = static_cast<long>(a.exponent_) - b.exponent_ - s;
        if (!r.isZero()) {
            mulSmall(q, 10);
            q = ::ns::add(q, U256::from(1));
            --exponent;
        }
        return finish(a.negative_ != b.negative_, q, exponent, beh);
    }
};

namespace {

RoundingBehavior quietBehavior() {
    RoundingBehavior b;
    b.raiseOnOverflow = b.raiseOnUnderflow = b.raiseOnDivideByZero = b.raiseOnExactness = false;
    return b;
}

} // namespace

Decimal::Decimal(long long v) {
    const u128 magnitude = v < 0 ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v);
    *this = DecimalMath::finish(v < 0, U256::from(magnitude), 0, quietBehavior());
}

Decimal::Decimal(unsigned long long v) {
    *this = DecimalMath::finish(false, U256::from(v), 0, quietBehavior());
}

Decimal Decimal::fromMantissa(unsigned long long mantissa, int exponent, bool isNegative) {
    return DecimalMath::finish(isNegative, U256::from(mantissa), exponent, RoundingBehavior::defaultBehavior());
}

Decimal Decimal::notANumber() {
    Decimal d;
    d.nan_ = true;
    return d;
}

Decimal Decimal::maximum() {
    return DecimalMath::make(false, kMaxMantissaPlusOne - 1, kMaxExponent);
}

Decimal Decimal::minimum() {
    return DecimalMath::make(true, kMaxMantissaPlusOne - 1, kMaxExponent);
}

Decimal Decimal::fromString(std::string_view text, std::string_view decimalSeparator) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Up to 77 significant digits are kept exactly, the rest only as a sticky digit.
    U256 m;
    int kept = 0;
    bool sticky = false;
    long exponent = 0;
    int digitsSeen = 0;
    auto takeDigit = [&](int d, bool fraction) {
        ++digitsSeen;
        if (kept == 0 && d == 0) {
            if (fraction) {
                --exponent;
            }
            return;
        }
        if (kept < 76) {
            mulSmall(m, 10);
            m = add(m, U256::from(static_cast<u128>(d)));
            ++kept;
            if (fraction) {
                --exponent;
            }
        } else {
            sticky |= d != 0;
            if (!fraction) {
                ++exponent;
            }
        }
    };
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        takeDigit(text[i] - '0', false);
        ++i;
    }
    if (!decimalSeparator.empty() && text.substr(i, decimalSeparator.size()) == decimalSeparator) {
        std::size_t j = i + decimalSeparator.size();
        const int before = digitsSeen;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            takeDigit(text[j] - '0', true);
            ++j;
        }
        if (digitsSeen > before || before > 0) {
            i = j;
        }
    }
    if (digitsSeen == 0) {
        return notANumber();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        long e = 0;
        const std::size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            e = std::min(e * 10 + (text[j] - '0'), 100000L);
            ++j;
        }
        if (j > start) {
            exponent += expNegative ? -e : e;
        }
    }
    if (sticky) {
        mulSmall(m, 10);
        m = add(m, U256::from(1));
        --exponent;
    }
    RoundingBehavior b = quietBehavior();
    return DecimalMath::finish(negative, m, exponent, b);
}

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) {
        return notANumber();
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return fromString(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

int Decimal::digitCount() const {
    return digits128(mantissa_);
}

Decimal Decimal::adding(const Decimal& other, const RoundingBehavior& behavior) const {
    return DecimalMath::add(*this, other, false, behavior);
}

Decimal Decimal::subtracting(const Decimal& other, const RoundingBehavior& behavior) const {
    return DecimalMath::add(*this, other, true, behavior);
}

Decimal Decimal::multiplying(const Decimal& other, const RoundingBehavior& behavior) const {
    return DecimalMath::multiply(*this, other, behavior);
}

Decimal Decimal::dividing(const Decimal& other, const RoundingBehavior& behavior) const {
    return DecimalMath::divide(*this, other, behavior);
}

Decimal Decimal::multiplyingByPowerOf10(int power, const RoundingBehavior& behavior) const {
    if (nan_) {
        return *this;
    }
    return DecimalMath::finish(negative_, U256::from(mantissa_), static_cast<long>(exponent_) + power, behavior);
}

Decimal Decimal::raisingToPower(unsigned power, const RoundingBehavior& behavior) const {
    if (nan_) {
        return *this;
    }
    RoundingBehavior exact = behavior;
    exact.scale = NSDecimalNoScale;
    Decimal result(1);
    for (unsigned k = 0; k < power; ++k) {
        result = result.multiplying(*this, exact);
    }
    return result.rounding(behavior);
}

Decimal Decimal::rounding(const RoundingBehavior& behavior) const {
    if (nan_) {
        return *this;
    }
    return DecimalMath::finish(negative_, U256::from(mantissa_), exponent_, behavior);
}

Decimal Decimal::negated() const {
    Decimal d = *this;
    if (!nan_ && mantissa_ != 0) {
        d.negative_ = !negative_;
    }
    return d;
}

Decimal Decimal::absoluteValue() const {
    Decimal d = *this;
    d.negative_ = false;
    return d;
}

ComparisonResult Decimal::compare(const Decimal& other) const {
    if (nan_ || other.nan_) {
        if (nan_ && other.nan_) {
            return NSOrderedSame;
        }
        return nan_ ? NSOrderedAscending : NSOrderedDescending;
    }
    const bool aZero = mantissa_ == 0;
    const bool bZero = other.mantissa_ == 0;
    if (aZero && bZero) {
        return NSOrderedSame;
    }
    const int signA = aZero ? 0 : (negative_ ? -1 : 1);
    const int signB = bZero ? 0 : (other.negative_ ? -1 : 1);
    if (signA != signB) {
        return signA < signB ? NSOrderedAscending : NSOrderedDescending;
    }
    // Same sign, both non-zero: compare magnitudes, then flip for negatives.
    const int da = digits128(mantissa_) + exponent_;
    const int db = digits128(other.mantissa_) + other.exponent_;
    int magnitude;
    if (da != db) {
        magnitude = da < db ? -1 : 1;
    } else {
        u128 x = mantissa_;
        u128 y = other.mantissa_;
        // Equal leading positions: the one with the larger exponent has fewer digits, so scaling fits.
        if (exponent_ > other.exponent_) {
            x *= pow10u128()[static_cast<std::size_t>(exponent_ - other.exponent_)];
        } else if (other.exponent_ > exponent_) {
            y *= pow10u128()[static_cast<std::size_t>(other.exponent_ - exponent_)];
        }
        magnitude = x < y ? -1 : x > y ? 1 : 0;
    }
    if (signA < 0) {
        magnitude = -magnitude;
    }
    return magnitude < 0 ? NSOrderedAscending : magnitude > 0 ? NSOrderedDescending : NSOrderedSame;
}

std::size_t Decimal::hash() const {
    if (nan_) {
        return 0x4e614eULL;
    }
    const std::size_t h1 = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(mantissa_));
    const std::size_t h2 = std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(mantissa_ >> 64));
    return h1 ^ (h2 * 31) ^ (static_cast<std::size_t>(exponent_ + 1000) << 20) ^ (negative_ ? 0x8000 : 0);
}

namespace {

std::string mantissaDigits(u128 v) {
    if (v == 0) {
        return "0";
    }
    char buffer[48];
    int n = 0;
    while (v >> 64) {
        buffer[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    }
    for (auto small = static_cast<std::uint64_t>(v); small > 0; small /= 10) {
        buffer[n++] = static_cast<char>('0' + static_cast<int>(small % 10));
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    while (n > 0) {
        out += buffer[--n];
    }
    return out;
}

} // namespace

std::string Decimal::stringValue() const {
    return stringValue(".");
}

std::string Decimal::stringValue(std::string_view decimalSeparator) const {
    if (nan_) {
        return "NaN";
    }
    if (mantissa_ == 0) {
        return "0";
    }
    std::string digits = mantissaDigits(mantissa_);
    std::string out = negative_ ? "-" : "";
    if (exponent_ >= 0) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent_), '0');
        return out;
    }
    const std::size_t fraction = static_cast<std::size_t>(-exponent_);
    if (digits.size() > fraction) {
        out += digits.substr(0, digits.size() - fraction);
        out += decimalSeparator;
        out += digits.substr(digits.size() - fraction);
    } else {
        out += "0";
        out += decimalSeparator;
        out.append(fraction - digits.size(), '0');
        out += digits;
    }
    return out;
}

double Decimal::doubleValue() const {
    if (nan_) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::string text = mantissaDigits(mantissa_) + "e" + std::to_string(exponent_);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        v = exponent_ > 0 ? HUGE_VAL : 0.0;
    }
    return negative_ ? -v : v;
}

long long Decimal::longLongValue() const {
    if (nan_ || mantissa_ == 0) {
        return 0;
    }
    U256 v = U256::from(mantissa_);
    if (exponent_ < 0) {
        divPow10(v, -exponent_);
    } else if (exponent_ > 0) {
        if (exponent_ > 40) {
            return negative_ ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
        }
        mulPow10(v, exponent_);
    }
    const bool fits64 = v.w[1] == 0 && v.w[2] == 0 && v.w[3] == 0;
    if (negative_) {
        if (!fits64 || v.w[0] > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()) + 1) {
            return std::numeric_limits<long long>::min();
        }
        return static_cast<long long>(0 - v.w[0]);
    }
    if (!fits64 || v.w[0] > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
        return std::numeric_limits<long long>::max();
    }
    return static_cast<long long>(v.w[0]);
}

int Decimal::intValue() const {
    const long long v = longLongValue();
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

unsigned long long Decimal::unsignedLongLongValue() const {
    if (nan_ || negative_ || mantissa_ == 0) {
        return 0;
    }
    U256 v = U256::from(mantissa_);
    if (exponent_ < 0) {
        divPow10(v, -exponent_);
    } else if (exponent_ > 0) {
        if (exponent_ > 40) {
            return std::numeric_limits<unsigned long long>::max();
        }
        mulPow10(v, exponent_);
    }
    if (v.w[1] || v.w[2] || v.w[3]) {
        return std::numeric_limits<unsigned long long>::max();
    }
    return v.w[0];
}

} // namespace ns

#include "Foundation/Core/Format.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>

namespace ns {

namespace {

enum class Length { None, Char, Short, Long, LongLong, LongDouble };

// One "%..." directive of a format string: its flags, width, precision, length modifier and conversion.
struct ConversionDirective {
    bool left = false, plus = false, space = false, zero = false, alternate = false, grouping = false;
    int width = -1;
    int precision = -1;
    Length length = Length::None;
    char conversion = 0;
};

// Separators of a locale for the localised variant.
struct Separators {
    std::string decimal = ".";
    std::string grouping = ",";
    int primary = 3;
    int secondary = 3;
};

Separators separatorsFor(const std::string& localeIdentifier) {
    thread_local std::map<std::string, Separators> cache;
    if (auto it = cache.find(localeIdentifier); it != cache.end()) {
        return it->second;
    }
    Separators s;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale(localeIdentifier.c_str());
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(s.decimal = {});
        symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(s.grouping = {});
    }
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> nf(icu::NumberFormat::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        if (auto* df = dynamic_cast<icu::DecimalFormat*>(nf.get())) {
            s.primary = df->getGroupingSize();
            s.secondary = df->getSecondaryGroupingSize() > 0 ? df->getSecondaryGroupingSize() : s.primary;
            if (!df->isGroupingUsed()) {
                s.primary = 0;
            }
        }
    }
    cache.emplace(localeIdentifier, s);
    return s;
}

// Inserts grouping and swaps the decimal point of a number printed by snprintf.
std::string localizeNumber(const std::string& raw, const Separators& sep) {
    std::size_t start = 0;
    while (start < raw.size() && (raw[start] == '-' || raw[start] == '+' || raw[start] == ' ')) {
        ++start;
    }
    std::size_t end = start;
    while (end < raw.size() && raw[end] >= '0' && raw[end] <= '9') {
        ++end;
    }
    std::string out = raw.substr(0, start);
    const std::string digits = raw.substr(start, end - start);
    if (sep.primary > 0 && static_cast<int>(digits.size()) > sep.primary) {
        // Group sizes from the right: primary first, then secondary.
        std::vector<std::string> groups;
        std::size_t pos = digits.size();
        int size = sep.primary;
        while (pos > 0) {
            const std::size_t take = std::min<std::size_t>(pos, static_cast<std::size_t>(size));
            groups.push_back(digits.substr(pos - take, take));
            pos -= take;
            size = sep.secondary;
        }
        for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
            if (it != groups.rbegin()) {
                out += sep.grouping;
            }
            out += *it;
        }
    } else {
        out += digits;
    }
    for (std::size_t i = end; i < raw.size(); ++i) {
        if (raw[i] == '.') {
            out += sep.decimal;
        } else {
            out += raw[i];
        }
    }
    return out;
}

long long toSigned(const FormatArg* a) {
    if (!a) {
        return 0;
    }
    switch (a->kind()) {
    case FormatArg::Kind::Bool:
    case FormatArg::Kind::Signed:
        return a->signedValue();
    case FormatArg::Kind::Unsigned:
        return static_cast<long long>(a->unsignedValue());
    case FormatArg::Kind::Double: {
        const double d = a->doubleValue();
        if (std::isnan(d)) {
            return 0;
        }
        if (d >= 9223372036854775807.0) {
            return std::numeric_limits<long long>::max();
        }
        if (d <= -9223372036854775808.0) {
            return std::numeric_limits<long long>::min();
        }
        return static_cast<long long>(d);
    }
    case FormatArg::Kind::Text:
        return text::longLongValue(a->text());
    case FormatArg::Kind::Pointer:
        return static_cast<long long>(reinterpret_cast<std::uintptr_t>(a->pointer()));
    case FormatArg::Kind::Nil:
        return 0;
    }
    return 0;
}

unsigned long long toUnsigned(const FormatArg* a) {
    if (a && a->kind() == FormatArg::Kind::Unsigned) {
        return a->unsignedValue();
    }
    if (a && a->kind() == FormatArg::Kind::Pointer) {
        return reinterpret_cast<std::uintptr_t>(a->pointer());
    }
    return static_cast<unsigned long long>(toSigned(a));
}

double toDouble(const FormatArg* a) {
    if (!a) {
        return 0;
    }
    switch (a->kind()) {
    case FormatArg::Kind::Double:
        return a->doubleValue();
    case FormatArg::Kind::Unsigned:
        return static_cast<double>(a->unsignedValue());
    case FormatArg::Kind::Text:
        return text::doubleValue(a->text());
    default:
        return static_cast<double>(toSigned(a));
    }
}

std::string describeArg(const FormatArg* a) {
    if (!a) {
        return "(null)";
    }
    switch (a->kind()) {
    case FormatArg::Kind::Nil:
        return "(null)";
    case FormatArg::Kind::Bool:
    case FormatArg::Kind::Signed:
        return numberDescription(a->signedValue());
    case FormatArg::Kind::Unsigned:
        return numberDescription(a->unsignedValue());
    case FormatArg::Kind::Double:
        return numberDescription(a->doubleValue());
    case FormatArg::Kind::Text:
        return a->text();
    case FormatArg::Kind::Pointer: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "<%p>", a->pointer());
        return buffer;
    }
    }
    return {};
}

// The conversion's C format with our flags, width and precision, for snprintf.
std::string cFormat(const ConversionDirective& s, const char* lengthText, char conversion) {
    std::string f = "%";
    if (s.left)
        f += '-';
    if (s.plus)
        f += '+';
    if (s.space)
        f += ' ';
    if (s.zero)
        f += '0';
    if (s.alternate)
        f += '#';
    if (s.width >= 0)
        f += std::to_string(s.width);
    if (s.precision >= 0) {
        f += '.';
        f += std::to_string(s.precision);
    }
    f += lengthText;
    f += conversion;
    return f;
}

template <class T> std::string printC(const std::string& fmt, T value) {
    char small[128];
    const int n = std::snprintf(small, sizeof small, fmt.c_str(), value);
    if (n < 0) {
        return {};
    }
    if (static_cast<std::size_t>(n) < sizeof small) {
        return std::string(small, static_cast<std::size_t>(n));
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt.c_str(), value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// Pads a text to the width, counting UTF-16 units when asked (objects) and bytes otherwise (C strings).
void pad(std::string& out, std::string piece, const ConversionDirective& s, bool utf16Units) {
    if (s.width > 0) {
        const std::size_t length = utf16Units ? text::utf16Length(piece) : piece.size();
        if (length < static_cast<std::size_t>(s.width)) {
            const std::string fill(static_cast<std::size_t>(s.width) - length, ' ');
            piece = s.left ? piece + fill : fill + piece;
        }
    }
    out += piece;
}

// Truncates to a precision counted in UTF-16 units, never inside a character.
std::string truncated(const std::string& t, int precision) {
    if (precision < 0) {
        return t;
    }
    auto offset = text::utf8Offset(t, static_cast<std::size_t>(precision));
    return offset ? t.substr(0, *offset) : t;
}

class Formatter {
public:
    Formatter(const FormatArg* args, std::size_t count, const Separators* localized)
        : args_(args), count_(count), localized_(localized) {}

    std::string run(std::string_view format) {
        std::string out;
        out.reserve(format.size() + 16);
        std::size_t i = 0;
        while (i < format.size()) {
            const std::size_t percent = format.find('%', i);
            if (percent == std::string_view::npos) {
                out.append(format.substr(i));
                break;
            }
            out.append(format.substr(i, percent - i));
            i = convert(format, percent, out);
        }
        return out;
    }

private:
    const FormatArg* take(std::optional<std::size_t> position) {
        std::size_t index;
        if (position) {
            index = *position;
        } else {
            index = next_++;
        }
        return index < count_ ? &args_[index] : nullptr;
    }

    static std::optional<std::size_t> readNumber(std::string_view f, std::size_t& i) {
        if (i >= f.size() || f[i] < '0' || f[i] > '9') {
            return std::nullopt;
        }
        std::size_t v = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
            v = std::min<std::size_t>(v * 10 + static_cast<std::size_t>(f[i] - '0'), 1u << 20);
            ++i;
        }
        return v;
    }

    // "*" or "*m$": the value of an argument.
    int starValue(std::string_view f, std::size_t& i) {
        ++i; // '*'
        std::optional<std::size_t> position;
        std::size_t j = i;
        if (auto n = readNumber(f, j); n && j < f.size() && f[j] == '$' && *n > 0) {
            position = *n - 1;
            i = j + 1;
        }
        const long long v = toSigned(take(position));
        return static_cast<int>(std::clamp<long long>(v, -(1 << 20), 1 << 20));
    }

    std::size_t convert(std::string_view f, std::size_t start, std::string& out) {
        std::size_t i = start + 1;
        ConversionDirective s;
        std::optional<std::size_t> position;
        {
            std::size_t j = i;
            if (auto n = readNumber(f, j); n && j < f.size() && f[j] == '$' && *n > 0) {
                position = *n - 1;
                i = j + 1;
            }
        }
        for (; i < f.size(); ++i) {
            const char c = f[i];
            if (c == '-')
                s.left = true;
            else if (c == '+')
                s.plus = true;
            else if (c == ' ')
                s.space = true;
            else if (c == '0')
                s.zero = true;
            else if (c == '#')
                s.alternate = true;
            else if (c == '\'')
                s.grouping = true;
            else
                break;
        }
        if (i < f.size() && f[i] == '*') {
            const int w = starValue(f, i);
            if (w < 0) {
                s.left = true;
            }
            s.width = std::abs(w);
        } else if (auto n = readNumber(f, i)) {
            s.width = static_cast<int>(*n);
        }
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (i < f.size() && f[i] == '*') {
                const int p = starValue(f, i);
                s.precision = p < 0 ? -1 : p;
            } else {
                s.precision = static_cast<int>(readNumber(f, i).value_or(0));
            }
        }
        while (i < f.size()) {
            const char c = f[i];
            if (c == 'h') {
                s.length = s.length == Length::Short ? Length::Char : Length::Short;
            } else if (c == 'l') {
                s.length = s.length == Length::Long ? Length::LongLong : Length::Long;
            } else if (c == 'q' || c == 'j' || c == 'z' || c == 't') {
                s.length = Length::LongLong;
            } else if (c == 'L') {
                s.length = Length::LongDouble;
            } else {
                break;
            }
            ++i;
        }
        if (i >= f.size()) {
            out.append(f.substr(start));
            return f.size();
        }
        s.conversion = f[i];
        ++i;
        switch (s.conversion) {
        case '%':
            out += '%';
            break;
        case '@':
            pad(out, truncated(describeArg(take(position)), s.precision), s, true);
            break;
        case 's':
        case 'S': {
            const FormatArg* a = take(position);
            std::string t = describeArg(a);
            if (s.precision >= 0 && t.size() > static_cast<std::size_t>(s.precision)) {
                t = truncated(t, s.precision);
            }
            pad(out, std::move(t), s, false);
            break;
        }
        case 'd':
        case 'i':
            integer(out, s, toSigned(take(position)), true);
            break;
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            const FormatArg* a = take(position);
            unsigned long long v = toUnsigned(a);
            // Without a length modifier the argument is an int, as on the platform.
            if (s.length == Length::None && a && a->kind() == FormatArg::Kind::Signed && a->signedValue() < 0) {
                v &= 0xFFFFFFFFULL;
            } else if (s.length == Length::Short) {
                v &= 0xFFFFULL;
            } else if (s.length == Length::Char) {
                v &= 0xFFULL;
            }
            integer(out, s, static_cast<long long>(v), false);
            break;
        }
        case 'c':
        case 'C': {
            const FormatArg* a = take(position);
            std::string t;
            if (a && a->kind() != FormatArg::Kind::Nil) {
                long long v = toSigned(a);
                if (s.conversion == 'c' && a->kind() == FormatArg::Kind::Signed) {
                    v &= 0xFF; // a C char: read it as Latin-1
                }
                if (v != 0) {
                    text::appendUTF8(t, static_cast<char32_t>(v < 0 ? 0xFFFD : v));
                }
            }
            pad(out, std::move(t), s, true);
            break;
        }
        case 'p': {
            const FormatArg* a = take(position);
            const unsigned long long v = toUnsigned(a);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "0x%llx", v);
            pad(out, buffer, s, false);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            real(out, s, toDouble(take(position)));
            break;
        case 'n':
            break; // never writes through a pointer
        default:
            out.append(f.substr(start, i - start));
            break;
        }
        return i;
    }

    void integer(std::string& out, const ConversionDirective& s, long long v, bool isSigned) {
        const bool localize = localized_ && s.conversion != 'x' && s.conversion != 'X' && s.conversion != 'o';
        if (!localize) {
            if (isSigned) {
                out += printC(cFormat(s, "ll", s.conversion), v);
            } else {
                out += printC(cFormat(s, "ll", s.conversion), static_cast<unsigned long long>(v));
            }
            return;
        }
        ConversionDirective bare = s;
        bare.width = -1;
        bare.left = bare.zero = false;
        std::string raw = isSigned ? printC(cFormat(bare, "ll", s.conversion), v)
                                   : printC(cFormat(bare, "ll", s.conversion), static_cast<unsigned long long>(v));
        padNumber(out, localizeNumber(raw, *localized_), s);
    }

    void real(std::string& out, const ConversionDirective& s, double v) {
        if (!localized_) {
            out += printC(cFormat(s, "", s.conversion), v);
            return;
        }
        ConversionDirective bare = s;
        bare.width = -1;
        bare.left = bare.zero = false;
        const std::string raw = printC(cFormat(bare, "", s.conversion), v);
        if (!std::isfinite(v) || s.conversion == 'a' || s.conversion == 'A') {
            padNumber(out, raw, s);
            return;
        }
        padNumber(out, localizeNumber(raw, *localized_), s);
    }

    static void padNumber(std::string& out, std::string piece, const ConversionDirective& s) {
        const std::size_t length = text::utf16Length(piece);
        if (s.width > 0 && length < static_cast<std::size_t>(s.width)) {
            const std::size_t missing = static_cast<std::size_t>(s.width) - length;
            if (s.left) {
                piece += std::string(missing, ' ');
            } else if (s.zero) {
                const std::size_t signEnd =
                    (!piece.empty() && (piece[0] == '-' || piece[0] == '+' || piece[0] == ' ')) ? 1 : 0;
                piece.insert(signEnd, std::string(missing, '0'));
            } else {
                piece.insert(0, std::string(missing, ' '));
            }
        }
        out += piece;
    }

    const FormatArg* args_;
    std::size_t count_;
    const Separators* localized_;
    std::size_t next_ = 0;
};

} // namespace

std::string numberDescription(long long value) {
    return std::to_string(value);
}

std::string numberDescription(unsigned long long value) {
    return std::to_string(value);
}

std::string numberDescription(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // Shortest round-trip digits, then printed as %g would with that many digits: plain between 1e-4
    // and 1e17, exponent form outside.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto ePos = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
    int digits = 0;
    for (std::size_t k = 0; k < ePos; ++k) {
        if (sci[k] >= '0' && sci[k] <= '9') {
            ++digits;
        }
    }
    char out[400];
    if (exponent >= -4 && exponent < 17) {
        const int decimals = std::max(0, digits - 1 - exponent);
        std::snprintf(out, sizeof out, "%.*f", decimals, value);
    } else {
        std::snprintf(out, sizeof out, "%.*e", digits - 1, value);
    }
    return out;
}

std::string formatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    return Formatter(args, count, nullptr).run(format);
}

std::string localizedFormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
    const Separators separators = separatorsFor(currentLocaleIdentifier());
    return Formatter(args, count, &separators).run(format);
}

} // namespace ns

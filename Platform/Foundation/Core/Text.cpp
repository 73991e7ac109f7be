#include "Foundation/Core/Text.h"
#include "Foundation/Core/TextFolding.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/IcuText.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace ns::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at i; an invalid byte decodes as U+FFFD of length 1.
char32_t decode(std::string_view s, std::size_t i, std::size_t& length) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    length = 1;
    if (b0 < 0x80) {
        return b0;
    }
    int extra;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return kReplacement;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool isASCII(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

using detail::toUnicode;
using detail::toUtf8;

const icu::Normalizer2* nfd() {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Normalizer2::getNFDInstance(status);
}

const icu::Normalizer2* nfc() {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Normalizer2::getNFCInstance(status);
}

// Full- and half-width forms; width-insensitive search folds only these, not every compatibility form
// (ligatures, superscripts and the like stay distinct).
bool isWidthVariant(char32_t cp) {
    const auto type = u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_DECOMPOSITION_TYPE);
    return type == U_DT_WIDE || type == U_DT_NARROW;
}

// Text folded for comparison and search by the options, with each folded unit's original UTF-16 span.
struct Folded {
    std::u16string units;
    std::vector<std::uint32_t> origin; // original UTF-16 index of the character each unit came from
    std::vector<std::uint32_t> originEnd;
    std::uint32_t totalLength = 0;
};

Folded fold(std::string_view s, unsigned long options, bool withMap) {
    Folded f;
    const bool literal = options & NSLiteralSearch;
    const bool caseless = options & NSCaseInsensitiveSearch;
    const bool diacritics = options & NSDiacriticInsensitiveSearch;
    const bool width = options & NSWidthInsensitiveSearch;
    const icu::Normalizer2* decomposer = (!literal || diacritics) ? nfd() : nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = width ? icu::Normalizer2::getNFKDInstance(status) : nullptr;
    std::uint32_t index = 0;
    f.units.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n;
        const char32_t cp = decode(s, i, n);
        i += n;
        const std::uint32_t width16 = cp >= 0x10000 ? 2 : 1;
        icu::UnicodeString piece(static_cast<UChar32>(cp));
        if (cp >= 0x80) {
            UErrorCode st = U_ZERO_ERROR;
            if (nfkd && isWidthVariant(cp)) {
                piece = nfkd->normalize(piece, st);
            } else if (decomposer) {
                piece = decomposer->normalize(piece, st);
            }
            if (diacritics) {
                icu::UnicodeString kept;
                for (int32_t k = 0; k < piece.length();) {
                    const UChar32 c = piece.char32At(k);
                    if (u_charType(c) != U_NON_SPACING_MARK) {
                        kept.append(c);
                    }
                    k += U16_LENGTH(c);
                }
                piece = kept;
            }
        }
        if (caseless) {
            piece.foldCase();
        }
        for (int32_t k = 0; k < piece.length(); ++k) {
            f.units.push_back(piece.charAt(k));
            if (withMap) {
                f.origin.push_back(index);
                f.originEnd.push_back(index + width16);
            }
        }
        index += width16;
    }
    f.totalLength = index;
    return f;
}

bool isDigit16(char16_t c) {
    return c >= '0' && c <= '9';
}

ComparisonResult compareUnits(std::u16string_view a, std::u16string_view b, bool numeric) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (numeric && isDigit16(a[i]) && isDigit16(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit16(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit16(b[ej]))
                ++ej;
            std::size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            if (ei - si != ej - sj) {
                return ei - si < ej - sj ? NSOrderedAscending : NSOrderedDescending;
            }
            for (std::size_t k = 0; k < ei - si; ++k) {
                if (a[si + k] != b[sj + k]) {
                    return a[si + k] < b[sj + k] ? NSOrderedAscending : NSOrderedDescending;
                }
            }
            i = ei;
            j = ej;
            continue;
        }
        if (a[i] != b[j]) {
            return a[i] < b[j] ? NSOrderedAscending : NSOrderedDescending;
        }
        ++i;
        ++j;
    }
    if (i < a.size())
        return NSOrderedDescending;
    if (j < b.size())
        return NSOrderedAscending;
    return NSOrderedSame;
}

bool isMark(char32_t c) {
    const auto t = u_charType(static_cast<UChar32>(c));
    return t == U_NON_SPACING_MARK || t == U_COMBINING_SPACING_MARK || t == U_ENCLOSING_MARK;
}

// Finds needle in text under the options; UTF-16 ranges of the original text.
std::vector<Range> findAll(std::string_view text, std::string_view needle, unsigned long options, bool firstOnly) {
    std::vector<Range> found;
    if (needle.empty() || text.empty()) {
        return found;
    }
    const bool backwards = options & NSBackwardsSearch;
    const bool anchored = options & NSAnchoredSearch;
    const unsigned long foldOptions =
        options & (NSCaseInsensitiveSearch | NSLiteralSearch | NSDiacriticInsensitiveSearch | NSWidthInsensitiveSearch);
    if (foldOptions == 0 || (foldOptions == NSLiteralSearch)) {
        // Byte search; UTF-8 boundaries are code point boundaries, so positions convert exactly.
        if (!(options & NSLiteralSearch) && !(isASCII(needle) && isASCII(text))) {
            goto folded;
        }
        if (anchored) {
            if (text.size() >= needle.size()) {
                const std::size_t at = backwards ? text.size() - needle.size() : 0;
                if (text.compare(at, needle.size(), needle) == 0) {
                    found.push_back(utf16Range(text, at, at + needle.size()));
                }
            }
            return found;
        }
        if (backwards) {
            const std::size_t at = text.rfind(needle);
            if (at != std::string_view::npos) {
                found.push_back(utf16Range(text, at, at + needle.size()));
            }
            return found;
        }
        std::size_t from = 0;
        std::size_t u16 = 0, bytePos = 0;
        while (true) {
            const std::size_t at = text.find(needle, from);
            if (at == std::string_view::npos) {
                break;
            }
            // Incremental conversion keeps replace-all linear.
            u16 += utf16Length(text.substr(bytePos, at - bytePos));
            const std::size_t len16 = utf16Length(needle);
            found.push_back(Range{u16, len16});
            u16 += len16;
            bytePos = at + needle.size();
            from = bytePos;
            if (firstOnly) {
                break;
            }
        }
        return found;
    }
folded : {
    const Folded t = fold(text, foldOptions, true);
    const Folded n = fold(needle, foldOptions, false);
    if (n.units.empty() || n.units.size() > t.units.size()) {
        return found;
    }
    const bool checkMarks = !(options & NSLiteralSearch) && !(options & NSDiacriticInsensitiveSearch);
    auto acceptAt = [&](std::size_t pos) -> std::optional<Range> {
        if (t.units.compare(pos, n.units.size(), n.units) != 0) {
            return std::nullopt;
        }
        const std::size_t last = pos + n.units.size() - 1;
        // The match must start and end on whole characters of the original.
        if (pos > 0 && t.origin[pos - 1] == t.origin[pos]) {
            return std::nullopt;
        }
        if (last + 1 < t.units.size() && t.origin[last + 1] == t.origin[last]) {
            return std::nullopt;
        }
        const std::uint32_t begin = t.origin[pos];
        const std::uint32_t end = t.originEnd[last];
        if (checkMarks && last + 1 < t.units.size()) {
            // A following combining mark belongs to the matched character.
            if (isMark(t.units[last + 1])) {
                return std::nullopt;
            }
        }
        return Range{begin, end - begin};
    };
    if (anchored) {
        const std::size_t pos = backwards ? t.units.size() - n.units.size() : 0;
        if (auto r = acceptAt(pos)) {
            found.push_back(*r);
        }
        return found;
    }
    if (backwards) {
        for (std::size_t pos = t.units.size() - n.units.size() + 1; pos-- > 0;) {
            if (auto r = acceptAt(pos)) {
                found.push_back(*r);
                break;
            }
        }
        return found;
    }
    for (std::size_t pos = 0; pos + n.units.size() <= t.units.size();) {
        if (auto r = acceptAt(pos)) {
            found.push_back(*r);
            if (firstOnly) {
                break;
            }
            pos += n.units.size();
        } else {
            ++pos;
        }
    }
    return found;
}
}

icu::Collator* collatorFor(std::string_view localeIdentifier, int kind) {
    const std::string id = localeIdentifier.empty() ? currentLocaleIdentifier() : std::string(localeIdentifier);
    thread_local std::map<std::pair<std::string, int>, std::unique_ptr<icu::Collator>> cache;
    auto key = std::make_pair(id, kind);
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second.get();
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale(id.c_str()), status));
    if (U_FAILURE(status) || !c) {
        return nullptr;
    }
    if (kind == 1) {
        c->setStrength(icu::Collator::SECONDARY);
    } else if (kind == 2) {
        c->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    }
    auto* raw = c.get();
    cache.emplace(key, std::move(c));
    return raw;
}

ComparisonResult collate(std::string_view a, std::string_view b, std::string_view locale, int kind) {
    icu::Collator* c = collatorFor(locale, kind);
    if (!c) {
        return compare(a, b, kind == 1 ? static_cast<unsigned long>(NSCaseInsensitiveSearch) : 0UL);
    }
    UErrorCode status = U_ZERO_ERROR;
    const auto r = c->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                  icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    return r == UCOL_LESS ? NSOrderedAscending : r == UCOL_GREATER ? NSOrderedDescending : NSOrderedSame;
}

[[noreturn]] void throwRange(std::string_view method, Range r, std::size_t length) {
    throw Exception(NSRangeException, format("-[NSString %@]: Range {%lu, %lu} out of bounds; string length %lu",
                                             method, r.location, r.length, length));
}

struct Entity {
    std::string_view name;
    char32_t codePoint;
};

constexpr Entity kEntities[] = {
    {"AElig", 0xC6},     {"Aacute", 0xC1},   {"Acirc", 0xC2},    {"Agrave", 0xC0},   {"Alpha", 0x391},
    {"Aring", 0xC5},     {"Atilde", 0xC3},   {"Auml", 0xC4},     {"Beta", 0x392},    {"Ccedil", 0xC7},
    {"Chi", 0x3A7},      {"Dagger", 0x2021}, {"Delta", 0x394},   {"ETH", 0xD0},      {"Eacute", 0xC9},
    {"Ecirc", 0xCA},     {"Egrave", 0xC8},   {"Epsilon", 0x395}, {"Eta", 0x397},     {"Euml", 0xCB},
    {"Gamma", 0x393},    {"Iacute", 0xCD},   {"Icirc", 0xCE},    {"Igrave", 0xCC},   {"Iota", 0x399},
    {"Iuml", 0xCF},      {"Kappa", 0x39A},   {"Lambda", 0x39B},  {"Mu", 0x39C},      {"Ntilde", 0xD1},
    {"Nu", 0x39D},       {"OElig", 0x152},   {"Oacute", 0xD3},   {"Ocirc", 0xD4},    {"Ograve", 0xD2},
    {"Omega", 0x3A9},    {"Omicron", 0x39F}, {"Oslash", 0xD8},   {"Otilde", 0xD5},   {"Ouml", 0xD6},
    {"Phi", 0x3A6},      {"Pi", 0x3A0},      {"Prime", 0x2033},  {"Psi", 0x3A8},     {"Rho", 0x3A1},
    {"Scaron", 0x160},   {"Sigma", 0x3A3},   {"THORN", 0xDE},    {"Tau", 0x3A4},     {"Theta", 0x398},
    {"Uacute", 0xDA},    {"Ucirc", 0xDB},    {"Ugrave", 0xD9},   {"Upsilon", 0x3A5}, {"Uuml", 0xDC},
    {"Xi", 0x39E},       {"Yacute", 0xDD},   {"Yuml", 0x178},    {"Zeta", 0x396},    {"aacute", 0xE1},
    {"acirc", 0xE2},     {"acute", 0xB4},    {"aelig", 0xE6},    {"agrave", 0xE0},   {"alefsym", 0x2135},
    {"alpha", 0x3B1},    {"amp", 0x26},      {"and", 0x2227},    {"ang", 0x2220},    {"apos", 0x27},
    {"aring", 0xE5},     {"asymp", 0x2248},  {"atilde", 0xE3},   {"auml", 0xE4},     {"bdquo", 0x201E},
    {"beta", 0x3B2},     {"brvbar", 0xA6},   {"bull", 0x2022},   {"cap", 0x2229},    {"ccedil", 0xE7},
    {"cedil", 0xB8},     {"cent", 0xA2},     {"chi", 0x3C7},     {"circ", 0x2C6},    {"clubs", 0x2663},
    {"cong", 0x2245},    {"copy", 0xA9},     {"crarr", 0x21B5},  {"cup", 0x222A},    {"curren", 0xA4},
    {"dArr", 0x21D3},    {"dagger", 0x2020}, {"darr", 0x2193},   {"deg", 0xB0},      {"delta", 0x3B4},
    {"diams", 0x2666},   {"divide", 0xF7},   {"eacute", 0xE9},   {"ecirc", 0xEA},    {"egrave", 0xE8},
    {"empty", 0x2205},   {"emsp", 0x2003},   {"ensp", 0x2002},   {"epsilon", 0x3B5}, {"equiv", 0x2261},
    {"eta", 0x3B7},      {"eth", 0xF0},      {"euml", 0xEB},     {"euro", 0x20AC},   {"exist", 0x2203},
    {"fnof", 0x192},     {"forall", 0x2200}, {"frac12", 0xBD},   {"frac14", 0xBC},   {"frac34", 0xBE},
    {"frasl", 0x2044},   {"gamma", 0x3B3},   {"ge", 0x2265},     {"gt", 0x3E},       {"hArr", 0x21D4},
    {"harr", 0x2194},    {"hearts", 0x2665}, {"hellip", 0x2026}, {"iacute", 0xED},   {"icirc", 0xEE},
    {"iexcl", 0xA1},     {"igrave", 0xEC},   {"image", 0x2111},  {"infin", 0x221E},  {"int", 0x222B},
    {"iota", 0x3B9},     {"iquest", 0xBF},   {"isin", 0x2208},   {"iuml", 0xEF},     {"kappa", 0x3BA},
    {"lArr", 0x21D0},    {"lambda", 0x3BB},  {"lang", 0x2329},   {"laquo", 0xAB},    {"larr", 0x2190},
    {"lceil", 0x2308},   {"ldquo", 0x201C},  {"le", 0x2264},     {"lfloor", 0x230A}, {"lowast", 0x2217},
    {"loz", 0x25CA},     {"lrm", 0x200E},    {"lsaquo", 0x2039}, {"lsquo", 0x2018},  {"lt", 0x3C},
    {"macr", 0xAF},      {"mdash", 0x2014},  {"micro", 0xB5},    {"middot", 0xB7},   {"minus", 0x2212},
    {"mu", 0x3BC},       {"nabla", 0x2207},  {"nbsp", 0xA0},     {"ndash", 0x2013},  {"ne", 0x2260},
    {"ni", 0x220B},      {"not", 0xAC},      {"notin", 0x2209},  {"nsub", 0x2284},   {"ntilde", 0xF1},
    {"nu", 0x3BD},       {"oacute", 0xF3},   {"ocirc", 0xF4},    {"oelig", 0x153},   {"ograve", 0xF2},
    {"oline", 0x203E},   {"omega", 0x3C9},   {"omicron", 0x3BF}, {"oplus", 0x2295},  {"or", 0x2228},
    {"ordf", 0xAA},      {"ordm", 0xBA},     {"oslash", 0xF8},   {"otilde", 0xF5},   {"otimes", 0x2297},
    {"ouml", 0xF6},      {"para", 0xB6},     {"part", 0x2202},   {"permil", 0x2030}, {"perp", 0x22A5},
    {"phi", 0x3C6},      {"pi", 0x3C0},      {"piv", 0x3D6},     {"plusmn", 0xB1},   {"pound", 0xA3},
    {"prime", 0x2032},   {"prod", 0x220F},   {"prop", 0x221D},   {"psi", 0x3C8},     {"quot", 0x22},
    {"rArr", 0x21D2},    {"radic", 0x221A},  {"rang", 0x232A},   {"raquo", 0xBB},    {"rarr", 0x2192},
    {"rceil", 0x2309},   {"rdquo", 0x201D},  {"real", 0x211C},   {"reg", 0xAE},      {"rfloor", 0x230B},
    {"rho", 0x3C1},      {"rlm", 0x200F},    {"rsaquo", 0x203A}, {"rsquo", 0x2019},  {"sbquo", 0x201A},
    {"scaron", 0x161},   {"sdot", 0x22C5},   {"sect", 0xA7},     {"shy", 0xAD},      {"sigma", 0x3C3},
    {"sigmaf", 0x3C2},   {"sim", 0x223C},    {"spades", 0x2660}, {"sub", 0x2282},    {"sube", 0x2286},
    {"sum", 0x2211},     {"sup", 0x2283},    {"sup1", 0xB9},     {"sup2", 0xB2},     {"sup3", 0xB3},
    {"supe", 0x2287},    {"szlig", 0xDF},    {"tau", 0x3C4},     {"there4", 0x2234}, {"theta", 0x3B8},
    {"thetasym", 0x3D1}, {"thinsp", 0x2009}, {"thorn", 0xFE},    {"tilde", 0x2DC},   {"times", 0xD7},
    {"trade", 0x2122},   {"uArr", 0x21D1},   {"uacute", 0xFA},   {"uarr", 0x2191},   {"ucirc", 0xFB},
    {"ugrave", 0xF9},    {"uml", 0xA8},      {"upsih", 0x3D2},   {"upsilon", 0x3C5}, {"uuml", 0xFC},
    {"weierp", 0x2118},  {"xi", 0x3BE},      {"yacute", 0xFD},   {"yen", 0xA5},      {"yuml", 0xFF},
    {"zeta", 0x3B6},     {"zwj", 0x200D},    {"zwnj", 0x200C},
};

bool isSpace(char32_t c) {
    if (c < 0x80) {
        return c == ' ' || (c >= 0x09 && c <= 0x0D);
    }
    return CharacterSet::whitespaceAndNewlineCharacterSet().contains(c);
}

// Byte index after leading white space.
std::size_t skipSpace(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t n;
        const char32_t c = decode(s, i, n);
        if (!isSpace(c)) {
            break;
        }
        i += n;
    }
    return i;
}

// Length of the number "[sign]digits[.digits][e[sign]digits]" at i (0 when there is none).
std::size_t numberLength(std::string_view s, std::size_t i, bool allowSign) {
    const std::size_t start = i;
    if (allowSign && i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        const std::size_t expStart = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            ++j;
        }
        if (j > expStart) {
            i = j;
        }
    }
    return i - start;
}

double readDouble(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
        negative = number[0] == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the position of the first significant digit.
        long long magnitude = 0;
        std::size_t k = 0;
        bool seenDigit = false, afterPoint = false;
        for (; k < number.size() && number[k] != 'e' && number[k] != 'E'; ++k) {
            if (number[k] == '.') {
                afterPoint = true;
            } else if (!seenDigit && number[k] == '0') {
                if (afterPoint)
                    --magnitude;
            } else {
                seenDigit = true;
                if (!afterPoint)
                    ++magnitude;
            }
        }
        long long exponent = 0;
        if (k < number.size()) {
            std::string_view e = number.substr(k + 1);
            const bool eNeg = !e.empty() && e[0] == '-';
            if (!e.empty() && (e[0] == '+' || e[0] == '-'))
                e.remove_prefix(1);
            for (char c : e) {
                exponent = std::min<long long>(exponent * 10 + (c - '0'), 1000000000LL);
            }
            if (eNeg)
                exponent = -exponent;
        }
        value = magnitude + exponent > 0 ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

template <class T> T readInteger(std::string_view s) {
    std::size_t i = skipSpace(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Accumulate negatively so the minimum fits.
    T value = 0;
    bool saturated = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const int d = s[i] - '0';
        if (!saturated) {
            if (value < (std::numeric_limits<T>::min() + d) / 10) {
                saturated = true;
            } else {
                value = value * 10 - d;
            }
        }
    }
    if (saturated) {
        return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    if (!negative) {
        return value == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : -value;
    }
    return value;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// --- UTF-16 view -------------------------------------------------------------------------------------

std::u16string toUTF16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        i += n;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

void appendUTF8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string fromUTF16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        appendUTF8(out, c);
    }
    return out;
}

bool isValidUTF8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        if (c == kReplacement && text.substr(i, 3) != "\xEF\xBF\xBD") {
            return false;
        }
        i += n;
    }
    return true;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++length;
            ++i;
            continue;
        }
        std::size_t n;
        const char32_t c = decode(text, i, n);
        length += c >= 0x10000 ? 2 : 1;
        i += n;
    }
    return length;
}

char16_t characterAtIndex(std::string_view text, std::size_t utf16Index) {
    std::size_t u16 = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        if (c >= 0x10000) {
            if (utf16Index == u16)
                return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            if (utf16Index == u16 + 1)
                return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            u16 += 2;
        } else {
            if (utf16Index == u16)
                return static_cast<char16_t>(c);
            ++u16;
        }
        i += n;
    }
    throw Exception(NSRangeException, format("-[NSString characterAtIndex:]: Range or index out of bounds"));
}

std::optional<std::size_t> utf8Offset(std::string_view text, std::size_t utf16Offset) {
    std::size_t u16 = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (u16 >= utf16Offset) {
            return i;
        }
        std::size_t n;
        const char32_t c = decode(text, i, n);
        const std::size_t w = c >= 0x10000 ? 2 : 1;
        if (u16 + w > utf16Offset) {
            return i; // inside a surrogate pair
        }
        u16 += w;
        i += n;
    }
    if (u16 == utf16Offset) {
        return text.size();
    }
    return std::nullopt;
}

std::size_t utf16Offset(std::string_view text, std::size_t utf8Offset) {
    std::size_t u16 = 0;
    for (std::size_t i = 0; i < text.size() && i < utf8Offset;) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        if (i + n > utf8Offset) {
            break;
        }
        u16 += c >= 0x10000 ? 2 : 1;
        i += n;
    }
    return u16;
}

std::optional<std::pair<std::size_t, std::size_t>> utf8Range(std::string_view text, Range r) {
    const auto begin = utf8Offset(text, r.location);
    if (!begin || r.length > std::numeric_limits<std::size_t>::max() - r.location) {
        return std::nullopt;
    }
    const auto end = utf8Offset(text.substr(*begin), r.length + (r.location - utf16Offset(text, *begin)));
    if (!end) {
        return std::nullopt;
    }
    return std::make_pair(*begin, *begin + *end);
}

Range utf16Range(std::string_view text, std::size_t utf8Begin, std::size_t utf8End) {
    const std::size_t begin = utf16Offset(text, utf8Begin);
    const std::size_t end = utf16Offset(text, std::max(utf8Begin, utf8End));
    return Range{begin, end - begin};
}

std::string substring(std::string_view text, Range r) {
    const auto bytes = utf8Range(text, r);
    if (!bytes) {
        throwRange("substringWithRange:", r, utf16Length(text));
    }
    return std::string(text.substr(bytes->first, bytes->second - bytes->first));
}

std::string substringFromIndex(std::string_view text, std::size_t index) {
    const auto at = utf8Offset(text, index);
    if (!at) {
        throwRange("substringFromIndex:", Range{index, 0}, utf16Length(text));
    }
    return std::string(text.substr(*at));
}

std::string substringToIndex(std::string_view text, std::size_t index) {
    const auto at = utf8Offset(text, index);
    if (!at) {
        throwRange("substringToIndex:", Range{0, index}, utf16Length(text));
    }
    return std::string(text.substr(0, *at));
}

std::string replacingCharactersInRange(std::string_view text, Range r, std::string_view replacement) {
    const auto bytes = utf8Range(text, r);
    if (!bytes) {
        throwRange("replaceCharactersInRange:withString:", r, utf16Length(text));
    }
    std::string out;
    out.reserve(text.size() + replacement.size());
    out.append(text.substr(0, bytes->first));
    out.append(replacement);
    out.append(text.substr(bytes->second));
    return out;
}

namespace {

icu::BreakIterator* characterBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(b) : nullptr;
    }();
    return it.get();
}

} // namespace

std::size_t graphemeCount(std::string_view text) {
    if (isASCII(text)) {
        // CR LF is one grapheme.
        std::size_t count = text.size();
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '\r' && text[i + 1] == '\n')
                --count;
        }
        return count;
    }
    icu::BreakIterator* it = characterBreaks();
    const icu::UnicodeString u = toUnicode(text);
    if (!it) {
        return static_cast<std::size_t>(u.countChar32());
    }
    it->setText(u);
    std::size_t count = 0;
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) {
        ++count;
    }
    return count;
}

Range rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t index) {
    const icu::UnicodeString u = toUnicode(text);
    if (index >= static_cast<std::size_t>(u.length())) {
        throwRange("rangeOfComposedCharacterSequenceAtIndex:", Range{index, 0}, static_cast<std::size_t>(u.length()));
    }
    icu::BreakIterator* it = characterBreaks();
    if (!it) {
        return Range{index, 1};
    }
    it->setText(u);
    const auto i = static_cast<int32_t>(index);
    // ICU snaps an index inside a surrogate pair back to the pair's start before searching, so find the
    // end first and step back from it.
    const int32_t end = it->following(i);
    const int32_t begin = it->preceding(end);
    return Range{static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin)};
}

// --- Comparison and search -------------------------------------------------------------------------

ComparisonResult compare(std::string_view a, std::string_view b, unsigned long options) {
    const bool numeric = options & NSNumericSearch;
    const unsigned long foldOptions =
        options & (NSCaseInsensitiveSearch | NSLiteralSearch | NSDiacriticInsensitiveSearch | NSWidthInsensitiveSearch);
    if (!numeric && isASCII(a) && isASCII(b) && !(options & NSWidthInsensitiveSearch)) {
        const std::size_t n = std::min(a.size(), b.size());
        const bool caseless = options & NSCaseInsensitiveSearch;
        for (std::size_t i = 0; i < n; ++i) {
            char x = a[i], y = b[i];
            if (caseless) {
                if (x >= 'A' && x <= 'Z')
                    x = static_cast<char>(x + 32);
                if (y >= 'A' && y <= 'Z')
                    y = static_cast<char>(y + 32);
            }
            if (x != y)
                return x < y ? NSOrderedAscending : NSOrderedDescending;
        }
        return compareValues(a.size(), b.size());
    }
    const Folded fa = fold(a, foldOptions, false);
    const Folded fb = fold(b, foldOptions, false);
    return compareUnits(fa.units, fb.units, numeric);
}

ComparisonResult caseInsensitiveCompare(std::string_view a, std::string_view b) {
    return compare(a, b, NSCaseInsensitiveSearch);
}

ComparisonResult localizedCompare(std::string_view a, std::string_view b, std::string_view localeIdentifier) {
    return collate(a, b, localeIdentifier, 0);
}

ComparisonResult localizedCaseInsensitiveCompare(std::string_view a, std::string_view b,
                                                 std::string_view localeIdentifier) {
    return collate(a, b, localeIdentifier, 1);
}

ComparisonResult localizedStandardCompare(std::string_view a, std::string_view b, std::string_view localeIdentifier) {
    return collate(a, b, localeIdentifier, 2);
}

bool isEqualIgnoringCase(std::string_view a, std::string_view b) {
    return compare(a, b, NSCaseInsensitiveSearch) == NSOrderedSame;
}

std::u16string caseInsensitiveKey(std::string_view text) {
    return fold(text, NSCaseInsensitiveSearch, false).units;
}

Range rangeOfString(std::string_view text, std::string_view needle, unsigned long options) {
    auto found = findAll(text, needle, options, true);
    return found.empty() ? notFoundRange() : found.front();
}

Range rangeOfCharacterFromSet(std::string_view text, const CharacterSet& set, unsigned long options) {
    const bool backwards = options & NSBackwardsSearch;
    const bool anchored = options & NSAnchoredSearch;
    Range result = notFoundRange();
    std::size_t u16 = 0;
    bool first = true;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        const std::size_t w = c >= 0x10000 ? 2 : 1;
        const bool atEnd = i + n == text.size();
        if ((!anchored || (backwards ? atEnd : first)) && set.contains(c)) {
            result = Range{u16, w};
            if (!backwards) {
                return result;
            }
        }
        first = false;
        u16 += w;
        i += n;
    }
    return result;
}

bool contains(std::string_view text, std::string_view needle, unsigned long options) {
    if (options == 0) {
        return !needle.empty() && text.find(needle) != std::string_view::npos;
    }
    return rangeOfString(text, needle, options).found();
}

bool hasPrefix(std::string_view text, std::string_view prefix, unsigned long options) {
    if (prefix.empty()) {
        return false;
    }
    if ((options & ~static_cast<unsigned long>(NSLiteralSearch)) == 0) {
        return text.substr(0, prefix.size()) == prefix;
    }
    return rangeOfString(text, prefix, (options | NSAnchoredSearch) & ~static_cast<unsigned long>(NSBackwardsSearch))
        .found();
}

bool hasSuffix(std::string_view text, std::string_view suffix, unsigned long options) {
    if (suffix.empty()) {
        return false;
    }
    if ((options & ~static_cast<unsigned long>(NSLiteralSearch)) == 0) {
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
    return rangeOfString(text, suffix, options | NSAnchoredSearch | NSBackwardsSearch).found();
}

bool containsIgnoringCase(std::string_view text, std::string_view needle) {
    return contains(text, needle, NSCaseInsensitiveSearch);
}

// --- Transformations -------------------------------------------------------------------------------

std::string trimming(std::string_view text, const CharacterSet& set) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t n;
        const char32_t c = decode(text, begin, n);
        if (!set.contains(c))
            break;
        begin += n;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        std::size_t n;
        const char32_t c = decode(text, start, n);
        if (!set.contains(c))
            break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string trimmingWhitespace(std::string_view text) {
    return trimming(text, CharacterSet::whitespaceCharacterSet());
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
    return trimming(text, CharacterSet::whitespaceAndNewlineCharacterSet());
}

std::string uppercased(std::string_view text, std::string_view localeIdentifier) {
    if (isASCII(text) && localeIdentifier.empty()) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        return out;
    }
    icu::UnicodeString u = toUnicode(text);
    u.toUpper(localeIdentifier.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(localeIdentifier).c_str()));
    return toUtf8(u);
}

std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
    return out;
}

std::string lowercased(std::string_view text, std::string_view localeIdentifier) {
    if (isASCII(text) && localeIdentifier.empty()) {
        return asciiLowercased(text);
    }
    icu::UnicodeString u = toUnicode(text);
    u.toLower(localeIdentifier.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(localeIdentifier).c_str()));
    return toUtf8(u);
}

std::string capitalized(std::string_view text, std::string_view localeIdentifier) {
    std::string out;
    out.reserve(text.size());
    bool startOfWord = true;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        const std::string piece(text.substr(i, n));
        i += n;
        if (isSpace(c)) {
            out += piece;
            startOfWord = true;
            continue;
        }
        if (startOfWord) {
            icu::UnicodeString u = toUnicode(piece);
            u.toTitle(nullptr, localeIdentifier.empty() ? icu::Locale::getRoot()
                                                        : icu::Locale(std::string(localeIdentifier).c_str()));
            out += toUtf8(u);
        } else {
            out += lowercased(piece, localeIdentifier);
        }
        startOfWord = false;
    }
    return out;
}

std::string removingDiacritics(std::string_view text) {
    if (isASCII(text)) {
        return std::string(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = nfd()->normalize(toUnicode(text), status);
    icu::UnicodeString kept;
    for (int32_t k = 0; k < decomposed.length();) {
        const UChar32 c = decomposed.char32At(k);
        if (u_charType(c) != U_NON_SPACING_MARK) {
            kept.append(c);
        }
        k += U16_LENGTH(c);
    }
    return toUtf8(nfc()->normalize(kept, status));
}

std::string precomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    return isASCII(text) ? std::string(text) : toUtf8(nfc()->normalize(toUnicode(text), status));
}

std::string decomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    return isASCII(text) ? std::string(text) : toUtf8(nfd()->normalize(toUnicode(text), status));
}

std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement,
                                 unsigned long options) {
    if (target.empty()) {
        return std::string(text);
    }
    if ((options & ~static_cast<unsigned long>(NSLiteralSearch)) == 0) {
        std::string out;
        out.reserve(text.size());
        std::size_t from = 0;
        while (true) {
            const std::size_t at = text.find(target, from);
            if (at == std::string_view::npos)
                break;
            out.append(text.substr(from, at - from));
            out.append(replacement);
            from = at + target.size();
        }
        out.append(text.substr(from));
        return out;
    }
    const bool onlyOne = options & (NSAnchoredSearch | NSBackwardsSearch);
    const auto ranges = findAll(text, target, options, onlyOne);
    std::string out;
    std::size_t u16 = 0, byte = 0;
    for (const Range& r : ranges) {
        const std::size_t begin = byte + *utf8Offset(text.substr(byte), r.location - u16);
        const std::size_t end = begin + *utf8Offset(text.substr(begin), r.length);
        out.append(text.substr(byte, begin - byte));
        out.append(replacement);
        byte = end;
        u16 = r.end();
    }
    out.append(text.substr(byte));
    return out;
}

std::vector<std::string> componentsSeparatedByString(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

std::vector<std::string> componentsSeparatedByCharactersInSet(std::string_view text, const CharacterSet& set) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        if (set.contains(c)) {
            parts.emplace_back(text.substr(from, i - from));
            from = i + n;
        }
        i += n;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

std::string componentsJoinedByString(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out.append(separator);
        out.append(parts[i]);
    }
    return out;
}

std::string paddingToLength(std::string_view text, std::size_t length, std::string_view pad) {
    const std::size_t current = utf16Length(text);
    if (current >= length) {
        return std::string(text.substr(0, *utf8Offset(text, length)));
    }
    std::string out(text);
    if (pad.empty()) {
        return out;
    }
    const std::u16string padUnits = toUTF16(pad);
    std::u16string extra;
    for (std::size_t k = 0; k < length - current; ++k) {
        extra += padUnits[k % padUnits.size()];
    }
    out += fromUTF16(extra);
    return out;
}

// --- Lenient number reads ------------------------------------------------------------------------

double doubleValue(std::string_view text) {
    const std::size_t i = skipSpace(text);
    const std::size_t n = numberLength(text, i, true);
    return n == 0 ? 0.0 : readDouble(text.substr(i, n));
}

float floatValue(std::string_view text) {
    return static_cast<float>(doubleValue(text));
}

int intValue(std::string_view text) {
    return readInteger<int>(text);
}

long integerValue(std::string_view text) {
    return readInteger<long>(text);
}

long long longLongValue(std::string_view text) {
    return readInteger<long long>(text);
}

bool boolValue(std::string_view text) {
    std::size_t i = skipSpace(text);
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    while (i < text.size() && text[i] == '0')
        ++i;
    if (i >= text.size())
        return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::optional<long long> parseInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
    }
    long long value = 0;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(begin, text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view text) {
    const std::size_t n = numberLength(text, 0, true);
    if (n == 0 || n != text.size())
        return std::nullopt;
    return readDouble(text);
}

// --- Encodings ---------------------------------------------------------------------------------

std::string addingPercentEncoding(std::string_view text, const CharacterSet& allowed) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n;
        const char32_t c = decode(text, i, n);
        if (allowed.contains(c) && !(c == kReplacement && text.substr(i, 3) != "\xEF\xBF\xBD")) {
            out.append(text.substr(i, n));
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                const auto b = static_cast<unsigned char>(text[i + k]);
                out += '%';
                out += hex[b >> 4];
                out += hex[b & 0xF];
            }
        }
        i += n;
    }
    return out;
}

std::string addingPercentEncodingForQuery(std::string_view text) {
    return addingPercentEncoding(text, CharacterSet::URLQueryAllowedCharacterSet());
}

std::optional<std::string> removingPercentEncoding(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int hi = hexValue(text[i + 1]);
        const int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    if (!isValidUTF8(out))
        return std::nullopt;
    return out;
}

std::string decodingHTMLEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t semicolon = text.find(';', i + 1);
        if (semicolon == std::string_view::npos || semicolon - i > 12) {
            out += '&';
            continue;
        }
        const std::string_view body = text.substr(i + 1, semicolon - i - 1);
        std::optional<char32_t> decoded;
        if (body.size() >= 2 && body[0] == '#') {
            const bool isHex = body[1] == 'x' || body[1] == 'X';
            const std::string_view digits = body.substr(isHex ? 2 : 1);
            unsigned long value = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, isHex ? 16 : 10);
            if (!digits.empty() && ec == std::errc() && ptr == digits.data() + digits.size()) {
                decoded = (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
                              ? kReplacement
                              : static_cast<char32_t>(value);
            }
        } else {
            const auto* end = std::end(kEntities);
            const auto* it = std::lower_bound(std::begin(kEntities), end, body,
                                              [](const Entity& e, std::string_view name) { return e.name < name; });
            if (it != end && it->name == body) {
                decoded = it->codePoint;
            }
        }
        if (decoded) {
            appendUTF8(out, *decoded);
            i = semicolon;
        } else {
            out += '&';
        }
    }
    return out;
}

std::string escapingHTML(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace ns::text

#include "Foundation/Core/Value.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace ns {

using Json = nlohmann::json;

namespace detail {

enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Double, String, Array, Object };

struct Member;

// One value in 16 bytes. A parsed container points at its children in the document's arena; a container
// built in code (kBuilt) points at a BuiltArray/BuiltObject whose children are Values.
struct ValueNode {
    static constexpr std::uint8_t kBuilt = 1;
    // A double whose record in the arena is its value followed by its source text (count bytes).
    static constexpr std::uint8_t kNumberText = 2;

    Kind kind = Kind::Null;
    std::uint8_t flags = 0;
    std::uint32_t count = 0;
    union {
        std::uint64_t raw = 0;
        bool boolean;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double real;
        const char* numberRecord;
        const std::string* string;
        const ValueNode* elements;
        const Member* members;
        const void* built;
    };

    [[nodiscard]] bool isBuilt() const { return (flags & kBuilt) != 0; }
    [[nodiscard]] double realValue() const {
        if ((flags & kNumberText) == 0) {
            return real;
        }
        double d;
        std::memcpy(&d, numberRecord, sizeof d);
        return d;
    }
};

// An interned key: its length sits in the four bytes before its characters, and before those its first eight
// bytes as a big-endian number (zero-padded), so that most key comparisons are one integer comparison.
inline std::string_view internedKey(const char* key) {
    std::uint32_t length;
    std::memcpy(&length, key - sizeof length, sizeof length);
    return {key, length};
}

inline std::uint64_t keyPrefix(std::string_view key) {
    unsigned char bytes[8] = {};
    if (!key.empty()) {
        std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), 8));
    }
    std::uint64_t prefix;
    std::memcpy(&prefix, bytes, sizeof prefix);
    if constexpr (std::endian::native == std::endian::little) {
        prefix = __builtin_bswap64(prefix);
    }
    return prefix;
}

inline std::uint64_t internedPrefix(const char* key) {
    std::uint64_t prefix;
    std::memcpy(&prefix, key - sizeof(std::uint32_t) - sizeof prefix, sizeof prefix);
    return prefix;
}

// Whether an interned key is `key`, whose prefix is given: with equal prefixes and lengths only the bytes
// after the eighth are left to compare.
inline bool sameKey(const char* interned, std::string_view key, std::uint64_t prefix) {
    const std::string_view stored = internedKey(interned);
    return internedPrefix(interned) == prefix && stored.size() == key.size() &&
           (key.size() <= 8 || std::memcmp(stored.data() + 8, key.data() + 8, key.size() - 8) == 0);
}

struct Member {
    const char* key;
    ValueNode value;

    [[nodiscard]] std::string_view keyView() const { return internedKey(key); }
};

struct BuiltString {
    ValueNode node;
    std::string text;
    explicit BuiltString(std::string s) : text(std::move(s)) {
        node.kind = Kind::String;
        node.string = &text;
    }
};

struct BuiltArray {
    ValueNode node;
    std::vector<Value> items;
    BuiltArray() {
        node.kind = Kind::Array;
        node.flags = ValueNode::kBuilt;
        node.built = this;
    }
};

struct BuiltObject {
    ValueNode node;
    // Sorted by key, keys unique.
    std::vector<std::pair<std::string, Value>> members;
    BuiltObject() {
        node.kind = Kind::Object;
        node.flags = ValueNode::kBuilt;
        node.built = this;
    }
};

// Bump allocation in blocks; everything goes at once with the document. The first block is as large as the
// text (dense answers of short keys and values take about 1.6 times their size in nodes, string-heavy ones
// far less), later ones a quarter of it, so that at most about a quarter of the text is left unused.
class Arena {
public:
    explicit Arena(std::size_t textSize)
        : nextBlock_(std::max<std::size_t>(textSize, 256)), laterBlocks_(std::max<std::size_t>(textSize / 4, 4096)) {}

    void* allocate(std::size_t size, std::size_t alignment) {
        std::size_t pad = (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        if (pad + size > left_) {
            const std::size_t block = std::max(size + alignment, nextBlock_);
            blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(block));
            next_ = blocks_.back().get();
            left_ = block;
            nextBlock_ = laterBlocks_;
            pad = (alignment - reinterpret_cast<std::uintptr_t>(next_) % alignment) % alignment;
        }
        void* p = next_ + pad;
        next_ += pad + size;
        left_ -= pad + size;
        return p;
    }

    template <class T> T* copy(const T* items, std::size_t count) {
        if (count == 0) {
            return nullptr;
        }
        auto* out = static_cast<T*>(allocate(sizeof(T) * count, alignof(T)));
        std::memcpy(static_cast<void*>(out), items, sizeof(T) * count);
        return out;
    }

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlock_;
    std::size_t laterBlocks_;
};

// A parsed tree: nodes, keys and number texts in the arena, string values in `strings` (a deque keeps
// their addresses; short ones stay inside the std::string itself).
struct Document {
    explicit Document(std::size_t textSize) : arena(textSize) {}
    Arena arena;
    std::deque<std::string> strings;
    ValueNode root;
};

struct ValueAccess {
    static const std::shared_ptr<const ValueNode>& node(const Value& v) { return v.node_; }
    static Value make(std::shared_ptr<const ValueNode> n) { return Value(std::move(n)); }
};

} // namespace detail

namespace {

using detail::BuiltArray;
using detail::BuiltObject;
using detail::BuiltString;
using detail::Document;
using detail::Kind;
using detail::Member;
using detail::ValueAccess;
using detail::ValueNode;

Kind kindOf(const ValueNode* n) {
    return n ? n->kind : Kind::Null;
}

const BuiltArray& builtArray(const ValueNode& n) {
    return *static_cast<const BuiltArray*>(n.built);
}

const BuiltObject& builtObject(const ValueNode& n) {
    return *static_cast<const BuiltObject*>(n.built);
}

std::size_t childCount(const ValueNode& n) {
    if (n.kind == Kind::Array) {
        return n.isBuilt() ? builtArray(n).items.size() : n.count;
    }
    if (n.kind == Kind::Object) {
        return n.isBuilt() ? builtObject(n).members.size() : n.count;
    }
    return 0;
}

// Children as nodes (nullptr for a null), for the read-only walks below.
const ValueNode* elementNode(const ValueNode& n, std::size_t i) {
    return n.isBuilt() ? ValueAccess::node(builtArray(n).items[i]).get() : &n.elements[i];
}

std::pair<std::string_view, const ValueNode*> memberNode(const ValueNode& n, std::size_t i) {
    if (n.isBuilt()) {
        const auto& m = builtObject(n).members[i];
        return {m.first, ValueAccess::node(m.second).get()};
    }
    return {n.members[i].keyView(), &n.members[i].value};
}

bool isNumberKind(Kind k) {
    return k == Kind::Bool || k == Kind::Integer || k == Kind::Unsigned || k == Kind::Double;
}

// A number reduced to what equality and hashing need: an exact integer, or a double that is not one.
struct NumberKey {
    bool isInteger = false;
    __int128 integer = 0;
    double real = 0;
};

NumberKey numberKey(const ValueNode& n) {
    NumberKey k;
    switch (n.kind) {
    case Kind::Bool:
        k.isInteger = true;
        k.integer = n.boolean ? 1 : 0;
        break;
    case Kind::Integer:
        k.isInteger = true;
        k.integer = n.integer;
        break;
    case Kind::Unsigned:
        k.isInteger = true;
        k.integer = n.unsignedInteger;
        break;
    default: {
        const double d = n.realValue();
        // Every integral double below 2^64 in magnitude is an exact integer of the other kinds' range.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 18446744073709551616.0) {
            k.isInteger = true;
            k.integer = static_cast<__int128>(d);
        } else {
            k.real = d;
        }
    }
    }
    return k;
}

bool nodesEqual(const ValueNode* a, const ValueNode* b) {
    if (a == b) {
        return true;
    }
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (isNumberKind(ka) && isNumberKind(kb)) {
        const NumberKey x = numberKey(*a);
        const NumberKey y = numberKey(*b);
        if (x.isInteger != y.isInteger) {
            return false;
        }
        if (x.isInteger) {
            return x.integer == y.integer;
        }
        return x.real == y.real || (std::isnan(x.real) && std::isnan(y.real));
    }
    if (ka != kb) {
        return false;
    }
    switch (ka) {
    case Kind::Null:
        return true;
    case Kind::String:
        return *a->string == *b->string;
    case Kind::Array: {
        const std::size_t n = childCount(*a);
        if (n != childCount(*b)) {
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!nodesEqual(elementNode(*a, i), elementNode(*b, i))) {
                return false;
            }
        }
        return true;
    }
    case Kind::Object: {
        const std::size_t n = childCount(*a);
        if (n != childCount(*b)) {
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto [ka2, va] = memberNode(*a, i);
            const auto [kb2, vb] = memberNode(*b, i);
            if (ka2 != kb2 || !nodesEqual(va, vb)) {
                return false;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

std::size_t combine(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t nodeHash(const ValueNode* n) {
    switch (kindOf(n)) {
    case Kind::Null:
        return 0x6e756c6cULL;
    case Kind::Bool:
    case Kind::Integer:
    case Kind::Unsigned:
    case Kind::Double: {
        const NumberKey k = numberKey(*n);
        if (k.isInteger) {
            const auto u = static_cast<unsigned __int128>(k.integer);
            return combine(std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(u)),
                           static_cast<std::size_t>(u >> 64));
        }
        return std::isnan(k.real) ? 0x6e616eULL : std::hash<double>{}(k.real);
    }
    case Kind::String:
        return std::hash<std::string_view>{}(*n->string);
    case Kind::Array: {
        std::size_t h = 0x617272ULL;
        for (std::size_t i = 0, count = childCount(*n); i < count; ++i) {
            h = combine(h, nodeHash(elementNode(*n, i)));
        }
        return h;
    }
    case Kind::Object: {
        std::size_t h = 0x6f626aULL;
        for (std::size_t i = 0, count = childCount(*n); i < count; ++i) {
            const auto [key, value] = memberNode(*n, i);
            h = combine(h, std::hash<std::string_view>{}(key));
            h = combine(h, nodeHash(value));
        }
        return h;
    }
    }
    return 0;
}

std::string scalarText(const ValueNode* n) {
    switch (kindOf(n)) {
    case Kind::Null:
        return "<null>";
    case Kind::Bool:
        return n->boolean ? "1" : "0";
    case Kind::Integer:
        return numberDescription(static_cast<long long>(n->integer));
    case Kind::Unsigned:
        return numberDescription(static_cast<unsigned long long>(n->unsignedInteger));
    case Kind::Double:
        return numberDescription(n->realValue());
    case Kind::String:
        return *n->string;
    default:
        return {};
    }
}

// Inside collections, texts print bare only when they are plain ASCII letters and digits.
bool needsQuotes(std::string_view s) {
    if (s.empty()) {
        return true;
    }
    for (unsigned char c : s) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain) {
            return true;
        }
    }
    return false;
}

std::string quotedText(std::string_view s) {
    if (!needsQuotes(s)) {
        return std::string(s);
    }
    std::string out = "\"";
    for (char16_t u : text::toUTF16(s)) {
        if (u == '"') {
            out += "\\\"";
        } else if (u == '\\') {
            out += "\\\\";
        } else if (u == '\n') {
            out += "\\n";
        } else if (u == '\t') {
            out += "\\t";
        } else if (u == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u > 0x7e) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\U%04x", static_cast<unsigned>(u));
            out += buffer;
        } else {
            out += static_cast<char>(u);
        }
    }
    out += '"';
    return out;
}

void describe(const ValueNode* n, int level, std::string& out) {
    const std::string pad(static_cast<std::size_t>(level) * 4, ' ');
    const std::string inner(static_cast<std::size_t>(level + 1) * 4, ' ');
    const Kind kind = kindOf(n);
    if (kind == Kind::Array) {
        out += pad + "(\n";
        const std::size_t count = childCount(*n);
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) {
                out += ",\n";
            }
            out += inner;
            describe(elementNode(*n, i), level + 1, out);
        }
        if (count > 0) {
            out += "\n";
        }
        out += pad + ")";
    } else if (kind == Kind::Object) {
        out += pad + "{\n";
        for (std::size_t i = 0, count = childCount(*n); i < count; ++i) {
            const auto [key, value] = memberNode(*n, i);
            out += inner + quotedText(key) + " = ";
            describe(value, level + 1, out);
            out += ";\n";
        }
        out += pad + "}";
    } else if (level == 0) {
        out += scalarText(n);
    } else {
        // Inside a collection every scalar prints through the same quoting ("1.5", "-3", "<null>").
        out += quotedText(scalarText(n));
    }
}

Json toJSONNode(const ValueNode* n) {
    switch (kindOf(n)) {
    case Kind::Null:
        return Json();
    case Kind::Bool:
        return Json(n->boolean);
    case Kind::Integer:
        return Json(n->integer);
    case Kind::Unsigned:
        return Json(n->unsignedInteger);
    case Kind::Double:
        return Json(n->realValue());
    case Kind::String:
        return Json(*n->string);
    case Kind::Array: {
        Json out = Json::array();
        const std::size_t count = childCount(*n);
        out.get_ref<Json::array_t&>().reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(toJSONNode(elementNode(*n, i)));
        }
        return out;
    }
    case Kind::Object: {
        Json out = Json::object();
        for (std::size_t i = 0, count = childCount(*n); i < count; ++i) {
            const auto [key, value] = memberNode(*n, i);
            out.emplace(std::string(key), toJSONNode(value));
        }
        return out;
    }
    }
    return Json();
}

// Byte order, as std::string_view::compare, inlined: keys are short and usually differ early, where a call
// to memcmp costs more than the comparison.
int compareKeys(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Binary search of a parsed object's members; nullptr when absent. The halving step is a conditional move,
// not a branch: which half a key falls in is what a branch predictor cannot learn.
// Prefixes decide most steps; equal prefixes (zero padding cannot tell "a" from "a\0") fall back to the bytes.
const Member* findMember(const ValueNode& n, std::string_view key) {
    if (n.count == 0) {
        return nullptr;
    }
    const std::uint64_t prefix = detail::keyPrefix(key);
    const Member* base = n.members;
    std::size_t count = n.count;
    while (count > 1) {
        const std::size_t half = count / 2;
        const std::uint64_t other = detail::internedPrefix(base[half].key);
        const bool notAfter = other < prefix || (other == prefix && compareKeys(base[half].keyView(), key) <= 0);
        base = notAfter ? base + half : base;
        count -= half;
    }
    return detail::sameKey(base->key, key, prefix) ? base : nullptr;
}

template <class Members> auto builtMemberBound(Members& members, std::string_view key) {
    return std::lower_bound(members.begin(), members.end(), key,
                            [](const auto& m, std::string_view k) { return std::string_view(m.first) < k; });
}

// Builds a document's nodes bottom-up: children gather on scratch stacks and are copied into the arena in
// one block when their container closes. Keys are interned per document.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::size_t textSize) : document_(std::make_shared<Document>(textSize)) {
        keySlots_.assign(64, nullptr);
    }

    ValueNode string(std::string_view s) {
        ValueNode n;
        n.kind = Kind::String;
        n.string = &document_->strings.emplace_back(s);
        return n;
    }

    static ValueNode boolean(bool b) {
        ValueNode n;
        n.kind = Kind::Bool;
        n.boolean = b;
        return n;
    }
    static ValueNode integer(std::int64_t v) {
        ValueNode n;
        n.kind = Kind::Integer;
        n.integer = v;
        return n;
    }
    static ValueNode unsignedInteger(std::uint64_t v) {
        ValueNode n;
        n.kind = Kind::Unsigned;
        n.unsignedInteger = v;
        return n;
    }
    static ValueNode real(double v) {
        ValueNode n;
        n.kind = Kind::Double;
        n.real = v;
        return n;
    }
    // A double with the text it was written with.
    ValueNode real(double v, std::string_view text) {
        ValueNode n;
        n.kind = Kind::Double;
        n.flags = ValueNode::kNumberText;
        n.count = static_cast<std::uint32_t>(text.size());
        auto* record = static_cast<char*>(document_->arena.allocate(sizeof v + text.size(), alignof(double)));
        std::memcpy(record, &v, sizeof v);
        std::memcpy(record + sizeof v, text.data(), text.size());
        n.numberRecord = record;
        return n;
    }

    [[nodiscard]] std::size_t elementMark() const { return elements_.size(); }
    void element(const ValueNode& n) { elements_.push_back(n); }
    ValueNode array(std::size_t mark) {
        ValueNode n;
        n.kind = Kind::Array;
        n.count = static_cast<std::uint32_t>(elements_.size() - mark);
        n.elements = document_->arena.copy(elements_.data() + mark, n.count);
        elements_.resize(mark);
        return n;
    }

    [[nodiscard]] std::size_t memberMark() const { return members_.size(); }
    // Keys are interned before their value is read (the text they come from may not last).
    const char* key(std::string_view text) { return intern(text); }
    void member(const char* key, const ValueNode& value) { members_.push_back(Member{key, value}); }
    ValueNode object(std::size_t mark) {
        const auto begin = members_.begin() + static_cast<std::ptrdiff_t>(mark);
        const auto end = members_.end();
        const auto less = [](const Member& a, const Member& b) {
            if (a.key == b.key) {
                return false;
            }
            const std::uint64_t pa = detail::internedPrefix(a.key);
            const std::uint64_t pb = detail::internedPrefix(b.key);
            return pa != pb ? pa < pb : compareKeys(a.keyView(), b.keyView()) < 0;
        };
        if (!std::is_sorted(begin, end, less)) {
            // Stable, so that among repeated keys the last one written stays last. Objects are mostly small,
            // where an insertion sort beats std::stable_sort and its scratch buffer.
            if (end - begin <= 32) {
                for (auto it = begin + 1; it != end; ++it) {
                    const Member m = *it;
                    auto hole = it;
                    for (; hole != begin && less(m, *(hole - 1)); --hole) {
                        *hole = *(hole - 1);
                    }
                    *hole = m;
                }
            } else {
                std::stable_sort(begin, end, less);
            }
        }
        // A repeated key keeps its last value (interned keys compare by address).
        auto out = begin;
        for (auto it = begin; it != end; ++it) {
            if (out != begin && (out - 1)->key == it->key) {
                *(out - 1) = *it;
            } else {
                *out++ = *it;
            }
        }
        ValueNode n;
        n.kind = Kind::Object;
        n.count = static_cast<std::uint32_t>(out - begin);
        n.members = document_->arena.copy(members_.data() + mark, n.count);
        members_.resize(mark);
        return n;
    }

    Value finish(const ValueNode& root) {
        if (root.kind == Kind::Null) {
            return Value();
        }
        document_->root = root;
        return ValueAccess::make(std::shared_ptr<const ValueNode>(document_, &document_->root));
    }

private:
    // From the key's first and last eight bytes and its length, folded so that the low bits the table uses
    // depend on all of them: cheaper than a byte-wise hash, and keys are short.
    static std::size_t keyHash(std::string_view key) {
        std::uint64_t h = detail::keyPrefix(key) * 0x9E3779B97F4A7C15ULL;
        if (key.size() > 8) {
            std::uint64_t tail;
            std::memcpy(&tail, key.data() + key.size() - 8, sizeof tail);
            h ^= tail * 0xC2B2AE3D27D4EB4FULL;
        }
        h ^= key.size();
        h ^= h >> 32;
        h ^= h >> 16;
        return static_cast<std::size_t>(h);
    }

    const char* intern(std::string_view key) {
        const std::size_t h = keyHash(key);
        const std::size_t mask = keySlots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            const char* slot = keySlots_[i];
            if (!slot) {
                break;
            }
            if (detail::internedKey(slot) == key) {
                return slot;
            }
        }
        const auto length = static_cast<std::uint32_t>(key.size());
        const std::uint64_t prefix = detail::keyPrefix(key);
        auto* record = static_cast<char*>(
            document_->arena.allocate(sizeof prefix + sizeof length + key.size(), alignof(std::uint64_t)));
        std::memcpy(record, &prefix, sizeof prefix);
        std::memcpy(record + sizeof prefix, &length, sizeof length);
        std::memcpy(record + sizeof prefix + sizeof length, key.data(), key.size());
        const char* stored = record + sizeof prefix + sizeof length;
        if (++keyCount_ * 2 > keySlots_.size()) {
            rehash();
        }
        place(stored, h);
        return stored;
    }

    void place(const char* key, std::size_t h) {
        const std::size_t mask = keySlots_.size() - 1;
        std::size_t i = h & mask;
        while (keySlots_[i]) {
            i = (i + 1) & mask;
        }
        keySlots_[i] = key;
    }

    void rehash() {
        std::vector<const char*> old(keySlots_.size() * 2, nullptr);
        old.swap(keySlots_);
        for (const char* key : old) {
            if (key) {
                place(key, keyHash(detail::internedKey(key)));
            }
        }
    }

    std::shared_ptr<Document> document_;
    std::vector<ValueNode> elements_;
    std::vector<Member> members_;
    std::vector<const char*> keySlots_;
    std::size_t keyCount_ = 0;
};

// JSON number grammar, for the integers simdjson does not take (beyond 64 bits), which read as doubles.
bool isJSONNumber(std::string_view s) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (i < s.size() && s[i] == '-') {
        ++i;
    }
    if (i < s.size() && s[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) {
            return false;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return false;
        }
    }
    return i == s.size();
}

// Parsing nests at most this deep, below simdjson's own limit of 1,024 (the text is wrapped in one array).
constexpr std::size_t kMaxDepth = 1000;

class SimdjsonReader {
public:
    explicit SimdjsonReader(DocumentBuilder& builder) : builder_(builder) {}

    simdjson::error_code read(simdjson::ondemand::value value, ValueNode& out, std::size_t depth) {
        using simdjson::ondemand::json_type;
        if (depth > kMaxDepth) {
            return simdjson::DEPTH_ERROR;
        }
        json_type type;
        if (auto e = value.type().get(type)) {
            return e;
        }
        switch (type) {
        case json_type::array: {
            simdjson::ondemand::array array;
            if (auto e = value.get_array().get(array)) {
                return e;
            }
            const std::size_t mark = builder_.elementMark();
            for (auto item : array) {
                simdjson::ondemand::value child;
                if (auto e = item.get(child)) {
                    return e;
                }
                ValueNode node;
                if (auto e = read(child, node, depth + 1)) {
                    return e;
                }
                builder_.element(node);
            }
            out = builder_.array(mark);
            return simdjson::SUCCESS;
        }
        case json_type::object: {
            simdjson::ondemand::object object;
            if (auto e = value.get_object().get(object)) {
                return e;
            }
            const std::size_t mark = builder_.memberMark();
            for (auto field : object) {
                std::string_view key;
                if (auto e = field.unescaped_key().get(key)) {
                    return e;
                }
                const char* interned = builder_.key(key);
                simdjson::ondemand::value child;
                if (auto e = field.value().get(child)) {
                    return e;
                }
                ValueNode node;
                if (auto e = read(child, node, depth + 1)) {
                    return e;
                }
                builder_.member(interned, node);
            }
            out = builder_.object(mark);
            return simdjson::SUCCESS;
        }
        case json_type::number:
            return number(value, out);
        case json_type::string: {
            std::string_view s;
            if (auto e = value.get_string().get(s)) {
                return e;
            }
            out = builder_.string(s);
            return simdjson::SUCCESS;
        }
        case json_type::boolean: {
            bool b;
            if (auto e = value.get_bool().get(b)) {
                return e;
            }
            out = DocumentBuilder::boolean(b);
            return simdjson::SUCCESS;
        }
        case json_type::null: {
            bool isNull;
            if (auto e = value.is_null().get(isNull)) {
                return e;
            }
            if (!isNull) {
                return simdjson::N_ATOM_ERROR;
            }
            out = ValueNode();
            return simdjson::SUCCESS;
        }
        }
        return simdjson::INCORRECT_TYPE;
    }

private:
    simdjson::error_code number(simdjson::ondemand::value value, ValueNode& out) {
        std::string_view raw = value.raw_json_token();
        while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\n' || raw.back() == '\r')) {
            raw.remove_suffix(1);
        }
        simdjson::ondemand::number_type type;
        if (value.get_number_type().get(type) == simdjson::SUCCESS) {
            if (type == simdjson::ondemand::number_type::signed_integer) {
                std::int64_t i;
                if (value.get_int64().get(i) == simdjson::SUCCESS) {
                    out = DocumentBuilder::integer(i);
                    return simdjson::SUCCESS;
                }
            } else if (type == simdjson::ondemand::number_type::unsigned_integer) {
                std::uint64_t u;
                if (value.get_uint64().get(u) == simdjson::SUCCESS) {
                    out = DocumentBuilder::unsignedInteger(u);
                    return simdjson::SUCCESS;
                }
            }
        }
        // Other numbers are read from their text (simdjson 3.0's double reading gives 0 for some long
        // mantissas with exponents), as are integers beyond 64 bits, which read as doubles as they always
        // have. The value is left to the parser to skip.
        if (!isJSONNumber(raw)) {
            return simdjson::NUMBER_ERROR;
        }
        double d = 0;
        if (const auto r = std::from_chars(raw.data(), raw.data() + raw.size(), d); r.ec != std::errc()) {
            // Out of range: too small reads as zero (as strtod gives it), too large is refused. The C locale
            // keeps "." the decimal point whatever the process's locale is.
            static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
            d = strtod_l(std::string(raw).c_str(), nullptr, cLocale);
        }
        if (!std::isfinite(d)) {
            return simdjson::NUMBER_ERROR;
        }
        out = builder_.real(d, raw);
        return simdjson::SUCCESS;
    }

    DocumentBuilder& builder_;
};

// Each thread keeps its parser and padded input buffer for documents up to this size, so that parsing a
// typical answer allocates only the document itself; larger ones get a parser of their own, freed after.
constexpr std::size_t kRetainedCapacity = std::size_t{8} << 20;

struct ParserSlot {
    simdjson::ondemand::parser parser;
    std::unique_ptr<char[]> buffer;
    std::size_t bufferSize = 0;
};

std::optional<Value> parseText(std::string_view text, bool allowFragments, std::string* failureReason) {
    const auto fail = [&](std::string reason) -> std::optional<Value> {
        if (failureReason) {
            *failureReason = std::move(reason);
        }
        return std::nullopt;
    };
    // The text ends at its first NUL byte, as it always has here (buffers from C often carry one after the
    // JSON); a NUL inside the JSON thus leaves it incomplete, and so refused.
    if (const void* nul = std::memchr(text.data(), 0, text.size())) {
        text = text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
    }
    // A byte order mark at the start is skipped, as JSON readers may.
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) {
        text.remove_prefix(3);
    }
    // The text goes inside "[...]" so that documents of one scalar read like any other; the array must hold
    // exactly one value and nothing may follow it.
    const std::size_t length = text.size() + 2;
    thread_local ParserSlot retained;
    std::unique_ptr<ParserSlot> own;
    ParserSlot* slot = &retained;
    if (length > kRetainedCapacity) {
        own = std::make_unique<ParserSlot>();
        slot = own.get();
    }
    if (slot->bufferSize < length + simdjson::SIMDJSON_PADDING) {
        slot->bufferSize = length + simdjson::SIMDJSON_PADDING;
        slot->buffer = std::make_unique_for_overwrite<char[]>(slot->bufferSize);
    }
    char* buffer = slot->buffer.get();
    buffer[0] = '[';
    std::memcpy(buffer + 1, text.data(), text.size());
    buffer[length - 1] = ']';
    std::memset(buffer + length, 0, simdjson::SIMDJSON_PADDING);

    DocumentBuilder builder(text.size());
    SimdjsonReader reader(builder);
    simdjson::ondemand::document document;
    ValueNode root;
    std::size_t count = 0;
    simdjson::error_code error =
        slot->parser.iterate(simdjson::padded_string_view(buffer, length, slot->bufferSize)).get(document);
    if (!error) {
        simdjson::ondemand::array wrapper;
        error = document.get_array().get(wrapper);
        if (!error) {
            for (auto item : wrapper) {
                simdjson::ondemand::value value;
                if ((error = item.get(value)) || (error = reader.read(value, root, 1))) {
                    break;
                }
                if (++count > 1) {
                    break;
                }
            }
        }
        if (!error && count == 1) {
            const char* location = nullptr;
            if (document.current_location().get(location) == simdjson::SUCCESS) {
                error = simdjson::TRAILING_CONTENT;
            }
        }
    }
    if (!error && count != 1) {
        error = count == 0 ? simdjson::EMPTY : simdjson::TAPE_ERROR;
    }
    if (error) {
        return fail(std::string("JSON text is not valid: ") + simdjson::error_message(error));
    }
    if (!allowFragments && root.kind != Kind::Object && root.kind != Kind::Array) {
        return fail("JSON text did not start with array or object and option to allow fragments not set.");
    }
    return builder.finish(root);
}

ValueNode fromJSONNode(DocumentBuilder& builder, const Json& j) {
    switch (j.type()) {
    case Json::value_t::boolean:
        return DocumentBuilder::boolean(j.get<bool>());
    case Json::value_t::number_integer:
        return DocumentBuilder::integer(j.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return DocumentBuilder::unsignedInteger(j.get<std::uint64_t>());
    case Json::value_t::number_float:
        return DocumentBuilder::real(j.get<double>());
    case Json::value_t::string:
        return builder.string(j.get_ref<const std::string&>());
    case Json::value_t::array: {
        const std::size_t mark = builder.elementMark();
        for (const auto& e : j) {
            const ValueNode n = fromJSONNode(builder, e);
            builder.element(n);
        }
        return builder.array(mark);
    }
    case Json::value_t::object: {
        const std::size_t mark = builder.memberMark();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const char* key = builder.key(it.key());
            const ValueNode n = fromJSONNode(builder, it.value());
            builder.member(key, n);
        }
        return builder.object(mark);
    }
    default:
        return ValueNode();
    }
}

template <class T> Value makeScalar(T assign) {
    auto n = std::make_shared<ValueNode>();
    assign(*n);
    return ValueAccess::make(std::move(n));
}

// A child of `parent` as a value: a view sharing the parent's document, or the value a built container holds.
Value parsedChild(const std::shared_ptr<const ValueNode>& parent, const ValueNode& child) {
    return child.kind == Kind::Null ? Value() : ValueAccess::make(std::shared_ptr<const ValueNode>(parent, &child));
}

} // namespace

Value::Value(std::shared_ptr<const detail::ValueNode> node) : node_(std::move(node)) {}

Value::Value(bool v) : Value(makeScalar([v](ValueNode& n) { n = DocumentBuilder::boolean(v); })) {}
Value::Value(long long v, int)
    : Value(makeScalar([v](ValueNode& n) { n = DocumentBuilder::integer(static_cast<std::int64_t>(v)); })) {}
Value::Value(unsigned long long v, int)
    : Value(makeScalar([v](ValueNode& n) { n = DocumentBuilder::unsignedInteger(static_cast<std::uint64_t>(v)); })) {}
Value::Value(double v) : Value(makeScalar([v](ValueNode& n) { n = DocumentBuilder::real(v); })) {}
Value::Value(const char* v) {
    if (v) {
        *this = Value(std::string(v));
    }
}
Value::Value(std::string_view v) : Value(std::string(v)) {}
Value::Value(std::string&& v) {
    auto s = std::make_shared<BuiltString>(std::move(v));
    node_ = std::shared_ptr<const ValueNode>(s, &s->node);
}
Value::Value(std::vector<Value> elements) {
    auto a = std::make_shared<BuiltArray>();
    a->items = std::move(elements);
    node_ = std::shared_ptr<const ValueNode>(a, &a->node);
}

Value Value::array(std::initializer_list<Value> elements) {
    return Value(std::vector<Value>(elements));
}

Value Value::object() {
    auto o = std::make_shared<BuiltObject>();
    return Value(std::shared_ptr<const ValueNode>(o, &o->node));
}

Value Value::object(std::initializer_list<std::pair<std::string, Value>> members) {
    Value out = object();
    for (const auto& [key, value] : members) {
        out.set(key, value);
    }
    return out;
}

Value Value::fromJSON(const Json& j) {
    DocumentBuilder builder(64);
    const ValueNode root = fromJSONNode(builder, j);
    return builder.finish(root);
}

std::optional<Value> Value::parseJSON(std::string_view text, bool allowFragments, std::string* failureReason) {
    return parseText(text, allowFragments, failureReason);
}

std::string Value::jsonString(bool prettyPrinted) const {
    // Written through nlohmann so that the text (number forms, escapes, U+FFFD for invalid UTF-8) stays
    // what it has always been; writing is not on a hot path.
    return toJSON().dump(prettyPrinted ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

Value::Type Value::type() const {
    switch (kindOf(node_.get())) {
    case Kind::Null:
        return Type::Null;
    case Kind::Bool:
        return Type::Bool;
    case Kind::Integer:
        return Type::Integer;
    case Kind::Unsigned:
        return Type::Unsigned;
    case Kind::Double:
        return Type::Double;
    case Kind::String:
        return Type::String;
    case Kind::Array:
        return Type::Array;
    case Kind::Object:
        return Type::Object;
    }
    return Type::Null;
}

bool Value::isNumber() const {
    return isNumberKind(kindOf(node_.get()));
}

std::optional<bool> Value::asBool() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    if (node_->kind == Kind::Bool) {
        return node_->boolean;
    }
    return doubleValue() != 0;
}

std::optional<long long> Value::asInteger() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    switch (node_->kind) {
    case Kind::Bool:
        return node_->boolean ? 1 : 0;
    case Kind::Integer:
        return node_->integer;
    case Kind::Unsigned: {
        const auto u = node_->unsignedInteger;
        if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            return std::nullopt;
        }
        return static_cast<long long>(u);
    }
    default: {
        const double d = node_->realValue();
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) {
            return std::nullopt;
        }
        return static_cast<long long>(d);
    }
    }
}

std::optional<unsigned long long> Value::asUnsigned() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    if (node_->kind == Kind::Unsigned) {
        return node_->unsignedInteger;
    }
    if (node_->kind == Kind::Double) {
        const double d = node_->realValue();
        if (!std::isfinite(d) || d < 0 || d >= 18446744073709551616.0) {
            return std::nullopt;
        }
        return static_cast<unsigned long long>(d);
    }
    auto i = asInteger();
    if (!i || *i < 0) {
        return std::nullopt;
    }
    return static_cast<unsigned long long>(*i);
}

std::optional<double> Value::asDouble() const {
    if (!isNumber()) {
        return std::nullopt;
    }
    switch (node_->kind) {
    case Kind::Bool:
        return node_->boolean ? 1.0 : 0.0;
    case Kind::Integer:
        return static_cast<double>(node_->integer);
    case Kind::Unsigned:
        return static_cast<double>(node_->unsignedInteger);
    default:
        return node_->realValue();
    }
}

std::optional<std::string> Value::asString() const {
    if (!isString()) {
        return std::nullopt;
    }
    return *node_->string;
}

bool Value::boolValue() const {
    if (isString()) {
        return text::boolValue(stringValue());
    }
    return asBool().value_or(false);
}

long long Value::integerValue() const {
    if (isString()) {
        return text::longLongValue(stringValue());
    }
    if (isDouble()) {
        // Number boxes truncate and saturate.
        const double d = node_->realValue();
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
    if (type() == Type::Unsigned) {
        return static_cast<long long>(node_->unsignedInteger);
    }
    return asInteger().value_or(0);
}

unsigned long long Value::unsignedValue() const {
    if (type() == Type::Unsigned) {
        return node_->unsignedInteger;
    }
    return static_cast<unsigned long long>(integerValue());
}

double Value::doubleValue() const {
    if (isString()) {
        return text::doubleValue(stringValue());
    }
    return asDouble().value_or(0.0);
}

const std::string& Value::stringValue() const {
    static const std::string empty;
    return isString() ? *node_->string : empty;
}

std::optional<std::string_view> Value::numberText() const {
    if (!node_ || node_->kind != Kind::Double || (node_->flags & ValueNode::kNumberText) == 0) {
        return std::nullopt;
    }
    return std::string_view(node_->numberRecord + sizeof(double), node_->count);
}

std::size_t Value::size() const {
    return node_ ? childCount(*node_) : 0;
}

Value Value::operator[](std::string_view key) const {
    auto found = find(key);
    return found ? std::move(*found) : Value();
}

bool Value::contains(std::string_view key) const {
    if (kindOf(node_.get()) != Kind::Object) {
        return false;
    }
    if (node_->isBuilt()) {
        const auto& members = builtObject(*node_).members;
        const auto it = builtMemberBound(members, key);
        return it != members.end() && it->first == key;
    }
    return findMember(*node_, key) != nullptr;
}

std::optional<Value> Value::find(std::string_view key) const {
    // One lookup: model initialisers call this for every key they read.
    if (kindOf(node_.get()) != Kind::Object) {
        return std::nullopt;
    }
    if (node_->isBuilt()) {
        const auto& members = builtObject(*node_).members;
        const auto it = builtMemberBound(members, key);
        if (it == members.end() || it->first != key) {
            return std::nullopt;
        }
        return it->second;
    }
    const Member* m = findMember(*node_, key);
    if (!m) {
        return std::nullopt;
    }
    return parsedChild(node_, m->value);
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (kindOf(node_.get()) == Kind::Object) {
        const std::size_t count = childCount(*node_);
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            out.emplace_back(memberNode(*node_, i).first);
        }
    }
    return out;
}

std::vector<std::pair<std::string, Value>> Value::members() const {
    std::vector<std::pair<std::string, Value>> out;
    if (kindOf(node_.get()) != Kind::Object) {
        return out;
    }
    if (node_->isBuilt()) {
        return builtObject(*node_).members;
    }
    out.reserve(node_->count);
    for (std::size_t i = 0; i < node_->count; ++i) {
        const Member& m = node_->members[i];
        out.emplace_back(m.keyView(), parsedChild(node_, m.value));
    }
    return out;
}

Value Value::at(std::size_t index) const {
    if (kindOf(node_.get()) != Kind::Array || index >= childCount(*node_)) {
        return Value();
    }
    if (node_->isBuilt()) {
        return builtArray(*node_).items[index];
    }
    return parsedChild(node_, node_->elements[index]);
}

std::vector<Value> Value::elements() const {
    std::vector<Value> out;
    if (kindOf(node_.get()) != Kind::Array) {
        return out;
    }
    if (node_->isBuilt()) {
        return builtArray(*node_).items;
    }
    out.reserve(node_->count);
    for (std::size_t i = 0; i < node_->count; ++i) {
        out.push_back(parsedChild(node_, node_->elements[i]));
    }
    return out;
}

namespace {

// The container of `node` as one this value alone owns and may change: in place when it is a built one
// nobody shares, else a new one holding the old children (views into the same document, no deep copy).
// A value of another kind becomes an empty container.
template <class Built, Kind kind, class Children>
Built& ownedContainer(std::shared_ptr<const ValueNode>& node, Children children) {
    if (node && node->kind == kind && node->isBuilt() && node.use_count() == 1) {
        // Only this value refers to it, and it was made non-const.
        return const_cast<Built&>(*static_cast<const Built*>(node->built));
    }
    auto built = std::make_shared<Built>();
    if (kindOf(node.get()) == kind) {
        children(*built, ValueAccess::make(node));
    }
    node = std::shared_ptr<const ValueNode>(built, &built->node);
    return *built;
}

BuiltObject& ownedObject(std::shared_ptr<const ValueNode>& node) {
    return ownedContainer<BuiltObject, Kind::Object>(node,
                                                     [](BuiltObject& o, const Value& v) { o.members = v.members(); });
}

BuiltArray& ownedArray(std::shared_ptr<const ValueNode>& node) {
    return ownedContainer<BuiltArray, Kind::Array>(node, [](BuiltArray& a, const Value& v) { a.items = v.elements(); });
}

} // namespace

void Value::set(std::string_view key, Value value) {
    auto& members = ownedObject(node_).members;
    const auto it = builtMemberBound(members, key);
    if (it != members.end() && it->first == key) {
        it->second = std::move(value);
    } else {
        members.emplace(it, std::string(key), std::move(value));
    }
}

bool Value::remove(std::string_view key) {
    if (!contains(key)) {
        return false;
    }
    auto& members = ownedObject(node_).members;
    members.erase(builtMemberBound(members, key));
    return true;
}

void Value::append(Value value) {
    ownedArray(node_).items.push_back(std::move(value));
}

nlohmann::json Value::toJSON() const {
    return toJSONNode(node_.get());
}

bool Value::isEqual(const Value& other) const {
    return nodesEqual(node_.get(), other.node_.get());
}

std::size_t Value::hash() const {
    return nodeHash(node_.get());
}

ComparisonResult Value::compare(const Value& other) const {
    const ValueNode* a = node_.get();
    const ValueNode* b = other.node_.get();
    if (isNumberKind(kindOf(a)) && isNumberKind(kindOf(b))) {
        const NumberKey x = numberKey(*a);
        const NumberKey y = numberKey(*b);
        if (x.isInteger && y.isInteger) {
            return compareValues(x.integer, y.integer);
        }
        const long double dx = x.isInteger ? static_cast<long double>(x.integer) : x.real;
        const long double dy = y.isInteger ? static_cast<long double>(y.integer) : y.real;
        return compareValues(dx, dy);
    }
    if (kindOf(a) == Kind::String && kindOf(b) == Kind::String) {
        const int c = a->string->compare(*b->string);
        return c < 0 ? NSOrderedAscending : c > 0 ? NSOrderedDescending : NSOrderedSame;
    }
    return compareValues(static_cast<int>(type()), static_cast<int>(other.type()));
}

std::string Value::description() const {
    std::string out;
    describe(node_.get(), 0, out);
    return out;
}

std::string Value::descriptionOfScalar() const {
    const Kind k = kindOf(node_.get());
    if (k == Kind::Array || k == Kind::Object) {
        return description();
    }
    return scalarText(node_.get());
}

} // namespace ns

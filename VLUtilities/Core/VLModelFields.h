#pragma once
// The field table of a model: one line per field names its JSON key(s), its archive key, its member and
// what it takes part in, and that one line drives reading from JSON, equality, hash, deep copy and keyed
// archiving, so the lists can't drift apart. A model declares `struct Fields;` privately, defines
// `static constexpr auto all = std::tuple{VLModelFields::field(...), ...};` in its source and calls the
// operations below; what a model does beyond the table stays in its own code around these calls.
// Include from sources only (it pulls in the archive coders and the hash library).

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/TextFolding.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace VLModelFields {

enum Flag : unsigned {
    None = 0,
    NotRead = 1u << 0,       // not read from JSON
    NotArchived = 1u << 1,   // neither written to nor read from archives
    NotCompared = 1u << 2,   // takes no part in equality nor in hash
    NotHashed = 1u << 3,     // compared, but left out of the hash
    KeyPath = 1u << 4,       // read with the key-path getter rather than the plain-key one
    AbsentUnequal = 1u << 5, // an absent value equals nothing, not even another absent value
};

struct Keys {
    std::string_view key;        // JSON and archive key
    std::string_view json{};     // JSON key where it differs from `key`
    std::string_view fallback{}; // second JSON key, read only when the first gave nothing
    std::string_view archive{};  // archive key where it differs from `key`
};

// A field's own JSON reading, for values the typed getters don't give as they stand.
template <class T> using Reader = T (*)(const ns::Value& dictionary, std::string_view key);

// A field's own archive form, for values the coders don't take as they stand (colours, locales, URLs).
template <class T> struct Coding {
    void (*encode)(ns::KeyedArchiver& coder, const T& value, std::string_view key) = nullptr;
    T (*decode)(ns::KeyedUnarchiver& coder, std::string_view key) = nullptr;
};

template <class Model, class T> struct Field {
    using Type = T;
    T Model::*member;
    Keys keys;
    unsigned flags = None;
    Reader<T> read = nullptr;
    Coding<T> coding{};

    [[nodiscard]] constexpr bool has(Flag flag) const { return (flags & flag) != 0; }
    [[nodiscard]] constexpr std::string_view jsonKey() const { return keys.json.empty() ? keys.key : keys.json; }
    [[nodiscard]] constexpr std::string_view archiveKey() const {
        return keys.archive.empty() ? keys.key : keys.archive;
    }
};

template <class Model, class T>
[[nodiscard]] constexpr Field<Model, T> field(T Model::*member, Keys keys, unsigned flags = None,
                                              std::type_identity_t<Reader<T>> read = nullptr,
                                              std::type_identity_t<Coding<T>> coding = {}) {
    return {member, keys, flags, read, coding};
}

namespace detail {

template <class T> struct Tag {};

template <class T> struct IsModelList : std::false_type {};
template <class U> struct IsModelList<std::optional<std::vector<std::shared_ptr<U>>>> : std::true_type {
    using Element = U;
};
template <class T> struct IsModel : std::false_type {};
template <class U> struct IsModel<std::shared_ptr<U>> : std::bool_constant<std::is_base_of_v<ns::Object, U>> {
    using Element = U;
};

template <class T>
concept ModelPointer = IsModel<T>::value;
template <class T>
concept ModelList = IsModelList<T>::value;
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;
template <class U>
concept SelfCopying = requires(const U& u) {
    u.copy();
};

// --- reading with the utilities library's typed getters ---

inline std::optional<std::string> readValue(Tag<std::optional<std::string>>, const ns::Value& d, std::string_view k,
                                            bool keyPath) {
    return keyPath ? VLDictionary::stringValueForKeyPath(d, k) : VLDictionary::stringValueForKey(d, k);
}
inline bool readValue(Tag<bool>, const ns::Value& d, std::string_view k, bool keyPath) {
    return keyPath ? VLDictionary::boolValueForKeyPath(d, k) : VLDictionary::boolValueForKey(d, k);
}
template <Integer T> T readValue(Tag<T>, const ns::Value& d, std::string_view k, bool keyPath) {
    return static_cast<T>(keyPath ? VLDictionary::integerValueForKeyPath(d, k)
                                  : VLDictionary::integerValueForKey(d, k));
}
inline double readValue(Tag<double>, const ns::Value& d, std::string_view k, bool) {
    return VLDictionary::doubleValueForKeyPath(d, k);
}
inline std::optional<ns::Decimal> readValue(Tag<std::optional<ns::Decimal>>, const ns::Value& d, std::string_view k,
                                            bool) {
    return VLDictionary::decimalValueForKeyPath(d, k);
}
template <Integer T>
std::optional<T> readValue(Tag<std::optional<T>>, const ns::Value& d, std::string_view k, bool keyPath) {
    const auto number = keyPath ? VLDictionary::numberValueForKeyPath(d, k) : VLDictionary::numberValueForKey(d, k);
    return number ? std::optional<T>(static_cast<T>(number->integerValue())) : std::nullopt;
}
template <ModelPointer T> T readValue(Tag<T>, const ns::Value& d, std::string_view k, bool keyPath) {
    const auto dictionary =
        keyPath ? VLDictionary::dictionaryValueForKeyPath(d, k) : VLDictionary::dictionaryValueForKey(d, k);
    return dictionary ? IsModel<T>::Element::initWithDictionary(*dictionary) : nullptr;
}
template <ModelList T> T readValue(Tag<T>, const ns::Value& d, std::string_view k, bool keyPath) {
    const auto array = keyPath ? VLDictionary::arrayValueForKeyPath(d, k) : VLDictionary::arrayValueForKey(d, k);
    if (!array) {
        return std::nullopt;
    }
    typename T::value_type models;
    const auto elements = array->elementRange();
    models.reserve(elements.size());
    for (const auto& element : elements) {
        models.push_back(IsModelList<T>::Element::initWithDictionary(element));
    }
    return models;
}

// --- archiving; an absent value is written as an explicit null ---

inline void encodeValue(ns::KeyedArchiver& c, const std::optional<std::string>& v, std::string_view k) {
    c.encodeString(v, k);
}
inline void encodeValue(ns::KeyedArchiver& c, const std::optional<ns::Date>& v, std::string_view k) {
    c.encodeDate(v, k);
}
inline void encodeValue(ns::KeyedArchiver& c, const std::optional<ns::Decimal>& v, std::string_view k) {
    c.encodeDecimal(v, k);
}
inline void encodeValue(ns::KeyedArchiver& c, const std::optional<ns::Value>& v, std::string_view k) {
    c.encodeValue(v.value_or(ns::Value()), k);
}
inline void encodeValue(ns::KeyedArchiver& c, bool v, std::string_view k) {
    c.encodeBool(v, k);
}
inline void encodeValue(ns::KeyedArchiver& c, double v, std::string_view k) {
    c.encodeDouble(v, k);
}
template <Integer T> void encodeValue(ns::KeyedArchiver& c, T v, std::string_view k) {
    c.encodeInt64(static_cast<long long>(v), k);
}
template <Integer T> void encodeValue(ns::KeyedArchiver& c, const std::optional<T>& v, std::string_view k) {
    if (v) {
        c.encodeInt64(static_cast<long long>(*v), k);
    } else {
        c.encodeValue(ns::Value(), k);
    }
}
template <class U> void encodeValue(ns::KeyedArchiver& c, const std::shared_ptr<U>& v, std::string_view k) {
    c.encodeObject(v, k);
}
template <class U>
void encodeValue(ns::KeyedArchiver& c, const std::optional<std::vector<std::shared_ptr<U>>>& v, std::string_view k) {
    if (v) {
        c.encodeObjects(*v, k);
    } else {
        c.encodeObject(nullptr, k);
    }
}

inline std::optional<std::string> decodeValue(Tag<std::optional<std::string>>, ns::KeyedUnarchiver& c,
                                              std::string_view k) {
    return c.decodeStringForKey(k);
}
inline std::optional<ns::Date> decodeValue(Tag<std::optional<ns::Date>>, ns::KeyedUnarchiver& c, std::string_view k) {
    return c.decodeDateForKey(k);
}
inline std::optional<ns::Decimal> decodeValue(Tag<std::optional<ns::Decimal>>, ns::KeyedUnarchiver& c,
                                              std::string_view k) {
    return c.decodeDecimalForKey(k);
}
inline std::optional<ns::Value> decodeValue(Tag<std::optional<ns::Value>>, ns::KeyedUnarchiver& c, std::string_view k) {
    auto value = c.decodeValueForKey(k);
    return value && !value->isNull() ? std::move(value) : std::nullopt;
}
inline bool decodeValue(Tag<bool>, ns::KeyedUnarchiver& c, std::string_view k) {
    return c.decodeBoolForKey(k);
}
inline double decodeValue(Tag<double>, ns::KeyedUnarchiver& c, std::string_view k) {
    return c.decodeDoubleForKey(k);
}
template <Integer T> T decodeValue(Tag<T>, ns::KeyedUnarchiver& c, std::string_view k) {
    return static_cast<T>(c.decodeInt64ForKey(k));
}
template <Integer T> std::optional<T> decodeValue(Tag<std::optional<T>>, ns::KeyedUnarchiver& c, std::string_view k) {
    const auto value = c.decodeValueForKey(k);
    return value && value->isNumber() ? std::optional<T>(static_cast<T>(value->integerValue())) : std::nullopt;
}
template <ModelPointer T> T decodeValue(Tag<T>, ns::KeyedUnarchiver& c, std::string_view k) {
    return c.decodeObjectOfClass<typename IsModel<T>::Element>(k);
}
template <ModelList T> T decodeValue(Tag<T>, ns::KeyedUnarchiver& c, std::string_view k) {
    return c.decodeArrayOfObjectsOfClass<typename IsModelList<T>::Element>(k);
}

// --- equality, hash and copy ---

template <class T> bool equalValue(const T& a, const T& b) {
    return a == b;
}
template <class U> bool equalValue(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
    return ns::safeIsEqual(a.get(), b.get());
}
template <class U>
bool equalValue(const std::optional<std::vector<std::shared_ptr<U>>>& a,
                const std::optional<std::vector<std::shared_ptr<U>>>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return std::equal(a->begin(), a->end(), b->begin(), b->end(),
                      [](const auto& x, const auto& y) { return ns::safeIsEqual(x.get(), y.get()); });
}

// Declared before their callers: a call inside a template sees only what precedes it.
inline std::size_t hashValue(const ns::Value& v) {
    return v.hash();
}
template <class T> std::size_t hashValue(const T& v) {
    return std::hash<T>{}(v);
}
template <class U> std::size_t hashValue(const std::shared_ptr<U>& v) {
    return v ? v->hash() : 0;
}
template <class T> std::size_t hashValue(const std::vector<T>& v) {
    std::size_t seed = v.size();
    for (const auto& element : v) {
        boost::hash_combine(seed, hashValue(element));
    }
    return seed;
}
template <class T> std::size_t hashValue(const std::optional<T>& v) {
    return v ? hashValue(*v) : 0;
}

// Nested models that can copy themselves are copied, so a copy never shares them with its original.
template <class T> void copyValue(T&) {}
template <SelfCopying U> void copyValue(std::shared_ptr<U>& v) {
    if (v) {
        v = v->copy();
    }
}
template <SelfCopying U> void copyValue(std::optional<std::vector<std::shared_ptr<U>>>& v) {
    if (v) {
        for (auto& element : *v) {
            copyValue(element);
        }
    }
}

template <class T> bool isAbsent(const T& v) {
    if constexpr (requires { !v; }) {
        return !v;
    } else {
        return v.empty();
    }
}

template <class Table, class Fn> void forEach(const Table& table, Fn&& fn) {
    std::apply([&](const auto&... fields) { (fn(fields), ...); }, table);
}

} // namespace detail

// An order-sensitive combination of the values' hashes (absent values count as 0), for hash() functions
// that hash derived values rather than table fields.
template <class... Ts> [[nodiscard]] std::size_t combinedHash(const Ts&... values) {
    std::size_t seed = 0;
    (boost::hash_combine(seed, detail::hashValue(values)), ...);
    return seed;
}

// The form a caselessly compared text is hashed by ("Straße" and "STRASSE" share it).
[[nodiscard]] inline std::optional<std::u16string> caselessKey(const std::optional<std::string>& text) {
    return text ? std::optional(ns::text::caseInsensitiveKey(*text)) : std::nullopt;
}

// Readers of JSON values kept as they came, for `std::optional<ns::Value>` fields.
[[nodiscard]] inline std::optional<ns::Value> arrayAt(const ns::Value& dictionary, std::string_view key) {
    return VLDictionary::arrayValueForKey(dictionary, key);
}
[[nodiscard]] inline std::optional<ns::Value> arrayAtPath(const ns::Value& dictionary, std::string_view keyPath) {
    return VLDictionary::arrayValueForKeyPath(dictionary, keyPath);
}
[[nodiscard]] inline std::optional<ns::Value> dictionaryAt(const ns::Value& dictionary, std::string_view key) {
    return VLDictionary::dictionaryValueForKey(dictionary, key);
}
[[nodiscard]] inline std::optional<ns::Value> dictionaryAtPath(const ns::Value& dictionary, std::string_view keyPath) {
    return VLDictionary::dictionaryValueForKeyPath(dictionary, keyPath);
}
[[nodiscard]] inline std::optional<ns::Value> numberAtPath(const ns::Value& dictionary, std::string_view keyPath) {
    return VLDictionary::numberValueForKeyPath(dictionary, keyPath);
}

// A value read as the table reads a field of type T, for readers that adjust it.
template <class T> [[nodiscard]] T typedValue(const ns::Value& dictionary, std::string_view key, bool keyPath = false) {
    return detail::readValue(detail::Tag<T>{}, dictionary, key, keyPath);
}

// Reads every field that has a JSON key, in table order; a fallback key is tried only when the first
// key gave nothing (no value, NO, 0).
template <class Model, class Table> void readJSON(Model& model, const Table& table, const ns::Value& dictionary) {
    detail::forEach(table, [&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::Type;
        if (f.has(NotRead)) {
            return;
        }
        const auto read = [&](std::string_view key) -> T {
            if (f.read) {
                return f.read(dictionary, key);
            }
            if constexpr (requires { detail::readValue(detail::Tag<T>{}, dictionary, key, false); }) {
                return detail::readValue(detail::Tag<T>{}, dictionary, key, f.has(KeyPath));
            } else {
                VL_ASSERTION_FAILURE("the field under \"%@\" has no reader of its own", std::string(key));
            }
        };
        auto& value = model.*f.member;
        value = read(f.jsonKey());
        if (!f.keys.fallback.empty() && detail::isAbsent(value)) {
            value = read(f.keys.fallback);
        }
    });
}

namespace detail {
template <class Model, class F> bool fieldEqual(const Model& a, const Model& b, const F& f) {
    if (f.has(NotCompared)) {
        return true;
    }
    const auto& x = a.*f.member;
    const auto& y = b.*f.member;
    if (f.has(AbsentUnequal) && (isAbsent(x) || isAbsent(y))) {
        return false;
    }
    return equalValue(x, y);
}
} // namespace detail

// Field-by-field equality in table order, stopping at the first difference.
template <class Model, class Table> [[nodiscard]] bool equalFields(const Model& a, const Model& b, const Table& table) {
    return std::apply([&](const auto&... f) { return (detail::fieldEqual(a, b, f) && ...); }, table);
}

// `isEqual` of a model: the other object is of the model's class (or a subclass) with equal fields.
template <class Model, class Table>
[[nodiscard]] bool isEqual(const Model& model, const ns::Object* other, const Table& table) {
    if (other == &model) {
        return true;
    }
    const auto* same = dynamic_cast<const Model*>(other);
    return same && equalFields(model, *same, table);
}

// An order-sensitive combination of the compared fields' hashes, so equal fields don't cancel out.
template <class Model, class Table> [[nodiscard]] std::size_t hashFields(const Model& model, const Table& table) {
    std::size_t seed = 0;
    detail::forEach(table, [&](const auto& f) {
        if (!f.has(NotCompared) && !f.has(NotHashed)) {
            boost::hash_combine(seed, detail::hashValue(model.*f.member));
        }
    });
    return seed;
}

// Gives a freshly copy-constructed model its own copies of the nested models that can copy themselves.
template <class Model, class Table> void deepCopyFields(Model& copy, const Table& table) {
    detail::forEach(table, [&](const auto& f) { detail::copyValue(copy.*f.member); });
}

// Writes the archived fields in table order.
template <class Model, class Table>
void encodeFields(const Model& model, ns::KeyedArchiver& coder, const Table& table) {
    detail::forEach(table, [&](const auto& f) {
        if (f.has(NotArchived)) {
            return;
        }
        if (f.coding.encode) {
            f.coding.encode(coder, model.*f.member, f.archiveKey());
        } else if constexpr (requires { detail::encodeValue(coder, model.*f.member, f.archiveKey()); }) {
            detail::encodeValue(coder, model.*f.member, f.archiveKey());
        } else {
            VL_ASSERTION_FAILURE("the field under \"%@\" has no archive form", std::string(f.archiveKey()));
        }
    });
}

template <class Model, class Table> void decodeFields(Model& model, ns::KeyedUnarchiver& coder, const Table& table) {
    detail::forEach(table, [&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::Type;
        if (f.has(NotArchived)) {
            return;
        }
        if (f.coding.decode) {
            model.*f.member = f.coding.decode(coder, f.archiveKey());
        } else if constexpr (requires { detail::decodeValue(detail::Tag<T>{}, coder, f.archiveKey()); }) {
            model.*f.member = detail::decodeValue(detail::Tag<T>{}, coder, f.archiveKey());
        } else {
            VL_ASSERTION_FAILURE("the field under \"%@\" has no archive form", std::string(f.archiveKey()));
        }
    });
}

} // namespace VLModelFields

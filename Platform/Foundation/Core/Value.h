#pragma once
// A JSON-shaped value (null, bool, signed and unsigned integers, double, string, array, object).
// Parsed text becomes one compact document (simdjson underneath): its nodes, keys and number texts live in
// one arena, keys are shared within the document, and an object's members sit in one vector sorted by key
// (the order keys(), members(), jsonString() and description() show), found by binary search. Copies share
// the tree until one of them changes (copy on write, one level at a time); reading a member or element
// hands out a view that shares the tree, so typed getters never copy subtrees.
// Numbers keep their kind but compare by value as the platform's number boxes do (5 == 5.0, true == 1);
// a parsed number that is not an integer also keeps the text it was written with (numberText()).

#include "Foundation/Core/ComparisonResult.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ns {

namespace detail {
struct ValueNode;
struct ValueAccess;
} // namespace detail

class Value {
public:
    enum class Type { Null, Bool, Integer, Unsigned, Double, String, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v);
    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T>) Value(T v) : Value(static_cast<long long>(v), 0) {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) Value(T v)
        : Value(static_cast<unsigned long long>(v), 0) {}
    Value(double v);
    Value(float v) : Value(static_cast<double>(v)) {}
    Value(const char* v);
    Value(std::string_view v);
    Value(const std::string& v) : Value(std::string_view(v)) {}
    Value(std::string&& v);
    Value(std::vector<Value> elements);

    [[nodiscard]] static Value array(std::initializer_list<Value> elements = {});
    [[nodiscard]] static Value object();
    [[nodiscard]] static Value object(std::initializer_list<std::pair<std::string, Value>> members);
    // Converts a json tree (the caller includes nlohmann/json.hpp).
    [[nodiscard]] static Value fromJSON(const nlohmann::json& json);

    // JSON text to a value. Unless allowFragments, the top level must be an object or an array. On
    // failure returns nullopt and, when asked, the reason. A repeated key keeps its last value; nesting
    // deeper than 1,000 levels is refused.
    [[nodiscard]] static std::optional<Value> parseJSON(std::string_view text, bool allowFragments = false,
                                                        std::string* failureReason = nullptr);
    // Compact JSON (members in key order); invalid UTF-8 in strings becomes U+FFFD.
    [[nodiscard]] std::string jsonString(bool prettyPrinted = false) const;

    [[nodiscard]] Type type() const;
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    // Bool counts as a number, as the platform boxes it.
    [[nodiscard]] bool isNumber() const;
    [[nodiscard]] bool isIntegral() const { return type() == Type::Integer || type() == Type::Unsigned; }
    [[nodiscard]] bool isDouble() const { return type() == Type::Double; }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }

    // Typed reads: nullopt when the kind differs (numbers convert among themselves, bool reads as 0/1).
    [[nodiscard]] std::optional<bool> asBool() const;
    [[nodiscard]] std::optional<long long> asInteger() const;
    [[nodiscard]] std::optional<unsigned long long> asUnsigned() const;
    [[nodiscard]] std::optional<double> asDouble() const;
    [[nodiscard]] std::optional<std::string> asString() const;

    // Lenient reads as the platform's number and string boxes answer them; 0/false/"" for other kinds.
    [[nodiscard]] bool boolValue() const;
    [[nodiscard]] long long integerValue() const;
    [[nodiscard]] unsigned long long unsignedValue() const;
    [[nodiscard]] double doubleValue() const;
    // The string itself; an empty string for other kinds.
    [[nodiscard]] const std::string& stringValue() const;
    // The exact text a parsed non-integer number was written with ("12.50", "1e3"), so that amounts can be
    // read as decimals without passing through a double; nullopt for other values and numbers built in code.
    [[nodiscard]] std::optional<std::string_view> numberText() const;

    // Number of elements or members; 0 for scalars.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] bool empty() const { return size() == 0; }

    // Member of an object (null when absent or not an object). contains() tells absent from null.
    [[nodiscard]] Value operator[](std::string_view key) const;
    [[nodiscard]] Value operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    [[nodiscard]] Value operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
    [[nodiscard]] bool contains(std::string_view key) const;
    [[nodiscard]] std::optional<Value> find(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] std::vector<std::pair<std::string, Value>> members() const;

    // Element of an array (null when out of range, negative or not an array).
    [[nodiscard]] Value at(std::size_t index) const;
    template <std::integral I> [[nodiscard]] Value operator[](I index) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) {
                return Value();
            }
        }
        return at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] std::vector<Value> elements() const;

    // The elements one at a time, as at() gives them, for loops that need no vector of them.
    [[nodiscard]] class ValueElements elementRange() const;

    // Building. set() turns a null value into an object, append() a null value into an array.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);
    void append(Value value);

    // The value as a json tree (a conversion); a null value gives a json null.
    [[nodiscard]] nlohmann::json toJSON() const;

    // Deep equality; numbers by value across kinds. hash() agrees with it.
    [[nodiscard]] bool isEqual(const Value& other) const;
    [[nodiscard]] std::size_t hash() const;
    // Numbers by value; strings by UTF-8 bytes; other pairs compare by kind.
    [[nodiscard]] ComparisonResult compare(const Value& other) const;
    friend bool operator==(const Value& a, const Value& b) { return a.isEqual(b); }

    // The platform's debug form: numbers as their description, strings bare or quoted, arrays
    // "(\n    1,\n    2\n)", objects "{\n    key = value;\n}", null as "<null>".
    [[nodiscard]] std::string description() const;
    // Number boxes' stringValue; the string itself for strings.
    [[nodiscard]] std::string descriptionOfScalar() const;

private:
    friend struct detail::ValueAccess;
    Value(long long v, int);
    Value(unsigned long long v, int);
    explicit Value(std::shared_ptr<const detail::ValueNode> node);

    // Null pointer = null value. Members and elements alias the document or container they came from.
    std::shared_ptr<const detail::ValueNode> node_;
};

// Value::elementRange(): holds the array itself, so it stays valid whatever happens to the value it came from.
class ValueElements {
public:
    class iterator {
    public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const Value* array, std::size_t index) : array_(array), index_(index) {}
        Value operator*() const { return array_->at(index_); }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            ++index_;
            return old;
        }
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        const Value* array_ = nullptr;
        std::size_t index_ = 0;
    };
    explicit ValueElements(Value array) : array_(std::move(array)), size_(array_.isArray() ? array_.size() : 0) {}
    [[nodiscard]] iterator begin() const { return {&array_, 0}; }
    [[nodiscard]] iterator end() const { return {&array_, size_}; }
    [[nodiscard]] std::size_t size() const { return size_; }

private:
    Value array_;
    std::size_t size_;
};

inline ValueElements Value::elementRange() const {
    return ValueElements(*this);
}

} // namespace ns

template <> struct std::hash<ns::Value> {
    std::size_t operator()(const ns::Value& v) const noexcept { return v.hash(); }
};

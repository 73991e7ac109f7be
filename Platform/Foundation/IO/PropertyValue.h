#pragma once
// A property-list value: bool, integer, double, string, data, date, array or dictionary. What user
// defaults store; unlike JSON it keeps dates and data as what they are. Arrays and dictionaries are
// immutable and shared between copies.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ns {

class PropertyValue {
public:
    enum class Type { Bool, Integer, Double, String, Data, Date, Array, Dictionary };
    using Array = std::vector<PropertyValue>;
    using Dictionary = std::map<std::string, PropertyValue, std::less<>>;

    PropertyValue() : PropertyValue(false) {}
    PropertyValue(bool v) : storage_(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) PropertyValue(T v)
        : storage_(static_cast<long long>(v)) {}
    PropertyValue(double v) : storage_(v) {}
    PropertyValue(float v) : storage_(static_cast<double>(v)) {}
    PropertyValue(const char* v) : storage_(std::string(v)) {}
    PropertyValue(std::string_view v) : storage_(std::string(v)) {}
    PropertyValue(std::string v) : storage_(std::move(v)) {}
    PropertyValue(ns::Data v) : storage_(std::move(v)) {}
    PropertyValue(ns::Date v) : storage_(v) {}
    PropertyValue(Array v);
    PropertyValue(Dictionary v);

    [[nodiscard]] Type type() const { return static_cast<Type>(storage_.index()); }
    [[nodiscard]] bool isNumber() const {
        return type() == Type::Integer || type() == Type::Double || type() == Type::Bool;
    }

    // Exact kinds; nullptr when the value is of another kind.
    [[nodiscard]] const bool* boolPointer() const { return std::get_if<bool>(&storage_); }
    [[nodiscard]] const std::string* stringPointer() const { return std::get_if<std::string>(&storage_); }
    [[nodiscard]] const ns::Data* dataPointer() const { return std::get_if<ns::Data>(&storage_); }
    [[nodiscard]] const ns::Date* datePointer() const { return std::get_if<ns::Date>(&storage_); }
    [[nodiscard]] const Array* arrayPointer() const;
    [[nodiscard]] const Dictionary* dictionaryPointer() const;

    // Typed reads as user defaults answer them: numbers convert among themselves and from numeric
    // strings; strings read numbers as their text. nullopt for other kinds.
    [[nodiscard]] std::optional<long long> integerValue() const;
    [[nodiscard]] std::optional<double> doubleValue() const;
    [[nodiscard]] std::optional<bool> boolValue() const;
    [[nodiscard]] std::optional<std::string> stringValue() const;

    // JSON-shaped form: dates as seconds since 1970, data as base64 text.
    [[nodiscard]] Value toValue() const;
    // From JSON: nulls (and members holding them) are dropped; a top-level null gives nullopt.
    [[nodiscard]] static std::optional<PropertyValue> fromValue(const Value& value);

    // Self-describing JSON that brings dates and data back as themselves ({"$date": s}, {"$data": b64};
    // dictionary keys starting with '$' are escaped).
    [[nodiscard]] Value toTaggedValue() const;
    [[nodiscard]] static std::optional<PropertyValue> fromTaggedValue(const Value& value);

    [[nodiscard]] std::string description() const;
    bool operator==(const PropertyValue& other) const;

private:
    std::variant<bool, long long, double, std::string, ns::Data, ns::Date, std::shared_ptr<const Array>,
                 std::shared_ptr<const Dictionary>>
        storage_;
};

} // namespace ns

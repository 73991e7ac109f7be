#include "Foundation/IO/PropertyValue.h"

#include "Foundation/Core/Text.h"

#include <cmath>

namespace ns {

namespace {

constexpr std::string_view kDateTag = "$date";
constexpr std::string_view kDataTag = "$data";

std::string escapeKey(const std::string& key) {
    return key.starts_with('$') ? "$" + key : key;
}
std::string unescapeKey(const std::string& key) {
    return key.starts_with("$$") ? key.substr(1) : key;
}

} // namespace

PropertyValue::PropertyValue(Array v) : storage_(std::make_shared<const Array>(std::move(v))) {}

PropertyValue::PropertyValue(Dictionary v) : storage_(std::make_shared<const Dictionary>(std::move(v))) {}

const PropertyValue::Array* PropertyValue::arrayPointer() const {
    const auto* p = std::get_if<std::shared_ptr<const Array>>(&storage_);
    return p ? p->get() : nullptr;
}

const PropertyValue::Dictionary* PropertyValue::dictionaryPointer() const {
    const auto* p = std::get_if<std::shared_ptr<const Dictionary>>(&storage_);
    return p ? p->get() : nullptr;
}

std::optional<long long> PropertyValue::integerValue() const {
    switch (type()) {
    case Type::Bool:
        return *boolPointer() ? 1 : 0;
    case Type::Integer:
        return std::get<long long>(storage_);
    case Type::Double: {
        const double d = std::get<double>(storage_);
        if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18) {
            return std::nullopt;
        }
        return static_cast<long long>(d);
    }
    case Type::String:
        return text::longLongValue(*stringPointer());
    default:
        return std::nullopt;
    }
}

std::optional<double> PropertyValue::doubleValue() const {
    switch (type()) {
    case Type::Bool:
        return *boolPointer() ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<long long>(storage_));
    case Type::Double:
        return std::get<double>(storage_);
    case Type::String:
        return text::doubleValue(*stringPointer());
    default:
        return std::nullopt;
    }
}

std::optional<bool> PropertyValue::boolValue() const {
    switch (type()) {
    case Type::Bool:
        return *boolPointer();
    case Type::Integer:
        return std::get<long long>(storage_) != 0;
    case Type::Double:
        return std::get<double>(storage_) != 0;
    case Type::String:
        return text::boolValue(*stringPointer());
    default:
        return std::nullopt;
    }
}

std::optional<std::string> PropertyValue::stringValue() const {
    switch (type()) {
    case Type::String:
        return *stringPointer();
    case Type::Bool:
    case Type::Integer:
    case Type::Double:
        return toValue().descriptionOfScalar();
    default:
        return std::nullopt;
    }
}

Value PropertyValue::toValue() const {
    switch (type()) {
    case Type::Bool:
        return Value(*boolPointer());
    case Type::Integer:
        return Value(std::get<long long>(storage_));
    case Type::Double:
        return Value(std::get<double>(storage_));
    case Type::String:
        return Value(*stringPointer());
    case Type::Data:
        return Value(dataPointer()->base64EncodedString());
    case Type::Date:
        return Value(datePointer()->timeIntervalSince1970());
    case Type::Array: {
        Value out = Value::array();
        for (const auto& element : *arrayPointer()) {
            out.append(element.toValue());
        }
        return out;
    }
    case Type::Dictionary: {
        Value out = Value::object();
        for (const auto& [key, element] : *dictionaryPointer()) {
            out.set(key, element.toValue());
        }
        return out;
    }
    }
    return Value();
}

std::optional<PropertyValue> PropertyValue::fromValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Bool:
        return PropertyValue(value.boolValue());
    case Value::Type::Integer:
        return PropertyValue(value.integerValue());
    case Value::Type::Unsigned:
        if (value.unsignedValue() > static_cast<unsigned long long>(INT64_MAX)) {
            return PropertyValue(static_cast<double>(value.unsignedValue()));
        }
        return PropertyValue(static_cast<long long>(value.unsignedValue()));
    case Value::Type::Double:
        return PropertyValue(value.doubleValue());
    case Value::Type::String:
        return PropertyValue(value.stringValue());
    case Value::Type::Array: {
        Array out;
        for (const auto& element : value.elements()) {
            if (auto converted = fromValue(element)) {
                out.push_back(std::move(*converted));
            }
        }
        return PropertyValue(std::move(out));
    }
    case Value::Type::Object: {
        Dictionary out;
        for (const auto& [key, element] : value.members()) {
            if (auto converted = fromValue(element)) {
                out.emplace(key, std::move(*converted));
            }
        }
        return PropertyValue(std::move(out));
    }
    }
    return std::nullopt;
}

Value PropertyValue::toTaggedValue() const {
    switch (type()) {
    case Type::Data:
        return Value::object({{std::string(kDataTag), dataPointer()->base64EncodedString()}});
    case Type::Date:
        return Value::object({{std::string(kDateTag), datePointer()->timeIntervalSince1970()}});
    case Type::Array: {
        Value out = Value::array();
        for (const auto& element : *arrayPointer()) {
            out.append(element.toTaggedValue());
        }
        return out;
    }
    case Type::Dictionary: {
        Value out = Value::object();
        for (const auto& [key, element] : *dictionaryPointer()) {
            out.set(escapeKey(key), element.toTaggedValue());
        }
        return out;
    }
    default:
        return toValue();
    }
}

std::optional<PropertyValue> PropertyValue::fromTaggedValue(const Value& value) {
    switch (value.type()) {
    case Value::Type::Array: {
        Array out;
        for (const auto& element : value.elements()) {
            auto converted = fromTaggedValue(element);
            if (!converted) {
                return std::nullopt;
            }
            out.push_back(std::move(*converted));
        }
        return PropertyValue(std::move(out));
    }
    case Value::Type::Object: {
        if (value.size() == 1 && value.contains(kDateTag)) {
            const auto seconds = value[kDateTag].asDouble();
            return seconds ? std::optional<PropertyValue>(Date(*seconds)) : std::nullopt;
        }
        if (value.size() == 1 && value.contains(kDataTag)) {
            const auto text = value[kDataTag].asString();
            auto data = text ? Data::fromBase64(*text) : std::nullopt;
            return data ? std::optional<PropertyValue>(std::move(*data)) : std::nullopt;
        }
        Dictionary out;
        for (const auto& [key, element] : value.members()) {
            auto converted = fromTaggedValue(element);
            if (!converted) {
                return std::nullopt;
            }
            out.emplace(unescapeKey(key), std::move(*converted));
        }
        return PropertyValue(std::move(out));
    }
    default:
        return fromValue(value);
    }
}

std::string PropertyValue::description() const {
    switch (type()) {
    case Type::Data:
        return dataPointer()->description();
    case Type::Date:
        return datePointer()->description();
    default:
        return toValue().description();
    }
}

bool PropertyValue::operator==(const PropertyValue& other) const {
    if (type() != other.type()) {
        // Numbers compare by value across kinds, as the platform's number boxes do.
        if (isNumber() && other.isNumber()) {
            return *doubleValue() == *other.doubleValue();
        }
        return false;
    }
    switch (type()) {
    case Type::Array:
        return *arrayPointer() == *other.arrayPointer();
    case Type::Dictionary:
        return *dictionaryPointer() == *other.dictionaryPointer();
    default:
        return storage_ == other.storage_;
    }
}

} // namespace ns

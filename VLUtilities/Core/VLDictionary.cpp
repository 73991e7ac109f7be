#include "VLUtilities/Core/VLDictionary.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Text.h"

#include <cmath>

namespace VLDictionary {

namespace {

std::optional<ns::Value> member(const ns::Value& dictionary, std::string_view key) {
    if (!dictionary.isObject()) {
        return std::nullopt;
    }
    return dictionary.find(key);
}

} // namespace

std::optional<ns::Value> valueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    // Most paths are one key: no walk, no copy of the dictionary.
    if (keyPath.find('.') == std::string_view::npos) {
        return member(dictionary, keyPath);
    }
    ns::Value current = dictionary;
    std::size_t start = 0;
    while (true) {
        const auto dot = keyPath.find('.', start);
        const auto key = keyPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        auto next = member(current, key);
        if (!next) {
            return std::nullopt;
        }
        if (dot == std::string_view::npos) {
            return next;
        }
        current = *next;
        start = dot + 1;
    }
}

std::optional<std::string> stringFromValue(const ns::Value& value) {
    if (value.isString()) {
        return value.stringValue();
    }
    if (value.isNumber() && !value.isBool()) {
        return value.descriptionOfScalar();
    }
    return std::nullopt;
}

std::optional<ns::Value> numberFromValue(const ns::Value& value) {
    if (value.isNumber()) {
        return value;
    }
    if (value.isString()) {
        const std::string trimmed = ns::text::trimmingWhitespaceAndNewlines(value.stringValue());
        if (auto integer = ns::text::parseInteger(trimmed)) {
            return ns::Value(*integer);
        }
        if (auto number = ns::text::parseDouble(trimmed); number && std::isfinite(*number)) {
            return ns::Value(*number);
        }
    }
    return std::nullopt;
}

std::optional<ns::Decimal> decimalFromValue(const ns::Value& value) {
    if (value.isString()) {
        return VLString::numberValue(value.stringValue());
    }
    if (value.isBool()) {
        return ns::Decimal(value.boolValue() ? 1 : 0);
    }
    if (value.isIntegral()) {
        if (value.type() == ns::Value::Type::Unsigned) {
            return ns::Decimal(value.unsignedValue());
        }
        return ns::Decimal(value.integerValue());
    }
    if (value.isDouble()) {
        try {
            // A parsed number is read from the text it was written with, so that an amount never passes
            // through a double; numbers built in code go through the double's shortest text.
            const auto text = value.numberText();
            const auto decimal = text ? ns::Decimal::fromString(*text) : ns::Decimal::fromDouble(value.doubleValue());
            return decimal.isNaN() ? std::nullopt : std::optional<ns::Decimal>(decimal);
        } catch (const ns::Exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool boolFromValue(const ns::Value& value) {
    if (value.isString()) {
        return ns::text::boolValue(value.stringValue());
    }
    if (value.isNumber()) {
        return value.doubleValue() != 0;
    }
    return false;
}

std::optional<std::string> stringValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto value = member(dictionary, key);
    return value ? stringFromValue(*value) : std::nullopt;
}

std::optional<std::string> stringValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value ? stringFromValue(*value) : std::nullopt;
}

std::string stringValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath,
                                  std::string_view defaultValue) {
    auto value = stringValueForKeyPath(dictionary, keyPath);
    return value ? *value : std::string(defaultValue);
}

std::optional<ns::Value> numberValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto value = member(dictionary, key);
    return value ? numberFromValue(*value) : std::nullopt;
}

std::optional<ns::Value> numberValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value ? numberFromValue(*value) : std::nullopt;
}

std::optional<ns::Decimal> decimalValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value ? decimalFromValue(*value) : std::nullopt;
}

long long integerValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto number = numberValueForKey(dictionary, key);
    return number ? number->integerValue() : 0;
}

long long integerValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto number = numberValueForKeyPath(dictionary, keyPath);
    return number ? number->integerValue() : 0;
}

double doubleValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto number = numberValueForKeyPath(dictionary, keyPath);
    return number ? number->doubleValue() : 0.0;
}

float floatValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    return static_cast<float>(doubleValueForKeyPath(dictionary, keyPath));
}

bool boolValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto value = member(dictionary, key);
    return value && boolFromValue(*value);
}

bool boolValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value && boolFromValue(*value);
}

std::optional<ns::Value> arrayValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto value = member(dictionary, key);
    return value && value->isArray() ? value : std::nullopt;
}

std::optional<ns::Value> arrayValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value && value->isArray() ? value : std::nullopt;
}

ns::Value arrayValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath, const ns::Value& defaultValue) {
    auto value = arrayValueForKeyPath(dictionary, keyPath);
    return value ? *value : defaultValue;
}

std::optional<ns::Value> dictionaryValueForKey(const ns::Value& dictionary, std::string_view key) {
    auto value = member(dictionary, key);
    return value && value->isObject() ? value : std::nullopt;
}

std::optional<ns::Value> dictionaryValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath) {
    auto value = valueForKeyPath(dictionary, keyPath);
    return value && value->isObject() ? value : std::nullopt;
}

ns::Value dictionaryValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath,
                                    const ns::Value& defaultValue) {
    auto value = dictionaryValueForKeyPath(dictionary, keyPath);
    return value ? *value : defaultValue;
}

ns::Value dictionaryCombinedWithDictionary(const ns::Value& dictionary, const ns::Value& other) {
    ns::Value combined = dictionary.isObject() ? dictionary : ns::Value::object();
    if (other.isObject()) {
        for (auto& [key, value] : other.members()) {
            combined.set(key, value);
        }
    }
    return combined;
}

std::optional<std::string> firstKeyForObject(const ns::Value& dictionary, const ns::Value& object) {
    if (!dictionary.isObject()) {
        return std::nullopt;
    }
    for (auto& [key, value] : dictionary.members()) {
        if (value.isEqual(object)) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace VLDictionary

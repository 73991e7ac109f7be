#pragma once
// Typed readers of JSON-shaped dictionaries (ns::Value). A key path is dotted ("venue.city") and walks
// nested objects; the ...ForKey forms take the key literally. Absent keys, null and values of another
// kind give nothing, 0, false or the default, except for these near-kinds, one rule per reader:
//   string   : a number (not a bool) gives its decimal text ("12", "1.5"); other kinds give nothing.
//   number   : numbers and bools as they are; a text that is wholly one decimal number (surrounding white
//              space allowed: "51.50853", " -2 ") gives that number; other texts give nothing.
//   decimal  : as number, exactly (texts keep every digit).
//   integer  : as number, then truncated towards zero; 0 otherwise.
//   double   : as number; 0 otherwise.
//   bool     : bools as they are; numbers are true when not zero; texts as the platform's string
//              boolValue reads them ("true", "YES", "1" are true; "false", "no", "0", "" are false).
//   array    : only an array.  dictionary : only an object.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace VLDictionary {

// The value at a dotted key path; nullopt when a step is missing or not an object. A null at the end is
// returned as a null value.
[[nodiscard]] std::optional<ns::Value> valueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);

[[nodiscard]] std::optional<std::string> stringValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] std::optional<std::string> stringValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] std::string stringValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath,
                                                std::string_view defaultValue);

// A number value (integer or double kind); nullopt when there is none by the rule above.
[[nodiscard]] std::optional<ns::Value> numberValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] std::optional<ns::Value> numberValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] std::optional<ns::Decimal> decimalValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);

[[nodiscard]] long long integerValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] long long integerValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] double doubleValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] float floatValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] bool boolValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] bool boolValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);

[[nodiscard]] std::optional<ns::Value> arrayValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] std::optional<ns::Value> arrayValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] ns::Value arrayValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath,
                                             const ns::Value& defaultValue);
[[nodiscard]] std::optional<ns::Value> dictionaryValueForKey(const ns::Value& dictionary, std::string_view key);
[[nodiscard]] std::optional<ns::Value> dictionaryValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath);
[[nodiscard]] ns::Value dictionaryValueForKeyPath(const ns::Value& dictionary, std::string_view keyPath,
                                                  const ns::Value& defaultValue);

// Every entry of both; on a shared key the argument's value wins (top level only, no deep merge). A
// receiver that is not an object counts as empty.
[[nodiscard]] ns::Value dictionaryCombinedWithDictionary(const ns::Value& dictionary, const ns::Value& other);
// The first key (in key order) whose value equals the object (numbers by value).
[[nodiscard]] std::optional<std::string> firstKeyForObject(const ns::Value& dictionary, const ns::Value& object);

// The readers' rules applied to one value, for callers that already hold it.
[[nodiscard]] std::optional<std::string> stringFromValue(const ns::Value& value);
[[nodiscard]] std::optional<ns::Value> numberFromValue(const ns::Value& value);
[[nodiscard]] std::optional<ns::Decimal> decimalFromValue(const ns::Value& value);
[[nodiscard]] bool boolFromValue(const ns::Value& value);

} // namespace VLDictionary

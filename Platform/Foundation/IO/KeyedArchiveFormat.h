#pragma once
// Layout of keyed archives, shared by the archiver and the unarchiver. An archive is CBOR of
//   {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {key: node}, "$objects": [object...]}
// where an object is {"$class": name, "$fields": {key: node}} (keys in the order they were written) and a
// node is null, a bool, a number, a string, a byte string (data), {"$ref": index} (an object, stored
// once however often it is referenced), {"$date": seconds}, {"$decimal": text}, {"$dict": {key: node}}
// or an array of nodes.

#include <string_view>

namespace ns::archive {

inline constexpr std::string_view kArchiverKey = "$archiver";
inline constexpr std::string_view kArchiverName = "NSKeyedArchiver";
inline constexpr std::string_view kVersionKey = "$version";
inline constexpr int kVersion = 100000;
inline constexpr std::string_view kTopKey = "$top";
inline constexpr std::string_view kObjectsKey = "$objects";
inline constexpr std::string_view kClassKey = "$class";
inline constexpr std::string_view kFieldsKey = "$fields";
inline constexpr std::string_view kRefKey = "$ref";
inline constexpr std::string_view kDateKey = "$date";
inline constexpr std::string_view kDecimalKey = "$decimal";
inline constexpr std::string_view kDictKey = "$dict";
// Key of the root object written by archivedDataWithRootObject.
inline constexpr std::string_view kRootKey = "root";

} // namespace ns::archive

#pragma once
// Collection helpers of the design's array category.

#include "Foundation/Core/Value.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace VLArray {

// One element per value of the key path, keeping the first of each and the order; elements without the
// key are all kept. A value that is not an array gives an empty array.
[[nodiscard]] ns::Value arrayByRemovingDuplicatesInArray(const ns::Value& array, std::string_view keyPath);

// The same for model objects: `key` gives the value that identifies an element.
template <class T, class KeyFn>
[[nodiscard]] std::vector<T> arrayByRemovingDuplicatesInArray(const std::vector<T>& elements, KeyFn key) {
    std::vector<T> kept;
    std::vector<decltype(key(elements.front()))> seen;
    for (const auto& element : elements) {
        auto value = key(element);
        if (std::find(seen.begin(), seen.end(), value) == seen.end()) {
            seen.push_back(std::move(value));
            kept.push_back(element);
        }
    }
    return kept;
}

// The elements whose key value is among `values`; an empty value list keeps every element.
template <class T, class V, class KeyFn>
[[nodiscard]] std::vector<T> filter(const std::vector<T>& elements, const std::vector<V>& values, KeyFn key) {
    if (values.empty()) {
        return elements;
    }
    std::vector<T> kept;
    for (const auto& element : elements) {
        const auto value = key(element);
        if (std::find(values.begin(), values.end(), value) != values.end()) {
            kept.push_back(element);
        }
    }
    return kept;
}

// Appends unless the object is null.
template <class T> void addObjectSafely(std::vector<std::shared_ptr<T>>& array, std::shared_ptr<T> object) {
    if (object) {
        array.push_back(std::move(object));
    }
}

} // namespace VLArray

#include "VLUtilities/Core/VLArray.h"

#include "VLUtilities/Core/VLDictionary.h"

namespace VLArray {

ns::Value arrayByRemovingDuplicatesInArray(const ns::Value& array, std::string_view keyPath) {
    ns::Value kept = ns::Value::array();
    std::unordered_set<ns::Value> seen;
    for (const auto& element : array.elements()) {
        const auto value = VLDictionary::valueForKeyPath(element, keyPath);
        if (!value || value->isNull()) {
            kept.append(element);
        } else if (seen.insert(*value).second) {
            kept.append(element);
        }
    }
    return kept;
}

} // namespace VLArray

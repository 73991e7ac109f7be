#pragma once
// A user-defaults key as a stream: its value when a subscriber subscribes, then the value after every write
// of the key (by any instance of the suite), on the writer's thread. Absent values are nullopt.

#include "Foundation/IO/PropertyValue.h"
#include "Foundation/IO/UserDefaults.h"
#include "Rx/Observable.h"

#include <memory>
#include <optional>
#include <string>

namespace rx {

// `defaults` nullptr means the standard user defaults as they are at subscription.
[[nodiscard]] Observable<std::optional<ns::PropertyValue>>
userDefaultsValue(std::string key, std::shared_ptr<ns::UserDefaults> defaults = nullptr);

} // namespace rx

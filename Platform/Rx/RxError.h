#pragma once
// Failures the stream operators themselves produce (a single without a value, a timeout).

#include "Foundation/Core/Error.h"

#include <string>

namespace rx {

inline const std::string RxErrorDomain = "RxErrorDomain";

enum RxErrorCode : long {
    RxErrorUnknown = 1,
    RxErrorNoElements = 2,
    RxErrorMoreThanOneElement = 3,
    RxErrorTimeout = 4,
    RxErrorDisposed = 5,
};

// The error of a code, with a description naming the condition.
[[nodiscard]] ns::ErrorPtr makeRxError(RxErrorCode code);

} // namespace rx

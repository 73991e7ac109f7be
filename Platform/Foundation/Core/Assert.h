#pragma once
// Programming-error checks. VL_ASSERT throws ns::AssertionFailure carrying exactly the formatted message;
// VL_PARAMETER_ASSERT gives the platform's "Invalid parameter not satisfying: <condition>" text;
// VL_FATAL logs and aborts.

#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Format.h"

#include <string>

namespace ns {

[[noreturn]] void assertionFailed(const std::string& message, const char* file, int line, const char* function);
[[noreturn]] void fatalError(const std::string& message, const char* file, int line, const char* function);

} // namespace ns

#define VL_ASSERT(cond, ...)                                                                                           \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            ::ns::assertionFailed(::ns::format(__VA_ARGS__), __FILE__, __LINE__, __func__);                            \
        }                                                                                                              \
    } while (0)

#define VL_PARAMETER_ASSERT(cond)                                                                                      \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            ::ns::assertionFailed(std::string("Invalid parameter not satisfying: ") + #cond, __FILE__, __LINE__,       \
                                  __func__);                                                                           \
        }                                                                                                              \
    } while (0)

#define VL_ASSERTION_FAILURE(...) ::ns::assertionFailed(::ns::format(__VA_ARGS__), __FILE__, __LINE__, __func__)

#define VL_FATAL(...) ::ns::fatalError(::ns::format(__VA_ARGS__), __FILE__, __LINE__, __func__)

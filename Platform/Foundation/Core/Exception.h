#pragma once
// Exceptions of the design (named, with a reason) and the assertion failure that programming errors raise.

#include <stdexcept>
#include <string>

namespace ns {

inline const std::string NSInvalidArgumentException = "NSInvalidArgumentException";
inline const std::string NSInternalInconsistencyException = "NSInternalInconsistencyException";
inline const std::string NSRangeException = "NSRangeException";
inline const std::string NSGenericException = "NSGenericException";
inline const std::string NSDecimalNumberExactnessException = "NSDecimalNumberExactnessException";
inline const std::string NSDecimalNumberOverflowException = "NSDecimalNumberOverflowException";
inline const std::string NSDecimalNumberUnderflowException = "NSDecimalNumberUnderflowException";
inline const std::string NSDecimalNumberDivideByZeroException = "NSDecimalNumberDivideByZeroException";

class Exception : public std::runtime_error {
public:
    Exception(std::string name, std::string reason)
        : std::runtime_error(name + ": " + reason), name_(std::move(name)), reason_(std::move(reason)) {}
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& reason() const { return reason_; }

private:
    std::string name_;
    std::string reason_;
};

// Thrown by VL_ASSERT in every build; what() is exactly the assertion's message.
class AssertionFailure : public std::logic_error {
public:
    explicit AssertionFailure(const std::string& message) : std::logic_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

} // namespace ns

#pragma once
// The format engine: Objective-C printf semantics with %@ (objects by their description, nil as "(null)"),
// positional arguments and the locale-aware variant. Arguments are captured as FormatArg.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ns {

// A type %@ can print: it has `std::string description() const`.
template <class T>
concept HasDescription = requires(const T& v) {
    { v.description() } -> std::convertible_to<std::string>;
};

class FormatArg {
public:
    enum class Kind { Nil, Bool, Signed, Unsigned, Double, Text, Pointer };

    FormatArg(std::nullptr_t) : kind_(Kind::Nil) {}
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v ? 1 : 0) {}
    FormatArg(char v) : kind_(Kind::Signed), signed_(v) {}
    FormatArg(char16_t v) : kind_(Kind::Unsigned), unsigned_(v) {}
    FormatArg(char32_t v) : kind_(Kind::Unsigned), unsigned_(v) {}
    template <std::signed_integral T> FormatArg(T v) : kind_(Kind::Signed), signed_(v) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T v) : kind_(Kind::Unsigned), unsigned_(v) {}
    template <std::floating_point T> FormatArg(T v) : kind_(Kind::Double), double_(static_cast<double>(v)) {}
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Nil), text_(v ? v : "") {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, char>) FormatArg(T* p)
        : kind_(Kind::Pointer), pointer_(static_cast<const void*>(p)) {}
    template <HasDescription T> FormatArg(const T& v) : kind_(Kind::Text), text_(v.description()) {}
    template <class T> FormatArg(const std::shared_ptr<T>& p) : kind_(Kind::Nil) {
        if (p) {
            *this = FormatArg(*p);
        }
    }
    template <class T> FormatArg(const std::optional<T>& v) : kind_(Kind::Nil) {
        if (v) {
            *this = FormatArg(*v);
        }
    }

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] long long signedValue() const { return signed_; }
    [[nodiscard]] unsigned long long unsignedValue() const { return unsigned_; }
    [[nodiscard]] double doubleValue() const { return double_; }
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const void* pointer() const { return pointer_; }

private:
    Kind kind_;
    long long signed_ = 0;
    unsigned long long unsigned_ = 0;
    double double_ = 0;
    std::string text_;
    const void* pointer_ = nullptr;
};

// The description of a number box: integers plain, doubles in their shortest round-trip digits ("0.1",
// "1e+20", "nan", "inf").
std::string numberDescription(double value);
std::string numberDescription(long long value);
std::string numberDescription(unsigned long long value);

// Formats with the POSIX conventions (no grouping, "." decimal point).
std::string formatArgs(std::string_view format, const FormatArg* args, std::size_t count);

// Formats numbers of the arguments in the current locale (grouping and decimal separator), as
// localizedStringWithFormat: does.
std::string localizedFormatArgs(std::string_view format, const FormatArg* args, std::size_t count);

template <class... A> std::string format(std::string_view fmt, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return formatArgs(fmt, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return formatArgs(fmt, list, sizeof...(A));
    }
}

template <class... A> std::string localizedFormat(std::string_view fmt, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return localizedFormatArgs(fmt, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return localizedFormatArgs(fmt, list, sizeof...(A));
    }
}

} // namespace ns

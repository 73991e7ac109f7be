#pragma once
// Where a log call was made. std::source_location needs compiler support that the clang used for fuzzing
// lacks with this standard library, while the underlying builtins work in both compilers.

#include <cstdint>

namespace diag {

struct SourceLocation {
    const char* file = "";
    const char* function = "";
    std::uint_least32_t lineNumber = 0;

    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            std::uint_least32_t line = __builtin_LINE()) noexcept {
        return SourceLocation{file, function, line};
    }
    [[nodiscard]] constexpr const char* file_name() const noexcept { return file; }
    [[nodiscard]] constexpr const char* function_name() const noexcept { return function; }
    [[nodiscard]] constexpr std::uint_least32_t line() const noexcept { return lineNumber; }
};

} // namespace diag

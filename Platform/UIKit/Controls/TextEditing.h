#pragma once
// Text-editing helpers the text inputs share: ranges in UTF-16 units checked and clamped against a text,
// and what the backspace key removes.

#include "Foundation/Core/Range.h"

#include <optional>
#include <string_view>

namespace ui {

// The user-perceived character (grapheme cluster) that ends at UTF-16 offset `caret` (> 0): what one press
// of the backspace key removes.
[[nodiscard]] ns::Range characterBefore(std::string_view text, std::size_t caret);

// What the backspace key removes from `text` with `selection`: the selection, else the character before the
// caret; nullopt at the start of the text.
[[nodiscard]] std::optional<ns::Range> rangeDeletedBackward(std::string_view text, ns::Range selection);

// `range` cut down to lie within `text`.
[[nodiscard]] ns::Range clampedRange(std::string_view text, ns::Range range);

// Whether `range` lies within `text` (a range past the end is refused, not clamped, when typing).
[[nodiscard]] bool containsRange(std::string_view text, ns::Range range);

} // namespace ui

#pragma once
// Text-editing helpers the text inputs share.

#include "Foundation/Core/Range.h"

#include <string_view>

namespace ui {

// The user-perceived character (grapheme cluster) that ends at UTF-16 offset `caret` (> 0): what one press
// of the backspace key removes.
[[nodiscard]] ns::Range characterBefore(std::string_view text, std::size_t caret);

} // namespace ui

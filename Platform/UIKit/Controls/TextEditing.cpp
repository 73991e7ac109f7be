#include "UIKit/Controls/TextEditing.h"

#include "Foundation/Core/Text.h"

#include <algorithm>

namespace ui {

ns::Range characterBefore(std::string_view text, std::size_t caret) {
    std::size_t index = caret - 1;
    // Ask from the start of the code point: the lookup is only reliable on code point boundaries.
    if (index > 0) {
        const char16_t unit = ns::text::characterAtIndex(text, index);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            --index;
        }
    }
    return ns::text::rangeOfComposedCharacterSequenceAtIndex(text, index);
}

std::optional<ns::Range> rangeDeletedBackward(std::string_view text, ns::Range selection) {
    if (selection.length > 0) {
        return selection;
    }
    if (selection.location == 0) {
        return std::nullopt;
    }
    // The whole user-perceived character before the caret (an emoji is one press).
    return characterBefore(text, selection.location);
}

ns::Range clampedRange(std::string_view text, ns::Range range) {
    const std::size_t length = ns::text::utf16Length(text);
    const std::size_t location = std::min(range.location, length);
    return {location, std::min(range.length, length - location)};
}

bool containsRange(std::string_view text, ns::Range range) {
    const std::size_t length = ns::text::utf16Length(text);
    return range.location <= length && range.length <= length - range.location;
}

} // namespace ui

#include "UIKit/Controls/TextEditing.h"

#include "Foundation/Core/Text.h"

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

} // namespace ui

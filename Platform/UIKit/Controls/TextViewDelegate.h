#pragma once
// What a text view asks and tells its delegate while it is edited or its links are tapped. Defaults allow
// everything; shouldInteractWithURL answers std::nullopt when not implemented (the link opens).

#include "Foundation/Core/Range.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TextView;

class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;

    virtual bool textViewShouldBeginEditing(TextView& textView) { return true; }
    virtual void textViewDidBeginEditing(TextView& textView) {}
    virtual bool textViewShouldEndEditing(TextView& textView) { return true; }
    virtual void textViewDidEndEditing(TextView& textView) {}
    // `range` counts UTF-16 units; the view applies the change only when this agrees.
    virtual bool shouldChangeTextInRange(TextView& textView, ns::Range range, std::string_view replacement) {
        return true;
    }
    virtual void textViewDidChange(TextView& textView) {}
    virtual void textViewDidChangeSelection(TextView& textView) {}
    virtual std::optional<bool> shouldInteractWithURL(TextView& textView, const std::string& url,
                                                      ns::Range characterRange) {
        return std::nullopt;
    }
};

} // namespace ui

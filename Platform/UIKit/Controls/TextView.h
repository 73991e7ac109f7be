#pragma once
// A scrollable, optionally editable, multi-line text with links. Editing works as in the text field:
// first responder, delegate vetoes with UTF-16 ranges, insertText/deleteBackward.

#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/TextInput.h"
#include "UIKit/Controls/TextViewDelegate.h"
#include "UIKit/Core/AttributedString.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

enum DataDetectorTypes : unsigned long {
    DataDetectorTypeNone = 0,
    DataDetectorTypePhoneNumber = 1 << 0,
    DataDetectorTypeLink = 1 << 1,
    DataDetectorTypeAddress = 1 << 2,
    DataDetectorTypeCalendarEvent = 1 << 3,
    DataDetectorTypeAll = ~0UL,
};

class TextView : public ScrollView, public TextInput {
public:
    TextView();
    explicit TextView(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UITextView"; }

    [[nodiscard]] std::shared_ptr<TextViewDelegate> delegate() const { return textDelegate_.lock(); }
    // The text view's delegate; when it is also a scroll-view delegate it hears scrolling too.
    void setDelegate(std::weak_ptr<TextViewDelegate> delegate);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] AttributedString attributedText() const;
    void setAttributedText(std::optional<AttributedString> text);
    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(const Font& font);
    [[nodiscard]] const Color& textColor() const { return textColor_; }
    void setTextColor(std::optional<Color> color);
    [[nodiscard]] TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    [[nodiscard]] bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    [[nodiscard]] bool isSelectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    [[nodiscard]] EdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const EdgeInsets& insets);
    [[nodiscard]] unsigned long dataDetectorTypes() const { return dataDetectorTypes_; }
    void setDataDetectorTypes(unsigned long types) { dataDetectorTypes_ = types; }
    [[nodiscard]] const TextAttributes& linkTextAttributes() const { return linkTextAttributes_; }
    void setLinkTextAttributes(const TextAttributes& attributes) { linkTextAttributes_ = attributes; }
    [[nodiscard]] KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    [[nodiscard]] ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    [[nodiscard]] std::shared_ptr<View> inputView() const override { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<View> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view) { inputAccessoryView_ = std::move(view); }

    [[nodiscard]] ns::Range selectedRange() const { return selection_; }
    void setSelectedRange(ns::Range range);
    [[nodiscard]] bool isEditing() const { return editing_; }

    [[nodiscard]] bool canBecomeFirstResponder() const override { return editable_ || selectable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    [[nodiscard]] bool hasText() const override { return !text_.empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    bool replaceRange(ns::Range range, std::string_view replacement);

    // A tap on the character at `utf16Index`: when it is part of a link, asks the delegate and returns the
    // link when it should open (the caller opens it).
    std::optional<std::string> tapCharacterAtIndex(std::size_t utf16Index);

    [[nodiscard]] Size sizeThatFits(Size size) const override;
    [[nodiscard]] Size intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;

private:
    [[nodiscard]] Size textSize(double width) const;

    std::weak_ptr<TextViewDelegate> textDelegate_;
    std::string text_;
    std::optional<AttributedString> attributed_;
    Font font_ = Font::systemFontOfSize(12);
    Color textColor_;
    TextAlignment alignment_ = TextAlignmentNatural;
    bool editable_ = true;
    bool selectable_ = true;
    EdgeInsets textContainerInset_{8, 0, 8, 0};
    unsigned long dataDetectorTypes_ = DataDetectorTypeNone;
    TextAttributes linkTextAttributes_;
    KeyboardType keyboardType_ = KeyboardTypeDefault;
    ReturnKeyType returnKeyType_ = ReturnKeyDefault;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    ns::Range selection_{0, 0};
    bool editing_ = false;
};

} // namespace ui

#pragma once
// A single-line editable text. Editing starts with becomeFirstResponder (the delegate may refuse), typing
// comes through insertText/deleteBackward, and every change is offered to the delegate as a UTF-16 range
// and replacement before it is applied. Sends the editing control events.

#include "UIKit/Controls/Control.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Controls/TextInput.h"
#include "UIKit/Core/AttributedString.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

enum TextBorderStyle : long {
    TextBorderStyleNone = 0,
    TextBorderStyleLine = 1,
    TextBorderStyleBezel = 2,
    TextBorderStyleRoundedRect = 3,
};

enum TextFieldViewMode : long {
    TextFieldViewModeNever = 0,
    TextFieldViewModeWhileEditing = 1,
    TextFieldViewModeUnlessEditing = 2,
    TextFieldViewModeAlways = 3,
};

class TextField : public Control, public TextInput {
public:
    TextField();
    explicit TextField(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UITextField"; }

    [[nodiscard]] std::shared_ptr<TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

    // Setting text from code asks nobody and sends nothing; the caret moves to the end.
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] AttributedString attributedText() const;
    void setAttributedText(std::optional<AttributedString> text);
    [[nodiscard]] const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    [[nodiscard]] const std::optional<AttributedString>& attributedPlaceholder() const {
        return attributedPlaceholder_;
    }
    void setAttributedPlaceholder(std::optional<AttributedString> placeholder);

    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(const Font& font);
    [[nodiscard]] const Color& textColor() const { return textColor_; }
    void setTextColor(std::optional<Color> color);
    [[nodiscard]] TextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(TextAlignment alignment);
    [[nodiscard]] TextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TextBorderStyle style);
    [[nodiscard]] TextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(TextFieldViewMode mode) { clearButtonMode_ = mode; }
    [[nodiscard]] bool clearsOnBeginEditing() const { return clearsOnBeginEditing_; }
    void setClearsOnBeginEditing(bool value) { clearsOnBeginEditing_ = value; }
    [[nodiscard]] bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool value) { adjustsFontSizeToFitWidth_ = value; }
    [[nodiscard]] double minimumFontSize() const { return minimumFontSize_; }
    void setMinimumFontSize(double size) { minimumFontSize_ = size; }

    [[nodiscard]] const std::shared_ptr<View>& leftView() const { return leftView_; }
    void setLeftView(std::shared_ptr<View> view);
    [[nodiscard]] TextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(TextFieldViewMode mode);
    [[nodiscard]] const std::shared_ptr<View>& rightView() const { return rightView_; }
    void setRightView(std::shared_ptr<View> view);
    [[nodiscard]] TextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(TextFieldViewMode mode);

    // Text input traits.
    [[nodiscard]] KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(KeyboardType type) { keyboardType_ = type; }
    [[nodiscard]] ReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(ReturnKeyType type) { returnKeyType_ = type; }
    [[nodiscard]] TextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
    void setAutocapitalizationType(TextAutocapitalizationType type) { autocapitalization_ = type; }
    [[nodiscard]] TextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(TextAutocorrectionType type) { autocorrection_ = type; }
    [[nodiscard]] TextSpellCheckingType spellCheckingType() const { return spellChecking_; }
    void setSpellCheckingType(TextSpellCheckingType type) { spellChecking_ = type; }
    [[nodiscard]] KeyboardAppearance keyboardAppearance() const { return keyboardAppearance_; }
    void setKeyboardAppearance(KeyboardAppearance appearance) { keyboardAppearance_ = appearance; }
    [[nodiscard]] bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure);
    [[nodiscard]] const std::string& textContentType() const { return textContentType_; }
    void setTextContentType(std::string_view type) { textContentType_ = type; }
    [[nodiscard]] bool enablesReturnKeyAutomatically() const { return enablesReturnKeyAutomatically_; }
    void setEnablesReturnKeyAutomatically(bool value) { enablesReturnKeyAutomatically_ = value; }

    // Keyboard replacement and the bar above it.
    [[nodiscard]] std::shared_ptr<View> inputView() const override { return inputView_; }
    void setInputView(std::shared_ptr<View> view) { inputView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<View> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(std::shared_ptr<View> view) { inputAccessoryView_ = std::move(view); }

    // Selection in UTF-16 units; a caret is an empty range.
    [[nodiscard]] ns::Range selectedRange() const { return selection_; }
    void setSelectedRange(ns::Range range);
    [[nodiscard]] bool isEditing() const { return editing_; }

    // First responder.
    [[nodiscard]] bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    [[nodiscard]] bool canPerformAction(std::string_view action,
                                        const std::shared_ptr<ns::Object>& sender) const override;

    // Typing (TextInput).
    [[nodiscard]] bool hasText() const override { return !text_.empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    // Replaces a UTF-16 range as typing or pasting would: asks the delegate, applies, sends editing-changed.
    // Returns whether the change was applied.
    bool replaceRange(ns::Range range, std::string_view replacement);
    // The return key: asks the delegate, sends editing-did-end-on-exit (which ends editing when handled).
    void returnKeyPressed();
    // The clear button: asks the delegate, empties the text. Returns whether it cleared.
    bool clearButtonTapped();
    // The text as shown: bullets for secure entry.
    [[nodiscard]] std::string displayedText() const;

    [[nodiscard]] Rect textRectForBounds(const Rect& bounds) const;
    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override { return intrinsicContentSize(); }
    void layoutSubviews() override;
    [[nodiscard]] std::string accessibilityValue() const override;

protected:
    void didBecomeFirstResponder() override;
    void didResignFirstResponder() override;
    void endTracking(Point location) override;

private:
    [[nodiscard]] bool shows(TextFieldViewMode mode) const;

    std::weak_ptr<TextFieldDelegate> delegate_;
    std::string text_;
    std::optional<AttributedString> attributed_;
    std::optional<std::string> placeholder_;
    std::optional<AttributedString> attributedPlaceholder_;
    Font font_;
    Color textColor_;
    TextAlignment alignment_ = TextAlignmentNatural;
    TextBorderStyle borderStyle_ = TextBorderStyleNone;
    TextFieldViewMode clearButtonMode_ = TextFieldViewModeNever;
    bool clearsOnBeginEditing_ = false;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumFontSize_ = 0;
    std::shared_ptr<View> leftView_;
    TextFieldViewMode leftViewMode_ = TextFieldViewModeNever;
    std::shared_ptr<View> rightView_;
    TextFieldViewMode rightViewMode_ = TextFieldViewModeNever;
    KeyboardType keyboardType_ = KeyboardTypeDefault;
    ReturnKeyType returnKeyType_ = ReturnKeyDefault;
    TextAutocapitalizationType autocapitalization_ = TextAutocapitalizationTypeSentences;
    TextAutocorrectionType autocorrection_ = TextAutocorrectionTypeDefault;
    TextSpellCheckingType spellChecking_ = TextSpellCheckingTypeDefault;
    KeyboardAppearance keyboardAppearance_ = KeyboardAppearanceDefault;
    bool secure_ = false;
    std::string textContentType_;
    bool enablesReturnKeyAutomatically_ = false;
    std::shared_ptr<View> inputView_;
    std::shared_ptr<View> inputAccessoryView_;
    ns::Range selection_{0, 0};
    bool editing_ = false;
};

} // namespace ui

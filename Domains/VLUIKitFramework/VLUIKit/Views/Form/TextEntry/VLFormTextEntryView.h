#pragma once
// The boxed single-line text field of the forms: the animated title over a borderless text field, colours
// and a shadow by state (Empty, Filled, Editing), a validation rule that turns the border red, an optional
// show/hide switch for secret entry, and every text-field delegate call passed on to the form.

#include "VLUIKit/Views/Form/Common/VLFormAnimatedTitleView.h"
#include "VLUIKit/Views/Form/Common/VLFormBoxLook.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Core/Nib.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

enum VLFormTextEntryState : long {
    VLFormTextEntryStateEmpty = 0,
    VLFormTextEntryStateFilled = 1,
    VLFormTextEntryStateEditing = 2,
};

class VLFormTextEntryView : public VLFormAnimatedTitleView, public ui::TextFieldDelegate, public ui::NibAwakable {
public:
    using ValidRule = std::function<bool(const std::string& text)>;
    using SecureChanged = std::function<void(bool secure)>;

    VLFormTextEntryView() = default;
    [[nodiscard]] std::string className() const override { return "VLFormTextEntryView"; }

    [[nodiscard]] static std::shared_ptr<VLFormTextEntryView>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                  ui::KeyboardType keyboardType, std::weak_ptr<VLFormViewDelegate> formViewDelegate);
    // A field with no title, the default style, no delegates and the keyboard.
    [[nodiscard]] static std::shared_ptr<VLFormTextEntryView> of(ui::KeyboardType keyboardType);
    [[nodiscard]] static VLFormStyle defaultStyle();

    // A field from an interface file: margin 15, tap to edit, a shadow of 0.5 while editing; no style yet.
    void awakeFromNib() override;

    void setEditContactDelegate(std::weak_ptr<VLFormViewDelegate> delegate);
    [[nodiscard]] std::shared_ptr<VLFormViewDelegate> editContactDelegate() const {
        return editContactDelegate_.lock();
    }
    void setTitleLabelText(std::optional<std::string> title);
    // The style, keeping editContactDelegate as the form view delegate.
    void setStyleOnly(VLFormStyle style);
    // The text field's keyboard (not the keyboardType property), the form control's shadow and corners.
    void initCommonStyleWithKeyboardType(ui::KeyboardType keyboardType);
    void setupStyle() override;
    void setupTapGesture();
    void setupWithTitle(std::optional<std::string> title, VLFormStyle style, ui::KeyboardType keyboardType,
                        std::string_view text);
    void handleTap();
    // Target of the text field's editing-changed event.
    void textFieldDidChange(ui::TextField& textField);
    // The field equals its own text field.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;

    // Puts the text in and sets the state without animation: Editing while the text field edits, else
    // Filled for text that is not blank, else Empty.
    void setText(std::string_view text);
    [[nodiscard]] std::string text();
    void setState(VLFormTextEntryState state, bool animated);
    [[nodiscard]] VLFormTextEntryState state() const { return state_; }
    // Only stores the value.
    void setState(VLFormTextEntryState state) { state_ = state; }

    void setAutocapitalizationType(ui::TextAutocapitalizationType type);
    [[nodiscard]] ui::TextAutocapitalizationType autocapitalizationType();
    void setShowSecureSwitch(bool show);
    // The secure switch's action.
    void onSwtich();

    // Built on first access.
    [[nodiscard]] std::shared_ptr<ui::TextField> textField();

    [[nodiscard]] std::shared_ptr<ui::TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ui::TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] double selectedShadowToValue() const { return selectedShadowToValue_; }
    void setSelectedShadowToValue(double value) { selectedShadowToValue_ = value; }
    [[nodiscard]] const ui::LayoutConstraintPtr& textFieldLeftAnchor() const { return textFieldLeftAnchor_; }
    [[nodiscard]] const ValidRule& validRule() const { return validRule_; }
    void setValidRule(ValidRule rule) { validRule_ = std::move(rule); }
    [[nodiscard]] const SecureChanged& secureChanged() const { return secureChanged_; }
    void setSecureChanged(SecureChanged block) { secureChanged_ = std::move(block); }
    [[nodiscard]] const std::optional<ui::Color>& deselectedBackgroundColor() const {
        return box_.deselectedBackgroundColor;
    }
    [[nodiscard]] const std::optional<ui::Color>& deselectedBorderColor() const { return box_.deselectedBorderColor; }
    [[nodiscard]] const std::optional<ui::Color>& selectedBackgroundColor() const {
        return box_.selectedBackgroundColor;
    }
    [[nodiscard]] const std::optional<ui::Color>& selectedBorderColor() const { return box_.selectedBorderColor; }
    [[nodiscard]] ui::KeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(ui::KeyboardType type) { keyboardType_ = type; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& secureSwitchButton() const { return secureSwitchButton_; }

    // The focus goes to the text field.
    [[nodiscard]] bool isFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // ui::TextFieldDelegate: the field's own answers, then the form's delegate.
    bool textFieldShouldBeginEditing(ui::TextField& textField) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    bool textFieldShouldEndEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacement) override;
    bool textFieldShouldClear(ui::TextField& textField) override;
    bool textFieldShouldReturn(ui::TextField& textField) override;
    void textFieldDidChangeSelection(ui::TextField& textField) override;

protected:
    void initialiseWithTitle(std::optional<std::string> title, VLFormStyle style,
                             std::weak_ptr<ui::TextFieldDelegate> delegate, ui::KeyboardType keyboardType,
                             std::weak_ptr<VLFormViewDelegate> formViewDelegate);

private:
    [[nodiscard]] ui::Color borderColorFor(const std::optional<ui::Color>& stateColor);
    void applyLook(const std::optional<ui::Color>& background, const std::optional<ui::Color>& border);

    std::shared_ptr<ui::TextField> textField_;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
    std::weak_ptr<VLFormViewDelegate> editContactDelegate_;
    double selectedShadowToValue_ = 0;
    ui::LayoutConstraintPtr textFieldLeftAnchor_;
    ValidRule validRule_;
    SecureChanged secureChanged_;
    VLFormBoxLook box_;
    ui::KeyboardType keyboardType_ = ui::KeyboardTypeDefault;
    VLFormTextEntryState state_ = VLFormTextEntryStateEmpty;
    std::shared_ptr<ui::Button> secureSwitchButton_;
};

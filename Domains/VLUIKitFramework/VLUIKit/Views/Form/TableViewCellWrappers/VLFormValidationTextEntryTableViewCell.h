#pragma once
// A table row from its interface file: a form text field with a prompt under it and an error on a rounded
// backing in a shadowed container; a validator decides which of the two shows. After each display
// operation at most one of them shows.

#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <functional>
#include <memory>
#include <string>

class VLFormValidationTextEntryTableViewCell : public ui::TableViewCell,
                                               public ui::NibAwakable,
                                               public ui::NibLoadable<VLFormValidationTextEntryTableViewCell> {
public:
    using Validator = std::function<bool(const std::string& text)>;

    VLFormValidationTextEntryTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormValidationTextEntryTableViewCell"; }

    // The interface file's builder (registered by the library's hooks).
    static void registerInterfaceFile();

    void awakeFromNib() override;
    // The validator's answer for the field's text; without one, whether the text is not empty.
    [[nodiscard]] bool isTextValid() const;
    [[nodiscard]] std::string promptText() const;
    void setPromptText(std::string_view text);
    [[nodiscard]] std::string errorText() const;
    void setErrorText(std::string_view text);
    void validate();
    bool becomeFirstResponder() override;

    void textEditingDidBegin(ui::TextField& textField);
    void textEditingDidChange(ui::TextField& textField);
    void textEditingDidEnd(ui::TextField& textField);
    void showErrorLabelIfNeeded();
    void showPromptLabelIfNeeded();

    [[nodiscard]] std::shared_ptr<VLFormTextEntryView> textEntryView() const { return textEntryView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> promptLabel() const { return promptLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> errorLabelContainer() const { return errorLabelContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> errorLabelRoundCorner() const { return errorLabelRoundCorner_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> errorLabel() const { return errorLabel_.lock(); }
    [[nodiscard]] const Validator& validator() const { return validator_; }
    void setValidator(Validator validator) { validator_ = std::move(validator); }
    [[nodiscard]] bool validateOnTextChange() const { return validateOnTextChange_; }
    void setValidateOnTextChange(bool value) { validateOnTextChange_ = value; }
    [[nodiscard]] bool validateOnEndEditing() const { return validateOnEndEditing_; }
    void setValidateOnEndEditing(bool value) { validateOnEndEditing_ = value; }

private:
    std::weak_ptr<VLFormTextEntryView> textEntryView_;
    std::weak_ptr<ui::Label> promptLabel_;
    std::weak_ptr<ui::View> errorLabelContainer_;
    std::weak_ptr<ui::View> errorLabelRoundCorner_;
    std::weak_ptr<ui::Label> errorLabel_;
    Validator validator_;
    bool validateOnTextChange_ = false;
    bool validateOnEndEditing_ = false;
};

#pragma once
// The choice field of the forms: a boxed field with the animated title whose value is one string of a
// list, chosen on a picker wheel that replaces the keyboard of a hidden, read-only text field. A toolbar
// above the wheel carries Done and Cancel or previous/next; a caret turns up while the wheel is open and
// becomes a padlock while the field is locked.

#include "VLUIKit/Views/Form/Common/VLDisabledActionsTextField.h"
#include "VLUIKit/Views/Form/Common/VLFormAnimatedTitleView.h"
#include "VLUIKit/Views/Form/Common/VLFormBoxLook.h"
#include "VLUIKit/Views/Form/Common/VLFormCaretView.h"
#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "UIKit/Controls/PickerView.h"
#include "UIKit/Controls/PickerViewDataSource.h"
#include "UIKit/Controls/PickerViewDelegate.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLFormPickerView : public VLFormAnimatedTitleView,
                         public ui::PickerViewDelegate,
                         public ui::PickerViewDataSource,
                         public ui::TextFieldDelegate,
                         public VLToolBarNavigationViewDelegate,
                         public ui::NibAwakable {
public:
    VLFormPickerView() = default;
    [[nodiscard]] std::string className() const override { return "VLFormPickerView"; }

    [[nodiscard]] static std::shared_ptr<VLFormPickerView>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, std::vector<std::string> data,
                  std::weak_ptr<VLFormViewDelegate> delegate, bool showsCancel, bool autoRefresh);
    [[nodiscard]] static VLFormStyle defaultStyle();
    // The default style of the field's own class.
    [[nodiscard]] virtual VLFormStyle classDefaultStyle() const { return defaultStyle(); }

    void awakeFromNib() override;
    // Data, style (the current one, else the class's default), delegate and a toolbar with Done and, when
    // asked, Cancel.
    void setData(std::vector<std::string> data, std::weak_ptr<VLFormViewDelegate> delegate, bool showsCancel);
    // The same with previous and next buttons and no Cancel.
    void setDataWithNavigationButtons(std::vector<std::string> data, std::weak_ptr<VLFormViewDelegate> delegate);
    void setupInputAccessoryViewShouldShowCancel(bool showsCancel, bool showsNavigationButtons);
    void initCommonStyle();
    void setupStyle() override;
    // Shows the lock state only (the padlock when disabled); the view's own flag stays as it was.
    void setUserInteractionEnabled(bool enabled) override;
    void setupTapGesture();
    // Selects a listed value without telling anyone; anything else is ignored.
    void selectOptionWithText(const std::optional<std::string>& text);
    // Reports a value that differs from oldValue (none always differs).
    void formDelegateUpdateValue(const std::optional<std::string>& value);
    [[nodiscard]] std::string text();
    // Shows a value; while the title is empty the text moves 5 points below the top.
    void setTextLabelPickerView(std::string_view text);

    [[nodiscard]] std::shared_ptr<ui::PickerView> pickerView();
    [[nodiscard]] std::shared_ptr<VLDisabledActionsTextField> textField();
    [[nodiscard]] std::shared_ptr<VLFormCaretView> caretView();
    [[nodiscard]] std::shared_ptr<VLToolBarNavigationView> toolbarView() const { return toolbar_; }

    [[nodiscard]] const std::vector<std::string>& data() const { return data_; }
    void setData(std::vector<std::string> data) { data_ = std::move(data); }
    [[nodiscard]] const std::optional<std::string>& selectedValue() const { return selectedValue_; }
    void setSelectedValue(std::optional<std::string> value) { selectedValue_ = std::move(value); }
    [[nodiscard]] const std::optional<std::string>& oldValue() const { return oldValue_; }
    void setOldValue(std::optional<std::string> value) { oldValue_ = std::move(value); }
    [[nodiscard]] bool autoRefresh() const { return autoRefresh_; }
    void setAutoRefresh(bool value) { autoRefresh_ = value; }
    [[nodiscard]] bool didCancel() const { return didCancel_; }
    void setDidCancel(bool value) { didCancel_ = value; }
    [[nodiscard]] const std::optional<ui::Color>& deselectedBackgroundColor() const {
        return box_.deselectedBackgroundColor;
    }
    [[nodiscard]] const std::optional<ui::Color>& deselectedBorderColor() const { return box_.deselectedBorderColor; }
    [[nodiscard]] const std::optional<ui::Color>& deselectedTextColor() const { return box_.deselectedTextColor; }
    [[nodiscard]] const std::optional<ui::Color>& selectedBackgroundColor() const {
        return box_.selectedBackgroundColor;
    }
    [[nodiscard]] const std::optional<ui::Color>& selectedBorderColor() const { return box_.selectedBorderColor; }
    [[nodiscard]] const std::optional<ui::Color>& selectedTextColor() const { return box_.selectedTextColor; }

    // The focus goes to the text field.
    [[nodiscard]] bool isFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    void handleTap();
    virtual void done();
    void cancel();

    // The wheel.
    long numberOfComponentsInPickerView(ui::PickerView& pickerView) override;
    long numberOfRowsInComponent(ui::PickerView& pickerView, long component) override;
    std::optional<std::string> titleForRow(ui::PickerView& pickerView, long row, long component) override;
    void didSelectRow(ui::PickerView& pickerView, long row, long component) override;

    // The hidden text field: nothing can be typed.
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacement) override;

    // The toolbar.
    void doneAction() override { done(); }
    void cancelAction() override { cancel(); }
    void nextElement() override;
    void previousElement() override;

protected:
    void initialiseWithTitle(std::optional<std::string> title, VLFormStyle style, std::vector<std::string> data,
                             std::weak_ptr<VLFormViewDelegate> delegate, bool showsCancel, bool autoRefresh);
    void applyLook(const std::optional<ui::Color>& background, const std::optional<ui::Color>& border,
                   const std::optional<ui::Color>& text);

private:
    std::vector<std::string> data_;
    std::optional<std::string> selectedValue_;
    std::optional<std::string> oldValue_;
    bool autoRefresh_ = false;
    bool didCancel_ = false;
    std::shared_ptr<VLDisabledActionsTextField> textField_;
    std::shared_ptr<ui::PickerView> pickerView_;
    std::shared_ptr<VLFormCaretView> caretView_;
    std::shared_ptr<VLToolBarNavigationView> toolbar_;
    VLFormBoxLook box_;
};

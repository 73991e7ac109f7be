#pragma once
// The date field of the forms: a boxed field with the animated title that opens the date wheel in place
// of the keyboard and shows the chosen date in the form's date format. Nothing can be typed, pasted or
// selected; the text changes only through the wheel.

#include "VLUIKit/Views/Form/Common/VLDisabledActionsTextField.h"
#include "VLUIKit/Views/Form/Common/VLFormAnimatedTitleView.h"
#include "VLUIKit/Views/Form/Common/VLFormBoxLook.h"
#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "Foundation/Core/Date.h"
#include "UIKit/Controls/DatePicker.h"
#include "UIKit/Controls/TextFieldDelegate.h"

#include <memory>
#include <optional>
#include <string>

class VLFormDatePickerView : public VLFormAnimatedTitleView,
                             public ui::TextFieldDelegate,
                             public VLToolBarNavigationViewDelegate {
public:
    VLFormDatePickerView() = default;
    [[nodiscard]] std::string className() const override { return "VLFormDatePickerView"; }

    // The wheel opens at `initialDate` and goes no later than `maximumDate`; the toolbar has Done only.
    [[nodiscard]] static std::shared_ptr<VLFormDatePickerView>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, ns::Date initialDate,
                  std::optional<ns::Date> maximumDate, std::weak_ptr<VLFormViewDelegate> delegate);
    [[nodiscard]] static VLFormStyle defaultStyle();

    void initCommonStyle();
    void setupStyle() override;
    void setupTapGesture();
    void handleTap();

    [[nodiscard]] std::shared_ptr<ui::DatePicker> datePicker();
    [[nodiscard]] std::shared_ptr<VLDisabledActionsTextField> textField();
    [[nodiscard]] std::shared_ptr<VLToolBarNavigationView> toolbarView() const { return toolbar_; }
    [[nodiscard]] ns::Date selectedDate();
    // Shows the date at once (title up, resting look) and reports it; none does nothing.
    void selectDate(const std::optional<ns::Date>& date);
    void didChangePickerValue();
    // In the form's date format; "" when the form gives none.
    [[nodiscard]] std::string formatDate(const ns::Date& date);
    [[nodiscard]] std::string text();
    void dismiss();

    [[nodiscard]] bool isFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    void doneAction() override { dismiss(); }

    void textFieldDidBeginEditing(ui::TextField& textField) override;
    bool textFieldShouldReturn(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacement) override;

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

private:
    void applyLook(const std::optional<ui::Color>& background, const std::optional<ui::Color>& border,
                   const std::optional<ui::Color>& text);

    std::shared_ptr<ui::DatePicker> datePicker_;
    std::shared_ptr<VLDisabledActionsTextField> textField_;
    std::shared_ptr<VLToolBarNavigationView> toolbar_;
    VLFormBoxLook box_;
};

#pragma once
// A one-line text field with a title, an underline and a message line. Empty and idle, the title sits large
// over the field like a placeholder; once the user types, or the field holds text, it moves up and shrinks
// to a caption. The underline thickens while editing; a state colours underline and message. The view is
// its field's delegate and forwards every call to its own delegate.

#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class GestureRecognizer;
}

enum VLUnderlinedTextEntryState : unsigned long {
    VLUnderlinedTextEntryStateNormal = 0,
    VLUnderlinedTextEntryStateError = 1,
    VLUnderlinedTextEntryStateSuccess = 2,
};

class VLUnderlinedTextEntryView : public ui::View, public ui::TextFieldDelegate {
public:
    VLUnderlinedTextEntryView() = default;
    [[nodiscard]] std::string className() const override { return "VLUnderlinedTextEntryView"; }

    [[nodiscard]] static std::shared_ptr<VLUnderlinedTextEntryView>
    initWithTitle(const std::string& title, std::weak_ptr<ui::TextFieldDelegate> delegate);
    void setupTapGesture();
    void userTapped();
    void setupWithTitle(const std::string& title);

    [[nodiscard]] VLUnderlinedTextEntryState state() const { return state_; }
    // Stores the state only; the underline's thickness after editing follows it.
    void setState(VLUnderlinedTextEntryState state) { state_ = state; }
    // Stores the state, colours underline and message and shows the message (none in the normal state).
    void setState(VLUnderlinedTextEntryState state, const std::string& message);
    void setLineAndStateColor(const ui::Color& color);

    [[nodiscard]] std::shared_ptr<ui::TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ui::TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] ui::TextFieldViewMode textFieldMode() const { return textFieldMode_; }
    void setTextFieldMode(ui::TextFieldViewMode mode);

    [[nodiscard]] const std::shared_ptr<ui::TextField>& textField();
    [[nodiscard]] const std::shared_ptr<ui::Label>& titleLabel();
    [[nodiscard]] const std::shared_ptr<ui::Label>& highlightLabel();
    [[nodiscard]] const std::shared_ptr<ui::View>& underline() const { return underline_; }
    [[nodiscard]] const std::string& title() const { return title_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& titleLabelTopConstraint() const { return titleLabelTopConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& titleLabelLeftConstraint() const { return titleLabelLeftConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& lineHeightConstraint() const { return lineHeightConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& highlightLabelTopConstraint() const {
        return highlightLabelTopConstraint_;
    }
    [[nodiscard]] const std::shared_ptr<ui::GestureRecognizer>& tapGesture() const { return tapGesture_; }
    [[nodiscard]] double width() const { return width_; }

    [[nodiscard]] std::string text();
    void setText(std::string_view text);
    [[nodiscard]] bool isEmpty();
    // Also equal to its own text field, so the field a delegate is handed compares equal to the view.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    bool becomeFirstResponder() override;
    void layoutSubviews() override;
    void moveTitleUp(bool up, bool animated);

    bool textFieldShouldBeginEditing(ui::TextField& textField) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    bool textFieldShouldEndEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacement) override;
    bool textFieldShouldClear(ui::TextField& textField) override;
    bool textFieldShouldReturn(ui::TextField& textField) override;

private:
    void setupUnderline();
    void checkLeftOffset();
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr> constraintsForTitleLabel();
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr> constraintsForTextField();
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr> constraintsForUnderLine();
    [[nodiscard]] std::vector<ui::LayoutConstraintPtr> constraintsForHighlightLabel();

    VLUnderlinedTextEntryState state_ = VLUnderlinedTextEntryStateNormal;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
    ui::TextFieldViewMode textFieldMode_ = ui::TextFieldViewModeNever;
    std::shared_ptr<ui::TextField> textField_;
    std::string title_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::View> underline_;
    std::shared_ptr<ui::Label> highlightLabel_;
    ui::LayoutConstraintPtr titleLabelTopConstraint_;
    ui::LayoutConstraintPtr titleLabelLeftConstraint_;
    ui::LayoutConstraintPtr lineHeightConstraint_;
    ui::LayoutConstraintPtr highlightLabelTopConstraint_;
    std::shared_ptr<ui::GestureRecognizer> tapGesture_;
    double width_ = 0;
};

#pragma once
// A table row taking a phone number: one form text field for the number with the country's calling code
// shown (never chosen) in a fixed prefix at the field's left end. The code is not part of the field's text.

#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class VLFormPhoneTableViewCell : public ui::TableViewCell, public VLFormViewDelegate {
public:
    VLFormPhoneTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormPhoneTableViewCell"; }

    [[nodiscard]] static std::shared_ptr<VLFormPhoneTableViewCell>
    initWithPhoneCode(std::optional<std::string> phoneCode, std::optional<std::string> title, VLFormStyle style,
                      std::weak_ptr<ui::TextFieldDelegate> delegate, ui::KeyboardType keyboardType, double topPadding,
                      double bottomPadding);
    void setupUIWithPhoneCode(const std::optional<std::string>& phoneCode, std::optional<std::string> title,
                              VLFormStyle style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                              ui::KeyboardType keyboardType, double topPadding, double bottomPadding);

    void didSelectFormControlView(VLFormAnimatedTitleView&) override {}

    // The calling code shown in the prefix ("" when none was given).
    [[nodiscard]] std::string phoneCode() const;
    // The whole number as "+<code><number>" through the phone-number library; none when the typed number
    // does not read as a number of that calling code.
    [[nodiscard]] std::optional<std::string> internationalPhoneNumber() const;
    // Whether code and number make a valid number.
    [[nodiscard]] bool isPhoneNumberValid() const;
    // The typed number in its country's display form ("2025550123" → "(202) 555-0123" under "+1").
    [[nodiscard]] std::string formattedPhoneNumber() const;

    [[nodiscard]] const std::shared_ptr<VLFormTextEntryView>& textEntryView() const { return textEntryView_; }
    void setTextEntryView(std::shared_ptr<VLFormTextEntryView> view) { textEntryView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<ui::TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ui::TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const std::shared_ptr<ui::View>& phoneCodeView() const { return phoneCodeView_; }
    void setPhoneCodeView(std::shared_ptr<ui::View> view) { phoneCodeView_ = std::move(view); }
    [[nodiscard]] const std::shared_ptr<ui::Label>& phoneCodeLabel() const { return phoneCodeLabel_; }

private:
    std::shared_ptr<VLFormTextEntryView> textEntryView_;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
    std::shared_ptr<ui::View> phoneCodeView_;
    std::shared_ptr<ui::Label> phoneCodeLabel_;
};

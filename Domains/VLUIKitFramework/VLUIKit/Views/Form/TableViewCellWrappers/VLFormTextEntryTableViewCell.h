#pragma once
// A table row holding one form text field, with paddings above and below and an optional line of small
// text under the field (the word for optional, say).

#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class VLFormTextEntryTableViewCell : public ui::TableViewCell, public VLFormViewDelegate {
public:
    VLFormTextEntryTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormTextEntryTableViewCell"; }

    [[nodiscard]] static std::shared_ptr<VLFormTextEntryTableViewCell>
    initWithTitle(std::optional<std::string> title, VLFormStyle style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                  ui::KeyboardType keyboardType, double topPadding, double bottomPadding,
                  std::optional<std::string> optionalSubText);
    void setupUIWithTitle(std::optional<std::string> title, VLFormStyle style,
                          std::weak_ptr<ui::TextFieldDelegate> delegate, ui::KeyboardType keyboardType,
                          double topPadding, double bottomPadding, const std::optional<std::string>& optionalSubText);
    // Height of the sub-text line.
    [[nodiscard]] static double optionalLabelHeight() { return 20; }

    void didSelectFormControlView(VLFormAnimatedTitleView&) override {}

    [[nodiscard]] const std::shared_ptr<VLFormTextEntryView>& textEntryView() const { return textEntryView_; }
    void setTextEntryView(std::shared_ptr<VLFormTextEntryView> view) { textEntryView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<ui::TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ui::TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<VLFormTextEntryView> textEntryView_;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
};

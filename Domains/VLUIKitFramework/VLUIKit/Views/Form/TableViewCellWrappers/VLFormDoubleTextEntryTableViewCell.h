#pragma once
// A table row with two form text fields side by side, always equally wide.

#include "VLUIKit/Views/Form/TextEntry/VLFormTextEntryView.h"

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>

class VLFormDoubleTextEntryTableViewCell : public ui::TableViewCell, public VLFormViewDelegate {
public:
    VLFormDoubleTextEntryTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormDoubleTextEntryTableViewCell"; }

    [[nodiscard]] static std::shared_ptr<VLFormDoubleTextEntryTableViewCell>
    initWithFirstTitle(std::optional<std::string> firstTitle, std::optional<std::string> secondTitle,
                       const VLFormStyle& style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                       ui::KeyboardType keyboardType, double topPadding, double bottomPadding);
    void setupUIWithFirstTitle(std::optional<std::string> firstTitle, std::optional<std::string> secondTitle,
                               const VLFormStyle& style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                               ui::KeyboardType keyboardType, double topPadding, double bottomPadding);

    void didSelectFormControlView(VLFormAnimatedTitleView&) override {}

    [[nodiscard]] const std::shared_ptr<VLFormTextEntryView>& firstTextEntryView() const { return firstTextEntryView_; }
    [[nodiscard]] const std::shared_ptr<VLFormTextEntryView>& secondTextEntryView() const {
        return secondTextEntryView_;
    }
    [[nodiscard]] std::shared_ptr<ui::TextFieldDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ui::TextFieldDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<VLFormTextEntryView> firstTextEntryView_;
    std::shared_ptr<VLFormTextEntryView> secondTextEntryView_;
    std::weak_ptr<ui::TextFieldDelegate> delegate_;
};

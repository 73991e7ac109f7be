#pragma once
// A table row holding one picker field in its default style, reporting each value the form accepts.

#include "VLUIKit/Views/Form/Picker/VLFormPickerView.h"

#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLFormPickerTableViewCell;

class VLFormPickerTableViewCellDelegate {
public:
    virtual ~VLFormPickerTableViewCellDelegate() = default;
    virtual void didUpdateValue(const std::string& value, VLFormPickerTableViewCell& sender) = 0;
};

class VLFormPickerTableViewCell : public ui::TableViewCell, public VLFormViewDelegate {
public:
    VLFormPickerTableViewCell() = default;
    [[nodiscard]] std::string className() const override { return "VLFormPickerTableViewCell"; }

    // The style argument is not applied: the row always shows the picker's default style.
    [[nodiscard]] static std::shared_ptr<VLFormPickerTableViewCell>
    initWithTitle(std::optional<std::string> title, const VLFormStyle& style, std::vector<std::string> data,
                  double topPadding, double bottomPadding);
    void setupUIWithTitle(std::optional<std::string> title, const VLFormStyle& style, std::vector<std::string> data,
                          double topPadding, double bottomPadding);

    void didSelectFormControlView(VLFormAnimatedTitleView&) override {}
    void didUpdateValueForView(VLFormAnimatedTitleView& view) override;

    [[nodiscard]] const std::shared_ptr<VLFormPickerView>& formPickerView() const { return formPickerView_; }
    void setFormPickerView(std::shared_ptr<VLFormPickerView> view) { formPickerView_ = std::move(view); }
    [[nodiscard]] std::shared_ptr<VLFormPickerTableViewCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLFormPickerTableViewCellDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<VLFormPickerView> formPickerView_;
    std::weak_ptr<VLFormPickerTableViewCellDelegate> delegate_;
};

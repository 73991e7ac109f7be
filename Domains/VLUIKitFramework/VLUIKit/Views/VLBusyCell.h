#pragma once
// A loading row: a grey spinner, centred, or followed by a label.

#include "VLUIKit/Views/VLZeroInsetTableViewCell.h"

#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/Label.h"

#include <memory>
#include <string>

class VLBusyCell : public VLZeroInsetTableViewCell {
public:
    VLBusyCell();
    explicit VLBusyCell(const std::string& label);
    // The label in the 12-point bold font (sized for the 18-point one).
    [[nodiscard]] static std::shared_ptr<VLBusyCell> darkSmallStyleBusyCellWithLabel(const std::string& label);
    [[nodiscard]] std::string className() const override { return "VLBusyCell"; }

    [[nodiscard]] const std::shared_ptr<ui::ActivityIndicatorView>& spinner() const { return spinner_; }
    // nullptr without a text.
    [[nodiscard]] const std::shared_ptr<ui::Label>& label() const { return label_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::ActivityIndicatorView> spinner_;
    std::shared_ptr<ui::Label> label_;
};

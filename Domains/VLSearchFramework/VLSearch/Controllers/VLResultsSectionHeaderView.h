#pragma once
// A results section's header: a title on the left and an optional one on the right, on a light band. The
// UI kit's section header view is not part of the build yet; this stands in for what the results screen
// asks of it.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

inline constexpr double VLResultsSectionHeaderHeight = 32.0;

class VLResultsSectionHeaderView : public ui::View {
public:
    VLResultsSectionHeaderView();
    [[nodiscard]] static std::shared_ptr<VLResultsSectionHeaderView>
    sectionHeaderViewWithLeftTitle(const std::string& leftTitle, const std::optional<std::string>& rightTitle);
    [[nodiscard]] std::string className() const override { return "VLResultsSectionHeaderView"; }

    [[nodiscard]] const std::shared_ptr<ui::Label>& leftLabel() const { return leftLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& rightLabel() const { return rightLabel_; }
    [[nodiscard]] static double height() { return VLResultsSectionHeaderHeight; }

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> leftLabel_ = std::make_shared<ui::Label>();
    std::shared_ptr<ui::Label> rightLabel_ = std::make_shared<ui::Label>();
};

#pragma once
// Lays out its arranged subviews in a row or column. Built on constraints the stack view owns (recreated
// whenever its configuration or its arranged views change), so arranged views with intrinsic sizes, hugging
// and compression resistance behave as inside any constrained layout. Hidden arranged views collapse.

#include "UIKit/Core/View.h"

#include <vector>

namespace ui {

enum StackViewDistribution : long {
    StackViewDistributionFill = 0,
    StackViewDistributionFillEqually,
    StackViewDistributionFillProportionally,
    StackViewDistributionEqualSpacing,
    StackViewDistributionEqualCentering,
};

enum StackViewAlignment : long {
    StackViewAlignmentFill = 0,
    StackViewAlignmentLeading,
    StackViewAlignmentTop = StackViewAlignmentLeading,
    StackViewAlignmentFirstBaseline,
    StackViewAlignmentCenter,
    StackViewAlignmentTrailing,
    StackViewAlignmentBottom = StackViewAlignmentTrailing,
    StackViewAlignmentLastBaseline,
};

class StackView : public View {
public:
    StackView();
    explicit StackView(const Rect& frame);
    explicit StackView(const std::vector<std::shared_ptr<View>>& arrangedSubviews);
    ~StackView() override;

    [[nodiscard]] std::string className() const override { return "UIStackView"; }

    [[nodiscard]] const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Stops arranging the view; it stays a subview, as on the platform.
    void removeArrangedSubview(const std::shared_ptr<View>& view);

    [[nodiscard]] LayoutConstraintAxis axis() const { return axis_; }
    void setAxis(LayoutConstraintAxis axis);
    [[nodiscard]] double spacing() const { return spacing_; }
    void setSpacing(double spacing);
    // Spacing after one arranged view (overrides `spacing` there).
    void setCustomSpacing(double spacing, const std::shared_ptr<View>& afterView);
    [[nodiscard]] double customSpacingAfterView(const std::shared_ptr<View>& view) const;
    [[nodiscard]] StackViewDistribution distribution() const { return distribution_; }
    void setDistribution(StackViewDistribution distribution);
    [[nodiscard]] StackViewAlignment alignment() const { return alignment_; }
    void setAlignment(StackViewAlignment alignment);
    // Insets the arranged views by layoutMargins.
    [[nodiscard]] bool isLayoutMarginsRelativeArrangement() const { return marginsRelative_; }
    void setLayoutMarginsRelativeArrangement(bool value);
    [[nodiscard]] bool isBaselineRelativeArrangement() const { return baselineRelative_; }
    void setBaselineRelativeArrangement(bool value);

    void updateConstraints() override;
    void layoutSubviews() override;
    void willRemoveSubview(const std::shared_ptr<View>& subview) override;

    // Arranged views report visibility changes here (View::setHidden calls it on its stack view).
    void arrangedSubviewVisibilityChanged();

private:
    void rebuild();
    void clearOwnConstraints();

    std::vector<std::shared_ptr<View>> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
    std::vector<LayoutConstraintPtr> own_;
    std::vector<std::shared_ptr<LayoutGuide>> spacers_;
    LayoutConstraintAxis axis_ = LayoutConstraintAxisHorizontal;
    double spacing_ = 0;
    StackViewDistribution distribution_ = StackViewDistributionFill;
    StackViewAlignment alignment_ = StackViewAlignmentFill;
    bool marginsRelative_ = false;
    bool baselineRelative_ = false;
    bool dirty_ = true;
};

} // namespace ui

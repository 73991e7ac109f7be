#pragma once
// A table section header from its interface file: a left title that may wrap and a right title on one
// line; the header grows to fit a wrapping left title and never shrinks.

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

class VLSectionHeaderView : public ui::View, public ui::NibAwakable, public ui::NibLoadable<VLSectionHeaderView> {
public:
    VLSectionHeaderView() = default;
    [[nodiscard]] std::string className() const override { return "VLSectionHeaderView"; }

    // The interface file's builder (registered by the library's hooks).
    static void registerInterfaceFile();
    // A header from the interface file showing the titles; none when it could not be loaded.
    [[nodiscard]] static std::shared_ptr<VLSectionHeaderView>
    sectionHeaderViewWithLeftTitle(const std::optional<std::string>& leftTitle,
                                   const std::optional<std::string>& rightTitle);

    void awakeFromNib() override;
    void layoutSubviews() override;
    void setupUI();
    void setupLeftLabel();
    void setupRightLabel();
    // A missing title is no text (which the layout treats apart from an empty one).
    void setLeftTitle(const std::optional<std::string>& leftTitle, const std::optional<std::string>& rightTitle);
    void setupLeftLabelLayout();
    void setupRightLabelLayout();

    [[nodiscard]] std::shared_ptr<ui::Label> leftLabel() const { return leftLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> rightLabel() const { return rightLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> topSeparator() const { return topSeparator_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> bottomSeparator() const { return bottomSeparator_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr rightLabelWidthConstraint() const { return rightLabelWidth_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr leftLabelLeadingSpaceConstraint() const { return leftLeading_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr leftLabelTrailingSpaceConstraint() const { return leftTrailing_.lock(); }
    [[nodiscard]] ui::LayoutConstraintPtr rightLabelTrailingSpaceConstraint() const { return rightTrailing_.lock(); }

private:
    std::weak_ptr<ui::Label> leftLabel_;
    std::weak_ptr<ui::Label> rightLabel_;
    std::weak_ptr<ui::View> topSeparator_;
    std::weak_ptr<ui::View> bottomSeparator_;
    std::weak_ptr<ui::LayoutConstraint> rightLabelWidth_;
    std::weak_ptr<ui::LayoutConstraint> leftLeading_;
    std::weak_ptr<ui::LayoutConstraint> leftTrailing_;
    std::weak_ptr<ui::LayoutConstraint> rightTrailing_;
    bool hasLeftTitle_ = false;
    bool hasRightTitle_ = false;
};

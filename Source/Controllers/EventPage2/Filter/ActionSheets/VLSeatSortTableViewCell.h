#pragma once
// One sort option row of the sort sheet and the seats screen's sort chooser: the option's name, a check mark
// on the order in force and, for the recommendation orders, an info button that opens an explanation box
// under the name.

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>

class VLSeatSortTableViewCellDelegate {
public:
    virtual ~VLSeatSortTableViewCellDelegate() = default;
    // Optional: the row's height changed with its explanation.
    virtual void reloadUIWithDetailView() {}
};

class VLSeatSortTableViewCell : public ui::TableViewCell,
                                public ui::NibLoadable<VLSeatSortTableViewCell>,
                                public ui::NibAwakable {
public:
    static constexpr double kClosedHeight = 50;
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatSortTableViewCell"; }
    void awakeFromNib() override;

    void setName(const std::string& name, const std::string& detail, bool hasDetail);
    [[nodiscard]] bool shouldShowExplanation() const { return shouldShowExplanation_; }
    void setShouldShowExplanation(bool show);
    // The info button's action.
    void showDetailView();
    [[nodiscard]] double height() const;
    [[nodiscard]] bool cellSelected() const { return cellSelected_; }
    void setCellSelected(bool selected);
    void resetDetailButtonAndTriangleMarkUI();

    [[nodiscard]] std::shared_ptr<VLSeatSortTableViewCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSeatSortTableViewCellDelegate> delegate) { delegate_ = std::move(delegate); }

    [[nodiscard]] std::shared_ptr<ui::View> detailBackgroundView() const { return detailBackgroundView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> detailBestValueLabel() const { return detailBestValueLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> bestValueLabel() const { return bestValueLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> checkMarkImageView() const { return checkMarkImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> triangleMark() const { return triangleMark_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> detailButton() const { return detailButton_.lock(); }
    [[nodiscard]] const ui::LayoutConstraintPtr& detailContainerHeightConstraint() const {
        return detailContainerHeightConstraint_;
    }
    [[nodiscard]] const ui::LayoutConstraintPtr& detailButtonLeadingSpaceConstrain() const {
        return detailButtonLeadingSpaceConstrain_;
    }

private:
    [[nodiscard]] double explanationHeight() const;

    std::weak_ptr<ui::View> detailBackgroundView_;
    std::weak_ptr<ui::Label> detailBestValueLabel_;
    std::weak_ptr<ui::Label> bestValueLabel_;
    std::weak_ptr<ui::ImageView> checkMarkImageView_;
    std::weak_ptr<ui::ImageView> triangleMark_;
    std::weak_ptr<ui::Button> detailButton_;
    ui::LayoutConstraintPtr detailContainerHeightConstraint_;
    ui::LayoutConstraintPtr detailButtonLeadingSpaceConstrain_;
    bool shouldShowExplanation_ = false;
    bool cellSelected_ = false;
    std::weak_ptr<VLSeatSortTableViewCellDelegate> delegate_;
};

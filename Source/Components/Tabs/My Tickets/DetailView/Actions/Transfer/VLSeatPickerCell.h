#pragma once
// One 75-point tile of the order screens' seat chooser: a card with a seat icon and the seat number that
// rises to the top and shows a check badge in its corner while chosen.

#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <string>

class VLOrderItem;

// The offset of the unchosen state.
inline constexpr double VLSeatPickerCellInset = 5.0;

class VLSeatPickerCell : public ui::CollectionViewCell {
public:
    static constexpr double kAnimationDuration = 0.25;
    using ui::CollectionViewCell::CollectionViewCell;
    [[nodiscard]] std::string className() const override { return "VLSeatPickerCell"; }
    [[nodiscard]] static ui::Size cellSize() { return {75, 75}; }

    void willMoveToSuperview(const std::shared_ptr<ui::View>& newSuperview) override;

    [[nodiscard]] const std::shared_ptr<VLOrderItem>& orderItem() const { return orderItem_; }
    void setOrderItem(std::shared_ptr<VLOrderItem> item);
    [[nodiscard]] bool itemSelected() const { return itemSelected_; }
    void setItemSelected(bool selected);
    void setItemSelected(bool selected, bool animated);

    [[nodiscard]] const std::shared_ptr<ui::View>& containerView();
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& seatIcon();
    [[nodiscard]] const std::shared_ptr<ui::Label>& seatLabel();
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& selectedIcon();
    [[nodiscard]] const ui::LayoutConstraintPtr& containerTopConstraint() const { return containerTopConstraint_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& selectedIconBottomConstraint() const {
        return selectedIconBottomConstraint_;
    }

private:
    ui::LayoutConstraintPtr containerTopConstraint_;
    std::shared_ptr<ui::View> containerView_;
    std::shared_ptr<ui::ImageView> seatIcon_;
    std::shared_ptr<ui::Label> seatLabel_;
    ui::LayoutConstraintPtr selectedIconBottomConstraint_;
    std::shared_ptr<ui::ImageView> selectedIcon_;
    std::shared_ptr<VLOrderItem> orderItem_;
    bool itemSelected_ = false;
};

// A title over an optional subtitle; the owner sets the texts and may widen the gap between them.
class VLRowSeatView : public ui::View {
public:
    VLRowSeatView();
    [[nodiscard]] std::string className() const override { return "VLRowSeatView"; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& subtitleLabel() const { return subtitleLabel_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& textMarginVerticalConstraint() const {
        return textMarginVerticalConstraint_;
    }

private:
    [[nodiscard]] static std::shared_ptr<ui::Label> createLabel();

    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> subtitleLabel_;
    ui::LayoutConstraintPtr textMarginVerticalConstraint_;
};

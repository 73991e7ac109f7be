#pragma once
// The callout over a section or row of the seat map: the price, optionally the row above it and the
// best-value bar below, on a translucent bubble whose caret tip sits on `position` (map units) with the
// bubble on the side `direction` names.

#include "VLSeatMap/Views/VLSeatMapBestValueBar.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/StackView.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <vector>

enum VLSeatMapBubbleDirection : long {
    VLSeatMapBubbleDirectionUp = 0,    // bubble above the point, caret below it
    VLSeatMapBubbleDirectionDown = 1,  // bubble below the point
    VLSeatMapBubbleDirectionLeft = 2,  // bubble left of the point
    VLSeatMapBubbleDirectionRight = 3, // bubble right of the point
};

class VLSeatMapBubbleView : public ui::View {
public:
    // The screens pass the map-space rectangle (0, 0, 4096, 4096).
    [[nodiscard]] static std::shared_ptr<VLSeatMapBubbleView> initWithFrame(const ui::Rect& frame, bool useBestValue,
                                                                            bool showRow);
    // The price label only.
    [[nodiscard]] static std::shared_ptr<VLSeatMapBubbleView> init();

    [[nodiscard]] std::string className() const override { return "VLSeatMapBubbleView"; }
    void layoutSubviews() override;

    void setPriceText(const std::string& text);
    void setRowText(const std::string& text);
    void setBestValue(unsigned long value);
    void setDirection(long direction);
    void setPosition(ui::Point position);
    [[nodiscard]] long direction() const { return direction_; }
    [[nodiscard]] ui::Point position() const { return position_; }

    [[nodiscard]] const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& bubbleImageView() const { return bubbleImageView_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& bubbleCarrotView() const { return bubbleCarrotView_; }
    [[nodiscard]] const std::shared_ptr<ui::StackView>& stackView() const { return stackView_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& rowLabel() const { return rowLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& priceLabel() const { return priceLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& barContainer() const { return barContainer_; }
    [[nodiscard]] const std::shared_ptr<VLSeatMapBestValueBar>& bar() const { return bar_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& constraintX() const { return constraintX_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& constraintY() const { return constraintY_; }
    // Up, down, left, right.
    [[nodiscard]] const std::vector<ui::LayoutConstraintPtr>& carrotHorizontalConstraints() const {
        return carrotHorizontalConstraints_;
    }
    [[nodiscard]] const std::vector<ui::LayoutConstraintPtr>& carrotVerticalConstraints() const {
        return carrotVerticalConstraints_;
    }
    // bubbleLeft, bubbleBottom, bubbleRight, bubbleTop.
    [[nodiscard]] const std::vector<ui::LayoutConstraintPtr>& bubbleConstantConstraints() const {
        return bubbleConstantConstraints_;
    }

private:
    void setUp(bool useBestValue, bool showRow);

    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::ImageView> bubbleImageView_;
    std::shared_ptr<ui::ImageView> bubbleCarrotView_;
    std::shared_ptr<ui::StackView> stackView_;
    std::shared_ptr<ui::Label> rowLabel_;
    std::shared_ptr<ui::Label> priceLabel_;
    std::shared_ptr<ui::View> barContainer_;
    std::shared_ptr<VLSeatMapBestValueBar> bar_;
    ui::LayoutConstraintPtr constraintX_;
    ui::LayoutConstraintPtr constraintY_;
    std::vector<ui::LayoutConstraintPtr> carrotHorizontalConstraints_;
    std::vector<ui::LayoutConstraintPtr> carrotVerticalConstraints_;
    std::vector<ui::LayoutConstraintPtr> bubbleConstantConstraints_;
    long direction_ = VLSeatMapBubbleDirectionUp;
    ui::Point position_;
};

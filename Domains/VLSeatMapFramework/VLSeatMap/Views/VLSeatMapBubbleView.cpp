#include "VLSeatMap/Views/VLSeatMapBubbleView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"

#include <numbers>

namespace {

constexpr double kBubbleAlpha = 0.75;

std::shared_ptr<ui::Label> bubbleLabel(const ui::Font& font, const ui::Color& color, double height) {
    auto label = std::make_shared<ui::Label>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(ui::TextAlignmentLeft);
    label->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    label->setContentHuggingPriority(ui::LayoutPriorityRequired, ui::LayoutConstraintAxisHorizontal);
    label->setContentHuggingPriority(ui::LayoutPriorityDefaultHigh, ui::LayoutConstraintAxisVertical);
    label->setContentCompressionResistancePriority(ui::LayoutPriorityRequired, ui::LayoutConstraintAxisHorizontal);
    label->setContentCompressionResistancePriority(ui::LayoutPriorityRequired, ui::LayoutConstraintAxisVertical);
    return label;
}

} // namespace

std::shared_ptr<VLSeatMapBubbleView> VLSeatMapBubbleView::initWithFrame(const ui::Rect& frame, bool useBestValue,
                                                                        bool showRow) {
    auto bubble = std::make_shared<VLSeatMapBubbleView>();
    bubble->setFrame(frame);
    bubble->setUp(useBestValue, showRow);
    return bubble;
}

std::shared_ptr<VLSeatMapBubbleView> VLSeatMapBubbleView::init() {
    auto bubble = std::make_shared<VLSeatMapBubbleView>();
    bubble->setUp(false, false);
    return bubble;
}

void VLSeatMapBubbleView::setUp(bool useBestValue, bool showRow) {
    contentView_ = std::make_shared<ui::View>();
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(contentView_);
    constraintX_ = contentView_->centerXAnchor().constraintEqualToAnchor(leftAnchor(), 0);
    constraintY_ = contentView_->centerYAnchor().constraintEqualToAnchor(topAnchor(), 0);
    ui::LayoutConstraint::activateConstraints({constraintX_, constraintY_});

    bubbleImageView_ = std::make_shared<ui::ImageView>(ui::Image::imageNamed("SectionBubble"));
    bubbleCarrotView_ = std::make_shared<ui::ImageView>(ui::Image::imageNamed("SectionBubbleCarrot"));
    for (const auto& view : {bubbleImageView_, bubbleCarrotView_}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        view->setAlpha(kBubbleAlpha);
        contentView_->addSubview(view);
    }
    ui::LayoutConstraint::activateConstraints({bubbleCarrotView_->widthAnchor().constraintEqualToConstant(11),
                                               bubbleCarrotView_->heightAnchor().constraintEqualToConstant(6)});

    const auto& caret = bubbleCarrotView_;
    const auto& image = bubbleImageView_;
    carrotHorizontalConstraints_ = {
        caret->centerXAnchor().constraintEqualToAnchor(image->centerXAnchor()),
        caret->centerXAnchor().constraintEqualToAnchor(image->centerXAnchor()),
        caret->leftAnchor().constraintEqualToAnchor(image->rightAnchor(), -2.5),
        caret->rightAnchor().constraintEqualToAnchor(image->leftAnchor(), 2.5),
    };
    carrotVerticalConstraints_ = {
        caret->topAnchor().constraintEqualToAnchor(image->bottomAnchor()),
        caret->bottomAnchor().constraintEqualToAnchor(image->topAnchor()),
        caret->centerYAnchor().constraintEqualToAnchor(image->centerYAnchor()),
        caret->centerYAnchor().constraintEqualToAnchor(image->centerYAnchor()),
    };
    bubbleConstantConstraints_ = {
        image->rightAnchor().constraintEqualToAnchor(contentView_->rightAnchor()),   // bubbleLeft
        image->bottomAnchor().constraintEqualToAnchor(contentView_->bottomAnchor()), // bubbleBottom
        image->leftAnchor().constraintEqualToAnchor(contentView_->leftAnchor()),     // bubbleRight
        image->topAnchor().constraintEqualToAnchor(contentView_->topAnchor()),       // bubbleTop
    };
    ui::LayoutConstraint::activateConstraints(bubbleConstantConstraints_);

    stackView_ = std::make_shared<ui::StackView>();
    stackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    stackView_->setAxis(ui::LayoutConstraintAxisVertical);
    stackView_->setAlignment(ui::StackViewAlignmentLeading);
    bubbleImageView_->addSubview(stackView_);
    VLView::pinEdgesToSuperViewWithLeading(*stackView_, 6, 6, 5, 5);

    if (showRow) {
        rowLabel_ = bubbleLabel(VLFont::semiboldVelbrinFontOfSize(11), VLColor::velbrinGray30Color(), 13);
        stackView_->addArrangedSubview(rowLabel_);
    }
    priceLabel_ = bubbleLabel(VLFont::boldVelbrinFontOfSize(12), VLColor::velbrinWhiteColor(), 14);
    stackView_->addArrangedSubview(priceLabel_);
    if (useBestValue) {
        barContainer_ = std::make_shared<ui::View>();
        barContainer_->setTranslatesAutoresizingMaskIntoConstraints(false);
        barContainer_->setBackgroundColor(ui::Color::clearColor());
        stackView_->addArrangedSubview(barContainer_);
        bar_ = VLSeatMapBestValueBar::init();
        bar_->setTranslatesAutoresizingMaskIntoConstraints(false);
        barContainer_->addSubview(bar_);
        ui::LayoutConstraint::activateConstraints({
            barContainer_->widthAnchor().constraintEqualToConstant(63),
            barContainer_->heightAnchor().constraintEqualToConstant(10),
            bar_->widthAnchor().constraintEqualToConstant(63),
            bar_->heightAnchor().constraintEqualToConstant(4),
            bar_->leadingAnchor().constraintEqualToAnchor(barContainer_->leadingAnchor()),
            bar_->bottomAnchor().constraintEqualToAnchor(barContainer_->bottomAnchor()),
        });
    }
}

void VLSeatMapBubbleView::layoutSubviews() {
    ui::View::layoutSubviews();
    // The phone's layout puts a constrained view's centre into its layer's position, so the anchor point
    // (the caret's tip) lands on the position; this toolkit keeps the solved frame whatever the anchor, so
    // the position is set here.
    const ui::Rect b = bounds();
    contentView_->setCenter({b.minX() + constraintX_->constant(), b.minY() + constraintY_->constant()});
}

void VLSeatMapBubbleView::setPriceText(const std::string& text) {
    priceLabel_->setText(text);
}

void VLSeatMapBubbleView::setRowText(const std::string& text) {
    if (rowLabel_) {
        rowLabel_->setText(text);
    }
}

void VLSeatMapBubbleView::setBestValue(unsigned long value) {
    if (bar_) {
        bar_->setBarValue(value);
    }
}

void VLSeatMapBubbleView::setDirection(long direction) {
    direction_ = direction;
    if (direction < VLSeatMapBubbleDirectionUp || direction > VLSeatMapBubbleDirectionRight) {
        return;
    }
    struct Placement {
        ui::Point anchor;
        double rotation;
        std::size_t bubbleConstraint; // index in bubbleConstantConstraints_
        double constant;
    };
    // The anchor is the middle of the content's edge on the caret's side, where the caret's tip lies.
    static constexpr Placement kPlacements[] = {
        {{0.5, 1}, 0, 1, -6},                     // up: bubbleBottom
        {{0.5, 0}, std::numbers::pi, 3, 6},       // down: bubbleTop
        {{1, 0.5}, -std::numbers::pi / 2, 0, -5}, // left: bubbleLeft
        {{0, 0.5}, std::numbers::pi / 2, 2, 5},   // right: bubbleRight
    };
    const Placement& placement = kPlacements[direction];
    contentView_->layer()->setAnchorPoint(placement.anchor);
    bubbleCarrotView_->setTransform(ui::AffineTransform::makeRotation(placement.rotation));
    for (std::size_t i = 0; i < 4; ++i) {
        const bool active = static_cast<long>(i) == direction;
        carrotHorizontalConstraints_[i]->setActive(active);
        carrotVerticalConstraints_[i]->setActive(active);
        bubbleConstantConstraints_[i]->setConstant(i == placement.bubbleConstraint ? placement.constant : 0);
    }
    setNeedsLayout();
}

void VLSeatMapBubbleView::setPosition(ui::Point position) {
    position_ = position;
    constraintX_->setConstant(position.x);
    constraintY_->setConstant(position.y);
}

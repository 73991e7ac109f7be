#pragma once
// A two-thumb slider over a whole-number range (the event page's price range). Values are kept as doubles;
// the thumbs sit on two constraints whose constants move in proportion to value changes, and drags report
// whole numbers (truncated) to the delegate.

#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class ImageView;
class LayoutConstraint;
class PanGestureRecognizer;
} // namespace ui

class VLRangeSliderDelegate {
public:
    virtual ~VLRangeSliderDelegate() = default;
    virtual void updateWithMin(long min, long max) = 0;
    // Optional: nullopt means "not implemented", so the slider sends nothing.
    virtual std::optional<bool> endUpdateLeftThumbWithValue(long value) {
        (void)value;
        return std::nullopt;
    }
    virtual std::optional<bool> endUpdateRightThumbWithValue(long value) {
        (void)value;
        return std::nullopt;
    }
};

class VLRangeSlider : public ui::View {
public:
    static constexpr double kThumbSize = 36;

    // Builds the track, thumbs and range bar (the owner must hold the slider before its first touch).
    [[nodiscard]] static std::shared_ptr<VLRangeSlider> init();
    [[nodiscard]] std::string className() const override { return "VLRangeSlider"; }

    // Full range and values at once; the thumbs stay where they are.
    void setupMin(long min, long max);
    void setMin(double value);
    void setMax(double value);
    [[nodiscard]] double min() const { return min_; }
    [[nodiscard]] double max() const { return max_; }
    [[nodiscard]] long originMin() const { return originMin_; }
    [[nodiscard]] long originMax() const { return originMax_; }
    // Value units per point of thumb travel at the current width.
    [[nodiscard]] double rateForPrice() const;

    void handleLeftThumbGuesture(ui::PanGestureRecognizer& recognizer);
    void handleRightThumbGuesture(ui::PanGestureRecognizer& recognizer);

    [[nodiscard]] std::shared_ptr<VLRangeSliderDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLRangeSliderDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const std::shared_ptr<ui::View>& sliderBar() const { return sliderBar_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& rangeBar() const { return rangeBar_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& leftThumb() const { return leftThumb_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& rightThumb() const { return rightThumb_; }
    [[nodiscard]] const std::shared_ptr<ui::LayoutConstraint>& leftThumbLeadingConstraint() const {
        return leftThumbLeadingConstraint_;
    }
    [[nodiscard]] const std::shared_ptr<ui::LayoutConstraint>& rightThumbTrailingConstraint() const {
        return rightThumbTrailingConstraint_;
    }

private:
    void setupViews();
    // Shared steps of both drag handlers.
    void dragged(ui::PanGestureRecognizer& recognizer, bool left);

    long originMin_ = 0;
    long originMax_ = 0;
    double min_ = 0;
    double max_ = 0;
    std::weak_ptr<VLRangeSliderDelegate> delegate_;
    std::shared_ptr<ui::View> sliderBar_;
    std::shared_ptr<ui::View> rangeBar_;
    std::shared_ptr<ui::ImageView> leftThumb_;
    std::shared_ptr<ui::ImageView> rightThumb_;
    std::shared_ptr<ui::LayoutConstraint> leftThumbLeadingConstraint_;
    std::shared_ptr<ui::LayoutConstraint> rightThumbTrailingConstraint_;
};

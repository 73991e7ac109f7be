#pragma once
// A horizontal bar filled to a fraction from 0 to 1.

#include "UIKit/Core/View.h"

namespace ui {

enum ProgressViewStyle : long { ProgressViewStyleDefault = 0, ProgressViewStyleBar = 1 };

class ProgressView : public View {
public:
    explicit ProgressView(ProgressViewStyle style = ProgressViewStyleDefault);
    explicit ProgressView(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIProgressView"; }

    [[nodiscard]] ProgressViewStyle progressViewStyle() const { return style_; }
    void setProgressViewStyle(ProgressViewStyle style);
    [[nodiscard]] double progress() const { return progress_; }
    // Clamped to [0, 1].
    void setProgress(double progress, bool animated = false);
    [[nodiscard]] const std::optional<Color>& progressTintColor() const { return progressTint_; }
    void setProgressTintColor(std::optional<Color> c);
    [[nodiscard]] const std::optional<Color>& trackTintColor() const { return trackTint_; }
    void setTrackTintColor(std::optional<Color> c);
    // The filled part in the bounds.
    [[nodiscard]] Rect progressRect() const;

    static constexpr double kHeight = 4;
    [[nodiscard]] Size intrinsicContentSize() const override;
    [[nodiscard]] Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }
    [[nodiscard]] std::string accessibilityValue() const override;

private:
    ProgressViewStyle style_;
    double progress_ = 0;
    std::optional<Color> progressTint_;
    std::optional<Color> trackTint_;
};

} // namespace ui

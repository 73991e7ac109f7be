#pragma once
// Darkens its whole area except a clear circle near its top and draws a ring around the circle (the
// location picker's search radius over its map).

#include "UIKit/Core/Color.h"
#include "UIKit/Core/View.h"

#include <optional>
#include <string>

class VLCircularBlackoutView : public ui::View {
public:
    VLCircularBlackoutView();
    explicit VLCircularBlackoutView(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLCircularBlackoutView"; }

    // Half the width less the side pad; callers keep the pad below half the width.
    [[nodiscard]] double radius() const { return bounds().size.width / 2 - horizontalPad_; }
    [[nodiscard]] double topPad() const { return topPad_; }
    void setTopPad(double pad);
    [[nodiscard]] double horizontalPad() const { return horizontalPad_; }
    void setHorizontalPad(double pad);
    [[nodiscard]] double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    [[nodiscard]] const std::optional<ui::Color>& blackoutColor() const { return blackoutColor_; }
    void setBlackoutColor(std::optional<ui::Color> color);
    [[nodiscard]] const std::optional<ui::Color>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ui::Color> color);

    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;

private:
    void setup();

    double topPad_ = 0;
    double horizontalPad_ = 0;
    double borderWidth_ = 0;
    std::optional<ui::Color> blackoutColor_;
    std::optional<ui::Color> borderColor_;
};

#pragma once
// The dark overlay of the location picker with one clear circle, its border drawn around it. The UI
// kit's circular blackout view is not part of the build yet; this stands in for the part of it the
// picker uses: the circle's top and side pads, its border and colours, and the radius they give.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/View.h"

#include <string>

class VLLocationPickerBlackoutView : public ui::View {
public:
    VLLocationPickerBlackoutView();
    [[nodiscard]] std::string className() const override { return "VLLocationPickerBlackoutView"; }

    // Half the view's width less the side pad.
    [[nodiscard]] double radius() const;
    [[nodiscard]] double topPad() const { return topPad_; }
    void setTopPad(double v);
    [[nodiscard]] double horizontalPad() const { return horizontalPad_; }
    void setHorizontalPad(double v);
    [[nodiscard]] double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double v);
    [[nodiscard]] const ui::Color& blackoutColor() const { return blackoutColor_; }
    void setBlackoutColor(const ui::Color& v);
    [[nodiscard]] const ui::Color& borderColor() const { return borderColor_; }
    void setBorderColor(const ui::Color& v);

    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;

private:
    double topPad_ = 0;
    double horizontalPad_ = 0;
    double borderWidth_ = 0;
    ui::Color blackoutColor_ = ui::Color::colorWithWhite(0, 0.8);
    ui::Color borderColor_ = ui::Color::blackColor();
};

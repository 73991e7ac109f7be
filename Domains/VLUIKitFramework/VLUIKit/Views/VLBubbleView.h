#pragma once
// A white speech bubble with a teal outline and a downward triangle that slides sideways (the price
// recommendation's message rides on the price slider with it).

#include "UIKit/Core/View.h"

class VLBubbleView : public ui::View {
public:
    VLBubbleView() = default;
    [[nodiscard]] std::string className() const override { return "VLBubbleView"; }

    void draw(ui::GraphicsContext& context, const ui::Rect& rect) override;
    // The tip's offset from the centre, kept so the triangle's base stays 7.5 points inside either side;
    // shows at the next drawing.
    void setTrianglePosition(double position);
    [[nodiscard]] double trianglePosition() const { return trianglePosition_; }

private:
    double trianglePosition_ = 0;
};

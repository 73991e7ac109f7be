#pragma once
// A pan that only begins when the finger starts at an edge of the window (the swipe-back gesture).

#include "UIKit/Controllers/PanGestureRecognizer.h"

namespace ui {

enum RectEdgeMask : unsigned long {
    RectEdgeNone = 0,
    RectEdgeTop = 1 << 0,
    RectEdgeLeft = 1 << 1,
    RectEdgeBottom = 1 << 2,
    RectEdgeRight = 1 << 3,
    RectEdgeAll = 15,
};

class ScreenEdgePanGestureRecognizer : public PanGestureRecognizer {
public:
    using PanGestureRecognizer::PanGestureRecognizer;
    [[nodiscard]] std::string className() const override { return "UIScreenEdgePanGestureRecognizer"; }

    // How close to the edge the finger must go down.
    static constexpr double kEdgeWidth = 20;

    [[nodiscard]] unsigned long edges() const { return edges_; }
    void setEdges(unsigned long edges) { edges_ = edges; }

protected:
    [[nodiscard]] bool shouldBeginWith(Point start, Point current) const override;

private:
    unsigned long edges_ = RectEdgeLeft;
};

} // namespace ui

#pragma once
// The drawing context custom view drawing gets from the renderer: ui::GraphicsContext over a Cairo
// context, in points (the renderer has already applied the scale and the view's position).

#include "UIKit/Core/GraphicsContext.h"

#include <vector>

typedef struct _cairo cairo_t;

namespace render {

class CairoGraphicsContext : public ui::GraphicsContext {
public:
    explicit CairoGraphicsContext(cairo_t* context);
    ~CairoGraphicsContext() override;

    void saveGState() override;
    void restoreGState() override;
    void translateCTM(double tx, double ty) override;
    void scaleCTM(double sx, double sy) override;
    void rotateCTM(double radians) override;
    void concatCTM(const ui::AffineTransform& transform) override;
    [[nodiscard]] ui::AffineTransform currentTransform() const override;
    void setFillColor(const ui::Color& color) override { state_.back().fill = color; }
    void setStrokeColor(const ui::Color& color) override { state_.back().stroke = color; }
    void setLineWidth(double width) override;
    void setLineCap(ui::LineCap cap) override;
    void setLineJoin(ui::LineJoin join) override;
    void setLineDash(double phase, const std::vector<double>& lengths) override;
    void setAlpha(double alpha) override { state_.back().alpha = alpha; }
    void setBlendMode(ui::BlendMode mode) override;
    void fillPath(const ui::BezierPath& path) override;
    void strokePath(const ui::BezierPath& path) override;
    void clipToPath(const ui::BezierPath& path) override;
    void clipToRect(const ui::Rect& rect) override;
    void fillRect(const ui::Rect& rect) override;
    void strokeRect(const ui::Rect& rect) override;
    void clearRect(const ui::Rect& rect) override;
    void fillEllipseInRect(const ui::Rect& rect) override;
    void drawImage(const ui::Image& image, const ui::Rect& rect) override;
    void drawAttributedString(const ui::AttributedString& text, const ui::Rect& rect) override;
    void drawLinearGradient(const std::vector<ui::Color>& colors, const std::vector<double>& locations,
                            ui::Point start, ui::Point end) override;
    void drawRadialGradient(const std::vector<ui::Color>& colors, const std::vector<double>& locations,
                            ui::Point startCenter, double startRadius, ui::Point endCenter, double endRadius) override;

    // Helpers the renderer shares.
    static void addPath(cairo_t* context, const ui::BezierPath& path);
    static void setColor(cairo_t* context, const ui::Color& color, double alpha = 1);
    // Draws the image scaled into `rect`; template images are filled with `tint` instead.
    static void paintImage(cairo_t* context, const ui::Image& image, const ui::Rect& rect, double alpha = 1,
                           const ui::Color* tint = nullptr);

private:
    struct State {
        ui::Color fill = ui::Color::blackColor();
        ui::Color stroke = ui::Color::blackColor();
        double alpha = 1;
    };
    void sourceFor(const ui::Color& color);

    cairo_t* context_;
    std::vector<State> state_{State{}};
};

} // namespace render

#pragma once
// The Cairo implementation of GraphicsContext: either its own ARGB bitmap of a size in points at a scale
// (drawing into an image, snapshots) or a wrapper around a Cairo context the renderer owns.

#include "UIKit/Core/GraphicsContext.h"

#include <memory>

typedef struct _cairo cairo_t;

namespace ui {

class Image;

class BitmapContext final : public GraphicsContext {
public:
    // A bitmap of `size` points at `scale`; transparent unless `opaque` (then white).
    BitmapContext(Size size, double scale, bool opaque = false);
    // Draws through `context` (user space in points); the caller keeps ownership.
    explicit BitmapContext(cairo_t* context);
    ~BitmapContext() override;
    BitmapContext(const BitmapContext&) = delete;
    BitmapContext& operator=(const BitmapContext&) = delete;

    // The bitmap drawn so far (own bitmaps only; nullptr for a wrapped context).
    [[nodiscard]] std::shared_ptr<Image> makeImage() const;
    [[nodiscard]] cairo_t* cairoContext() const;
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] double scale() const { return scale_; }

    void saveGState() override;
    void restoreGState() override;
    void translateCTM(double tx, double ty) override;
    void scaleCTM(double sx, double sy) override;
    void rotateCTM(double radians) override;
    void concatCTM(const AffineTransform& transform) override;
    [[nodiscard]] AffineTransform currentTransform() const override;
    void setFillColor(const Color& color) override;
    void setStrokeColor(const Color& color) override;
    void setLineWidth(double width) override;
    void setLineCap(LineCap cap) override;
    void setLineJoin(LineJoin join) override;
    void setLineDash(double phase, const std::vector<double>& lengths) override;
    void setAlpha(double alpha) override;
    void setBlendMode(BlendMode mode) override;
    void fillPath(const BezierPath& path) override;
    void strokePath(const BezierPath& path) override;
    void clipToPath(const BezierPath& path) override;
    void clipToRect(const Rect& rect) override;
    void fillRect(const Rect& rect) override;
    void strokeRect(const Rect& rect) override;
    void clearRect(const Rect& rect) override;
    void fillEllipseInRect(const Rect& rect) override;
    void drawImage(const Image& image, const Rect& rect) override;
    void drawAttributedString(const AttributedString& text, const Rect& rect) override;
    void drawLinearGradient(const std::vector<Color>& colors, const std::vector<double>& locations, Point start,
                            Point end) override;
    void drawRadialGradient(const std::vector<Color>& colors, const std::vector<double>& locations, Point startCenter,
                            double startRadius, Point endCenter, double endRadius) override;

private:
    struct State;
    void setSource(const Color& color);

    cairo_t* cr_ = nullptr;
    bool owned_ = false;
    Size size_;
    double scale_ = 1;
    std::unique_ptr<State> state_;
};

} // namespace ui

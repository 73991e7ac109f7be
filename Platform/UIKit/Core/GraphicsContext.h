#pragma once
// The drawing surface custom drawing and the renderer use: a state stack (transform, clip, colours, line
// settings) and fill/stroke of paths, images, text and gradients, in points. BitmapContext is the
// Cairo-backed implementation; the renderer wraps its own Cairo surface in one.

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <vector>

namespace ui {

class Image;
class AttributedString;

enum BlendMode : long {
    BlendModeNormal = 0,
    BlendModeMultiply,
    BlendModeScreen,
    BlendModeOverlay,
    BlendModeDarken,
    BlendModeLighten,
    BlendModeClear = 16,
    BlendModeCopy = 17,
    BlendModeSourceIn = 18,
    BlendModeSourceOut = 19,
    BlendModeSourceAtop = 20,
    BlendModeDestinationOver = 21,
    BlendModeDestinationIn = 22,
    BlendModeDestinationOut = 23,
};

class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    virtual void saveGState() = 0;
    virtual void restoreGState() = 0;

    virtual void translateCTM(double tx, double ty) = 0;
    virtual void scaleCTM(double sx, double sy) = 0;
    virtual void rotateCTM(double radians) = 0;
    virtual void concatCTM(const AffineTransform& transform) = 0;
    [[nodiscard]] virtual AffineTransform currentTransform() const = 0;

    virtual void setFillColor(const Color& color) = 0;
    virtual void setStrokeColor(const Color& color) = 0;
    virtual void setLineWidth(double width) = 0;
    virtual void setLineCap(LineCap cap) = 0;
    virtual void setLineJoin(LineJoin join) = 0;
    virtual void setLineDash(double phase, const std::vector<double>& lengths) = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual void setBlendMode(BlendMode mode) = 0;

    // Paths use the settings of the context, not the path's own line width (use strokePath(path) for that).
    virtual void fillPath(const BezierPath& path) = 0;
    virtual void strokePath(const BezierPath& path) = 0;
    // Intersects the clip with the path (its fill rule).
    virtual void clipToPath(const BezierPath& path) = 0;
    virtual void clipToRect(const Rect& rect) = 0;
    virtual void fillRect(const Rect& rect) = 0;
    virtual void strokeRect(const Rect& rect) = 0;
    virtual void clearRect(const Rect& rect) = 0;
    virtual void fillEllipseInRect(const Rect& rect) = 0;

    virtual void drawImage(const Image& image, const Rect& rect) = 0;
    // Text laid out in `rect` (wrapping at its width) with the string's attributes.
    virtual void drawAttributedString(const AttributedString& text, const Rect& rect) = 0;
    // Linear gradient between two points; locations 0…1 (empty: evenly spread).
    virtual void drawLinearGradient(const std::vector<Color>& colors, const std::vector<double>& locations, Point start,
                                    Point end) = 0;
    virtual void drawRadialGradient(const std::vector<Color>& colors, const std::vector<double>& locations,
                                    Point startCenter, double startRadius, Point endCenter, double endRadius) = 0;

    // The context custom drawing draws into (the platform's "current context"); null outside drawing.
    [[nodiscard]] static GraphicsContext* current();
    static void pushCurrent(GraphicsContext* context);
    static void popCurrent();
};

} // namespace ui

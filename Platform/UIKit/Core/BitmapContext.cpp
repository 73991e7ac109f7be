#include "UIKit/Core/BitmapContext.h"

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

struct BitmapContext::State {
    struct Entry {
        Color fill = Color::blackColor();
        Color stroke = Color::blackColor();
        double alpha = 1;
    };
    std::vector<Entry> stack{Entry{}};
    Entry& top() { return stack.back(); }
};

namespace {

void addPath(cairo_t* cr, const BezierPath& path) {
    cairo_new_path(cr);
    Point current;
    for (const auto& e : path.elements()) {
        switch (e.type) {
        case BezierPath::ElementType::MoveTo:
            cairo_move_to(cr, e.points[0].x, e.points[0].y);
            current = e.points[0];
            break;
        case BezierPath::ElementType::LineTo:
            cairo_line_to(cr, e.points[0].x, e.points[0].y);
            current = e.points[0];
            break;
        case BezierPath::ElementType::QuadCurveTo: {
            const Point c = e.points[0], p = e.points[1];
            cairo_curve_to(cr, current.x + 2.0 / 3 * (c.x - current.x), current.y + 2.0 / 3 * (c.y - current.y),
                           p.x + 2.0 / 3 * (c.x - p.x), p.y + 2.0 / 3 * (c.y - p.y), p.x, p.y);
            current = p;
            break;
        }
        case BezierPath::ElementType::CurveTo:
            cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                           e.points[2].y);
            current = e.points[2];
            break;
        case BezierPath::ElementType::Close:
            cairo_close_path(cr);
            break;
        }
    }
    cairo_set_fill_rule(cr, path.usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

cairo_operator_t toCairo(BlendMode mode) {
    switch (mode) {
    case BlendModeMultiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case BlendModeScreen:
        return CAIRO_OPERATOR_SCREEN;
    case BlendModeOverlay:
        return CAIRO_OPERATOR_OVERLAY;
    case BlendModeDarken:
        return CAIRO_OPERATOR_DARKEN;
    case BlendModeLighten:
        return CAIRO_OPERATOR_LIGHTEN;
    case BlendModeClear:
        return CAIRO_OPERATOR_CLEAR;
    case BlendModeCopy:
        return CAIRO_OPERATOR_SOURCE;
    case BlendModeSourceIn:
        return CAIRO_OPERATOR_IN;
    case BlendModeSourceOut:
        return CAIRO_OPERATOR_OUT;
    case BlendModeSourceAtop:
        return CAIRO_OPERATOR_ATOP;
    case BlendModeDestinationOver:
        return CAIRO_OPERATOR_DEST_OVER;
    case BlendModeDestinationIn:
        return CAIRO_OPERATOR_DEST_IN;
    case BlendModeDestinationOut:
        return CAIRO_OPERATOR_DEST_OUT;
    default:
        return CAIRO_OPERATOR_OVER;
    }
}

void addStops(cairo_pattern_t* pattern, const std::vector<Color>& colors, const std::vector<double>& locations) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double at =
            i < locations.size() ? locations[i] : (colors.size() > 1 ? double(i) / double(colors.size() - 1) : 0.0);
        cairo_pattern_add_color_stop_rgba(pattern, at, colors[i].red(), colors[i].green(), colors[i].blue(),
                                          colors[i].alpha());
    }
}

} // namespace

BitmapContext::BitmapContext(Size size, double scale, bool opaque)
    : owned_(true), size_(size), scale_(scale > 0 ? scale : 1), state_(std::make_unique<State>()) {
    const int w = std::max(1, static_cast<int>(std::ceil(size.width * scale_)));
    const int h = std::max(1, static_cast<int>(std::ceil(size.height * scale_)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface);
    cairo_surface_destroy(surface);
    if (opaque) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
    }
    cairo_scale(cr_, scale_, scale_);
}

BitmapContext::BitmapContext(cairo_t* context) : cr_(context), owned_(false), state_(std::make_unique<State>()) {}

BitmapContext::~BitmapContext() {
    if (owned_ && cr_) {
        cairo_destroy(cr_);
    }
}

cairo_t* BitmapContext::cairoContext() const {
    return cr_;
}

std::shared_ptr<Image> BitmapContext::makeImage() const {
    if (!owned_) {
        return nullptr;
    }
    cairo_surface_t* surface = cairo_get_target(cr_);
    cairo_surface_flush(surface);
    auto bitmap = std::make_shared<Image::Bitmap>();
    bitmap->width = cairo_image_surface_get_width(surface);
    bitmap->height = cairo_image_surface_get_height(surface);
    bitmap->stride = cairo_image_surface_get_stride(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    bitmap->pixels.assign(data,
                          data + static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(bitmap->height));
    return std::make_shared<Image>(bitmap, scale_);
}

void BitmapContext::setSource(const Color& c) {
    cairo_set_source_rgba(cr_, c.red(), c.green(), c.blue(), c.alpha() * state_->top().alpha);
}

void BitmapContext::saveGState() {
    cairo_save(cr_);
    state_->stack.push_back(state_->top());
}

void BitmapContext::restoreGState() {
    cairo_restore(cr_);
    if (state_->stack.size() > 1) {
        state_->stack.pop_back();
    }
}

void BitmapContext::translateCTM(double tx, double ty) {
    cairo_translate(cr_, tx, ty);
}
void BitmapContext::scaleCTM(double sx, double sy) {
    cairo_scale(cr_, sx, sy);
}
void BitmapContext::rotateCTM(double radians) {
    cairo_rotate(cr_, radians);
}

void BitmapContext::concatCTM(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr_, &m);
}

AffineTransform BitmapContext::currentTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void BitmapContext::setFillColor(const Color& color) {
    state_->top().fill = color;
}
void BitmapContext::setStrokeColor(const Color& color) {
    state_->top().stroke = color;
}
void BitmapContext::setLineWidth(double width) {
    cairo_set_line_width(cr_, width);
}

void BitmapContext::setLineCap(LineCap cap) {
    cairo_set_line_cap(cr_, cap == LineCapRound    ? CAIRO_LINE_CAP_ROUND
                            : cap == LineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                   : CAIRO_LINE_CAP_BUTT);
}

void BitmapContext::setLineJoin(LineJoin join) {
    cairo_set_line_join(cr_, join == LineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                             : join == LineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                     : CAIRO_LINE_JOIN_MITER);
}

void BitmapContext::setLineDash(double phase, const std::vector<double>& lengths) {
    cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), phase);
}

void BitmapContext::setAlpha(double alpha) {
    state_->top().alpha = std::clamp(alpha, 0.0, 1.0);
}
void BitmapContext::setBlendMode(BlendMode mode) {
    cairo_set_operator(cr_, toCairo(mode));
}

void BitmapContext::fillPath(const BezierPath& path) {
    addPath(cr_, path);
    setSource(state_->top().fill);
    cairo_fill(cr_);
}

void BitmapContext::strokePath(const BezierPath& path) {
    addPath(cr_, path);
    setSource(state_->top().stroke);
    cairo_stroke(cr_);
}

void BitmapContext::clipToPath(const BezierPath& path) {
    addPath(cr_, path);
    cairo_clip(cr_);
}

void BitmapContext::clipToRect(const Rect& r) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_clip(cr_);
}

void BitmapContext::fillRect(const Rect& r) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    setSource(state_->top().fill);
    cairo_fill(cr_);
}

void BitmapContext::strokeRect(const Rect& r) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    setSource(state_->top().stroke);
    cairo_stroke(cr_);
}

void BitmapContext::clearRect(const Rect& r) {
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, r.minX(), r.minY(), r.width(), r.height());
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void BitmapContext::fillEllipseInRect(const Rect& r) {
    fillPath(BezierPath::bezierPathWithOvalInRect(r));
}

void BitmapContext::drawImage(const Image& image, const Rect& rect) {
    // An image with an orientation draws its pixels turned as the orientation says, as on the phone.
    if (image.imageOrientation() != ImageOrientationUp && image.bitmap()) {
        const auto upright = image.uprightImage()->imageWithRenderingMode(image.renderingMode());
        drawImage(*upright, rect);
        return;
    }
    const auto& bitmap = image.bitmap();
    if (!bitmap || bitmap->width == 0 || bitmap->height == 0 || rect.isEmpty()) {
        return;
    }
    // Cairo only reads the pixels; the surface does not outlive this call.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(bitmap->pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap->width, bitmap->height, bitmap->stride);
    cairo_save(cr_);
    cairo_translate(cr_, rect.minX(), rect.minY());
    cairo_scale(cr_, rect.width() / bitmap->width, rect.height() / bitmap->height);
    // Edge pixels extend to the rectangle's edge: a scaled-up image (a 1x1 colour stretched over a button)
    // would otherwise fade into transparency along its border.
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, 0, 0, bitmap->width, bitmap->height);
    cairo_clip(cr_);
    const bool tinted = image.renderingMode() == ImageRenderingModeAlwaysTemplate;
    if (tinted) {
        const Color tint = image.tintColor().value_or(state_->top().fill);
        setSource(tint);
        cairo_mask(cr_, pattern);
    } else {
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, state_->top().alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
    cairo_surface_destroy(surface);
}

void BitmapContext::drawAttributedString(const AttributedString& text, const Rect& rect) {
    if (text.empty()) {
        return;
    }
    cairo_save(cr_);
    render::TextMeasure::draw(cr_, text.layoutRequest(rect.width(), 0), rect.minX(), rect.minY());
    cairo_restore(cr_);
}

void BitmapContext::drawLinearGradient(const std::vector<Color>& colors, const std::vector<double>& locations,
                                       Point start, Point end) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    addStops(pattern, colors, locations);
    cairo_save(cr_);
    cairo_set_source(cr_, pattern);
    cairo_paint_with_alpha(cr_, state_->top().alpha);
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
}

void BitmapContext::drawRadialGradient(const std::vector<Color>& colors, const std::vector<double>& locations,
                                       Point startCenter, double startRadius, Point endCenter, double endRadius) {
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(startCenter.x, startCenter.y, startRadius, endCenter.x, endCenter.y, endRadius);
    addStops(pattern, colors, locations);
    cairo_save(cr_);
    cairo_set_source(cr_, pattern);
    cairo_paint_with_alpha(cr_, state_->top().alpha);
    cairo_restore(cr_);
    cairo_pattern_destroy(pattern);
}

} // namespace ui

#include "Render/Draw/CairoGraphicsContext.h"

#include "Render/Text/TextMeasure.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace render {

CairoGraphicsContext::CairoGraphicsContext(cairo_t* context) : context_(context) { cairo_save(context_); }

CairoGraphicsContext::~CairoGraphicsContext() { cairo_restore(context_); }

void CairoGraphicsContext::saveGState() {
    cairo_save(context_);
    state_.push_back(state_.back());
}

void CairoGraphicsContext::restoreGState() {
    if (state_.size() > 1) {
        cairo_restore(context_);
        state_.pop_back();
    }
}

void CairoGraphicsContext::translateCTM(double tx, double ty) { cairo_translate(context_, tx, ty); }
void CairoGraphicsContext::scaleCTM(double sx, double sy) { cairo_scale(context_, sx, sy); }
void CairoGraphicsContext::rotateCTM(double radians) { cairo_rotate(context_, radians); }

void CairoGraphicsContext::concatCTM(const ui::AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(context_, &m);
}

ui::AffineTransform CairoGraphicsContext::currentTransform() const {
    cairo_matrix_t m;
    cairo_get_matrix(context_, &m);
    return ui::AffineTransform{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

void CairoGraphicsContext::setLineWidth(double width) { cairo_set_line_width(context_, width); }

void CairoGraphicsContext::setLineCap(ui::LineCap cap) {
    cairo_set_line_cap(context_, cap == ui::LineCapRound    ? CAIRO_LINE_CAP_ROUND
                                 : cap == ui::LineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
}

void CairoGraphicsContext::setLineJoin(ui::LineJoin join) {
    cairo_set_line_join(context_, join == ui::LineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                                  : join == ui::LineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                              : CAIRO_LINE_JOIN_MITER);
}

void CairoGraphicsContext::setLineDash(double phase, const std::vector<double>& lengths) {
    cairo_set_dash(context_, lengths.data(), static_cast<int>(lengths.size()), phase);
}

void CairoGraphicsContext::setBlendMode(ui::BlendMode mode) {
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    switch (mode) {
    case ui::BlendModeMultiply: op = CAIRO_OPERATOR_MULTIPLY; break;
    case ui::BlendModeScreen: op = CAIRO_OPERATOR_SCREEN; break;
    case ui::BlendModeOverlay: op = CAIRO_OPERATOR_OVERLAY; break;
    case ui::BlendModeDarken: op = CAIRO_OPERATOR_DARKEN; break;
    case ui::BlendModeLighten: op = CAIRO_OPERATOR_LIGHTEN; break;
    case ui::BlendModeClear: op = CAIRO_OPERATOR_CLEAR; break;
    case ui::BlendModeCopy: op = CAIRO_OPERATOR_SOURCE; break;
    case ui::BlendModeSourceIn: op = CAIRO_OPERATOR_IN; break;
    case ui::BlendModeSourceOut: op = CAIRO_OPERATOR_OUT; break;
    case ui::BlendModeSourceAtop: op = CAIRO_OPERATOR_ATOP; break;
    case ui::BlendModeDestinationOver: op = CAIRO_OPERATOR_DEST_OVER; break;
    case ui::BlendModeDestinationIn: op = CAIRO_OPERATOR_DEST_IN; break;
    case ui::BlendModeDestinationOut: op = CAIRO_OPERATOR_DEST_OUT; break;
    default: break;
    }
    cairo_set_operator(context_, op);
}

void CairoGraphicsContext::setColor(cairo_t* context, const ui::Color& color, double alpha) {
    cairo_set_source_rgba(context, color.red(), color.green(), color.blue(), color.alpha() * alpha);
}

void CairoGraphicsContext::sourceFor(const ui::Color& color) { setColor(context_, color, state_.back().alpha); }

void CairoGraphicsContext::addPath(cairo_t* context, const ui::BezierPath& path) {
    cairo_new_path(context);
    ui::Point current;
    for (const auto& e : path.elements()) {
        switch (e.type) {
        case ui::BezierPath::ElementType::MoveTo:
            cairo_move_to(context, e.points[0].x, e.points[0].y);
            current = e.points[0];
            break;
        case ui::BezierPath::ElementType::LineTo:
            cairo_line_to(context, e.points[0].x, e.points[0].y);
            current = e.points[0];
            break;
        case ui::BezierPath::ElementType::QuadCurveTo: {
            // Cairo has cubic curves only: raise the degree.
            const ui::Point c = e.points[0], end = e.points[1];
            cairo_curve_to(context, current.x + 2.0 / 3 * (c.x - current.x), current.y + 2.0 / 3 * (c.y - current.y),
                           end.x + 2.0 / 3 * (c.x - end.x), end.y + 2.0 / 3 * (c.y - end.y), end.x, end.y);
            current = end;
            break;
        }
        case ui::BezierPath::ElementType::CurveTo:
            cairo_curve_to(context, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                           e.points[2].y);
            current = e.points[2];
            break;
        case ui::BezierPath::ElementType::Close:
            cairo_close_path(context);
            break;
        }
    }
    cairo_set_fill_rule(context, path.usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void CairoGraphicsContext::fillPath(const ui::BezierPath& path) {
    addPath(context_, path);
    sourceFor(state_.back().fill);
    cairo_fill(context_);
}

void CairoGraphicsContext::strokePath(const ui::BezierPath& path) {
    addPath(context_, path);
    sourceFor(state_.back().stroke);
    cairo_stroke(context_);
}

void CairoGraphicsContext::clipToPath(const ui::BezierPath& path) {
    addPath(context_, path);
    cairo_clip(context_);
}

void CairoGraphicsContext::clipToRect(const ui::Rect& rect) {
    cairo_new_path(context_);
    cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(context_);
}

void CairoGraphicsContext::fillRect(const ui::Rect& rect) {
    cairo_new_path(context_);
    cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    sourceFor(state_.back().fill);
    cairo_fill(context_);
}

void CairoGraphicsContext::strokeRect(const ui::Rect& rect) {
    cairo_new_path(context_);
    cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    sourceFor(state_.back().stroke);
    cairo_stroke(context_);
}

void CairoGraphicsContext::clearRect(const ui::Rect& rect) {
    cairo_save(context_);
    cairo_set_operator(context_, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(context_);
    cairo_restore(context_);
}

void CairoGraphicsContext::fillEllipseInRect(const ui::Rect& rect) {
    fillPath(ui::BezierPath::bezierPathWithOvalInRect(rect));
}

void CairoGraphicsContext::paintImage(cairo_t* context, const ui::Image& image, const ui::Rect& rect, double alpha,
                                      const ui::Color* tint) {
    const auto& bitmap = image.bitmap();
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<unsigned char*>(bitmap->pixels.data()), CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height,
        bitmap->stride);
    cairo_save(context);
    cairo_rectangle(context, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(context);
    cairo_translate(context, rect.origin.x, rect.origin.y);
    cairo_scale(context, rect.size.width / bitmap->width, rect.size.height / bitmap->height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    if (tint) {
        setColor(context, *tint, alpha);
        cairo_mask(context, pattern);
    } else {
        cairo_set_source(context, pattern);
        cairo_paint_with_alpha(context, alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(context);
    cairo_surface_destroy(surface);
}

void CairoGraphicsContext::drawImage(const ui::Image& image, const ui::Rect& rect) {
    paintImage(context_, image, rect, state_.back().alpha);
}

void CairoGraphicsContext::drawAttributedString(const ui::AttributedString& text, const ui::Rect& rect) {
    TextLayoutRequest request = text.layoutRequest(rect.size.width, 0);
    cairo_save(context_);
    cairo_rectangle(context_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(context_);
    TextMeasure::draw(context_, request, rect.origin.x, rect.origin.y);
    cairo_restore(context_);
}

namespace {
void gradient(cairo_t* context, cairo_pattern_t* pattern, const std::vector<ui::Color>& colors,
              const std::vector<double>& locations, double alpha) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const double offset = i < locations.size() ? locations[i]
                              : colors.size() > 1  ? static_cast<double>(i) / static_cast<double>(colors.size() - 1)
                                                   : 0;
        const ui::Color& c = colors[i];
        cairo_pattern_add_color_stop_rgba(pattern, offset, c.red(), c.green(), c.blue(), c.alpha() * alpha);
    }
    cairo_set_source(context, pattern);
    cairo_paint(context);
    cairo_pattern_destroy(pattern);
}
} // namespace

void CairoGraphicsContext::drawLinearGradient(const std::vector<ui::Color>& colors, const std::vector<double>& locations,
                                              ui::Point start, ui::Point end) {
    gradient(context_, cairo_pattern_create_linear(start.x, start.y, end.x, end.y), colors, locations,
             state_.back().alpha);
}

void CairoGraphicsContext::drawRadialGradient(const std::vector<ui::Color>& colors, const std::vector<double>& locations,
                                              ui::Point startCenter, double startRadius, ui::Point endCenter,
                                              double endRadius) {
    gradient(context_,
             cairo_pattern_create_radial(startCenter.x, startCenter.y, startRadius, endCenter.x, endCenter.y, endRadius),
             colors, locations, state_.back().alpha);
}

} // namespace render

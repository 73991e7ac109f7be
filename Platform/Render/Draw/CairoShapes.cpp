#include "Render/Draw/CairoShapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace render {

void setColor(cairo_t* cr, const ui::Color& color, double alpha) {
    cairo_set_source_rgba(cr, color.red(), color.green(), color.blue(), color.alpha() * alpha);
}

void roundedRect(cairo_t* cr, const ui::Rect& r, double radius, unsigned long corners) {
    radius = std::min({radius, r.size.width / 2, r.size.height / 2});
    cairo_new_path(cr);
    if (radius <= 0) {
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        return;
    }
    const double x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    auto rad = [&](unsigned long corner) { return (corners & corner) ? radius : 0.0; };
    const double tl = rad(ui::LayerMinXMinYCorner), tr = rad(ui::LayerMaxXMinYCorner);
    const double bl = rad(ui::LayerMinXMaxYCorner), br = rad(ui::LayerMaxXMaxYCorner);
    cairo_move_to(cr, x0 + tl, y0);
    cairo_line_to(cr, x1 - tr, y0);
    if (tr > 0) {
        cairo_arc(cr, x1 - tr, y0 + tr, tr, -M_PI / 2, 0);
    }
    cairo_line_to(cr, x1, y1 - br);
    if (br > 0) {
        cairo_arc(cr, x1 - br, y1 - br, br, 0, M_PI / 2);
    }
    cairo_line_to(cr, x0 + bl, y1);
    if (bl > 0) {
        cairo_arc(cr, x0 + bl, y1 - bl, bl, M_PI / 2, M_PI);
    }
    cairo_line_to(cr, x0, y0 + tl);
    if (tl > 0) {
        cairo_arc(cr, x0 + tl, y0 + tl, tl, M_PI, 3 * M_PI / 2);
    }
    cairo_close_path(cr);
}

} // namespace render

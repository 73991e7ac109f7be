#pragma once
// Small Cairo helpers the renderer's drawing code shares: colours as sources and rounded-rectangle paths.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Layer.h"

typedef struct _cairo cairo_t;

namespace render {

void setColor(cairo_t* cr, const ui::Color& color, double alpha = 1);
// A new path of `r` with `radius` on the `corners` (clamped to half the shorter side).
void roundedRect(cairo_t* cr, const ui::Rect& r, double radius, unsigned long corners = ui::LayerAllCorners);

} // namespace render

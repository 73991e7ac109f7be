#pragma once
// The renderer's layer drawing, shared by the full and the retained (damage-only) renderer.

#include "UIKit/Core/Geometry.h"

#include <functional>

typedef struct _cairo cairo_t;

namespace ui {
class Layer;
}

namespace render {

// Decides whether a sublayer's tree is drawn at all (false skips it: the retained renderer leaves out trees
// outside the damage).
using LayerFilter = std::function<bool(const ui::Layer& layer)>;

// Draws `layer` and its tree into `cr`, whose user space is the superlayer's coordinates in points.
void drawLayerTree(cairo_t* cr, ui::Layer& layer, const LayerFilter* filter = nullptr);

// Where the layer's own drawing (not its sublayers') can reach, in its own coordinates: its bounds with a
// small allowance, the shadow, images that overflow their view, shape paths. Own content beyond it is clipped,
// so this is exact enough for damage.
[[nodiscard]] ui::Rect ownDrawingExtent(const ui::Layer& layer);

} // namespace render

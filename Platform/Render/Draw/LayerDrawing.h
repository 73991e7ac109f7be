#pragma once
// The renderer's layer drawing, shared by the full and the retained (damage-only) renderer.

#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Layer.h"

#include <algorithm>
#include <functional>

typedef struct _cairo cairo_t;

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

// Calls `visit` with each sublayer in drawing order (by zPosition, ties in order). Most trees never set a
// zPosition: those are visited in place, without a sorted copy.
template <typename Visit> void forEachSublayerInDrawingOrder(const ui::Layer& layer, Visit&& visit) {
    const auto& sublayers = layer.sublayers();
    if (std::all_of(sublayers.begin(), sublayers.end(), [](const auto& s) { return s->zPosition() == 0; })) {
        for (const auto& sub : sublayers) {
            visit(*sub);
        }
        return;
    }
    auto sorted = sublayers;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->zPosition() < b->zPosition(); });
    for (const auto& sub : sorted) {
        visit(*sub);
    }
}

} // namespace render

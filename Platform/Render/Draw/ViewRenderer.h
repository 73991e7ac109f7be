#pragma once
// Draws a `ui` view tree (its layer tree) with Cairo and Pango: backgrounds, opacity, hidden layers,
// clipping, transforms, corner radii, borders, shadows, masks, images with content modes, text of labels,
// buttons and fields, and custom view drawing. Output goes to a bitmap, a PNG file or a Cairo context.

#include "UIKit/Core/Image.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace render {

class ViewRenderer {
public:
    // Installs the drawing behind ui::Layer::renderInContext (snapshots). Linking this renderer does it
    // too; the process entry calls it so that it never depends on which objects the linker kept.
    static void registerLibraryHooks();
    // Draws `view` and its subtree into `context`, whose user space is the view's superview's coordinates
    // (or the window's for a window) in points.
    static void drawView(cairo_t* context, const ui::View& view);
    // The tree of `root` (laid out first) at `scale` pixels per point, on transparent black.
    [[nodiscard]] static std::shared_ptr<ui::Image::Bitmap> renderBitmap(const std::shared_ptr<ui::View>& root,
                                                                         double scale);
    // Writes the tree of `root` as a PNG; false when the file cannot be written.
    static bool writePNG(const std::shared_ptr<ui::View>& root, const std::string& path, double scale);
    // Writes a bitmap as PNG.
    static bool writePNG(const ui::Image::Bitmap& bitmap, const std::string& path);
};

} // namespace render

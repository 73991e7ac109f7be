#pragma once
// Keeps the last drawn frame of a view tree and brings it up to date by drawing only what changed: a layer
// is drawn again after a change of its own look (its revision), of its place or size, or when it comes or
// goes; everything else keeps its pixels. A scroll view whose content only moved (an opaque, clipping
// layer whose bounds origin changed by whole pixels) has its pixels moved and only the uncovered strip
// drawn. The result is pixel for pixel what a full redraw of the same tree gives.

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/View.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace render {

class RetainedRenderer {
public:
    RetainedRenderer(std::shared_ptr<ui::View> root, double scale);
    ~RetainedRenderer();
    RetainedRenderer(const RetainedRenderer&) = delete;
    RetainedRenderer& operator=(const RetainedRenderer&) = delete;

    // Lays the tree out and brings the frame up to date; the bitmap stays owned by the renderer.
    const ui::Image::Bitmap& render();
    // Forgets the last frame: the next render draws everything.
    void setNeedsFullRedraw() { fullRedraw_ = true; }

    // Device-pixel rectangles the last render drew (after any moves), and the pixels it moved.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        [[nodiscard]] long long area() const { return static_cast<long long>(width) * height; }
    };
    [[nodiscard]] const std::vector<PixelRect>& lastDamage() const { return damage_; }
    [[nodiscard]] long long lastMovedPixels() const { return movedPixels_; }
    [[nodiscard]] const ui::Image::Bitmap& bitmap() const { return bitmap_; }
    // Layers it keeps a record of: those drawn in the last frame (removed ones are forgotten).
    [[nodiscard]] std::size_t trackedLayerCount() const { return records_.size(); }

private:
    struct Record {
        std::uint64_t revision = 0;
        std::uint64_t treeRevision = 0;
        ui::AffineTransform placement; // layer space without its bounds origin → device pixels
        ui::AffineTransform parent;    // the superlayer's matrix it was placed by
        ui::Rect clip;                 // and the clip it was drawn under
        ui::Rect bounds;
        ui::Rect own;  // device rectangle of the layer's own drawing (clipped)
        ui::Rect tree; // the same with its whole tree
        std::uint64_t frame = 0;
        const ui::Layer* superlayer = nullptr;
        std::vector<const ui::Layer*> drawn; // its sublayers drawn (not hidden), in order
        bool masked = false;                 // a mask somewhere in its tree
    };
    struct Walked {
        ui::Rect tree;
        bool masked = false;
    };
    struct Move {
        PixelRect area; // the scroll view's whole pixels
        ui::Rect outer; // its clip, in device pixels
        int dx = 0, dy = 0;
        std::vector<PixelRect> pieces; // the area less the opaque covers over it: what is moved
    };
    // A layer drawn above a move: where its own drawing was and is, and the pixels it covers opaquely.
    struct Above {
        ui::Rect oldOwn;
        ui::Rect own;
        PixelRect cover;
    };

    Walked walk(ui::Layer& layer, const ui::Layer* superlayer, const ui::AffineTransform& parent, const ui::Rect& clip,
                ui::Point shift, bool plainAncestors);
    void forget(const ui::Layer* layer, const ui::Layer* superlayer);
    void addDamage(const ui::Rect& rect);
    void addDamage(const PixelRect& rect);
    void finishMoves();
    void damageMovedCopies(const ui::Rect& oldRect);
    void applyMove(const PixelRect& piece, int dx, int dy);
    void repaint();
    void allocate(int width, int height);

    std::shared_ptr<ui::View> root_;
    double scale_;
    ui::Image::Bitmap bitmap_;
    cairo_surface_t* surface_ = nullptr;
    std::unordered_map<const ui::Layer*, Record> records_;
    std::vector<Move> moves_;
    std::vector<Above> above_;
    std::vector<PixelRect> damage_;
    std::vector<ui::Rect> gone_; // own rectangles of the layers drawn last time and not now
    std::vector<unsigned char> scratch_;
    long long movedPixels_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t markCount_ = 0;
    bool fullRedraw_ = true;
    int insideMove_ = 0; // depth of walking a moved scroll view's tree
};

} // namespace render

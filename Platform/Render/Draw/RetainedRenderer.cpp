#include "Render/Draw/RetainedRenderer.h"

#include "Render/Draw/LayerDrawing.h"
#include "UIKit/Core/Layer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace render {
namespace {

// Rectangles here are built with non-negative sizes, so the plain fields serve (ui::Rect's accessors
// standardise on every call, which shows in a walk over 20,000 layers).
bool isEmpty(const ui::Rect& r) {
    return !(r.size.width > 0 && r.size.height > 0);
}

ui::Rect unite(const ui::Rect& a, const ui::Rect& b) {
    if (isEmpty(a)) {
        return b;
    }
    if (isEmpty(b)) {
        return a;
    }
    const double x0 = std::min(a.origin.x, b.origin.x), y0 = std::min(a.origin.y, b.origin.y);
    const double x1 = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const double y1 = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

ui::Rect intersect(const ui::Rect& a, const ui::Rect& b) {
    const double x0 = std::max(a.origin.x, b.origin.x), y0 = std::max(a.origin.y, b.origin.y);
    const double x1 = std::min(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const double y1 = std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool meets(const ui::Rect& a, const ui::Rect& b) {
    return std::max(a.origin.x, b.origin.x) < std::min(a.origin.x + a.size.width, b.origin.x + b.size.width) &&
           std::max(a.origin.y, b.origin.y) < std::min(a.origin.y + a.size.height, b.origin.y + b.size.height);
}

// Placements compare equal when they put every pixel in the same place (a move by whole pixels already
// taken off); float noise from composing the same transforms differently stays far below this.
bool samePlacement(const ui::AffineTransform& a, const ui::AffineTransform& b) {
    constexpr double kEpsilon = 1e-7;
    return std::abs(a.a - b.a) < kEpsilon && std::abs(a.b - b.b) < kEpsilon && std::abs(a.c - b.c) < kEpsilon &&
           std::abs(a.d - b.d) < kEpsilon && std::abs(a.tx - b.tx) < kEpsilon && std::abs(a.ty - b.ty) < kEpsilon;
}

// Damage rectangles at most (one bit each in a layer's renderer mark), above which they merge into one.
constexpr std::size_t kMarkBits = 48;
constexpr std::uint64_t kMarkMask = (std::uint64_t{1} << kMarkBits) - 1;

// Pixels next to a cut edge whose coverage the cut's rounding may change.
constexpr int kEdgeMargin = 3;

bool wholePixels(double v, int& out) {
    const double rounded = std::round(v);
    if (std::abs(v - rounded) > 1e-7) {
        return false;
    }
    out = static_cast<int>(rounded);
    return true;
}

// `t` after a translation by (tx, ty) in its source space.
ui::AffineTransform translated(const ui::AffineTransform& t, double tx, double ty) {
    return {t.a, t.b, t.c, t.d, t.a * tx + t.c * ty + t.tx, t.b * tx + t.d * ty + t.ty};
}

// Bounding box of `r` under `t` (the common axis-aligned case without the four corners).
ui::Rect deviceRect(const ui::AffineTransform& t, const ui::Rect& r) {
    if (t.b != 0 || t.c != 0) {
        return t.apply(r);
    }
    const double x0 = t.a * r.origin.x + t.tx, x1 = t.a * (r.origin.x + r.size.width) + t.tx;
    const double y0 = t.d * r.origin.y + t.ty, y1 = t.d * (r.origin.y + r.size.height) + t.ty;
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// The whole pixels inside `r`.
RetainedRenderer::PixelRect innerPixels(const ui::Rect& r) {
    if (isEmpty(r)) {
        return {};
    }
    const int x0 = static_cast<int>(std::ceil(r.minX() - 1e-7)), y0 = static_cast<int>(std::ceil(r.minY() - 1e-7));
    const int x1 = static_cast<int>(std::floor(r.maxX() + 1e-7)), y1 = static_cast<int>(std::floor(r.maxY() + 1e-7));
    return x1 > x0 && y1 > y0 ? RetainedRenderer::PixelRect{x0, y0, x1 - x0, y1 - y0} : RetainedRenderer::PixelRect{};
}

ui::Rect toRect(const RetainedRenderer::PixelRect& r) {
    return {double(r.x), double(r.y), double(r.width), double(r.height)};
}

} // namespace

RetainedRenderer::RetainedRenderer(std::shared_ptr<ui::View> root, double scale)
    : root_(std::move(root)), scale_(scale) {}

RetainedRenderer::~RetainedRenderer() {
    if (surface_) {
        cairo_surface_destroy(surface_);
    }
}

void RetainedRenderer::allocate(int width, int height) {
    if (surface_) {
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    bitmap_.width = width;
    bitmap_.height = height;
    bitmap_.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    bitmap_.pixels.assign(static_cast<std::size_t>(bitmap_.stride) * static_cast<std::size_t>(height), 0);
    surface_ =
        cairo_image_surface_create_for_data(bitmap_.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, bitmap_.stride);
    records_.clear();
    fullRedraw_ = true;
}

const ui::Image::Bitmap& RetainedRenderer::render() {
    root_->layoutIfNeeded();
    const ui::Rect frame = root_->frame();
    const int width = std::max(1, static_cast<int>(std::lround(frame.size.width * scale_)));
    const int height = std::max(1, static_cast<int>(std::lround(frame.size.height * scale_)));
    if (!surface_ || width != bitmap_.width || height != bitmap_.height) {
        allocate(width, height);
    }
    ++frame_;
    damage_.clear();
    moves_.clear();
    movedPixels_ = 0;
    insideMove_ = 0;
    // Device pixels from the root's superlayer space, as the full renderer sets it up.
    const ui::AffineTransform base{scale_, 0, 0, scale_, -frame.origin.x * scale_, -frame.origin.y * scale_};
    above_.clear();
    gone_.clear();
    ui::Layer& rootLayer = *root_->layer();
    walk(rootLayer, nullptr, base, {0, 0, double(width), double(height)}, {0, 0}, true);
    forget(&rootLayer, nullptr); // when it is hidden now
    finishMoves();
    // Layers drawn last time and not now (removed, hidden): their pixels go.
    for (const ui::Rect& own : gone_) {
        addDamage(own);
        damageMovedCopies(own);
    }
    if (fullRedraw_) {
        moves_.clear();
        damage_.assign(1, PixelRect{0, 0, width, height});
        fullRedraw_ = false;
    }
    for (const auto& move : moves_) {
        for (const auto& piece : move.pieces) {
            applyMove(piece, move.dx, move.dy);
        }
    }
    repaint();
    return bitmap_;
}

RetainedRenderer::Walked RetainedRenderer::walk(ui::Layer& layer, const ui::Layer* superlayer,
                                                const ui::AffineTransform& parent, const ui::Rect& clip,
                                                ui::Point shift, bool plainAncestors) {
    if (layer.isHidden() || layer.opacity() <= 0) {
        return {};
    }
    auto [it, fresh] = records_.try_emplace(&layer);
    Record& record = it->second; // node-based map: stays valid while sublayers add theirs
    // Nothing in the tree changed since it was drawn and it hangs where it hung: its pixels and records stand.
    // (Not while a move is under way: what lies above a move is looked at layer by layer.)
    if (!fresh && !fullRedraw_ && insideMove_ == 0 && moves_.empty() && !record.masked &&
        record.treeRevision == layer.treeRevision() && record.superlayer == superlayer && record.clip == clip &&
        samePlacement(record.parent, parent)) {
        record.frame = frame_;
        return {record.tree, false};
    }
    const ui::Rect bounds = layer.bounds();
    const ui::Point position = layer.position();
    const ui::Point anchor = layer.anchorPoint();
    // What the full renderer applies: translate(position) · transform · translate(-anchor·size - origin).
    const ui::AffineTransform placement =
        layer.transform().isIdentity()
            ? translated(parent, position.x - anchor.x * bounds.size.width, position.y - anchor.y * bounds.size.height)
            : ui::AffineTransform::makeTranslation(-anchor.x * bounds.size.width, -anchor.y * bounds.size.height)
                  .concatenating(layer.affineTransform())
                  .concatenating(ui::AffineTransform::makeTranslation(position.x, position.y))
                  .concatenating(parent);
    const ui::AffineTransform matrix = translated(placement, -bounds.origin.x, -bounds.origin.y);
    const ui::Rect own = intersect(deviceRect(matrix, ownDrawingExtent(layer)), clip);

    const ui::Rect oldOwn{record.own.origin.x + shift.x, record.own.origin.y + shift.y, record.own.size.width,
                          record.own.size.height};
    const ui::Rect oldTree{record.tree.origin.x + shift.x, record.tree.origin.y + shift.y, record.tree.size.width,
                           record.tree.size.height};
    ui::AffineTransform oldPlacement = record.placement;
    oldPlacement.tx += shift.x;
    oldPlacement.ty += shift.y;
    // A mask's own changes are not tracked: masked trees are drawn every time.
    const bool sameLook = !fresh && record.revision == layer.revision() && !layer.mask();
    const bool samePlace = !fresh && samePlacement(oldPlacement, placement);

    const bool plain = plainAncestors && layer.opacity() >= 1 && !layer.mask() && layer.borderWidth() <= 0;
    bool moved = false;
    int dx = 0, dy = 0;
    if (sameLook && samePlace && !fullRedraw_ && insideMove_ == 0 && record.bounds.size == bounds.size &&
        record.bounds.origin != bounds.origin && plain && layer.masksToBounds() && layer.cornerRadius() <= 0 &&
        layer.backgroundColor() && layer.backgroundColor()->alpha() >= 1 && placement.b == 0 && placement.c == 0 &&
        wholePixels(placement.a * (record.bounds.origin.x - bounds.origin.x), dx) &&
        wholePixels(placement.d * (record.bounds.origin.y - bounds.origin.y), dy)) {
        // Only the content moved, by whole pixels, under an opaque clip: move the pixels inside the clip.
        const ui::Rect area = intersect(deviceRect(matrix, bounds), clip);
        const PixelRect inner = innerPixels(area);
        if (inner.width > 0 && inner.height > 0) {
            moved = true;
            moves_.push_back({inner, area, dx, dy, {}});
        }
    }

    if (!fresh && !moved && !moves_.empty() && insideMove_ == 0) {
        // Drawn above a scroll view that moves its pixels: what it drew there moves along, unless it is an opaque
        // cover (a bar) whose pixels the move leaves alone.
        Above above{oldOwn, own, {}};
        if (plain && sameLook && samePlace && record.bounds == bounds && layer.cornerRadius() <= 0 &&
            layer.backgroundColor() && layer.backgroundColor()->alpha() >= 1 && placement.b == 0 && placement.c == 0) {
            above.cover = innerPixels(intersect(deviceRect(matrix, bounds), clip));
        }
        above_.push_back(above);
    }

    const ui::Rect childClip = layer.masksToBounds() ? intersect(clip, deviceRect(matrix, bounds)) : clip;
    const ui::Point childShift = moved ? ui::Point{shift.x + dx, shift.y + dy} : shift;
    insideMove_ += moved ? 1 : 0;
    ui::Rect tree = own;
    bool masked = layer.mask() != nullptr;
    std::vector<const ui::Layer*> drawn;
    drawn.reserve(layer.sublayers().size());
    // Placed and clipped as last time: a sublayer whose tree stamp is no newer than this layer's last one
    // did not change since and is kept without a look-up (a layer with many sublayers, of which one
    // changed). Its tree is then only known to lie within this layer's last tree, which stands in for it.
    const bool keepUnchanged = sameLook && samePlace && record.bounds == bounds && record.clip == clip &&
                               !record.masked && !fullRedraw_ && insideMove_ == 0;
    const std::uint64_t lastTreeRevision = record.treeRevision;
    bool keptAny = false;
    forEachSublayerInDrawingOrder(layer, [&](ui::Layer& sub) {
        if (sub.isHidden() || sub.opacity() <= 0) {
            return;
        }
        drawn.push_back(&sub);
        if (keepUnchanged && moves_.empty() && sub.treeRevision() <= lastTreeRevision) {
            keptAny = true;
            return;
        }
        const Walked walked = walk(sub, &layer, matrix, childClip, childShift, plain);
        tree = unite(tree, walked.tree);
        masked = masked || walked.masked;
    });
    if (keptAny) {
        tree = unite(tree, record.tree);
    }
    insideMove_ -= moved ? 1 : 0;
    if (drawn != record.drawn) {
        // Sublayers drawn last time and not now (removed or hidden) go with their trees.
        const std::unordered_set<const ui::Layer*> now(drawn.begin(), drawn.end());
        for (const ui::Layer* old : record.drawn) {
            if (!now.contains(old)) {
                forget(old, &layer);
            }
        }
    }

    if (fresh) {
        addDamage(tree);
    } else if (!sameLook) {
        addDamage(oldTree);
        addDamage(tree);
    } else if (!moved && (!samePlace || record.bounds != bounds)) {
        addDamage(oldOwn);
        addDamage(own);
    }
    record = Record{.revision = layer.revision(),
                    .treeRevision = layer.treeRevision(),
                    .placement = placement,
                    .parent = parent,
                    .clip = clip,
                    .bounds = bounds,
                    .own = own,
                    .tree = tree,
                    .frame = frame_,
                    .superlayer = superlayer,
                    .drawn = std::move(drawn),
                    .masked = masked};
    return {tree, masked};
}

void RetainedRenderer::forget(const ui::Layer* layer, const ui::Layer* superlayer) {
    auto it = records_.find(layer);
    // Drawn this frame elsewhere (moved to another superlayer): it stays.
    if (it == records_.end() || it->second.superlayer != superlayer || it->second.frame == frame_) {
        return;
    }
    gone_.push_back(it->second.own);
    const std::vector<const ui::Layer*> drawn = std::move(it->second.drawn);
    records_.erase(it);
    for (const ui::Layer* sub : drawn) {
        forget(sub, layer);
    }
}

void RetainedRenderer::addDamage(const ui::Rect& rect) {
    if (isEmpty(rect)) {
        return;
    }
    const int x0 = static_cast<int>(std::floor(rect.origin.x)), y0 = static_cast<int>(std::floor(rect.origin.y));
    const int x1 = static_cast<int>(std::ceil(rect.origin.x + rect.size.width));
    const int y1 = static_cast<int>(std::ceil(rect.origin.y + rect.size.height));
    addDamage(PixelRect{x0, y0, x1 - x0, y1 - y0});
}

void RetainedRenderer::addDamage(const PixelRect& rect) {
    const int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    const int x1 = std::min(bitmap_.width, rect.x + rect.width), y1 = std::min(bitmap_.height, rect.y + rect.height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    const PixelRect r{x0, y0, x1 - x0, y1 - y0};
    constexpr std::size_t kCheckedRects = 256; // past this, repaint() merges them anyway
    for (std::size_t i = 0; i < damage_.size() && i < kCheckedRects; ++i) {
        const PixelRect& d = damage_[i];
        if (d.x <= r.x && d.y <= r.y && d.x + d.width >= x1 && d.y + d.height >= y1) {
            return; // already covered
        }
    }
    damage_.push_back(r);
}

void RetainedRenderer::finishMoves() {
    for (auto& move : moves_) {
        const PixelRect& area = move.area;
        // Opaque covers across the whole width (bars) split a vertical move into the parts between them.
        std::vector<std::pair<int, int>> covered;
        if (move.dx == 0) {
            for (const auto& above : above_) {
                const PixelRect& c = above.cover;
                if (c.width > 0 && c.x <= area.x && c.x + c.width >= area.x + area.width) {
                    covered.emplace_back(c.y, c.y + c.height);
                }
            }
            std::sort(covered.begin(), covered.end());
        }
        int top = area.y;
        auto addPiece = [&](int y0, int y1) {
            if (y1 > y0) {
                move.pieces.push_back({area.x, y0, area.width, y1 - y0});
            }
        };
        for (const auto& [y0, y1] : covered) {
            addPiece(top, std::min(y0, area.y + area.height));
            top = std::max(top, y1);
        }
        addPiece(top, area.y + area.height);

        // The partly covered pixels at the clip's edge, when it is not on whole pixels.
        const ui::Rect& outer = move.outer;
        const int ox0 = static_cast<int>(std::floor(outer.minX())), oy0 = static_cast<int>(std::floor(outer.minY()));
        const int ox1 = static_cast<int>(std::ceil(outer.maxX())), oy1 = static_cast<int>(std::ceil(outer.maxY()));
        const int x1 = area.x + area.width, y1 = area.y + area.height;
        addDamage(PixelRect{ox0, oy0, ox1 - ox0, area.y - oy0});
        addDamage(PixelRect{ox0, y1, ox1 - ox0, oy1 - y1});
        addDamage(PixelRect{ox0, area.y, area.x - ox0, area.height});
        addDamage(PixelRect{x1, area.y, ox1 - x1, area.height});
        for (const PixelRect& piece : move.pieces) {
            const ui::Rect pieceRect = toRect(piece);
            // What the move uncovers ...
            const int rows = std::min(piece.height, std::abs(move.dy));
            const int columns = std::min(piece.width, std::abs(move.dx));
            addDamage(PixelRect{piece.x, move.dy > 0 ? piece.y : piece.y + piece.height - rows, piece.width, rows});
            addDamage(
                PixelRect{move.dx > 0 ? piece.x : piece.x + piece.width - columns, piece.y, columns, piece.height});
            // ... and the pixels that lay next to an edge, where a cut may have rounded them (a cut along the
            // direction of the move lands on the same pixels as before).
            std::vector<PixelRect> bands;
            if (move.dy != 0) {
                bands.push_back({piece.x, piece.y, piece.width, kEdgeMargin});
                bands.push_back({piece.x, piece.y + piece.height - kEdgeMargin, piece.width, kEdgeMargin});
            }
            if (move.dx != 0) {
                bands.push_back({piece.x, piece.y, kEdgeMargin, piece.height});
                bands.push_back({piece.x + piece.width - kEdgeMargin, piece.y, kEdgeMargin, piece.height});
            }
            for (const PixelRect& band : bands) {
                addDamage(intersect(toRect(band).offsetBy(move.dx, move.dy), pieceRect));
            }
        }
    }
    // Layers drawn above a move whose pixels it carried along: drawn again where they were, are, and where
    // their old pixels went.
    for (const auto& above : above_) {
        const bool carried = std::any_of(moves_.begin(), moves_.end(), [&](const Move& move) {
            return std::any_of(move.pieces.begin(), move.pieces.end(), [&](const PixelRect& piece) {
                return !isEmpty(intersect(toRect(piece), above.oldOwn));
            });
        });
        if (carried) {
            addDamage(above.oldOwn);
            addDamage(above.own);
            damageMovedCopies(above.oldOwn);
        }
    }
}

void RetainedRenderer::damageMovedCopies(const ui::Rect& oldRect) {
    for (const auto& move : moves_) {
        for (const auto& piece : move.pieces) {
            addDamage(intersect(oldRect.offsetBy(move.dx, move.dy), toRect(piece)));
        }
    }
}

void RetainedRenderer::applyMove(const PixelRect& piece, int dx, int dy) {
    const int width = piece.width - std::abs(dx);
    const int height = piece.height - std::abs(dy);
    if (width <= 0 || height <= 0) {
        return;
    }
    cairo_surface_flush(surface_);
    const std::size_t stride = static_cast<std::size_t>(bitmap_.stride);
    const int srcX = piece.x + std::max(0, -dx), dstX = piece.x + std::max(0, dx);
    const int srcY = piece.y + std::max(0, -dy), dstY = piece.y + std::max(0, dy);
    auto row = [&](int y) { return bitmap_.pixels.data() + static_cast<std::size_t>(y) * stride; };
    const std::size_t bytes = static_cast<std::size_t>(width) * 4;
    if (dx == 0 && bytes == stride) {
        // Whole rows are one block, copied in runs of |dy| rows so that no run overlaps the one it reads
        // (the C library's overlapping move is the slow one), from the end the content moves towards.
        const int run = std::abs(dy);
        for (int done = 0; done < height; done += run) {
            const int rows = std::min(run, height - done);
            const int offset = dy < 0 ? done : height - done - rows;
            std::memcpy(row(dstY + offset), row(srcY + offset), stride * static_cast<std::size_t>(rows));
        }
    } else if (dy > 0) {
        // Rows in the order that never reads a row already written.
        for (int i = height - 1; i >= 0; --i) {
            std::memmove(row(dstY + i) + dstX * 4, row(srcY + i) + srcX * 4, bytes);
        }
    } else {
        for (int i = 0; i < height; ++i) {
            std::memmove(row(dstY + i) + dstX * 4, row(srcY + i) + srcX * 4, bytes);
        }
    }
    cairo_surface_mark_dirty(surface_);
    movedPixels_ += static_cast<long long>(width) * height;
}

void RetainedRenderer::repaint() {
    if (damage_.empty()) {
        return;
    }
    constexpr std::size_t kMostRects = kMarkBits;
    if (damage_.size() > kMostRects) {
        PixelRect all = damage_.front();
        for (const auto& d : damage_) {
            const int x1 = std::max(all.x + all.width, d.x + d.width),
                      y1 = std::max(all.y + all.height, d.y + d.height);
            all.x = std::min(all.x, d.x);
            all.y = std::min(all.y, d.y);
            all.width = x1 - all.x;
            all.height = y1 - all.y;
        }
        damage_.assign(1, all);
    }
    // Overlapping rectangles become one where that draws no more pixels than the two apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < damage_.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < damage_.size() && !merged; ++j) {
                const PixelRect& a = damage_[i];
                const PixelRect& b = damage_[j];
                const int ux0 = std::min(a.x, b.x), uy0 = std::min(a.y, b.y);
                const int ux1 = std::max(a.x + a.width, b.x + b.width), uy1 = std::max(a.y + a.height, b.y + b.height);
                const int ix0 = std::max(a.x, b.x), iy0 = std::max(a.y, b.y);
                const int ix1 = std::min(a.x + a.width, b.x + b.width), iy1 = std::min(a.y + a.height, b.y + b.height);
                const long long overlap = ix1 > ix0 && iy1 > iy0 ? static_cast<long long>(ix1 - ix0) * (iy1 - iy0) : 0;
                const long long together = static_cast<long long>(ux1 - ux0) * (uy1 - uy0);
                if (together <= a.area() + b.area() - overlap) {
                    damage_[i] = {ux0, uy0, ux1 - ux0, uy1 - uy0};
                    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
    // Each damaged rectangle is drawn into a scratch surface a few pixels larger and only its inside copied
    // back: where Cairo cuts a shape at a clip or surface edge it rounds the cut, which changes the coverage
    // of the pixels next to that edge, so no edge of the scratch surface may lie next to a kept pixel unless
    // it is the bitmap's own edge (where a full redraw has it too).
    const ui::Rect frame = root_->frame();
    auto tileOf = [&](const PixelRect& d) {
        const int x0 = std::max(0, d.x - kEdgeMargin), y0 = std::max(0, d.y - kEdgeMargin);
        const int x1 = std::min(bitmap_.width, d.x + d.width + kEdgeMargin);
        const int y1 = std::min(bitmap_.height, d.y + d.height + kEdgeMargin);
        return PixelRect{x0, y0, x1 - x0, y1 - y0};
    };
    // One pass over the records marks each layer with the tiles its tree meets (a bit per tile, under a tag
    // for this pass); the drawing passes skip the rest without a look-up. Layers that meet no tile keep their
    // old mark: a stale mark that passes for this pass's can only add a layer that draws nothing in the tile.
    const std::uint64_t tag = (++markCount_ & 0xFFFF) << kMarkBits;
    std::vector<ui::Rect> tiles;
    ui::Rect anyTile;
    for (const PixelRect& d : damage_) {
        tiles.push_back(toRect(tileOf(d)));
        anyTile = unite(anyTile, tiles.back());
    }
    for (const auto& [layer, record] : records_) {
        if (!meets(record.tree, anyTile)) {
            continue;
        }
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (meets(record.tree, tiles[i])) {
                bits |= std::uint64_t{1} << i;
            }
        }
        if (bits != 0) {
            layer->setRendererMark(tag | bits);
        }
    }
    cairo_surface_flush(surface_);
    for (std::size_t i = 0; i < damage_.size(); ++i) {
        const PixelRect& d = damage_[i];
        const PixelRect t = tileOf(d);
        const int x0 = t.x, y0 = t.y, x1 = t.x + t.width, y1 = t.y + t.height;
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, x1 - x0);
        scratch_.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(y1 - y0), 0);
        cairo_surface_t* tile =
            cairo_image_surface_create_for_data(scratch_.data(), CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0, stride);
        cairo_t* cr = cairo_create(tile);
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, scale_, scale_);
        cairo_translate(cr, -frame.origin.x, -frame.origin.y);
        const std::uint64_t bit = std::uint64_t{1} << i;
        const LayerFilter filter = [tag, bit](const ui::Layer& layer) {
            const std::uint64_t mark = layer.rendererMark();
            return (mark & ~kMarkMask) == tag && (mark & bit) != 0;
        };
        drawLayerTree(cr, *root_->layer(), &filter);
        cairo_destroy(cr);
        cairo_surface_flush(tile);
        cairo_surface_destroy(tile);
        for (int y = d.y; y < d.y + d.height; ++y) {
            std::memcpy(bitmap_.pixels.data() + static_cast<std::size_t>(y) * bitmap_.stride + d.x * 4,
                        scratch_.data() + static_cast<std::size_t>(y - y0) * stride + (d.x - x0) * 4,
                        static_cast<std::size_t>(d.width) * 4);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

} // namespace render

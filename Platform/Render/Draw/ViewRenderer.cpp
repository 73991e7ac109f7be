#include "Render/Draw/ViewRenderer.h"

#include "Render/Draw/CairoShapes.h"
#include "Render/Draw/ControlLook.h"
#include "Render/Draw/LayerDrawing.h"
#include "Render/Text/TextMeasure.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/Slider.h"
#include "UIKit/Controls/Switch.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Core/BitmapContext.h"
#include "UIKit/Core/GradientLayer.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/ShapeLayer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace render {
namespace {

ui::ViewContentMode gravityMode(const std::string& gravity) {
    if (gravity == ui::kCAGravityResizeAspect) {
        return ui::ViewContentModeScaleAspectFit;
    }
    if (gravity == ui::kCAGravityResizeAspectFill) {
        return ui::ViewContentModeScaleAspectFill;
    }
    if (gravity == ui::kCAGravityCenter) {
        return ui::ViewContentModeCenter;
    }
    return ui::ViewContentModeScaleToFill;
}

void drawImage(cairo_t* cr, const ui::Image& image, const ui::Rect& rect, const ui::View* view) {
    ui::BitmapContext context(cr);
    if (image.renderingMode() == ui::ImageRenderingModeAlwaysTemplate && !image.tintColor()) {
        // Template images take the view's tint (the context fills an untinted template with its fill colour).
        context.setFillColor(view ? view->tintColor() : ui::Color::systemBlueColor());
    }
    context.drawImage(image, rect);
}

void drawLabel(cairo_t* cr, const ui::Label& label) {
    if (label.text().empty()) {
        return;
    }
    const ui::Rect bounds = label.bounds();
    const ui::Rect textRect = label.textRectForBounds(bounds, label.numberOfLines());
    TextLayoutRequest request = label.textLayoutRequest(bounds.size.width);
    const TextLayoutResult measured = TextMeasure::measure(request);
    double x = bounds.origin.x;
    const bool truncating = request.lineBreakMode == LineBreakMode::TruncateTail ||
                            request.lineBreakMode == LineBreakMode::TruncateHead ||
                            request.lineBreakMode == LineBreakMode::TruncateMiddle;
    // One-line text is laid out without a width, so its alignment is applied here.
    if (request.numberOfLines == 1 && !truncating) {
        const double slack = std::max(0.0, bounds.size.width - measured.width);
        if (request.alignment == TextAlignment::Center) {
            x += slack / 2;
        } else if (request.alignment == TextAlignment::Right) {
            x += slack;
        }
    }
    cairo_save(cr);
    cairo_rectangle(cr, bounds.origin.x, bounds.origin.y, bounds.size.width, bounds.size.height);
    cairo_clip(cr);
    TextMeasure::draw(cr, request, x, textRect.origin.y);
    cairo_restore(cr);
}

// One line of field text (or its placeholder) centred vertically in `rect`.
void drawFieldText(cairo_t* cr, const ui::TextField& field) {
    const ui::Rect rect = field.textRectForBounds(field.bounds());
    ui::AttributedString text;
    if (!field.text().empty()) {
        ui::TextAttributes attributes;
        attributes.font = field.font();
        attributes.foregroundColor = field.textColor();
        text = ui::AttributedString(field.displayedText(), attributes);
    } else if (field.attributedPlaceholder()) {
        text = *field.attributedPlaceholder();
    } else if (field.placeholder()) {
        ui::TextAttributes attributes;
        attributes.font = field.font();
        attributes.foregroundColor = ui::Color::placeholderTextColor();
        text = ui::AttributedString(*field.placeholder(), attributes);
    }
    if (text.length() == 0) {
        return;
    }
    TextLayoutRequest request = text.layoutRequest(0, 1);
    if (!request.runs.empty() && request.runs.front().font) {
        request.font = *request.runs.front().font;
    }
    const TextLayoutResult measured = TextMeasure::measure(request);
    double x = rect.origin.x;
    const double slack = std::max(0.0, rect.size.width - measured.width);
    if (field.textAlignment() == ui::TextAlignmentCenter) {
        x += slack / 2;
    } else if (field.textAlignment() == ui::TextAlignmentRight) {
        x += slack;
    }
    cairo_save(cr);
    cairo_rectangle(cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_clip(cr);
    TextMeasure::draw(cr, request, x, rect.origin.y + (rect.size.height - measured.height) / 2);
    cairo_restore(cr);
}

void drawTextViewText(cairo_t* cr, ui::TextView& textView) {
    const ui::EdgeInsets inset = textView.textContainerInset();
    const ui::Rect bounds = textView.bounds();
    const double width = std::max(0.0, bounds.size.width - inset.left - inset.right);
    // The text scrolls with the content: it starts at the content origin, not the visible top.
    TextMeasure::draw(cr, textView.attributedText().layoutRequest(width, 0), inset.left, inset.top);
}

void drawViewContent(cairo_t* cr, ui::View& view) {
    if (auto* label = dynamic_cast<ui::Label*>(&view)) {
        drawLabel(cr, *label);
    } else if (auto* field = dynamic_cast<ui::TextField*>(&view)) {
        drawFieldText(cr, *field);
    } else if (auto* textView = dynamic_cast<ui::TextView*>(&view)) {
        drawTextViewText(cr, *textView);
    } else if (auto* imageView = dynamic_cast<ui::ImageView*>(&view)) {
        if (const auto image = imageView->displayedImage()) {
            drawImage(cr, *image, imageView->imageRect(), &view);
        }
    } else {
        drawControlLook(cr, view);
    }
    ui::BitmapContext context(cr);
    ui::GraphicsContext::pushCurrent(&context);
    view.draw(context, view.bounds());
    ui::GraphicsContext::popCurrent();
}

void drawLayer(cairo_t* cr, ui::Layer& layer, const LayerFilter* filter = nullptr);

void drawShape(cairo_t* cr, const ui::ShapeLayer& shape) {
    if (!shape.path() || shape.path()->isEmpty()) {
        return;
    }
    ui::BezierPath path = *shape.path();
    path.usesEvenOddFillRule = shape.fillRule() == ui::kCAFillRuleEvenOdd;
    ui::BitmapContext context(cr);
    if (shape.fillColor()) {
        context.setFillColor(*shape.fillColor());
        context.fillPath(path);
    }
    const double start = std::clamp(shape.strokeStart(), 0.0, 1.0);
    const double end = std::clamp(shape.strokeEnd(), 0.0, 1.0);
    if (!shape.strokeColor() || shape.lineWidth() <= 0 || end <= start) {
        return;
    }
    context.setStrokeColor(*shape.strokeColor());
    context.setLineWidth(shape.lineWidth());
    context.setLineCap(shape.lineCap() == ui::kCALineCapRound    ? ui::LineCapRound
                       : shape.lineCap() == ui::kCALineCapSquare ? ui::LineCapSquare
                                                                 : ui::LineCapButt);
    context.setLineJoin(shape.lineJoin() == ui::kCALineJoinRound   ? ui::LineJoinRound
                        : shape.lineJoin() == ui::kCALineJoinBevel ? ui::LineJoinBevel
                                                                   : ui::LineJoinMiter);
    if (start > 0 || end < 1) {
        // A partial stroke (progress rings) is a dash covering [start, end] of the path's length.
        const auto points = path.flattened(32);
        double length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            length += ui::distance(points[i - 1], points[i]);
        }
        context.setLineDash(-start * length, {(end - start) * length, length + 1});
    } else if (!shape.lineDashPattern().empty()) {
        context.setLineDash(shape.lineDashPhase(), shape.lineDashPattern());
    }
    context.strokePath(path);
}

void drawGradient(cairo_t* cr, const ui::GradientLayer& gradient, const ui::Rect& bounds) {
    if (gradient.colors().empty()) {
        return;
    }
    ui::BitmapContext context(cr);
    context.saveGState();
    context.clipToRect(bounds);
    auto point = [&](ui::Point unit) {
        return ui::Point{bounds.origin.x + unit.x * bounds.size.width, bounds.origin.y + unit.y * bounds.size.height};
    };
    if (gradient.type() == ui::kCAGradientLayerRadial) {
        const ui::Point centre = point(gradient.startPoint());
        const ui::Point edge = point(gradient.endPoint());
        const double radius = std::max(std::abs(edge.x - centre.x), std::abs(edge.y - centre.y));
        context.drawRadialGradient(gradient.colors(), gradient.locations(), centre, 0, centre, radius);
    } else {
        context.drawLinearGradient(gradient.colors(), gradient.locations(), point(gradient.startPoint()),
                                   point(gradient.endPoint()));
    }
    context.restoreGState();
}

void drawShadow(cairo_t* cr, const ui::Layer& layer, const ui::Rect& bounds) {
    if (layer.shadowOpacity() <= 0 || !layer.shadowColor()) {
        return;
    }
    const bool hasShape = layer.backgroundColor() || layer.shadowPath() || layer.contents();
    if (!hasShape) {
        return;
    }
    const ui::Color color = *layer.shadowColor();
    const ui::Size offset = layer.shadowOffset();
    const double radius = std::max(0.0, layer.shadowRadius());
    // A soft edge from a few widening, fading copies of the shape.
    const int steps = radius > 0 ? 4 : 1;
    cairo_save(cr);
    cairo_translate(cr, offset.width, offset.height);
    for (int i = steps; i >= 1; --i) {
        const double spread = radius * i / steps;
        if (layer.shadowPath()) {
            ui::BitmapContext context(cr);
            context.setFillColor(color.colorWithAlphaComponent(color.alpha() * layer.shadowOpacity() / steps));
            context.fillPath(*layer.shadowPath());
            continue;
        }
        roundedRect(cr, bounds.insetBy(-spread / 2, -spread / 2), layer.cornerRadius() + spread / 2,
                    layer.maskedCorners());
        setColor(cr, color, layer.shadowOpacity() / steps);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawLayer(cairo_t* cr, ui::Layer& layer, const LayerFilter* filter) {
    if (layer.isHidden() || layer.opacity() <= 0) {
        return;
    }
    ui::View* view = layer.ownerView();
    const ui::Rect bounds = layer.bounds();
    cairo_save(cr);
    const ui::Point position = layer.position();
    const ui::Point anchor = layer.anchorPoint();
    cairo_translate(cr, position.x, position.y);
    const ui::AffineTransform t = layer.affineTransform();
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr, &m);
    cairo_translate(cr, -anchor.x * bounds.size.width - bounds.origin.x,
                    -anchor.y * bounds.size.height - bounds.origin.y);

    const bool group = layer.opacity() < 1 || layer.mask();
    drawShadow(cr, layer, bounds);
    if (group) {
        cairo_push_group(cr);
    }
    if (const auto& bg = layer.backgroundColor(); bg && bg->alpha() > 0) {
        roundedRect(cr, bounds, layer.cornerRadius(), layer.maskedCorners());
        setColor(cr, *bg);
        cairo_fill(cr);
    }
    cairo_save(cr);
    if (layer.masksToBounds()) {
        roundedRect(cr, bounds, layer.cornerRadius(), layer.maskedCorners());
        cairo_clip(cr);
    }
    if (const auto& contents = layer.contents()) {
        drawImage(cr, *contents,
                  ui::ImageView::imageRect(gravityMode(layer.contentsGravity()), bounds, contents->size()), view);
    }
    if (auto* gradient = dynamic_cast<ui::GradientLayer*>(&layer)) {
        drawGradient(cr, *gradient, bounds);
    }
    {
        // Custom drawing stays within the layer (as a backing store would keep it), so damage can be exact.
        auto clipped = [&](auto draw) {
            const ui::Rect extent = ownDrawingExtent(layer);
            cairo_save(cr);
            cairo_rectangle(cr, extent.origin.x, extent.origin.y, extent.size.width, extent.size.height);
            cairo_clip(cr);
            draw();
            cairo_restore(cr);
        };
        // Plain layers and views draw nothing of their own (most of a seat map or a list): skip the set-up.
        const std::type_info& type = typeid(layer);
        if (type != typeid(ui::Layer) && type != typeid(ui::ShapeLayer) && type != typeid(ui::GradientLayer)) {
            clipped([&] {
                ui::BitmapContext context(cr);
                layer.drawInContext(context);
            });
        }
        if (auto* shape = dynamic_cast<ui::ShapeLayer*>(&layer)) {
            drawShape(cr, *shape);
        }
        if (view && typeid(*view) != typeid(ui::View)) {
            clipped([&] { drawViewContent(cr, *view); });
        }
    }
    forEachSublayerInDrawingOrder(layer, [&](ui::Layer& sub) {
        if (!filter || (*filter)(sub)) {
            drawLayer(cr, sub, filter);
        }
    });
    cairo_restore(cr);
    if (layer.borderWidth() > 0 && layer.borderColor().alpha() > 0) {
        const double w = layer.borderWidth();
        roundedRect(cr, bounds.insetBy(w / 2, w / 2), std::max(0.0, layer.cornerRadius() - w / 2),
                    layer.maskedCorners());
        cairo_set_line_width(cr, w);
        setColor(cr, layer.borderColor());
        cairo_stroke(cr);
    }
    if (group) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        if (const auto& mask = layer.mask()) {
            // The mask layer's alpha, drawn in this layer's coordinates, cuts the content.
            cairo_push_group(cr);
            drawLayer(cr, *mask);
            cairo_pattern_t* alpha = cairo_pop_group(cr);
            cairo_push_group(cr);
            cairo_set_source(cr, content);
            cairo_mask(cr, alpha);
            cairo_pattern_destroy(alpha);
            cairo_pattern_destroy(content);
            content = cairo_pop_group(cr);
        }
        cairo_set_source(cr, content);
        cairo_paint_with_alpha(cr, layer.opacity());
        cairo_pattern_destroy(content);
    }
    cairo_restore(cr);
}

// A layer in its own coordinate space: undo what drawLayer applies for its place in the superlayer.
void drawLayerInOwnSpace(cairo_t* cr, ui::Layer& layer) {
    const ui::Rect bounds = layer.bounds();
    const ui::Point position = layer.position();
    const ui::Point anchor = layer.anchorPoint();
    const ui::AffineTransform t = layer.affineTransform();
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) {
        return; // scaled to nothing
    }
    cairo_save(cr);
    cairo_translate(cr, anchor.x * bounds.size.width + bounds.origin.x,
                    anchor.y * bounds.size.height + bounds.origin.y);
    cairo_transform(cr, &m);
    cairo_translate(cr, -position.x, -position.y);
    drawLayer(cr, layer);
    cairo_restore(cr);
}

void renderLayer(ui::Layer& layer, ui::GraphicsContext& context) {
    if (auto* bitmap = dynamic_cast<ui::BitmapContext*>(&context)) {
        drawLayerInOwnSpace(bitmap->cairoContext(), layer);
    }
}

// Programs that draw views get layer snapshots with it.
const bool kLayerRendererInstalled = (ui::Layer::setRenderer(renderLayer), true);

} // namespace

void drawLayerTree(cairo_t* cr, ui::Layer& layer, const LayerFilter* filter) {
    drawLayer(cr, layer, filter);
}

ui::Rect ownDrawingExtent(const ui::Layer& layer) {
    // A view's own drawing is clipped to its bounds, as a backing store would keep it; only the thumbs of
    // switches and sliders cast their shadow a little beyond.
    constexpr double kThumbShadow = 4;
    const ui::Rect bounds = layer.bounds();
    const ui::View* view = layer.ownerView();
    ui::Rect extent = bounds;
    // Plain views (most of a seat map or a list) need none of the look-ups below.
    if (view && typeid(*view) != typeid(ui::View)) {
        if (dynamic_cast<const ui::Switch*>(view) || dynamic_cast<const ui::Slider*>(view)) {
            extent = bounds.insetBy(-kThumbShadow, -kThumbShadow);
        } else if (const auto* imageView = dynamic_cast<const ui::ImageView*>(view);
                   imageView && imageView->displayedImage()) {
            extent = extent.unionWith(imageView->imageRect().insetBy(-1, -1));
        }
    }
    if (const auto& contents = layer.contents()) {
        extent = extent.unionWith(
            ui::ImageView::imageRect(gravityMode(layer.contentsGravity()), bounds, contents->size()).insetBy(-1, -1));
    }
    if (const auto* shape = dynamic_cast<const ui::ShapeLayer*>(&layer); shape && shape->path()) {
        // Miter joins reach furthest: half the line width times the miter limit.
        const double reach = shape->lineWidth() / 2 * std::max(1.0, shape->miterLimit()) + 1;
        extent = extent.unionWith(shape->path()->bounds().insetBy(-reach, -reach));
    }
    if (layer.shadowOpacity() > 0 && layer.shadowColor()) {
        const ui::Rect shape = layer.shadowPath() ? layer.shadowPath()->bounds() : bounds;
        const double reach = std::max(0.0, layer.shadowRadius()) + 1;
        extent = extent.unionWith(
            shape.offsetBy(layer.shadowOffset().width, layer.shadowOffset().height).insetBy(-reach, -reach));
    }
    return extent;
}

void ViewRenderer::registerLibraryHooks() {
    ui::Layer::setRenderer(renderLayer);
}

void ViewRenderer::drawView(cairo_t* context, const ui::View& view) {
    if (view.layer()) {
        drawLayer(context, *view.layer());
    }
}

std::shared_ptr<ui::Image::Bitmap> ViewRenderer::renderBitmap(const std::shared_ptr<ui::View>& root, double scale) {
    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    if (!root) {
        return bitmap;
    }
    root->layoutIfNeeded();
    const ui::Rect frame = root->frame();
    bitmap->width = std::max(1, static_cast<int>(std::lround(frame.size.width * scale)));
    bitmap->height = std::max(1, static_cast<int>(std::lround(frame.size.height * scale)));
    bitmap->stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap->width);
    bitmap->pixels.assign(static_cast<std::size_t>(bitmap->stride) * bitmap->height, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap->pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   bitmap->width, bitmap->height, bitmap->stride);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    // The root is drawn at its own origin.
    cairo_translate(cr, -frame.origin.x, -frame.origin.y);
    drawView(cr, *root);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return bitmap;
}

bool ViewRenderer::writePNG(const ui::Image::Bitmap& bitmap, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(const_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.stride);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

bool ViewRenderer::writePNG(const std::shared_ptr<ui::View>& root, const std::string& path, double scale) {
    auto bitmap = renderBitmap(root, scale);
    return writePNG(*bitmap, path);
}

} // namespace render

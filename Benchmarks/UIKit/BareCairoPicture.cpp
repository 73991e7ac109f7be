#include "BareCairoPicture.h"

#include "Render/Draw/CairoShapes.h"
#include "Render/Text/TextMeasure.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace bench {
namespace {

void collect(const ui::View& view, const ui::View* skip, std::size_t* skipAt, Picture& picture) {
    if (&view == skip && skipAt) {
        *skipAt = picture.size();
    }
    if (&view == skip || view.isHidden() || view.alpha() <= 0) {
        return;
    }
    const ui::Rect frame = view.convertRectToView(view.bounds(), static_cast<const ui::View*>(nullptr));
    if (const auto bg = view.backgroundColor(); bg && bg->alpha() > 0) {
        picture.push_back(Fill{frame, *bg, view.layer()->cornerRadius()});
    }
    if (const auto* label = dynamic_cast<const ui::Label*>(&view); label && !label->text().empty()) {
        const auto request = label->textLayoutRequest(label->bounds().size.width);
        const auto measured = render::TextMeasure::measure(request);
        const ui::Rect textRect = label->textRectForBounds(label->bounds(), label->numberOfLines());
        double x = frame.origin.x;
        if (label->textAlignment() == ui::TextAlignmentCenter) {
            x += std::max(0.0, frame.size.width - measured.width) / 2;
        }
        picture.push_back(Text{label->text(),
                               label->font(),
                               label->textColor(),
                               {x, frame.origin.y + textRect.origin.y - label->bounds().origin.y},
                               render::TextMeasure::resolvedFamily(label->font().familyName())});
    }
    for (const auto& sub : view.subviews()) {
        collect(*sub, skip, skipAt, picture);
    }
}

} // namespace

Picture pictureOf(const ui::View& root, const ui::View* skip, std::size_t* skipAt) {
    Picture picture;
    collect(root, skip, skipAt, picture);
    return picture;
}

BareDrawer::BareDrawer(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout_), options);
    pango_cairo_context_set_resolution(pango_layout_get_context(layout_), 72.0);
    pango_context_set_round_glyph_positions(pango_layout_get_context(layout_), FALSE);
    cairo_font_options_destroy(options);
}

BareDrawer::~BareDrawer() {
    g_object_unref(layout_);
}

void BareDrawer::fill(const Fill& f, double dx, double dy) {
    render::roundedRect(cr_, f.rect.offsetBy(dx, dy), f.radius);
    render::setColor(cr_, f.color);
    cairo_fill(cr_);
}

void BareDrawer::text(const Text& t, double dx, double dy) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, t.family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(ui::Font::cssWeight(t.font.weight())));
    pango_font_description_set_absolute_size(description, t.font.pointSize() * PANGO_SCALE);
    pango_layout_set_font_description(layout_, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout_, t.text.data(), static_cast<int>(t.text.size()));
    cairo_move_to(cr_, t.origin.x + dx, t.origin.y + dy);
    cairo_set_source_rgba(cr_, t.color.red(), t.color.green(), t.color.blue(), t.color.alpha());
    pango_cairo_show_layout(cr_, layout_);
}

void BareDrawer::draw(const Picture& picture, double dx, double dy) {
    draw(picture, 0, picture.size(), dx, dy);
}

void BareDrawer::draw(const Picture& picture, std::size_t from, std::size_t to, double dx, double dy) {
    for (std::size_t i = from; i < to && i < picture.size(); ++i) {
        if (const auto* f = std::get_if<Fill>(&picture[i])) {
            fill(*f, dx, dy);
        } else {
            text(std::get<Text>(picture[i]), dx, dy);
        }
    }
}

Surface::Surface(int width, int height, double scale)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(surface)) {
    cairo_scale(cr, scale, scale);
}

Surface::~Surface() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace bench

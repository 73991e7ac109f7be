#include "Render/Draw/ControlLook.h"

#include "Render/Draw/CairoShapes.h"
#include "Render/Text/TextMeasure.h"
#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/PageControl.h"
#include "UIKit/Controls/ProgressView.h"
#include "UIKit/Controls/SegmentedControl.h"
#include "UIKit/Controls/Slider.h"
#include "UIKit/Controls/Stepper.h"
#include "UIKit/Controls/Switch.h"
#include "UIKit/Controls/VisualEffectView.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/BitmapContext.h"
#include "UIKit/Core/Image.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using ui::Color;
using ui::Rect;

// The light-appearance fills of the platform's controls, as seen over white.
Color trackOffColor() {
    return Color::colorWithRGB(0xE9E9EB);
}
Color fillColor() { // segmented control and stepper background (a 12 % grey)
    return Color::colorWithRGB(0x767680, 0.12);
}
Color pressedFillColor() {
    return Color::colorWithRGB(0x767680, 0.2);
}
Color dividerColor() {
    return Color::colorWithRGB(0x3C3C43, 0.3);
}
constexpr double kDisabledAlpha = 0.5;

void fillCircle(cairo_t* cr, double cx, double cy, double radius, const Color& color) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    setColor(cr, color);
    cairo_fill(cr);
}

// A soft drop shadow under a rounded rectangle: `rings` faint fills, each `spread` wider, `drop` lower.
void dropShadow(cairo_t* cr, const Rect& r, double radius, int rings, double spread, double drop) {
    for (int i = rings; i >= 1; --i) {
        roundedRect(cr, r.offsetBy(0, drop).insetBy(-i * spread, -i * spread), radius + i * spread);
        setColor(cr, Color(0, 0, 0, 0.05));
        cairo_fill(cr);
    }
}

// A raised white knob (switch and slider thumbs): a soft drop shadow, a hairline edge and the fill.
void drawKnob(cairo_t* cr, const Rect& r, const Color& fill) {
    const double radius = std::min(r.width(), r.height()) / 2;
    dropShadow(cr, r, radius, 3, 0.7, 1.5);
    roundedRect(cr, r.insetBy(-0.5, -0.5), radius + 0.5);
    setColor(cr, Color(0, 0, 0, 0.06));
    cairo_fill(cr);
    roundedRect(cr, r, radius);
    setColor(cr, fill);
    cairo_fill(cr);
}

void drawSwitch(cairo_t* cr, const ui::Switch& control) {
    const Rect b = control.bounds();
    const Rect track{b.origin, ui::Switch::kSize};
    const bool on = control.isOn();
    // Off, the track takes the switch's own tint (not an inherited one, which would colour every switch).
    const Color trackColor = on ? control.onTintColor().value_or(Color::systemGreenColor())
                                : control.ownTintColor().value_or(trackOffColor());
    roundedRect(cr, track, track.height() / 2);
    setColor(cr, trackColor);
    cairo_fill(cr);
    // A pressed thumb stretches towards the middle.
    const double inset = 2;
    const double diameter = track.height() - 2 * inset;
    const double width = control.isHighlighted() ? diameter + 7 : diameter;
    const double x = on ? track.maxX() - inset - width : track.minX() + inset;
    drawKnob(cr, {x, track.minY() + inset, width, diameter}, control.thumbTintColor().value_or(Color::whiteColor()));
}

void drawSlider(cairo_t* cr, const ui::Slider& slider) {
    const Rect b = slider.bounds();
    const Rect track = slider.trackRectForBounds(b);
    const Rect thumb = slider.thumbRectForBounds(b, track, slider.value());
    const double split = std::clamp(thumb.midX(), track.minX(), track.maxX());
    cairo_save(cr);
    roundedRect(cr, track, track.height() / 2);
    cairo_clip(cr);
    setColor(cr, slider.minimumTrackTintColor().value_or(slider.tintColor()));
    cairo_rectangle(cr, track.minX(), track.minY(), split - track.minX(), track.height());
    cairo_fill(cr);
    setColor(cr, slider.maximumTrackTintColor().value_or(Color::colorWithRGB(0xE5E5EA)));
    cairo_rectangle(cr, split, track.minY(), track.maxX() - split, track.height());
    cairo_fill(cr);
    cairo_restore(cr);
    if (const auto image = slider.currentThumbImage()) {
        ui::BitmapContext context(cr);
        context.drawImage(*image, thumb);
        return;
    }
    const Color fill = slider.thumbTintColor().value_or(Color::whiteColor());
    drawKnob(cr, thumb, slider.isHighlighted() && !slider.thumbTintColor() ? Color::systemGray6Color() : fill);
}

ui::TextAttributes segmentTitleAttributes(const ui::SegmentedControl& control, bool selected, bool highlighted,
                                          bool enabled) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFontOfSize(13, selected ? ui::FontWeightSemibold : ui::FontWeightRegular);
    attributes.foregroundColor = enabled ? Color::labelColor() : Color::tertiaryLabelColor();
    auto apply = [&](ui::ControlState state) {
        if (auto own = control.titleTextAttributesForState(state)) {
            attributes.merge(*own);
        }
    };
    apply(ui::ControlStateNormal);
    if (selected) {
        apply(ui::ControlStateSelected);
    }
    if (highlighted) {
        apply(ui::ControlStateHighlighted);
    }
    if (!enabled) {
        apply(ui::ControlStateDisabled);
    }
    return attributes;
}

void drawSegmentedControl(cairo_t* cr, const ui::SegmentedControl& control) {
    const Rect b = control.bounds();
    const long count = control.numberOfSegments();
    const long selected = control.selectedSegmentIndex();
    const long pressed = control.highlightedSegmentIndex();
    constexpr double kInset = 2, kOuterRadius = 9, kInnerRadius = 7;
    roundedRect(cr, b, kOuterRadius);
    setColor(cr, fillColor());
    cairo_fill(cr);
    // Dividers between two unselected segments.
    for (long i = 1; i < count; ++i) {
        if (i == selected || i - 1 == selected) {
            continue;
        }
        const Rect r = control.rectForSegmentAtIndex(i);
        const double h = std::max(0.0, r.height() - 16);
        cairo_rectangle(cr, r.minX() - 0.5, r.midY() - h / 2, 1, h);
        setColor(cr, dividerColor());
        cairo_fill(cr);
    }
    if (pressed != ui::SegmentedControlNoSegment && pressed != selected) {
        roundedRect(cr, control.rectForSegmentAtIndex(pressed).insetBy(kInset, kInset), kInnerRadius);
        setColor(cr, pressedFillColor());
        cairo_fill(cr);
    }
    if (selected != ui::SegmentedControlNoSegment) {
        const Rect r = control.rectForSegmentAtIndex(selected).insetBy(kInset, kInset);
        Color fill = control.selectedSegmentTintColor().value_or(Color::whiteColor());
        if (pressed == selected && !control.selectedSegmentTintColor()) {
            fill = Color::systemGray6Color();
        }
        dropShadow(cr, r, kInnerRadius, 2, 0.5, 1);
        roundedRect(cr, r, kInnerRadius);
        setColor(cr, fill);
        cairo_fill(cr);
    }
    for (long i = 0; i < count; ++i) {
        const Rect r = control.rectForSegmentAtIndex(i);
        const bool enabled = control.isEnabledForSegmentAtIndex(i);
        const auto attributes = segmentTitleAttributes(control, i == selected, i == pressed, enabled);
        if (const auto title = control.titleForSegmentAtIndex(i)) {
            TextLayoutRequest request = ui::AttributedString(*title, attributes).layoutRequest(0, 1);
            if (!request.runs.empty() && request.runs.front().font) {
                request.font = *request.runs.front().font;
            }
            const TextLayoutResult measured = TextMeasure::measure(request);
            cairo_save(cr);
            cairo_rectangle(cr, r.minX() + 4, r.minY(), std::max(0.0, r.width() - 8), r.height());
            cairo_clip(cr);
            TextMeasure::draw(cr, request, r.midX() - std::min(measured.width, r.width() - 8) / 2,
                              r.midY() - measured.height / 2);
            cairo_restore(cr);
        } else if (const auto image = control.imageForSegmentAtIndex(i)) {
            const ui::Size s = image->size();
            ui::BitmapContext context(cr);
            context.setFillColor(attributes.foregroundColor.value_or(Color::labelColor()));
            context.drawImage(*image, {r.midX() - s.width / 2, r.midY() - s.height / 2, s.width, s.height});
        }
    }
}

void drawStepper(cairo_t* cr, const ui::Stepper& stepper) {
    const Rect b{stepper.bounds().origin, ui::Stepper::kSize};
    constexpr double kRadius = 8;
    roundedRect(cr, b, kRadius);
    setColor(cr, fillColor());
    cairo_fill(cr);
    const double half = b.width() / 2;
    if (const int step = stepper.highlightedStep(); step != 0) {
        cairo_save(cr);
        roundedRect(cr, b, kRadius);
        cairo_clip(cr);
        cairo_rectangle(cr, step < 0 ? b.minX() : b.minX() + half, b.minY(), half, b.height());
        setColor(cr, pressedFillColor());
        cairo_fill(cr);
        cairo_restore(cr);
    }
    const double dividerHeight = 18;
    cairo_rectangle(cr, b.minX() + half - 0.5, b.midY() - dividerHeight / 2, 1, dividerHeight);
    setColor(cr, dividerColor());
    cairo_fill(cr);
    // An end that cannot step further (and does not wrap) is drawn disabled.
    const bool canDecrement = stepper.wraps() || stepper.value() > stepper.minimumValue();
    const bool canIncrement = stepper.wraps() || stepper.value() < stepper.maximumValue();
    constexpr double kGlyph = 14, kStroke = 2;
    auto glyph = [&](double cx, bool plus, bool enabled) {
        setColor(cr, enabled ? Color::labelColor() : Color::tertiaryLabelColor());
        const double cy = b.midY();
        cairo_rectangle(cr, cx - kGlyph / 2, cy - kStroke / 2, kGlyph, kStroke);
        if (plus) {
            cairo_rectangle(cr, cx - kStroke / 2, cy - kGlyph / 2, kStroke, (kGlyph - kStroke) / 2);
            cairo_rectangle(cr, cx - kStroke / 2, cy + kStroke / 2, kStroke, (kGlyph - kStroke) / 2);
        }
        cairo_fill(cr);
    };
    glyph(b.minX() + half / 2, false, canDecrement);
    glyph(b.minX() + half * 1.5, true, canIncrement);
}

void drawPageControl(cairo_t* cr, const ui::PageControl& control) {
    const long pages = control.numberOfPages();
    if (pages <= 0) {
        return;
    }
    const Rect b = control.bounds();
    constexpr double kDot = 7;
    const double start = b.midX() - static_cast<double>(pages) * ui::PageControl::kDotPitch / 2;
    const Color other = control.pageIndicatorTintColor().value_or(Color::labelColor().withAlpha(0.3));
    const Color current = control.currentPageIndicatorTintColor().value_or(Color::labelColor());
    for (long i = 0; i < pages; ++i) {
        const double cx = start + (static_cast<double>(i) + 0.5) * ui::PageControl::kDotPitch;
        fillCircle(cr, cx, b.midY(), kDot / 2, i == control.currentPage() ? current : other);
    }
}

void drawProgressView(cairo_t* cr, const ui::ProgressView& progress) {
    const Rect b = progress.bounds();
    const bool bar = progress.progressViewStyle() == ui::ProgressViewStyleBar;
    const double radius = bar ? 0 : b.height() / 2;
    const Color track = progress.trackTintColor().value_or(bar ? Color::clearColor() : Color::colorWithRGB(0xE5E5EA));
    cairo_save(cr);
    roundedRect(cr, b, radius);
    cairo_clip(cr);
    setColor(cr, track);
    cairo_paint(cr);
    const Rect filled = progress.progressRect();
    roundedRect(cr, filled, radius);
    setColor(cr, progress.progressTintColor().value_or(progress.tintColor()));
    cairo_fill(cr);
    cairo_restore(cr);
}

// Eight spokes, the top one full and each one behind it (anticlockwise) fainter. Drawn still: frames are
// drawn on change only, so the spin is left to the window host's animation clock.
void drawActivityIndicator(cairo_t* cr, const ui::ActivityIndicatorView& indicator) {
    const Rect b = indicator.bounds();
    const double radius = std::min(b.width(), b.height()) / 2;
    if (radius <= 0) {
        return;
    }
    const double width = radius * 0.2;
    const double inner = radius * 0.45, outer = radius - width / 2;
    const Color color = indicator.color();
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int behind = 0; behind < 8; ++behind) {
        const double angle = -M_PI / 2 - behind * M_PI / 4;
        const double c = std::cos(angle), s = std::sin(angle);
        cairo_new_path(cr);
        cairo_move_to(cr, b.midX() + c * inner, b.midY() + s * inner);
        cairo_line_to(cr, b.midX() + c * outer, b.midY() + s * outer);
        setColor(cr, color, 1 - behind * 0.1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The blur is stood in for by a translucent fill of the style's material colour.
void drawVisualEffect(cairo_t* cr, const ui::VisualEffectView& view) {
    const auto& effect = view.effect();
    if (!effect || effect->kind() != ui::VisualEffect::Kind::Blur) {
        return;
    }
    Color fill = Color::whiteColor();
    switch (effect->style()) {
    case ui::BlurEffectStyleExtraLight:
        fill = Color(1, 1, 1, 0.85);
        break;
    case ui::BlurEffectStyleLight:
        fill = Color(0.97, 0.97, 0.97, 0.75);
        break;
    case ui::BlurEffectStyleDark:
        fill = Color(0.11, 0.11, 0.12, 0.75);
        break;
    case ui::BlurEffectStyleProminent:
        fill = Color(0.93, 0.93, 0.94, 0.85);
        break;
    case ui::BlurEffectStyleSystemUltraThinMaterial:
        fill = Color(0.98, 0.98, 0.98, 0.45);
        break;
    case ui::BlurEffectStyleSystemThinMaterial:
        fill = Color(0.98, 0.98, 0.98, 0.65);
        break;
    case ui::BlurEffectStyleRegular:
    case ui::BlurEffectStyleSystemMaterial:
    default:
        fill = Color(0.98, 0.98, 0.98, 0.8);
        break;
    }
    const auto& layer = *view.layer();
    roundedRect(cr, view.bounds(), layer.cornerRadius(), layer.maskedCorners());
    setColor(cr, fill);
    cairo_fill(cr);
}

// Runs `draw`; a disabled control's drawing is composited at half opacity.
template <typename Draw> void dimmedWhenDisabled(cairo_t* cr, const ui::Control& control, Draw draw) {
    if (control.isEnabled()) {
        draw();
        return;
    }
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, kDisabledAlpha);
}

} // namespace

bool drawControlLook(cairo_t* cr, const ui::View& view) {
    if (const auto* control = dynamic_cast<const ui::Control*>(&view)) {
        if (const auto* s = dynamic_cast<const ui::Switch*>(control)) {
            dimmedWhenDisabled(cr, *s, [&] { drawSwitch(cr, *s); });
        } else if (const auto* slider = dynamic_cast<const ui::Slider*>(control)) {
            dimmedWhenDisabled(cr, *slider, [&] { drawSlider(cr, *slider); });
        } else if (const auto* segmented = dynamic_cast<const ui::SegmentedControl*>(control)) {
            dimmedWhenDisabled(cr, *segmented, [&] { drawSegmentedControl(cr, *segmented); });
        } else if (const auto* stepper = dynamic_cast<const ui::Stepper*>(control)) {
            dimmedWhenDisabled(cr, *stepper, [&] { drawStepper(cr, *stepper); });
        } else if (const auto* page = dynamic_cast<const ui::PageControl*>(control)) {
            dimmedWhenDisabled(cr, *page, [&] { drawPageControl(cr, *page); });
        } else {
            return false;
        }
        return true;
    }
    if (const auto* progress = dynamic_cast<const ui::ProgressView*>(&view)) {
        drawProgressView(cr, *progress);
    } else if (const auto* indicator = dynamic_cast<const ui::ActivityIndicatorView*>(&view)) {
        drawActivityIndicator(cr, *indicator);
    } else if (const auto* effect = dynamic_cast<const ui::VisualEffectView*>(&view)) {
        drawVisualEffect(cr, *effect);
    } else {
        return false;
    }
    return true;
}

} // namespace render

#pragma once
// The standard look of the toolkit's controls (switch, slider, segmented control, stepper, page control,
// progress view, activity indicator, visual-effect view) in every state, drawn with Cairo in the view's own
// coordinates. Disabled controls draw dimmed; tinted parts follow the view's (inherited) tint colour.

namespace ui {
class View;
}

typedef struct _cairo cairo_t;

namespace render {

// Draws the look of `view` when it is one of the controls above; false (nothing drawn) for other views.
bool drawControlLook(cairo_t* cr, const ui::View& view);

} // namespace render

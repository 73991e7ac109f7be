#pragma once
// The tap of a view that answers taps on itself (a banner, a popup's backdrop).

#include "UIKit/Controllers/TapGestureRecognizer.h"

#include <memory>

// On the view's first move to a superview (a view takes gesture recognisers only once it is owned), adds a
// tap that calls `fn(view, tap)` when it ends. The recogniser reaches the view through its own `view()`, so
// the view never holds itself.
template <class V, class F>
void addEndedTapOnFirstMove(V& view, std::shared_ptr<ui::GestureRecognizer>& recognizer, F fn) {
    if (recognizer) {
        return;
    }
    recognizer = std::make_shared<ui::TapGestureRecognizer>([fn = std::move(fn)](ui::GestureRecognizer& tap) {
        if (tap.state() != ui::GestureRecognizerStateEnded) {
            return;
        }
        if (auto target = std::dynamic_pointer_cast<V>(tap.view())) {
            fn(*target, tap);
        }
    });
    view.addGestureRecognizer(recognizer);
}

#pragma once
// Control events of a `ui` control as a stream: each time the control sends one of the events, a Unit on the
// main thread. The control is held weakly; the action is registered at subscription and removed on disposal.

#include "Rx/Observable.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Control.h"

#include <memory>

namespace rx {

[[nodiscard]] Observable<Unit> controlEvent(const std::shared_ptr<ui::Control>& control, ui::ControlEvents events);
// Taps of a button (touch up inside).
[[nodiscard]] Observable<Unit> tap(const std::shared_ptr<ui::Button>& button);

} // namespace rx

#pragma once
// Streams and binders of the common controls: texts of text fields and search bars, switch values, and the
// enabled, hidden, text, title and refreshing properties as binding targets.

#include "Rx/Binder.h"
#include "Rx/UI/ControlProperty.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Control.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/RefreshControl.h"
#include "UIKit/Controls/SearchBar.h"
#include "UIKit/Controls/Switch.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

namespace rx {

// The text at subscription, then after every editing event and value change.
[[nodiscard]] ControlProperty<std::string> text(const std::shared_ptr<ui::TextField>& textField);
// The search text at subscription, then after every edit of the bar's field.
[[nodiscard]] ControlProperty<std::string> text(const std::shared_ptr<ui::SearchBar>& searchBar);
// On or off at subscription, then after every value change.
[[nodiscard]] ControlProperty<bool> isOn(const std::shared_ptr<ui::Switch>& control);

[[nodiscard]] Binder<bool> isEnabled(const std::shared_ptr<ui::Control>& control);
[[nodiscard]] Binder<bool> isHidden(const std::shared_ptr<ui::View>& view);
[[nodiscard]] Binder<std::string> text(const std::shared_ptr<ui::Label>& label);
// The button's title for a state (normal unless given).
[[nodiscard]] Binder<std::string> title(const std::shared_ptr<ui::Button>& button,
                                        ui::ControlState state = ui::ControlStateNormal);
// Begins or ends refreshing.
[[nodiscard]] Binder<bool> isRefreshing(const std::shared_ptr<ui::RefreshControl>& refreshControl);

} // namespace rx

#pragma once
// Views that own one optional subview in a slot (background, accessory, header, side views) swap it here.

#include "UIKit/Core/View.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace ui {

// Takes the old view of `slot` out of its superview and puts `view` into `owner`, at `index` among the
// subviews when given (0 = behind the others), else in front.
void replaceSubview(View& owner, std::shared_ptr<View>& slot, std::shared_ptr<View> view,
                    std::optional<std::size_t> index = std::nullopt);

} // namespace ui

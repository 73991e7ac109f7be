#pragma once
// A value a layer property animation moves between (numbers, geometry, colours, transforms, paths, lists).

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Transform3D.h"

#include <variant>
#include <vector>

namespace ui {

using AnimationValue = std::variant<std::monostate, double, Point, Size, Rect, Color, Transform3D, BezierPath,
                                    std::vector<double>, std::vector<Color>>;

} // namespace ui

#pragma once
// Names shared by layout constraints, anchors and views: attributes, relations, priorities, axes.

#include "UIKit/Core/Geometry.h"

namespace ui {

enum LayoutAttribute : long {
    LayoutAttributeNotAnAttribute = 0,
    LayoutAttributeLeft = 1,
    LayoutAttributeRight,
    LayoutAttributeTop,
    LayoutAttributeBottom,
    LayoutAttributeLeading,
    LayoutAttributeTrailing,
    LayoutAttributeWidth,
    LayoutAttributeHeight,
    LayoutAttributeCenterX,
    LayoutAttributeCenterY,
    LayoutAttributeLastBaseline,
    LayoutAttributeFirstBaseline,
    LayoutAttributeLeftMargin,
    LayoutAttributeRightMargin,
    LayoutAttributeTopMargin,
    LayoutAttributeBottomMargin,
    LayoutAttributeLeadingMargin,
    LayoutAttributeTrailingMargin,
    LayoutAttributeCenterXWithinMargins,
    LayoutAttributeCenterYWithinMargins,
};

enum LayoutRelation : long {
    LayoutRelationLessThanOrEqual = -1,
    LayoutRelationEqual = 0,
    LayoutRelationGreaterThanOrEqual = 1,
};

enum LayoutConstraintAxis : long {
    LayoutConstraintAxisHorizontal = 0,
    LayoutConstraintAxisVertical = 1,
};

using LayoutPriority = float;
inline constexpr LayoutPriority LayoutPriorityRequired = 1000;
inline constexpr LayoutPriority LayoutPriorityDefaultHigh = 750;
inline constexpr LayoutPriority LayoutPriorityDragThatCanResizeScene = 510;
inline constexpr LayoutPriority LayoutPriorityDefaultLow = 250;
inline constexpr LayoutPriority LayoutPriorityFittingSizeLevel = 50;

// Intrinsic size of a view that has none along an axis.
inline constexpr double ViewNoIntrinsicMetric = -1;
// Targets for View::systemLayoutSizeFittingSize.
inline const Size LayoutFittingCompressedSize{0, 0};
inline const Size LayoutFittingExpandedSize{10000000, 10000000};

[[nodiscard]] const char* layoutAttributeName(LayoutAttribute attribute);

} // namespace ui

#include "UIKit/Core/LayoutTypes.h"

namespace ui {

const char* layoutAttributeName(LayoutAttribute attribute) {
    switch (attribute) {
    case LayoutAttributeLeft:
        return "left";
    case LayoutAttributeRight:
        return "right";
    case LayoutAttributeTop:
        return "top";
    case LayoutAttributeBottom:
        return "bottom";
    case LayoutAttributeLeading:
        return "leading";
    case LayoutAttributeTrailing:
        return "trailing";
    case LayoutAttributeWidth:
        return "width";
    case LayoutAttributeHeight:
        return "height";
    case LayoutAttributeCenterX:
        return "centerX";
    case LayoutAttributeCenterY:
        return "centerY";
    case LayoutAttributeLastBaseline:
        return "lastBaseline";
    case LayoutAttributeFirstBaseline:
        return "firstBaseline";
    case LayoutAttributeLeftMargin:
        return "leftMargin";
    case LayoutAttributeRightMargin:
        return "rightMargin";
    case LayoutAttributeTopMargin:
        return "topMargin";
    case LayoutAttributeBottomMargin:
        return "bottomMargin";
    case LayoutAttributeLeadingMargin:
        return "leadingMargin";
    case LayoutAttributeTrailingMargin:
        return "trailingMargin";
    case LayoutAttributeCenterXWithinMargins:
        return "centerXWithinMargins";
    case LayoutAttributeCenterYWithinMargins:
        return "centerYWithinMargins";
    default:
        return "notAnAttribute";
    }
}

} // namespace ui

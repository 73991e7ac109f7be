#pragma once
// View helpers of the design's view categories: frame accessors, pinning to a superview or view, safe-area
// anchors, form and card looks, separator lines, and interface-file and reuse-identifier lookups by class.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <vector>

namespace VLView {

// --- Frame accessors ---------------------------------------------------------------------------------------
[[nodiscard]] double x(const ui::View& view);
[[nodiscard]] double y(const ui::View& view);
[[nodiscard]] double left(const ui::View& view);
[[nodiscard]] double top(const ui::View& view);
[[nodiscard]] double right(const ui::View& view);
[[nodiscard]] double bottom(const ui::View& view);
[[nodiscard]] double width(const ui::View& view);
[[nodiscard]] double height(const ui::View& view);
[[nodiscard]] double centerX(const ui::View& view);
[[nodiscard]] ui::Size size(const ui::View& view);
[[nodiscard]] ui::Point origin(const ui::View& view);
void setX(ui::View& view, double x);
void setY(ui::View& view, double y);
void setLeft(ui::View& view, double left);
void setTop(ui::View& view, double top);
void setWidth(ui::View& view, double width);
void setHeight(ui::View& view, double height);
void setSize(ui::View& view, ui::Size size);
void setOrigin(ui::View& view, ui::Point origin);

// --- Pinning (the view stops translating its autoresizing mask; the constraints come back active) -------
// Insets are distances inside the other view's edges. Without a superview nothing is pinned.
std::vector<ui::LayoutConstraintPtr> pinEdgesToSuperView(ui::View& view);
std::vector<ui::LayoutConstraintPtr> pinEdgesToSuperViewWithLeading(ui::View& view, double leading, double trailing,
                                                                    double top, double bottom);
std::vector<ui::LayoutConstraintPtr> pinEdgesToView(ui::View& view, ui::View& other);
std::vector<ui::LayoutConstraintPtr> pinEdgesToView(ui::View& view, ui::View& other, double leading, double trailing,
                                                    double top, double bottom);
std::vector<ui::LayoutConstraintPtr> pinEdgesToSafeArea(ui::View& view);
std::vector<ui::LayoutConstraintPtr> centerInSuperview(ui::View& view);
[[nodiscard]] ui::LayoutYAxisAnchor safeTopAnchor(ui::View& view);
[[nodiscard]] ui::LayoutYAxisAnchor safeBottomAnchor(ui::View& view);
[[nodiscard]] ui::LayoutXAxisAnchor safeLeadingAnchor(ui::View& view);
[[nodiscard]] ui::LayoutXAxisAnchor safeTrailingAnchor(ui::View& view);
// The active constraint of the view's superview (or the view) on that attribute of the view, if any.
[[nodiscard]] ui::LayoutConstraintPtr constraintForAttribute(ui::View& view, ui::LayoutAttribute attribute);

// --- Looks -------------------------------------------------------------------------------------------------
void applyFormControlShadow(ui::View& view);
// Rounded corners (4) and a one-point border whose colour the form field sets.
void applyFormControlCornerRadius(ui::View& view);
void applyCardShadow(ui::View& view);
void applyCardCornerRadius(ui::View& view);
void applySplitViewShadow(ui::View& view);
// A one-point line along the bottom edge (identifier "VLSeparatorLine"), inset by the margin on both sides;
// adding again replaces the line.
void addSeparatorLineWithColor(ui::View& view, const ui::Color& color, double margin = 0);
void removeSeparatorLine(ui::View& view);

// --- Classes, interface files and reuse identifiers ----------------------------------------------------------
// The class's name without namespaces ("VLEventCell"), the name its interface file is registered under.
template <class T> [[nodiscard]] std::string cellIdentifier() {
    return ui::Nib::nameOf<T>();
}
// The interface file named after the class; nullptr when none is registered.
template <class T> [[nodiscard]] std::shared_ptr<ui::Nib> defaultNib() {
    return ui::Nib::nibWithNibName(cellIdentifier<T>());
}
// A new instance from the interface file named after the class; nullptr when there is none or it builds
// another kind of view.
template <class T> [[nodiscard]] std::shared_ptr<T> nibInstance() {
    const auto name = cellIdentifier<T>();
    if (!ui::Nib::hasBuilder(name)) {
        return nullptr;
    }
    return ui::Nib::instantiateAs<T>(name);
}

// The height of the class's interface-file view, for fixed-height rows; 0 when there is none.
template <class T> [[nodiscard]] double nibHeight() {
    const auto instance = nibInstance<T>();
    return instance ? instance->frame().size.height : 0;
}

} // namespace VLView

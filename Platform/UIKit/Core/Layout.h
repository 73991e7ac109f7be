#pragma once
// The short way to lay a screen out: a batch of constraints said as pins, centres, sizes and spacings,
// activated together. Every view laid out by a batch stops translating its autoresizing mask, so screens
// never say it themselves. Stacks come from vstack()/hstack().
//
//     ui::Layout()
//         .pin(card, view()->safeAreaLayoutGuide(), ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop, {.top = 20})
//         .height(card, 120)
//         .below(button, card, 16)
//         .centerX(button, view())
//         .activate();

#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/LayoutItem.h"
#include "UIKit/Core/StackView.h"
#include "UIKit/Core/View.h"

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace ui {

enum LayoutEdges : unsigned {
    LayoutEdgeTop = 1U << 0,
    LayoutEdgeLeading = 1U << 1,
    LayoutEdgeBottom = 1U << 2,
    LayoutEdgeTrailing = 1U << 3,
    LayoutEdgesHorizontal = LayoutEdgeLeading | LayoutEdgeTrailing,
    LayoutEdgesVertical = LayoutEdgeTop | LayoutEdgeBottom,
    LayoutEdgesAll = LayoutEdgesHorizontal | LayoutEdgesVertical,
};
inline LayoutEdges operator|(LayoutEdges a, LayoutEdges b) {
    return static_cast<LayoutEdges>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// The view being laid out: a view or a shared pointer to one.
class LayoutSubject {
public:
    LayoutSubject(View& view) : view_(&view) {}
    template <class T>
    requires std::is_base_of_v<View, T> LayoutSubject(const std::shared_ptr<T>& view) : view_(view.get()) {}
    [[nodiscard]] View& view() const;

private:
    View* view_;
};

// What it is laid out against: a view or a layout guide, by reference or shared pointer.
class LayoutTarget {
public:
    LayoutTarget(const LayoutItem& item) : item_(&item) {}
    template <class T>
    requires std::is_base_of_v<LayoutItem, T> LayoutTarget(const std::shared_ptr<T>& item) : item_(item.get()) {}
    [[nodiscard]] const LayoutItem& item() const;

private:
    const LayoutItem* item_;
};

class Layout {
public:
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Adds the views to `parent` (in order) without laying them out.
    Layout& add(LayoutSubject parent, std::initializer_list<std::shared_ptr<View>> views);

    // The chosen edges of `view` at `insets` inside the target's (positive insets move inwards).
    Layout& pin(LayoutSubject view, LayoutTarget to, LayoutEdges edges = LayoutEdgesAll,
                DirectionalEdgeInsets insets = {});
    // The same against the superview, or the superview's safe area (the view must have a superview).
    Layout& pinToSuperview(LayoutSubject view, LayoutEdges edges = LayoutEdgesAll, DirectionalEdgeInsets insets = {});
    Layout& pinToSafeArea(LayoutSubject view, LayoutEdges edges = LayoutEdgesAll, DirectionalEdgeInsets insets = {});

    Layout& center(LayoutSubject view, LayoutTarget in, Point offset = {});
    Layout& centerX(LayoutSubject view, LayoutTarget in, double offset = 0);
    Layout& centerY(LayoutSubject view, LayoutTarget in, double offset = 0);

    Layout& size(LayoutSubject view, Size size);
    Layout& width(LayoutSubject view, double width);
    Layout& height(LayoutSubject view, double height);
    // Width as a multiple of another item's width (1 = as wide).
    Layout& width(LayoutSubject view, LayoutTarget as, double multiplier = 1, double constant = 0);
    Layout& height(LayoutSubject view, LayoutTarget as, double multiplier = 1, double constant = 0);
    // Width = ratio × height.
    Layout& aspect(LayoutSubject view, double ratio);

    // Top `spacing` below the other's bottom; leading `spacing` after the other's trailing edge.
    Layout& below(LayoutSubject view, LayoutTarget other, double spacing = 0);
    Layout& after(LayoutSubject view, LayoutTarget other, double spacing = 0);

    // Any other constraint, made by hand from anchors (its first view stops translating its mask too).
    Layout& add(LayoutConstraintPtr constraint);
    // The last constraint added gets this priority (before activation).
    Layout& priority(LayoutPriority priority);

    // Activates what was gathered, in one batch; the list keeps the order the constraints were said in.
    const std::vector<LayoutConstraintPtr>& activate();
    [[nodiscard]] const std::vector<LayoutConstraintPtr>& constraints() const { return constraints_; }
    // The first constraint gathered on that attribute of `view` (null when none), to change its constant later.
    [[nodiscard]] LayoutConstraintPtr constraint(LayoutSubject view, LayoutAttribute attribute) const;

private:
    Layout& push(View& view, LayoutConstraintPtr constraint);

    std::vector<LayoutConstraintPtr> constraints_;
};

// A stack laid out by constraints; the stack itself is left to the caller's Layout.
struct StackStyle {
    double spacing = 0;
    StackViewAlignment alignment = StackViewAlignmentFill;
    StackViewDistribution distribution = StackViewDistributionFill;
};
[[nodiscard]] std::shared_ptr<StackView> vstack(std::initializer_list<std::shared_ptr<View>> views,
                                                StackStyle style = {});
[[nodiscard]] std::shared_ptr<StackView> hstack(std::initializer_list<std::shared_ptr<View>> views,
                                                StackStyle style = {});

} // namespace ui

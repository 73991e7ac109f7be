#include "UIKit/Core/Layout.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Core/LayoutGuide.h"

namespace ui {

View& LayoutSubject::view() const {
    VL_ASSERT(view_ != nullptr, "a layout needs a view, not null");
    return *view_;
}

const LayoutItem& LayoutTarget::item() const {
    VL_ASSERT(item_ != nullptr, "a layout needs a view or guide to lay out against, not null");
    return *item_;
}

Layout& Layout::push(View& view, LayoutConstraintPtr constraint) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    constraints_.push_back(std::move(constraint));
    return *this;
}

Layout& Layout::add(LayoutSubject parent, std::initializer_list<std::shared_ptr<View>> views) {
    for (const auto& view : views) {
        parent.view().addSubview(view);
    }
    return *this;
}

Layout& Layout::pin(LayoutSubject subject, LayoutTarget to, LayoutEdges edges, DirectionalEdgeInsets insets) {
    View& view = subject.view();
    const LayoutItem& other = to.item();
    if (edges & LayoutEdgeTop) {
        push(view, view.topAnchor().constraintEqualToAnchor(other.topAnchor(), insets.top));
    }
    if (edges & LayoutEdgeLeading) {
        push(view, view.leadingAnchor().constraintEqualToAnchor(other.leadingAnchor(), insets.leading));
    }
    if (edges & LayoutEdgeBottom) {
        push(view, view.bottomAnchor().constraintEqualToAnchor(other.bottomAnchor(), -insets.bottom));
    }
    if (edges & LayoutEdgeTrailing) {
        push(view, view.trailingAnchor().constraintEqualToAnchor(other.trailingAnchor(), -insets.trailing));
    }
    return *this;
}

Layout& Layout::pinToSuperview(LayoutSubject subject, LayoutEdges edges, DirectionalEdgeInsets insets) {
    View& view = subject.view();
    auto superview = view.superview();
    VL_ASSERT(superview != nullptr, "%s has no superview to pin to", view.description());
    return pin(view, *superview, edges, insets);
}

Layout& Layout::pinToSafeArea(LayoutSubject subject, LayoutEdges edges, DirectionalEdgeInsets insets) {
    View& view = subject.view();
    auto superview = view.superview();
    VL_ASSERT(superview != nullptr, "%s has no superview to pin to", view.description());
    return pin(view, superview->safeAreaLayoutGuide(), edges, insets);
}

Layout& Layout::center(LayoutSubject view, LayoutTarget in, Point offset) {
    return centerX(view, in, offset.x).centerY(view, in, offset.y);
}

Layout& Layout::centerX(LayoutSubject view, LayoutTarget in, double offset) {
    return push(view.view(), view.view().centerXAnchor().constraintEqualToAnchor(in.item().centerXAnchor(), offset));
}

Layout& Layout::centerY(LayoutSubject view, LayoutTarget in, double offset) {
    return push(view.view(), view.view().centerYAnchor().constraintEqualToAnchor(in.item().centerYAnchor(), offset));
}

Layout& Layout::size(LayoutSubject view, Size size) {
    return width(view, size.width).height(view, size.height);
}

Layout& Layout::width(LayoutSubject view, double width) {
    return push(view.view(), view.view().widthAnchor().constraintEqualToConstant(width));
}

Layout& Layout::height(LayoutSubject view, double height) {
    return push(view.view(), view.view().heightAnchor().constraintEqualToConstant(height));
}

Layout& Layout::width(LayoutSubject view, LayoutTarget as, double multiplier, double constant) {
    return push(view.view(),
                view.view().widthAnchor().constraintEqualToAnchor(as.item().widthAnchor(), multiplier, constant));
}

Layout& Layout::height(LayoutSubject view, LayoutTarget as, double multiplier, double constant) {
    return push(view.view(),
                view.view().heightAnchor().constraintEqualToAnchor(as.item().heightAnchor(), multiplier, constant));
}

Layout& Layout::aspect(LayoutSubject view, double ratio) {
    View& v = view.view();
    return push(v, v.widthAnchor().constraintEqualToAnchor(v.heightAnchor(), ratio, 0));
}

Layout& Layout::below(LayoutSubject view, LayoutTarget other, double spacing) {
    return push(view.view(), view.view().topAnchor().constraintEqualToAnchor(other.item().bottomAnchor(), spacing));
}

Layout& Layout::after(LayoutSubject view, LayoutTarget other, double spacing) {
    return push(view.view(),
                view.view().leadingAnchor().constraintEqualToAnchor(other.item().trailingAnchor(), spacing));
}

Layout& Layout::add(LayoutConstraintPtr constraint) {
    VL_ASSERT(constraint != nullptr, "a layout adds constraints, not null");
    if (auto view = constraint->firstView()) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    constraints_.push_back(std::move(constraint));
    return *this;
}

Layout& Layout::priority(LayoutPriority priority) {
    VL_ASSERT(!constraints_.empty(), "priority() follows the constraint it applies to");
    constraints_.back()->setPriority(priority);
    return *this;
}

const std::vector<LayoutConstraintPtr>& Layout::activate() {
    LayoutConstraint::activateConstraints(constraints_);
    return constraints_;
}

LayoutConstraintPtr Layout::constraint(LayoutSubject view, LayoutAttribute attribute) const {
    const LayoutItem* item = &view.view();
    for (const auto& c : constraints_) {
        if (c->firstItem() == item && c->firstAttribute() == attribute) {
            return c;
        }
    }
    return nullptr;
}

namespace {
std::shared_ptr<StackView> stack(LayoutConstraintAxis axis, std::initializer_list<std::shared_ptr<View>> views,
                                 const StackStyle& style) {
    auto stack = std::make_shared<StackView>(std::vector<std::shared_ptr<View>>(views));
    stack->setAxis(axis);
    stack->setSpacing(style.spacing);
    stack->setAlignment(style.alignment);
    stack->setDistribution(style.distribution);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    return stack;
}
} // namespace

std::shared_ptr<StackView> vstack(std::initializer_list<std::shared_ptr<View>> views, StackStyle style) {
    return stack(LayoutConstraintAxisVertical, views, style);
}

std::shared_ptr<StackView> hstack(std::initializer_list<std::shared_ptr<View>> views, StackStyle style) {
    return stack(LayoutConstraintAxisHorizontal, views, style);
}

} // namespace ui

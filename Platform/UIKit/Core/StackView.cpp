#include "UIKit/Core/StackView.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Core/LayoutGuide.h"

#include <algorithm>

namespace ui {

namespace {

struct Attributes {
    LayoutAttribute leading, trailing, center, size; // along the axis
    LayoutAttribute crossLeading, crossTrailing, crossCenter, crossSize;
};

Attributes attributesFor(LayoutConstraintAxis axis) {
    if (axis == LayoutConstraintAxisHorizontal) {
        return {LayoutAttributeLeading, LayoutAttributeTrailing, LayoutAttributeCenterX, LayoutAttributeWidth,
                LayoutAttributeTop,     LayoutAttributeBottom,   LayoutAttributeCenterY, LayoutAttributeHeight};
    }
    return {LayoutAttributeTop,     LayoutAttributeBottom,   LayoutAttributeCenterY, LayoutAttributeHeight,
            LayoutAttributeLeading, LayoutAttributeTrailing, LayoutAttributeCenterX, LayoutAttributeWidth};
}

LayoutAttribute margin(LayoutAttribute a, bool relative) {
    if (!relative) {
        return a;
    }
    switch (a) {
    case LayoutAttributeLeading:
        return LayoutAttributeLeadingMargin;
    case LayoutAttributeTrailing:
        return LayoutAttributeTrailingMargin;
    case LayoutAttributeTop:
        return LayoutAttributeTopMargin;
    case LayoutAttributeBottom:
        return LayoutAttributeBottomMargin;
    case LayoutAttributeCenterX:
        return LayoutAttributeCenterXWithinMargins;
    case LayoutAttributeCenterY:
        return LayoutAttributeCenterYWithinMargins;
    default:
        return a;
    }
}

} // namespace

StackView::StackView() : StackView(Rect{}) {}

StackView::StackView(const Rect& frame) : View(frame) {}

StackView::StackView(const std::vector<std::shared_ptr<View>>& arrangedSubviews) : View(Rect{}) {
    for (const auto& v : arrangedSubviews) {
        addArrangedSubview(v);
    }
}

StackView::~StackView() = default;

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
    insertArrangedSubview(view, arranged_.size());
}

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    VL_PARAMETER_ASSERT(view != nullptr);
    auto it = std::find(arranged_.begin(), arranged_.end(), view);
    if (it != arranged_.end()) {
        const auto old = static_cast<std::size_t>(it - arranged_.begin());
        arranged_.erase(it);
        if (old < index) {
            --index;
        }
    }
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (view->superviewPointer() != this) {
        addSubview(view);
    }
    arrangedSubviewVisibilityChanged();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    auto it = std::find(arranged_.begin(), arranged_.end(), view);
    if (it == arranged_.end()) {
        return;
    }
    arranged_.erase(it);
    arrangedSubviewVisibilityChanged();
}

void StackView::willRemoveSubview(const std::shared_ptr<View>& subview) {
    View::willRemoveSubview(subview);
    removeArrangedSubview(subview);
}

void StackView::setAxis(LayoutConstraintAxis axis) {
    axis_ = axis;
    arrangedSubviewVisibilityChanged();
}

void StackView::setSpacing(double spacing) {
    spacing_ = spacing;
    arrangedSubviewVisibilityChanged();
}

void StackView::setCustomSpacing(double spacing, const std::shared_ptr<View>& afterView) {
    for (auto& [weak, value] : customSpacing_) {
        if (weak.lock() == afterView) {
            value = spacing;
            arrangedSubviewVisibilityChanged();
            return;
        }
    }
    customSpacing_.emplace_back(afterView, spacing);
    arrangedSubviewVisibilityChanged();
}

double StackView::customSpacingAfterView(const std::shared_ptr<View>& view) const {
    for (const auto& [weak, value] : customSpacing_) {
        if (weak.lock() == view) {
            return value;
        }
    }
    return spacing_;
}

void StackView::setDistribution(StackViewDistribution distribution) {
    distribution_ = distribution;
    arrangedSubviewVisibilityChanged();
}

void StackView::setAlignment(StackViewAlignment alignment) {
    alignment_ = alignment;
    arrangedSubviewVisibilityChanged();
}

void StackView::setLayoutMarginsRelativeArrangement(bool value) {
    marginsRelative_ = value;
    arrangedSubviewVisibilityChanged();
}

void StackView::setBaselineRelativeArrangement(bool value) {
    baselineRelative_ = value;
    arrangedSubviewVisibilityChanged();
}

void StackView::arrangedSubviewVisibilityChanged() {
    dirty_ = true;
    setNeedsUpdateConstraints();
}

void StackView::updateConstraints() {
    if (dirty_) {
        rebuild();
    }
    View::updateConstraints();
}

void StackView::layoutSubviews() {
    if (dirty_) {
        rebuild();
    }
    View::layoutSubviews();
}

void StackView::clearOwnConstraints() {
    LayoutConstraint::deactivateConstraints(own_);
    own_.clear();
    for (const auto& g : spacers_) {
        removeLayoutGuide(g);
    }
    spacers_.clear();
}

void StackView::rebuild() {
    dirty_ = false;
    clearOwnConstraints();
    std::vector<View*> visible;
    for (const auto& v : arranged_) {
        if (!v->isHidden() && v->superviewPointer() == this) {
            visible.push_back(v.get());
        }
    }
    if (visible.empty()) {
        return;
    }
    const Attributes a = attributesFor(axis_);
    auto add = [this](const LayoutItem* i1, LayoutAttribute a1, LayoutRelation rel, const LayoutItem* i2,
                      LayoutAttribute a2, double multiplier, double constant,
                      LayoutPriority priority = LayoutPriorityRequired) {
        auto c = LayoutConstraint::constraintWithItem(i1, a1, rel, i2, a2, multiplier, constant);
        c->setPriority(priority);
        c->setIdentifier("UISV-stack");
        own_.push_back(c);
    };
    const auto eq = LayoutRelationEqual;
    const auto ge = LayoutRelationGreaterThanOrEqual;
    const auto le = LayoutRelationLessThanOrEqual;

    // Along the axis: the ends touch the stack's edges.
    add(visible.front(), a.leading, eq, this, margin(a.leading, marginsRelative_), 1, 0);
    add(visible.back(), a.trailing, eq, this, margin(a.trailing, marginsRelative_), 1, 0);

    std::shared_ptr<LayoutGuide> firstGap;
    for (std::size_t i = 0; i + 1 < visible.size(); ++i) {
        View* prev = visible[i];
        View* next = visible[i + 1];
        double gap = spacing_;
        for (const auto& [weak, value] : customSpacing_) {
            if (weak.lock().get() == prev) {
                gap = value;
            }
        }
        switch (distribution_) {
        case StackViewDistributionFill:
        case StackViewDistributionFillEqually:
        case StackViewDistributionFillProportionally:
            add(next, a.leading, eq, prev, a.trailing, 1, gap);
            break;
        case StackViewDistributionEqualSpacing:
        case StackViewDistributionEqualCentering: {
            // A guide spans each gap (or centre-to-centre distance); all guides have one size.
            auto guide = std::make_shared<LayoutGuide>();
            guide->setIdentifier("UISV-distributing");
            addLayoutGuide(guide);
            spacers_.push_back(guide);
            const bool centering = distribution_ == StackViewDistributionEqualCentering;
            add(guide.get(), a.leading, eq, prev, centering ? a.center : a.trailing, 1, 0);
            add(guide.get(), a.trailing, eq, next, centering ? a.center : a.leading, 1, 0);
            add(next, a.leading, ge, prev, a.trailing, 1, gap);
            if (firstGap) {
                add(guide.get(), a.size, eq, firstGap.get(), a.size, 1, 0, centering ? 150 : LayoutPriorityRequired);
            } else {
                firstGap = guide;
            }
            if (!centering) {
                add(guide.get(), a.size, ge, nullptr, LayoutAttributeNotAnAttribute, 1, gap);
            }
            break;
        }
        }
    }

    // Sizes along the axis.
    if (distribution_ == StackViewDistributionFillEqually) {
        for (std::size_t i = 1; i < visible.size(); ++i) {
            add(visible[i], a.size, eq, visible[0], a.size, 1, 0);
        }
    } else if (distribution_ == StackViewDistributionFillProportionally) {
        const auto axisIndex = axis_ == LayoutConstraintAxisHorizontal ? 0 : 1;
        auto along = [&](View* v) {
            const Size s = v->intrinsicContentSize();
            return axisIndex == 0 ? s.width : s.height;
        };
        const double base = along(visible[0]);
        for (std::size_t i = 1; i < visible.size(); ++i) {
            const double own = along(visible[i]);
            if (base > 0 && own >= 0) {
                add(visible[i], a.size, eq, visible[0], a.size, own / base, 0, LayoutPriorityRequired - 1);
            }
        }
    } else if (distribution_ == StackViewDistributionFill) {
        // When space is left over and priorities tie, the first view stretches: later views hold to their
        // intrinsic size a little harder.
        for (std::size_t i = 1; i < visible.size(); ++i) {
            const Size s = visible[i]->intrinsicContentSize();
            const double along = axis_ == LayoutConstraintAxisHorizontal ? s.width : s.height;
            if (along >= 0) {
                add(visible[i], a.size, le, nullptr, LayoutAttributeNotAnAttribute, 1, along, 1);
            }
        }
    }

    // Across the axis.
    const auto crossLeading = margin(a.crossLeading, marginsRelative_);
    const auto crossTrailing = margin(a.crossTrailing, marginsRelative_);
    const auto crossCenter = margin(a.crossCenter, marginsRelative_);
    for (View* v : visible) {
        switch (alignment_) {
        case StackViewAlignmentFill:
            add(v, a.crossLeading, eq, this, crossLeading, 1, 0);
            add(v, a.crossTrailing, eq, this, crossTrailing, 1, 0);
            break;
        case StackViewAlignmentLeading:
            add(v, a.crossLeading, eq, this, crossLeading, 1, 0);
            add(v, a.crossTrailing, le, this, crossTrailing, 1, 0);
            break;
        case StackViewAlignmentTrailing:
            add(v, a.crossTrailing, eq, this, crossTrailing, 1, 0);
            add(v, a.crossLeading, ge, this, crossLeading, 1, 0);
            break;
        case StackViewAlignmentCenter:
            add(v, a.crossCenter, eq, this, crossCenter, 1, 0);
            add(v, a.crossLeading, ge, this, crossLeading, 1, 0);
            break;
        case StackViewAlignmentFirstBaseline:
        case StackViewAlignmentLastBaseline: {
            const auto baseline = alignment_ == StackViewAlignmentFirstBaseline ? LayoutAttributeFirstBaseline
                                                                                : LayoutAttributeLastBaseline;
            if (axis_ == LayoutConstraintAxisHorizontal && v != visible.front()) {
                add(v, baseline, eq, visible.front(), baseline, 1, 0);
            }
            add(v, a.crossLeading, ge, this, crossLeading, 1, 0);
            add(v, a.crossTrailing, le, this, crossTrailing, 1, 0);
            break;
        }
        }
        if (alignment_ != StackViewAlignmentFill) {
            // The stack hugs its largest view when nothing else sets its size across the axis.
            add(v, a.crossLeading, eq, this, crossLeading, 1, 0, 49);
            add(v, a.crossTrailing, eq, this, crossTrailing, 1, 0, 49);
        }
    }
    LayoutConstraint::activateConstraints(own_);
}

} // namespace ui

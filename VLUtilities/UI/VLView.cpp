#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutGuide.h"

namespace VLView {

namespace {
const char* const kSeparatorIdentifier = "VLSeparatorLine";

void setFrame(ui::View& view, const std::function<void(ui::Rect&)>& edit) {
    auto frame = view.frame();
    edit(frame);
    view.setFrame(frame);
}
} // namespace

double x(const ui::View& view) {
    return view.frame().origin.x;
}
double y(const ui::View& view) {
    return view.frame().origin.y;
}
double left(const ui::View& view) {
    return view.frame().origin.x;
}
double top(const ui::View& view) {
    return view.frame().origin.y;
}
double right(const ui::View& view) {
    return view.frame().origin.x + view.frame().size.width;
}
double bottom(const ui::View& view) {
    return view.frame().origin.y + view.frame().size.height;
}
double width(const ui::View& view) {
    return view.frame().size.width;
}
double height(const ui::View& view) {
    return view.frame().size.height;
}
double centerX(const ui::View& view) {
    return view.frame().origin.x + view.frame().size.width / 2;
}
ui::Size size(const ui::View& view) {
    return view.frame().size;
}
ui::Point origin(const ui::View& view) {
    return view.frame().origin;
}
void setX(ui::View& view, double value) {
    setFrame(view, [value](ui::Rect& f) { f.origin.x = value; });
}
void setY(ui::View& view, double value) {
    setFrame(view, [value](ui::Rect& f) { f.origin.y = value; });
}
void setLeft(ui::View& view, double value) {
    setX(view, value);
}
void setTop(ui::View& view, double value) {
    setY(view, value);
}
void setWidth(ui::View& view, double value) {
    setFrame(view, [value](ui::Rect& f) { f.size.width = value; });
}
void setHeight(ui::View& view, double value) {
    setFrame(view, [value](ui::Rect& f) { f.size.height = value; });
}
void setSize(ui::View& view, ui::Size value) {
    setFrame(view, [value](ui::Rect& f) { f.size = value; });
}
void setOrigin(ui::View& view, ui::Point value) {
    setFrame(view, [value](ui::Rect& f) { f.origin = value; });
}

std::vector<ui::LayoutConstraintPtr> pinEdgesToView(ui::View& view, ui::View& other, double leading, double trailing,
                                                    double top, double bottom) {
    return ui::Layout()
        .pin(view, other, ui::LayoutEdgesAll, {.top = top, .leading = leading, .bottom = bottom, .trailing = trailing})
        .activate();
}

std::vector<ui::LayoutConstraintPtr> pinEdgesToView(ui::View& view, ui::View& other) {
    return pinEdgesToView(view, other, 0, 0, 0, 0);
}

std::vector<ui::LayoutConstraintPtr> pinEdgesToSuperViewWithLeading(ui::View& view, double leading, double trailing,
                                                                    double top, double bottom) {
    auto superview = view.superview();
    if (!superview) {
        return {};
    }
    return pinEdgesToView(view, *superview, leading, trailing, top, bottom);
}

std::vector<ui::LayoutConstraintPtr> pinEdgesToSuperView(ui::View& view) {
    return pinEdgesToSuperViewWithLeading(view, 0, 0, 0, 0);
}

std::vector<ui::LayoutConstraintPtr> pinEdgesToSafeArea(ui::View& view) {
    if (!view.superview()) {
        return {};
    }
    return ui::Layout().pinToSafeArea(view, ui::LayoutEdgesAll).activate();
}

std::vector<ui::LayoutConstraintPtr> centerInSuperview(ui::View& view) {
    auto superview = view.superview();
    if (!superview) {
        return {};
    }
    return ui::Layout().center(view, *superview).activate();
}

ui::LayoutYAxisAnchor safeTopAnchor(ui::View& view) {
    return view.safeAreaLayoutGuide()->topAnchor();
}
ui::LayoutYAxisAnchor safeBottomAnchor(ui::View& view) {
    return view.safeAreaLayoutGuide()->bottomAnchor();
}
ui::LayoutXAxisAnchor safeLeadingAnchor(ui::View& view) {
    return view.safeAreaLayoutGuide()->leadingAnchor();
}
ui::LayoutXAxisAnchor safeTrailingAnchor(ui::View& view) {
    return view.safeAreaLayoutGuide()->trailingAnchor();
}

ui::LayoutConstraintPtr constraintForAttribute(ui::View& view, ui::LayoutAttribute attribute) {
    std::vector<ui::View*> holders{&view};
    if (auto superview = view.superview()) {
        holders.push_back(superview.get());
    }
    for (auto* holder : holders) {
        for (const auto& constraint : holder->constraints()) {
            if (constraint->isActive() && constraint->firstItem() == static_cast<ui::LayoutItem*>(&view) &&
                constraint->firstAttribute() == attribute) {
                return constraint;
            }
        }
    }
    return nullptr;
}

void applyFormControlShadow(ui::View& view) {
    auto layer = view.layer();
    layer->setShadowColor(ui::Color::blackColor());
    layer->setShadowOpacity(0.08);
    layer->setShadowOffset({0, 1});
    layer->setShadowRadius(2);
}

void applyFormControlCornerRadius(ui::View& view) {
    // The form boxes draw their state in the border colour, so the look gives the border its width too.
    view.layer()->setCornerRadius(4);
    view.layer()->setBorderWidth(1);
}

void applyCardShadow(ui::View& view) {
    auto layer = view.layer();
    layer->setShadowColor(ui::Color::blackColor());
    layer->setShadowOpacity(0.12);
    layer->setShadowOffset({0, 2});
    layer->setShadowRadius(6);
}

void applyCardCornerRadius(ui::View& view) {
    view.layer()->setCornerRadius(8);
}

void applySplitViewShadow(ui::View& view) {
    auto layer = view.layer();
    layer->setShadowColor(ui::Color::blackColor());
    layer->setShadowOpacity(0.15);
    layer->setShadowOffset({-2, 0});
    layer->setShadowRadius(4);
}

void removeSeparatorLine(ui::View& view) {
    const auto subviews = view.subviews();
    for (const auto& subview : subviews) {
        if (subview->accessibilityIdentifier() == kSeparatorIdentifier) {
            subview->removeFromSuperview();
        }
    }
}

void addSeparatorLineWithColor(ui::View& view, const ui::Color& color, double margin) {
    removeSeparatorLine(view);
    auto line = std::make_shared<ui::View>();
    line->setAccessibilityIdentifier(kSeparatorIdentifier);
    line->setBackgroundColor(color);
    view.addSubview(line);
    ui::Layout()
        .pin(line, view, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom, {.leading = margin, .trailing = margin})
        .height(line, 1)
        .activate();
}

} // namespace VLView

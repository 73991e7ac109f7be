#include "UIKit/Controls/ActivityIndicatorView.h"

namespace ui {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorViewStyle style) : style_(style) {
    const Size s = intrinsicContentSize();
    setFrame({0, 0, s.width, s.height});
    setUserInteractionEnabled(false);
    setHidden(true);
}

ActivityIndicatorView::ActivityIndicatorView(const Rect& frame)
    : View(frame), style_(ActivityIndicatorViewStyleMedium) {
    setUserInteractionEnabled(false);
    setHidden(true);
}

void ActivityIndicatorView::setActivityIndicatorViewStyle(ActivityIndicatorViewStyle style) {
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

Color ActivityIndicatorView::color() const {
    if (color_) {
        return *color_;
    }
    switch (style_) {
    case ActivityIndicatorViewStyleWhite:
    case ActivityIndicatorViewStyleWhiteLarge:
        return Color::whiteColor();
    default:
        return Color::systemGrayColor();
    }
}

void ActivityIndicatorView::setColor(std::optional<Color> color) {
    color_ = std::move(color);
    setNeedsDisplay();
}

void ActivityIndicatorView::setHidesWhenStopped(bool value) {
    hidesWhenStopped_ = value;
    if (!animating_) {
        setHidden(value);
    }
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    setHidden(false);
    setNeedsDisplay();
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped_) {
        setHidden(true);
    }
    setNeedsDisplay();
}

Size ActivityIndicatorView::intrinsicContentSize() const {
    switch (style_) {
    case ActivityIndicatorViewStyleWhiteLarge:
    case ActivityIndicatorViewStyleLarge:
        return {37, 37};
    default:
        return {20, 20};
    }
}

} // namespace ui

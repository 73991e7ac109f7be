#include "UIKit/Controls/Button.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace ui {

namespace {

// Sets the value of `state`, or with none removes it, so that the state falls back to the normal one.
template <class Map, class V> void storeForState(Map& map, ControlState state, V value) {
    if (!value) {
        map.erase(state);
    } else if constexpr (std::is_same_v<V, typename Map::mapped_type>) {
        map[state] = std::move(value);
    } else {
        map[state] = std::move(*value);
    }
}

} // namespace

Button::Button(ButtonType type) : Button(Rect::zero(), type) {}

Button::Button(const Rect& frame, ButtonType type) : Control(frame), type_(type) {
    setUp();
}

std::shared_ptr<Button> Button::buttonWithType(ButtonType type) {
    return std::make_shared<Button>(type);
}

void Button::setUp() {
    backgroundView_ = std::make_shared<ImageView>();
    backgroundView_->setHidden(true);
    imageView_ = std::make_shared<ImageView>();
    imageView_->setHidden(true);
    imageView_->setContentMode(ViewContentModeCenter);
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setHidden(true);
    titleLabel_->setFont(Font::systemFontOfSize(type_ == ButtonTypeCustom ? 18 : 15));
    titleLabel_->setTextAlignment(TextAlignmentCenter);
    titleLabel_->setLineBreakMode(LineBreakByTruncatingMiddle);
    addSubview(backgroundView_);
    addSubview(imageView_);
    addSubview(titleLabel_);
    setIsAccessibilityElement(true);
    setAccessibilityTraits(AccessibilityTraitButton);
    updateContent();
}

template <class T> std::optional<T> Button::lookup(const PerState<T>& map, ControlState state) {
    if (auto it = map.find(state); it != map.end()) {
        return it->second;
    }
    if (auto it = map.find(ControlStateNormal); it != map.end()) {
        return it->second;
    }
    return std::nullopt;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    storeForState(titles_, state, std::move(title));
    updateContent();
}

std::optional<std::string> Button::titleForState(ControlState state) const {
    return lookup(titles_, state);
}

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
    storeForState(attributedTitles_, state, std::move(title));
    updateContent();
}

std::optional<AttributedString> Button::attributedTitleForState(ControlState state) const {
    return lookup(attributedTitles_, state);
}

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    storeForState(titleColors_, state, std::move(color));
    updateContent();
}

std::optional<Color> Button::titleColorForState(ControlState state) const {
    return lookup(titleColors_, state);
}

void Button::setImage(std::shared_ptr<Image> image, ControlState state) {
    storeForState(images_, state, std::move(image));
    updateContent();
}

std::shared_ptr<Image> Button::imageForState(ControlState state) const {
    return lookup(images_, state).value_or(nullptr);
}

void Button::setBackgroundImage(std::shared_ptr<Image> image, ControlState state) {
    storeForState(backgroundImages_, state, std::move(image));
    updateContent();
}

std::shared_ptr<Image> Button::backgroundImageForState(ControlState state) const {
    return lookup(backgroundImages_, state).value_or(nullptr);
}

Color Button::currentTitleColor() const {
    if (auto c = titleColorForState(state())) {
        return *c;
    }
    if (type_ == ButtonTypeCustom) {
        return Color::whiteColor();
    }
    if (!isEnabled()) {
        return Color::systemGrayColor();
    }
    const Color tint = tintColor();
    return isHighlighted() ? tint.withAlpha(0.2) : tint;
}

void Button::updateContent() {
    if (!titleLabel_) {
        return;
    }
    titleLabel_->setTextColor(currentTitleColor());
    if (auto attributed = currentAttributedTitle()) {
        titleLabel_->setAttributedText(*attributed);
    } else {
        titleLabel_->setText(currentTitle().value_or(""));
    }
    titleLabel_->setHidden(titleLabel_->text().empty());
    imageView_->setImage(currentImage());
    imageView_->setHidden(!imageView_->image());
    backgroundView_->setImage(currentBackgroundImage());
    backgroundView_->setHidden(!backgroundView_->image());
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void Button::stateDidChange() {
    updateContent();
}

void Button::tintColorDidChange() {
    updateContent();
}

void Button::setContentEdgeInsets(const EdgeInsets& insets) {
    contentEdgeInsets_ = insets;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void Button::setTitleEdgeInsets(const EdgeInsets& insets) {
    titleEdgeInsets_ = insets;
    setNeedsLayout();
}

void Button::setImageEdgeInsets(const EdgeInsets& insets) {
    imageEdgeInsets_ = insets;
    setNeedsLayout();
}

Size Button::titleSize() const {
    if (titleLabel_->text().empty()) {
        return Size::zero();
    }
    return titleLabel_->sizeThatFits({0, 0});
}

Size Button::imageSize() const {
    const auto image = currentImage();
    return image ? image->size() : Size::zero();
}

Rect Button::contentRectForBounds(const Rect& b) const {
    return b.inset(contentEdgeInsets_);
}

namespace {

// Places a block of `size` in `area` by the control's alignments, then moves it by its own insets the way
// the alignment reads them (centred content moves by half the difference of opposite insets).
Rect placeBlock(const Rect& area, Size size, ControlContentHorizontalAlignment h, ControlContentVerticalAlignment v,
                double offsetX) {
    double x = 0;
    double w = size.width;
    switch (h) {
    case ControlContentHorizontalAlignmentLeft:
    case ControlContentHorizontalAlignmentLeading:
        x = area.origin.x;
        break;
    case ControlContentHorizontalAlignmentRight:
    case ControlContentHorizontalAlignmentTrailing:
        x = area.origin.x + area.size.width - size.width;
        break;
    case ControlContentHorizontalAlignmentFill:
        x = area.origin.x;
        break;
    case ControlContentHorizontalAlignmentCenter:
        x = area.origin.x + (area.size.width - size.width) / 2;
        break;
    }
    double y = 0;
    double hgt = size.height;
    switch (v) {
    case ControlContentVerticalAlignmentTop:
        y = area.origin.y;
        break;
    case ControlContentVerticalAlignmentBottom:
        y = area.origin.y + area.size.height - size.height;
        break;
    case ControlContentVerticalAlignmentFill:
        y = area.origin.y;
        hgt = area.size.height;
        break;
    case ControlContentVerticalAlignmentCenter:
        y = area.origin.y + (area.size.height - size.height) / 2;
        break;
    }
    return {x + offsetX, y, w, hgt};
}

Rect applyInsets(Rect r, const EdgeInsets& in, ControlContentHorizontalAlignment h, ControlContentVerticalAlignment v) {
    switch (h) {
    case ControlContentHorizontalAlignmentLeft:
    case ControlContentHorizontalAlignmentLeading:
        r.origin.x += in.left;
        break;
    case ControlContentHorizontalAlignmentRight:
    case ControlContentHorizontalAlignmentTrailing:
        r.origin.x -= in.right;
        break;
    case ControlContentHorizontalAlignmentFill:
        r.origin.x += in.left;
        r.size.width = std::max(0.0, r.size.width - in.left - in.right);
        break;
    case ControlContentHorizontalAlignmentCenter:
        r.origin.x += (in.left - in.right) / 2;
        break;
    }
    switch (v) {
    case ControlContentVerticalAlignmentTop:
        r.origin.y += in.top;
        break;
    case ControlContentVerticalAlignmentBottom:
        r.origin.y -= in.bottom;
        break;
    case ControlContentVerticalAlignmentFill:
        r.origin.y += in.top;
        r.size.height = std::max(0.0, r.size.height - in.top - in.bottom);
        break;
    case ControlContentVerticalAlignmentCenter:
        r.origin.y += (in.top - in.bottom) / 2;
        break;
    }
    return r;
}

} // namespace

Rect Button::imageRectForContentRect(const Rect& content) const {
    const Size image = imageSize();
    Size title = titleSize();
    title.width = std::min(title.width, std::max(0.0, content.size.width - image.width));
    const Size block{image.width + title.width, std::max(image.height, title.height)};
    const Rect blockRect =
        placeBlock(content, block, contentHorizontalAlignment(), ControlContentVerticalAlignmentTop, 0);
    Rect r = placeBlock({blockRect.origin.x, content.origin.y, image.width, content.size.height}, image,
                        ControlContentHorizontalAlignmentLeft, contentVerticalAlignment(), 0);
    return applyInsets(r, imageEdgeInsets_, contentHorizontalAlignment(), contentVerticalAlignment());
}

Rect Button::titleRectForContentRect(const Rect& content) const {
    const Size image = imageSize();
    Size title = titleSize();
    title.width = std::min(title.width, std::max(0.0, content.size.width - image.width));
    const Size block{image.width + title.width, std::max(image.height, title.height)};
    const Rect blockRect =
        placeBlock(content, block, contentHorizontalAlignment(), ControlContentVerticalAlignmentTop, 0);
    double width = title.width;
    if (contentHorizontalAlignment() == ControlContentHorizontalAlignmentFill) {
        width = std::max(0.0, content.size.width - image.width);
    }
    Rect r = placeBlock({blockRect.origin.x + image.width, content.origin.y, width, content.size.height},
                        {width, title.height}, ControlContentHorizontalAlignmentLeft, contentVerticalAlignment(), 0);
    return applyInsets(r, titleEdgeInsets_, contentHorizontalAlignment(), contentVerticalAlignment());
}

void Button::layoutSubviews() {
    Control::layoutSubviews();
    const Rect b = bounds();
    backgroundView_->setFrame(b);
    const Rect content = contentRectForBounds(b);
    imageView_->setFrame(imageRectForContentRect(content));
    titleLabel_->setFrame(titleRectForContentRect(content));
    sendSubviewToBack(backgroundView_);
}

Size Button::intrinsicContentSize() const {
    const Size image = imageSize();
    const Size title = titleSize();
    Size content{image.width + title.width, std::max(image.height, title.height)};
    if (const auto bg = currentBackgroundImage()) {
        content.width = std::max(content.width, bg->size().width);
        content.height = std::max(content.height, bg->size().height);
    }
    return {content.width + contentEdgeInsets_.left + contentEdgeInsets_.right,
            content.height + contentEdgeInsets_.top + contentEdgeInsets_.bottom};
}

Size Button::sizeThatFits(Size) const {
    return intrinsicContentSize();
}

std::string Button::accessibilityLabel() const {
    const std::string own = Control::accessibilityLabel();
    if (!own.empty()) {
        return own;
    }
    return titleLabel_ ? titleLabel_->text() : std::string();
}

} // namespace ui

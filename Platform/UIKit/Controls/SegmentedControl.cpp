#include "UIKit/Controls/SegmentedControl.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Core/Image.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kHeight = 32;
constexpr double kSegmentPadding = 16;
} // namespace

SegmentedControl::SegmentedControl() {
    setIsAccessibilityElement(false);
}

SegmentedControl::SegmentedControl(const std::vector<std::string>& items) : SegmentedControl() {
    for (const auto& item : items) {
        segments_.push_back({item, nullptr, true, 0});
    }
    setFrame({0, 0, intrinsicContentSize().width, kHeight});
}

void SegmentedControl::checkIndex(long segment) const {
    VL_ASSERT(segment >= 0 && segment < numberOfSegments(), "segment index %ld beyond bounds [0 .. %ld]", segment,
              numberOfSegments() - 1);
}

void SegmentedControl::insertSegmentWithTitle(std::string_view title, long index, bool) {
    const long at = std::clamp(index, 0L, numberOfSegments());
    segments_.insert(segments_.begin() + at, Segment{std::string(title), nullptr, true, 0});
    if (selected_ >= at) {
        ++selected_;
    }
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

void SegmentedControl::insertSegmentWithImage(std::shared_ptr<Image> image, long index, bool) {
    const long at = std::clamp(index, 0L, numberOfSegments());
    segments_.insert(segments_.begin() + at, Segment{std::nullopt, std::move(image), true, 0});
    if (selected_ >= at) {
        ++selected_;
    }
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

void SegmentedControl::removeSegmentAtIndex(long index, bool) {
    if (index < 0 || index >= numberOfSegments()) {
        return;
    }
    segments_.erase(segments_.begin() + index);
    if (selected_ == index) {
        selected_ = SegmentedControlNoSegment;
    } else if (selected_ > index) {
        --selected_;
    }
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

void SegmentedControl::removeAllSegments() {
    segments_.clear();
    selected_ = SegmentedControlNoSegment;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

void SegmentedControl::setTitle(std::string_view title, long segment) {
    checkIndex(segment);
    segments_[static_cast<std::size_t>(segment)].title = std::string(title);
    segments_[static_cast<std::size_t>(segment)].image.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<std::string> SegmentedControl::titleForSegmentAtIndex(long segment) const {
    if (segment < 0 || segment >= numberOfSegments()) {
        return std::nullopt;
    }
    return segments_[static_cast<std::size_t>(segment)].title;
}

void SegmentedControl::setImage(std::shared_ptr<Image> image, long segment) {
    checkIndex(segment);
    segments_[static_cast<std::size_t>(segment)].image = std::move(image);
    segments_[static_cast<std::size_t>(segment)].title.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::shared_ptr<Image> SegmentedControl::imageForSegmentAtIndex(long segment) const {
    if (segment < 0 || segment >= numberOfSegments()) {
        return nullptr;
    }
    return segments_[static_cast<std::size_t>(segment)].image;
}

void SegmentedControl::setEnabled(bool enabled, long segment) {
    checkIndex(segment);
    segments_[static_cast<std::size_t>(segment)].enabled = enabled;
    setNeedsDisplay();
}

bool SegmentedControl::isEnabledForSegmentAtIndex(long segment) const {
    return segment >= 0 && segment < numberOfSegments() && segments_[static_cast<std::size_t>(segment)].enabled;
}

void SegmentedControl::setWidth(double width, long segment) {
    checkIndex(segment);
    segments_[static_cast<std::size_t>(segment)].width = std::max(0.0, width);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    setNeedsDisplay();
}

double SegmentedControl::widthForSegmentAtIndex(long segment) const {
    return segment >= 0 && segment < numberOfSegments() ? segments_[static_cast<std::size_t>(segment)].width : 0;
}

void SegmentedControl::setSelectedSegmentIndex(long index) {
    VL_ASSERT(index == SegmentedControlNoSegment || (index >= 0 && index < numberOfSegments()),
              "selectedSegmentIndex %ld beyond bounds [0 .. %ld]", index, numberOfSegments() - 1);
    selected_ = index;
    setNeedsDisplay();
}

void SegmentedControl::setTitleTextAttributes(const TextAttributes& attributes, ControlState state) {
    titleAttributes_[state] = attributes;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

std::optional<TextAttributes> SegmentedControl::titleTextAttributesForState(ControlState state) const {
    if (auto it = titleAttributes_.find(state); it != titleAttributes_.end()) {
        return it->second;
    }
    return std::nullopt;
}

Font SegmentedControl::titleFont(ControlState state) const {
    auto attrs = titleTextAttributesForState(state);
    if (!attrs || !attrs->font) {
        attrs = titleTextAttributesForState(ControlStateNormal);
    }
    return attrs && attrs->font ? *attrs->font : Font::systemFontOfSize(13);
}

Rect SegmentedControl::rectForSegmentAtIndex(long segment) const {
    if (segment < 0 || segment >= numberOfSegments()) {
        return Rect::zero();
    }
    const Rect b = bounds();
    double fixed = 0;
    long flexible = 0;
    for (const auto& s : segments_) {
        fixed += s.width;
        flexible += s.width > 0 ? 0 : 1;
    }
    const double share = flexible > 0 ? std::max(0.0, b.size.width - fixed) / static_cast<double>(flexible) : 0;
    double x = b.origin.x;
    for (long i = 0; i < segment; ++i) {
        const auto& s = segments_[static_cast<std::size_t>(i)];
        x += s.width > 0 ? s.width : share;
    }
    const auto& s = segments_[static_cast<std::size_t>(segment)];
    return {x, b.origin.y, s.width > 0 ? s.width : share, b.size.height};
}

long SegmentedControl::segmentAtPoint(Point point) const {
    for (long i = 0; i < numberOfSegments(); ++i) {
        const Rect r = rectForSegmentAtIndex(i);
        if (point.x >= r.minX() && point.x < r.maxX() && point.y >= r.minY() && point.y < r.maxY()) {
            return i;
        }
    }
    return SegmentedControlNoSegment;
}

Size SegmentedControl::intrinsicContentSize() const {
    // Equal shares: every flexible segment is as wide as the widest content.
    double widest = 0;
    double fixed = 0;
    long flexible = 0;
    const Font font = titleFont(ControlStateNormal);
    for (const auto& s : segments_) {
        if (s.width > 0) {
            fixed += s.width;
            continue;
        }
        ++flexible;
        double w = 0;
        if (s.title) {
            TextAttributes attrs;
            attrs.font = font;
            w = std::ceil(AttributedString(*s.title, attrs).size().width);
        } else if (s.image) {
            w = s.image->size().width;
        }
        widest = std::max(widest, w + 2 * kSegmentPadding);
    }
    return {fixed + widest * static_cast<double>(flexible), kHeight};
}

void SegmentedControl::setSelectedSegmentTintColor(std::optional<Color> color) {
    selectedTint_ = std::move(color);
    setNeedsDisplay();
}

void SegmentedControl::setHighlightedSegment(long segment) {
    if (segment != SegmentedControlNoSegment && !isEnabledForSegmentAtIndex(segment)) {
        segment = SegmentedControlNoSegment;
    }
    if (segment == highlightedSegment_) {
        return;
    }
    highlightedSegment_ = segment;
    setNeedsDisplay();
}

bool SegmentedControl::beginTracking(Point location) {
    setHighlightedSegment(segmentAtPoint(location));
    return true;
}

bool SegmentedControl::continueTracking(Point location) {
    setHighlightedSegment(segmentAtPoint(location));
    return true;
}

void SegmentedControl::cancelTracking() {
    setHighlightedSegment(SegmentedControlNoSegment);
}

void SegmentedControl::endTracking(Point location) {
    setHighlightedSegment(SegmentedControlNoSegment);
    const long segment = segmentAtPoint(location);
    if (segment == SegmentedControlNoSegment || !isEnabledForSegmentAtIndex(segment)) {
        return;
    }
    if (momentary_) {
        selected_ = segment;
        sendActionsForControlEvents(ControlEventValueChanged);
        selected_ = SegmentedControlNoSegment;
        setNeedsDisplay();
        return;
    }
    if (segment == selected_) {
        return;
    }
    setSelectedSegmentIndex(segment);
    sendActionsForControlEvents(ControlEventValueChanged);
}

} // namespace ui

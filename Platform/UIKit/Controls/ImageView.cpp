#include "UIKit/Controls/ImageView.h"

#include "Foundation/Dispatch/Clock.h"
#include "UIKit/Core/LayoutTypes.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double clockSeconds() {
    return ns::Clock::seconds(ns::Clock::current()->now().time_since_epoch());
}

} // namespace

ImageView::ImageView() : ImageView(Rect::zero()) {}

ImageView::ImageView(const Rect& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

ImageView::ImageView(std::shared_ptr<Image> image, std::shared_ptr<Image> highlightedImage) : ImageView() {
    setImage(std::move(image));
    highlightedImage_ = std::move(highlightedImage);
    if (image_) {
        setFrame({0, 0, image_->size().width, image_->size().height});
    }
}

void ImageView::setImage(std::shared_ptr<Image> image) {
    if (image == image_) {
        return;
    }
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void ImageView::setHighlightedImage(std::shared_ptr<Image> image) {
    highlightedImage_ = std::move(image);
    setNeedsDisplay();
}

void ImageView::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void ImageView::setAnimationImages(std::vector<std::shared_ptr<Image>> images) {
    animationImages_ = std::move(images);
    if (animationImages_.empty()) {
        animationStart_.reset();
    }
    setNeedsDisplay();
}

double ImageView::animationDuration() const {
    if (animationDuration_ > 0) {
        return animationDuration_;
    }
    return static_cast<double>(animationImages_.size()) / 30.0;
}

void ImageView::startAnimating() {
    if (animationImages_.empty()) {
        return;
    }
    animationStart_ = clockSeconds();
    setNeedsDisplay();
}

void ImageView::stopAnimating() {
    animationStart_.reset();
    setNeedsDisplay();
}

bool ImageView::isAnimating() const {
    if (!animationStart_ || animationImages_.empty()) {
        return false;
    }
    if (animationRepeatCount_ <= 0) {
        return true;
    }
    return clockSeconds() - *animationStart_ < animationDuration() * static_cast<double>(animationRepeatCount_);
}

std::optional<std::size_t> ImageView::currentAnimationFrame() const {
    if (!isAnimating()) {
        return std::nullopt;
    }
    const double cycle = animationDuration();
    if (cycle <= 0) {
        return 0;
    }
    const double elapsed = std::fmod(clockSeconds() - *animationStart_, cycle);
    const auto count = animationImages_.size();
    return std::min(count - 1, static_cast<std::size_t>(elapsed / cycle * static_cast<double>(count)));
}

std::shared_ptr<Image> ImageView::displayedImage() const {
    if (auto frame = currentAnimationFrame()) {
        return animationImages_[*frame];
    }
    if (highlighted_ && highlightedImage_) {
        return highlightedImage_;
    }
    return image_;
}

Size ImageView::intrinsicContentSize() const {
    const auto shown = displayedImage();
    if (!shown) {
        return {ViewNoIntrinsicMetric, ViewNoIntrinsicMetric};
    }
    return shown->size();
}

Size ImageView::sizeThatFits(Size) const {
    const auto shown = displayedImage();
    return shown ? shown->size() : bounds().size;
}

Rect ImageView::imageRect() const {
    const auto shown = displayedImage();
    return shown ? imageRect(contentMode(), bounds(), shown->size()) : bounds();
}

Rect ImageView::imageRect(ViewContentMode mode, const Rect& b, Size s) {
    auto place = [&](double w, double h, double fx, double fy) {
        return Rect{b.origin.x + (b.size.width - w) * fx, b.origin.y + (b.size.height - h) * fy, w, h};
    };
    switch (mode) {
    case ViewContentModeScaleToFill:
    case ViewContentModeRedraw:
        return b;
    case ViewContentModeScaleAspectFit:
    case ViewContentModeScaleAspectFill: {
        if (s.width <= 0 || s.height <= 0) {
            return b;
        }
        const double sx = b.size.width / s.width;
        const double sy = b.size.height / s.height;
        const double k = mode == ViewContentModeScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        return place(s.width * k, s.height * k, 0.5, 0.5);
    }
    case ViewContentModeCenter:
        return place(s.width, s.height, 0.5, 0.5);
    case ViewContentModeTop:
        return place(s.width, s.height, 0.5, 0);
    case ViewContentModeBottom:
        return place(s.width, s.height, 0.5, 1);
    case ViewContentModeLeft:
        return place(s.width, s.height, 0, 0.5);
    case ViewContentModeRight:
        return place(s.width, s.height, 1, 0.5);
    case ViewContentModeTopLeft:
        return place(s.width, s.height, 0, 0);
    case ViewContentModeTopRight:
        return place(s.width, s.height, 1, 0);
    case ViewContentModeBottomLeft:
        return place(s.width, s.height, 0, 1);
    case ViewContentModeBottomRight:
        return place(s.width, s.height, 1, 1);
    }
    return b;
}

} // namespace ui

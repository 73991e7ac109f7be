#include "VLUIKit/Views/ImageView/VLZoomableImageView.h"

#include "UIKit/Controllers/PinchGestureRecognizer.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/AffineTransform.h"

#include <algorithm>

namespace {

constexpr double kAnimationDuration = 0.4;
constexpr double kBackdropAlpha = 0.75;
constexpr double kMinimumScale = 1.0;
constexpr double kMaximumScale = 2.0;

} // namespace

VLZoomableImageView::VLZoomableImageView() {
    setup();
}

VLZoomableImageView::VLZoomableImageView(const ui::Rect& frame) : ui::ImageView(frame) {
    setup();
}

VLZoomableImageView::VLZoomableImageView(std::shared_ptr<ui::Image> image, std::shared_ptr<ui::Image> highlightedImage)
    : ui::ImageView(std::move(image), std::move(highlightedImage)) {
    setup();
}

void VLZoomableImageView::setup() {
    setContentMode(ui::ViewContentModeScaleAspectFit);
    // The recognisers reach the view through their own view(), so the view never holds itself.
    if (!pinchGesture_) {
        pinchGesture_ = std::make_shared<ui::PinchGestureRecognizer>([](ui::GestureRecognizer& recognizer) {
            if (auto view = std::dynamic_pointer_cast<VLZoomableImageView>(recognizer.view())) {
                view->pinch(static_cast<ui::PinchGestureRecognizer&>(recognizer));
            }
        });
    }
    if (!tapGesture_) {
        tapGesture_ = std::make_shared<ui::TapGestureRecognizer>([](ui::GestureRecognizer& recognizer) {
            if (recognizer.state() != ui::GestureRecognizerStateEnded) {
                return;
            }
            if (auto view = std::dynamic_pointer_cast<VLZoomableImageView>(recognizer.view())) {
                view->tap(recognizer);
            }
        });
        tapGesture_->requireGestureRecognizerToFail(pinchGesture_);
    }
}

void VLZoomableImageView::didMoveToSuperview() {
    ui::ImageView::didMoveToSuperview();
    // A view takes recognisers once it is owned.
    addGestureRecognizer(pinchGesture_);
    addGestureRecognizer(tapGesture_);
}

void VLZoomableImageView::willMoveToSuperview(const std::shared_ptr<ui::View>& newSuperview) {
    ui::ImageView::willMoveToSuperview(newSuperview);
    if (!newSuperview) {
        if (auto backdrop = blackoutView_.lock()) {
            backdrop->removeFromSuperview();
        }
    }
}

std::shared_ptr<ui::View> VLZoomableImageView::blackoutView() {
    if (auto existing = blackoutView_.lock()) {
        return existing;
    }
    auto parent = superview();
    if (!parent) {
        return nullptr;
    }
    auto backdrop = std::make_shared<ui::View>(parent->bounds());
    backdrop->setBackgroundColor(ui::Color::blackColor());
    backdrop->setAlpha(0);
    parent->insertSubviewBelowSubview(backdrop, std::static_pointer_cast<ui::View>(shared_from_this()));
    blackoutView_ = backdrop;
    return backdrop;
}

void VLZoomableImageView::enablePinchToZoom(bool enable) {
    pinchGesture_->setEnabled(enable);
}

void VLZoomableImageView::enableTapToExpand(bool enable) {
    tapGesture_->setEnabled(enable);
}

void VLZoomableImageView::expandFromFrame(const ui::Rect& frame) {
    startEndFrame_ = frame;
    setFrame(frame);
    setAlpha(1);
    std::weak_ptr<VLZoomableImageView> weak = std::static_pointer_cast<VLZoomableImageView>(shared_from_this());
    ui::View::animateWithDuration(kAnimationDuration, [weak] {
        auto self = weak.lock();
        if (!self || !self->superview()) {
            return;
        }
        self->setFrame(self->superview()->bounds());
        if (auto backdrop = self->blackoutView()) {
            backdrop->setAlpha(kBackdropAlpha);
        }
    });
}

void VLZoomableImageView::shrinkToFrame(const ui::Rect& frame) {
    startEndFrame_ = frame;
    if (auto parent = superview()) {
        setFrame(parent->bounds());
    }
    std::weak_ptr<VLZoomableImageView> weak = std::static_pointer_cast<VLZoomableImageView>(shared_from_this());
    ui::View::animateWithDuration(
        kAnimationDuration,
        [weak, frame] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->setFrame(frame);
            if (auto backdrop = self->blackoutView()) {
                backdrop->setAlpha(0);
            }
        },
        [weak](bool) {
            if (auto self = weak.lock()) {
                self->setAlpha(0);
            }
        });
}

void VLZoomableImageView::tap(ui::GestureRecognizer&) {
    shrinkToFrame(startEndFrame_);
    setUserInteractionEnabled(false);
}

void VLZoomableImageView::pinch(ui::PinchGestureRecognizer& recognizer) {
    const double boundsWidth = bounds().size.width;
    const double current = boundsWidth > 0 ? frame().size.width / boundsWidth : 1.0;
    const double scale = std::clamp(current * recognizer.scale(), kMinimumScale, kMaximumScale);
    setTransform(ui::AffineTransform::makeScale(scale, scale));
    recognizer.setScale(1.0);
}

bool VLZoomableImageView::gestureRecognizerShouldRequireFailureOfGestureRecognizer(
    const ui::GestureRecognizer& recognizer, const ui::GestureRecognizer& other) const {
    return &recognizer == tapGesture_.get() && &other == pinchGesture_.get();
}

#include "Source/Controllers/EventPage2/Views/VLRangeSlider.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <cmath>

std::shared_ptr<VLRangeSlider> VLRangeSlider::init() {
    auto slider = std::make_shared<VLRangeSlider>();
    slider->setupViews();
    return slider;
}

void VLRangeSlider::setupViews() {
    sliderBar_ = std::make_shared<ui::View>();
    sliderBar_->setBackgroundColor(VLColor::velbrinGray20Color());

    auto makeThumb = [this](bool left) {
        auto thumb = std::make_shared<ui::ImageView>(ui::Image::imageNamed("sliderThumbImage"));
        thumb->setContentMode(ui::ViewContentModeScaleAspectFill);
        thumb->setUserInteractionEnabled(true);
        thumb->setAccessibilityIdentifier(left ? "RangeSliderLeftThumb" : "RangeSliderRightThumb");
        std::weak_ptr<VLRangeSlider> weak = std::static_pointer_cast<VLRangeSlider>(shared_from_this());
        auto pan = std::make_shared<ui::PanGestureRecognizer>([weak, left](ui::GestureRecognizer& recognizer) {
            auto self = weak.lock();
            auto* panRecognizer = dynamic_cast<ui::PanGestureRecognizer*>(&recognizer);
            if (!self || !panRecognizer) {
                return;
            }
            if (left) {
                self->handleLeftThumbGuesture(*panRecognizer);
            } else {
                self->handleRightThumbGuesture(*panRecognizer);
            }
        });
        thumb->addGestureRecognizer(pan);
        return thumb;
    };
    leftThumb_ = makeThumb(true);
    rightThumb_ = makeThumb(false);
    rangeBar_ = std::make_shared<ui::View>();
    rangeBar_->setBackgroundColor(VLColor::velbrinPinkColor());

    leftThumbLeadingConstraint_ = leftThumb_->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), 0);
    rightThumbTrailingConstraint_ = rightThumb_->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), 0);
    // Added in this order so the range bar lies above the track.
    ui::Layout()
        .add(*this, {sliderBar_, leftThumb_, rightThumb_, rangeBar_})
        .pin(sliderBar_, *this, ui::LayoutEdgesHorizontal)
        .centerY(sliderBar_, *this)
        .height(sliderBar_, 5)
        .centerY(leftThumb_, *this)
        .size(leftThumb_, {kThumbSize, kThumbSize})
        .add(leftThumbLeadingConstraint_)
        .centerY(rightThumb_, *this)
        .size(rightThumb_, {kThumbSize, kThumbSize})
        .add(rightThumbTrailingConstraint_)
        .add(rangeBar_->leadingAnchor().constraintEqualToAnchor(leftThumb_->trailingAnchor()))
        .add(rangeBar_->trailingAnchor().constraintEqualToAnchor(rightThumb_->leadingAnchor()))
        .centerY(rangeBar_, *this)
        .height(rangeBar_, 5)
        .activate();
    rangeBar_->setUserInteractionEnabled(false);
    sliderBar_->setUserInteractionEnabled(false);
}

void VLRangeSlider::setupMin(long min, long max) {
    originMin_ = min;
    originMax_ = max;
    min_ = static_cast<double>(min);
    max_ = static_cast<double>(max);
}

double VLRangeSlider::rateForPrice() const {
    const double usable = bounds().size.width - 2 * kThumbSize;
    // Narrower than two thumbs there is no travel: the thumbs stay at the ends rather than divide by zero.
    if (usable <= 0) {
        return 0;
    }
    return static_cast<double>(originMax_ - originMin_) / usable;
}

void VLRangeSlider::setMin(double value) {
    const double width = bounds().size.width;
    if (value <= static_cast<double>(originMin_)) {
        min_ = static_cast<double>(originMin_);
        leftThumbLeadingConstraint_->setConstant(0);
    } else if (value >= max_) {
        min_ = max_;
        leftThumbLeadingConstraint_->setConstant(width - 2 * kThumbSize + rightThumbTrailingConstraint_->constant());
    } else {
        if (const double rate = rateForPrice(); rate > 0) {
            leftThumbLeadingConstraint_->setConstant(leftThumbLeadingConstraint_->constant() + (value - min_) / rate);
        }
        min_ = value;
    }
}

void VLRangeSlider::setMax(double value) {
    const double width = bounds().size.width;
    if (value >= static_cast<double>(originMax_)) {
        max_ = static_cast<double>(originMax_);
        rightThumbTrailingConstraint_->setConstant(0);
    } else if (value <= min_) {
        max_ = min_;
        rightThumbTrailingConstraint_->setConstant(-(width - 2 * kThumbSize - leftThumbLeadingConstraint_->constant()));
    } else {
        if (const double rate = rateForPrice(); rate > 0) {
            rightThumbTrailingConstraint_->setConstant(rightThumbTrailingConstraint_->constant() +
                                                       (value - max_) / rate);
        }
        max_ = value;
    }
}

void VLRangeSlider::dragged(ui::PanGestureRecognizer& recognizer, bool left) {
    const auto state = recognizer.state();
    if (state != ui::GestureRecognizerStateBegan && state != ui::GestureRecognizerStateChanged &&
        state != ui::GestureRecognizerStateEnded) {
        return;
    }
    auto self = std::static_pointer_cast<ui::View>(shared_from_this());
    const double step = recognizer.translationInView(self).x * rateForPrice();
    if (left) {
        setMin(min_ + step);
    } else {
        setMax(max_ + step);
    }
    recognizer.setTranslation({0, 0}, self);
    auto d = delegate();
    if (!d) {
        return;
    }
    d->updateWithMin(static_cast<long>(std::trunc(min_)), static_cast<long>(std::trunc(max_)));
    if (state == ui::GestureRecognizerStateEnded) {
        if (left) {
            (void)d->endUpdateLeftThumbWithValue(static_cast<long>(std::trunc(min_)));
        } else {
            (void)d->endUpdateRightThumbWithValue(static_cast<long>(std::trunc(max_)));
        }
    }
}

void VLRangeSlider::handleLeftThumbGuesture(ui::PanGestureRecognizer& recognizer) {
    dragged(recognizer, true);
}

void VLRangeSlider::handleRightThumbGuesture(ui::PanGestureRecognizer& recognizer) {
    dragged(recognizer, false);
}

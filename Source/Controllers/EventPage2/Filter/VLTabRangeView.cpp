#include "Source/Controllers/EventPage2/Filter/VLTabRangeView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Dispatch/Timer.h"
#include "UIKit/Controllers/LongPressGestureRecognizer.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include <cstdio>

namespace {

const char* const kRemoveSelectable = "seat-picker-ga-remove-selectable";
const char* const kRemoveUnselectable = "seat-picker-ga-remove-unselectable";
const char* const kAddSelectable = "seat-picker-ga-add-selectable";
const char* const kAddUnselectable = "seat-picker-ga-add-unselectable";

void setState(ui::Button& button, bool enabled, const char* image) {
    button.setEnabled(enabled);
    button.setImage(ui::Image::imageNamed(image), ui::ControlStateNormal);
    // The disabled state shows the same image rather than a dimmed copy of the enabled one.
    button.setImage(ui::Image::imageNamed(image), ui::ControlStateDisabled);
}

} // namespace

std::shared_ptr<VLTabRangeView> VLTabRangeView::loadFromNib() {
    auto view = std::make_shared<VLTabRangeView>();
    view->setFrame({0, 0, 200, 60});
    auto background = std::make_shared<ui::ImageView>();
    auto left = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto right = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto count = std::make_shared<ui::Label>();
    left->setAccessibilityIdentifier("QuantityMinusButton");
    right->setAccessibilityIdentifier("QuantityPlusButton");
    count->setAccessibilityIdentifier("QuantityCountLabel");
    count->setTextAlignment(ui::TextAlignmentCenter);
    ui::Layout()
        .add(*view, {background, left, count, right})
        .center(background, *view)
        .size(background, {200, 60})
        .centerY(left, *view)
        .size(left, {40, 40})
        .add(left->leadingAnchor().constraintEqualToAnchor(background->leadingAnchor(), 10))
        .centerY(right, *view)
        .size(right, {40, 40})
        .add(right->trailingAnchor().constraintEqualToAnchor(background->trailingAnchor(), -10))
        .center(count, *view)
        .width(count, 80)
        .activate();
    view->backgroundImageView_ = background;
    view->leftButton_ = left;
    view->rightButton_ = right;
    view->countLabel_ = count;
    view->awakeFromNib();
    return view;
}

void VLTabRangeView::awakeFromNib() {
    if (auto background = backgroundImageView()) {
        background->setImage(ui::Image::imageNamed("seat-picker-ga-container"));
    }
    if (auto count = countLabel()) {
        count->setFont(VLFont::boldVelBrinFontOfSize(20));
        count->setTextColor(VLColor::velbrinSlateColor());
    }
    auto bindLongPress = [this](ui::Button& button, long step) {
        std::weak_ptr<VLTabRangeView> weak = std::static_pointer_cast<VLTabRangeView>(shared_from_this());
        button.addGestureRecognizer(
            std::make_shared<ui::LongPressGestureRecognizer>([weak, step](ui::GestureRecognizer& recognizer) {
                if (auto self = weak.lock()) {
                    step < 0 ? self->leftLongPress(recognizer) : self->rightLongPress(recognizer);
                }
            }));
    };
    if (auto left = leftButton()) {
        ui::onTap(*left, this, [](VLTabRangeView& self) { self.leftAction(); });
        bindLongPress(*left, -1);
    }
    if (auto right = rightButton()) {
        ui::onTap(*right, this, [](VLTabRangeView& self) { self.rightAction(); });
        bindLongPress(*right, +1);
    }
}

long VLTabRangeView::entryAt(std::size_t index) const {
    return static_cast<long>(data_.at(index).asInteger().value_or(0));
}

long VLTabRangeView::indexOf(long number) const {
    for (std::size_t i = 0; i < data_.size(); ++i) {
        if (entryAt(i) == number) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void VLTabRangeView::setupWithAvailableData(const ns::Value& data, long selectedQuantity) {
    data_ = data.isArray() ? data : ns::Value::array({});
    if (data_.empty()) {
        // Nothing to choose from: no quantity (the filter's "any"), both buttons off.
        selectedNumber_ = 0;
        if (auto left = leftButton()) {
            setState(*left, false, kRemoveUnselectable);
        }
        if (auto right = rightButton()) {
            setState(*right, false, kAddUnselectable);
        }
        if (auto count = countLabel()) {
            count->setText("");
        }
        return;
    }
    const long wanted = selectedQuantity == 0 ? kDefaultQuantity : selectedQuantity;
    const long position = std::max(indexOf(wanted), 0L);
    setSelectedNumber(entryAt(static_cast<std::size_t>(position)));
}

void VLTabRangeView::setSelectedNumber(long number) {
    if (data_.empty()) {
        return;
    }
    const long first = entryAt(0);
    const long last = entryAt(data_.size() - 1);
    auto left = leftButton();
    auto right = rightButton();
    if (left) {
        setState(*left, true, kRemoveSelectable);
    }
    if (right) {
        setState(*right, true, kAddSelectable);
    }
    selectedNumber_ = number;
    if (number <= first) {
        if (left) {
            setState(*left, false, kRemoveUnselectable);
        }
        selectedNumber_ = first;
    }
    if (number >= last) {
        if (right) {
            setState(*right, false, kAddUnselectable);
        }
        selectedNumber_ = last;
    }
    if (auto count = countLabel()) {
        char text[32];
        std::snprintf(text, sizeof text, "%ld", selectedNumber_);
        count->setText(text);
    }
}

void VLTabRangeView::leftAction() {
    const long position = indexOf(selectedNumber_);
    if (position > 0) {
        setSelectedNumber(entryAt(static_cast<std::size_t>(position - 1)));
    }
    if (auto d = delegate()) {
        d->tapLeftThumbWithSelectedNumber(selectedNumber_);
    }
}

void VLTabRangeView::rightAction() {
    const long position = indexOf(selectedNumber_);
    if (position >= 0 && position < static_cast<long>(data_.size()) - 1) {
        setSelectedNumber(entryAt(static_cast<std::size_t>(position + 1)));
    }
    if (auto d = delegate()) {
        d->tapRightThumbWithSelectedNumber(selectedNumber_);
    }
}

void VLTabRangeView::longPress(ui::GestureRecognizer& recognizer, long step) {
    switch (recognizer.state()) {
    case ui::GestureRecognizerStateBegan: {
        if (timer_) {
            timer_->invalidate();
        }
        std::weak_ptr<VLTabRangeView> weak = std::static_pointer_cast<VLTabRangeView>(shared_from_this());
        timer_ = ns::Timer::scheduledTimerWithTimeInterval(0.3, true, [weak, step](ns::Timer&) {
            if (auto self = weak.lock()) {
                self->setSelectedNumber(self->selectedNumber() + step);
            }
        });
        break;
    }
    case ui::GestureRecognizerStateEnded:
    case ui::GestureRecognizerStateCancelled:
    case ui::GestureRecognizerStateFailed:
        if (timer_) {
            timer_->invalidate();
        }
        timer_ = nullptr;
        break;
    default:
        break;
    }
}

void VLTabRangeView::leftLongPress(ui::GestureRecognizer& recognizer) {
    longPress(recognizer, -1);
}

void VLTabRangeView::rightLongPress(ui::GestureRecognizer& recognizer) {
    longPress(recognizer, +1);
}

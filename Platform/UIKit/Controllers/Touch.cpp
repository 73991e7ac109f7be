#include "UIKit/Controllers/Touch.h"

#include "UIKit/Controllers/GestureRecognizer.h"
#include "UIKit/Controllers/Window.h"

#include <algorithm>

namespace ui {

std::vector<std::shared_ptr<GestureRecognizer>> Touch::gestureRecognizers() const {
    std::vector<std::shared_ptr<GestureRecognizer>> result;
    for (const auto& weak : recognizers_) {
        if (auto recognizer = weak.lock()) {
            result.push_back(std::move(recognizer));
        }
    }
    return result;
}

Point Touch::locationInView(const std::shared_ptr<View>& view) const {
    return view ? view->convertPointFromView(location_, nullptr) : location_;
}

Point Touch::previousLocationInView(const std::shared_ptr<View>& view) const {
    return view ? view->convertPointFromView(previousLocation_, nullptr) : previousLocation_;
}

void Touch::setWindow(const std::shared_ptr<Window>& window) {
    window_ = window;
}

void Touch::setWindowLocation(Point location) {
    previousLocation_ = phase_ == TouchPhaseBegan && location_ == Point{} ? location : location_;
    location_ = location;
}

void Touch::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    recognizers_.push_back(recognizer);
}

void Touch::removeGestureRecognizer(const GestureRecognizer* recognizer) {
    std::erase_if(recognizers_, [&](const auto& weak) {
        auto locked = weak.lock();
        return !locked || locked.get() == recognizer;
    });
}

} // namespace ui

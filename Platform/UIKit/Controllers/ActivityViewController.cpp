#include "UIKit/Controllers/ActivityViewController.h"

#include <algorithm>

namespace ui {

ActivityViewController::ActivityViewController(std::vector<ns::Value> activityItems)
    : items_(std::move(activityItems)) {
    setModalPresentationStyle(ModalPresentationPageSheet);
}

void ActivityViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::colorWithWhite(0.95, 1));
    view()->setAccessibilityIdentifier("ActivityListView");
}

void ActivityViewController::complete(std::optional<ActivityType> activityType, bool completed) {
    if (completed_) {
        return;
    }
    completed_ = true;
    if (activityType && std::find(excluded_.begin(), excluded_.end(), *activityType) != excluded_.end()) {
        activityType.reset();
        completed = false;
    }
    if (!activityType) {
        completed = false;
    }
    auto handler = completion_;
    auto report = [handler, activityType, completed] {
        if (handler) {
            handler(activityType, completed, {});
        }
    };
    if (presentingViewController()) {
        dismiss(true, report);
    } else {
        report();
    }
}

} // namespace ui

#include "UIKit/Controllers/ViewControllerTransitionCoordinator.h"

namespace ui {

bool ViewControllerTransitionCoordinator::animateAlongsideTransition(Block animation, Block completion) {
    if (animation) {
        alongside_.push_back(std::move(animation));
    }
    if (completion) {
        completions_.push_back(std::move(completion));
    }
    return true;
}

void ViewControllerTransitionCoordinator::runAlongside() {
    auto blocks = std::move(alongside_);
    alongside_.clear();
    for (auto& block : blocks) {
        block(*this);
    }
}

void ViewControllerTransitionCoordinator::finish() {
    auto blocks = std::move(completions_);
    completions_.clear();
    for (auto& block : blocks) {
        block(*this);
    }
}

} // namespace ui

#pragma once
// Handed to viewWillTransitionToSize: lets a screen run its changes alongside the size change and learn when
// it is over. Headless, the alongside block runs at once and the completion on the next run-loop turn.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/ReferenceType.h"

#include <functional>
#include <vector>

namespace ui {

class ViewControllerTransitionCoordinator : public ns::Object, private ReferenceType {
public:
    using Block = std::function<void(ViewControllerTransitionCoordinator&)>;

    [[nodiscard]] std::string className() const override { return "UIViewControllerTransitionCoordinator"; }
    [[nodiscard]] double transitionDuration() const { return duration_; }
    void setTransitionDuration(double duration) { duration_ = duration; }
    [[nodiscard]] bool isAnimated() const { return duration_ > 0; }

    bool animateAlongsideTransition(Block animation, Block completion);
    // Runs the alongside blocks, then the completions (the transition is over).
    void runAlongside();
    void finish();

private:
    double duration_ = 0;
    std::vector<Block> alongside_;
    std::vector<Block> completions_;
};

} // namespace ui

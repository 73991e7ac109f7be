#include "UIKit/Core/Transaction.h"

#include "Foundation/Dispatch/RunLoop.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {
struct Frame {
    bool disableActions = false;
    double duration = 0.25;
    std::function<void()> completion;
    double longestAnimation = 0;
};
std::vector<Frame>& frames() {
    static std::vector<Frame> stack;
    return stack;
}
} // namespace

void Transaction::begin() {
    Frame frame;
    if (!frames().empty()) {
        frame.disableActions = frames().back().disableActions;
        frame.duration = frames().back().duration;
    }
    frames().push_back(std::move(frame));
}

void Transaction::commit() {
    if (frames().empty()) {
        return;
    }
    Frame frame = std::move(frames().back());
    frames().pop_back();
    if (!frames().empty()) {
        frames().back().longestAnimation = std::max(frames().back().longestAnimation, frame.longestAnimation);
    }
    if (frame.completion) {
        ns::RunLoop::main().scheduleAfter(frame.longestAnimation, std::move(frame.completion));
    }
}

bool Transaction::disableActions() {
    return !frames().empty() && frames().back().disableActions;
}

void Transaction::setDisableActions(bool disable) {
    if (!frames().empty()) {
        frames().back().disableActions = disable;
    }
}

double Transaction::animationDuration() {
    return frames().empty() ? 0.25 : frames().back().duration;
}

void Transaction::setAnimationDuration(double duration) {
    if (!frames().empty()) {
        frames().back().duration = duration;
    }
}

void Transaction::setCompletionBlock(std::function<void()> block) {
    if (!frames().empty()) {
        frames().back().completion = std::move(block);
    } else if (block) {
        ns::RunLoop::main().perform(std::move(block));
    }
}

int Transaction::depth() {
    return static_cast<int>(frames().size());
}

void Transaction::noteAnimation(double seconds) {
    if (!frames().empty()) {
        frames().back().longestAnimation = std::max(frames().back().longestAnimation, seconds);
    }
}

} // namespace ui

// The animation model of View: blocks apply their changes at once; completions run on a later turn of the
// main run loop, after delay + duration of the current clock (immediately when animations are off).
#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/View.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct AnimationState {
    bool enabled = true;
    std::vector<double> durations; // of the blocks being run, innermost last
    std::size_t pending = 0;
    struct Keyframe {
        double start;
        double duration;
        View::Animations animations;
    };
    std::vector<std::vector<Keyframe>*> keyframeCollectors;
};

void resetState();

AnimationState& state() {
    ns::enlistSharedState<&resetState>("ui::View::animations");
    static AnimationState s;
    return s;
}

// Animations on again and nothing in flight (the run loop drops the completions that were pending).
void resetState() {
    state() = AnimationState{};
}

void runBlock(double duration, const View::Animations& animations) {
    if (!animations) {
        return;
    }
    auto& s = state();
    s.durations.push_back(s.enabled ? duration : 0.0);
    try {
        animations();
    } catch (...) {
        s.durations.pop_back();
        throw;
    }
    s.durations.pop_back();
}

void scheduleCompletion(double duration, double delay, unsigned long options, const View::Completion& completion) {
    auto& s = state();
    const bool repeats = (options & ViewAnimationOptionRepeat) != 0;
    if (!completion) {
        return;
    }
    if (repeats && s.enabled) {
        return; // a repeating animation runs until removed; it never finishes on its own
    }
    const double total = s.enabled ? std::max(0.0, delay) + std::max(0.0, duration) : 0.0;
    ++s.pending;
    ns::RunLoop::main().scheduleAfter(total, [completion] {
        auto& st = state();
        if (st.pending > 0) {
            --st.pending;
        }
        completion(true);
    });
}

} // namespace

void View::animate(double duration, double delay, unsigned long options, const Animations& animations,
                   const Completion& completion) {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
    runBlock(duration, animations);
    scheduleCompletion(duration, delay, options, completion);
}

void View::animateWithDuration(double duration, const Animations& animations, const Completion& completion) {
    animate(duration, 0, ViewAnimationOptionCurveEaseInOut, animations, completion);
}

void View::animateWithDuration(double duration, double delay, unsigned long options, const Animations& animations,
                               const Completion& completion) {
    animate(duration, delay, options, animations, completion);
}

void View::animateWithDuration(double duration, double delay, double, double, unsigned long options,
                               const Animations& animations, const Completion& completion) {
    animate(duration, delay, options, animations, completion);
}

void View::animateKeyframesWithDuration(double duration, double delay, unsigned long options,
                                        const Animations& animations, const Completion& completion) {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
    std::vector<AnimationState::Keyframe> keyframes;
    auto& s = state();
    s.keyframeCollectors.push_back(&keyframes);
    try {
        runBlock(duration, animations);
    } catch (...) {
        s.keyframeCollectors.pop_back();
        throw;
    }
    s.keyframeCollectors.pop_back();
    // Later keyframes leave their values last, whatever order they were added in.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const auto& a, const auto& b) { return a.start + a.duration < b.start + b.duration; });
    for (const auto& k : keyframes) {
        runBlock(duration * k.duration, k.animations);
    }
    scheduleCompletion(duration, delay, options, completion);
}

void View::addKeyframeWithRelativeStartTime(double relativeStart, double relativeDuration,
                                            const Animations& animations) {
    auto& s = state();
    if (s.keyframeCollectors.empty()) {
        runBlock(inheritedAnimationDuration() * relativeDuration, animations);
        return;
    }
    s.keyframeCollectors.back()->push_back({relativeStart, relativeDuration, animations});
}

void View::transitionWithView(const std::shared_ptr<View>& view, double duration, unsigned long options,
                              const Animations& animations, const Completion& completion) {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
    runBlock(duration, animations);
    if (view) {
        view->setNeedsDisplay();
    }
    scheduleCompletion(duration, 0, options, completion);
}

void View::transitionFromView(const std::shared_ptr<View>& fromView, const std::shared_ptr<View>& toView,
                              double duration, unsigned long options, const Completion& completion) {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
    if (options & ViewAnimationOptionShowHideTransitionViews) {
        if (fromView) {
            fromView->setHidden(true);
        }
        if (toView) {
            toView->setHidden(false);
        }
    } else if (fromView && toView) {
        if (auto parent = fromView->superview()) {
            parent->insertSubviewAboveSubview(toView, fromView);
            fromView->removeFromSuperview();
        }
    }
    scheduleCompletion(duration, 0, options, completion);
}

void View::performWithoutAnimation(const Animations& actions) {
    auto& s = state();
    const bool was = s.enabled;
    s.enabled = false;
    try {
        runBlock(0, actions);
    } catch (...) {
        s.enabled = was;
        throw;
    }
    s.enabled = was;
}

void View::setAnimationsEnabled(bool enabled) {
    state().enabled = enabled;
}

bool View::areAnimationsEnabled() {
    return state().enabled;
}

double View::inheritedAnimationDuration() {
    const auto& d = state().durations;
    return d.empty() ? 0.0 : d.back();
}

std::size_t View::pendingAnimationCount() {
    return state().pending;
}

} // namespace ui

#include "UIKit/Controllers/Window.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Controllers/Event.h"
#include "UIKit/Controllers/GestureRecognizer.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/ViewControllerTransitionCoordinator.h"

#include <algorithm>

namespace ui {
namespace {

struct Registry {
    std::vector<std::weak_ptr<Window>> windows;
    std::weak_ptr<Window> key;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The touches of `touches` in `phase`, grouped by the recogniser that receives them, in the order the
// recognisers were attached to the touches (the view's own first, then its ancestors').
std::vector<std::pair<std::shared_ptr<GestureRecognizer>, TouchSet>> byRecognizer(const TouchSet& touches) {
    std::vector<std::pair<std::shared_ptr<GestureRecognizer>, TouchSet>> groups;
    for (const auto& touch : touches) {
        for (const auto& recognizer : touch->gestureRecognizers()) {
            auto it = std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == recognizer; });
            if (it == groups.end()) {
                groups.push_back({recognizer, TouchSet{touch}});
            } else {
                it->second.insert(touch);
            }
        }
    }
    return groups;
}

} // namespace

Window::Window() : Window(Screen::mainScreen()->bounds()) {}

Window::Window(const Rect& frame) : View(frame) {
    setHidden(true);
    setSafeAreaInsets(defaultSafeAreaInsets(Rect{0, 0, frame.size.width, frame.size.height}));
}

Window::~Window() = default;

EdgeInsets Window::defaultSafeAreaInsets(const Rect& bounds) {
    const auto screen = Screen::mainScreen();
    return bounds.size == screen->bounds().size ? screen->safeAreaInsets() : EdgeInsets{};
}

std::shared_ptr<Window> Window::window() const {
    auto self = const_cast<Window*>(this)->weak_from_this().lock();
    return std::static_pointer_cast<Window>(self);
}

std::shared_ptr<Screen> Window::screen() const {
    return Screen::mainScreen();
}

void Window::registerWindow() {
    ns::enlistSharedState<&Window::resetWindowsForTesting>("ui::Window::windows");
    auto& r = registry();
    auto self = window();
    std::erase_if(r.windows, [](const auto& w) { return w.expired(); });
    if (std::none_of(r.windows.begin(), r.windows.end(), [&](const auto& w) { return w.lock() == self; })) {
        r.windows.push_back(self);
    }
}

std::shared_ptr<Window> Window::keyWindow() {
    return registry().key.lock();
}

std::vector<std::shared_ptr<Window>> Window::windows() {
    std::vector<std::shared_ptr<Window>> result;
    for (const auto& weak : registry().windows) {
        if (auto w = weak.lock()) {
            result.push_back(std::move(w));
        }
    }
    return result;
}

void Window::resetWindowsForTesting() {
    registry() = Registry{};
}

bool Window::isKeyWindow() const {
    return registry().key.lock().get() == this;
}

void Window::makeKeyWindow() {
    registerWindow();
    registry().key = window();
}

void Window::makeKeyAndVisible() {
    makeKeyWindow();
    setHidden(false);
}

void Window::setHidden(bool hidden) {
    const bool wasHidden = isHidden();
    View::setHidden(hidden);
    if (wasHidden && !hidden && rootViewController_) {
        auto root = rootViewController_->view();
        if (root->superview().get() != this) {
            root->setFrame(bounds());
            root->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
            rootViewController_->beginAppearanceTransition(true, false);
            insertSubview(root, 0);
            layoutWindowIfNeeded();
            rootViewController_->endAppearanceTransition();
        }
    } else if (!wasHidden && hidden && rootViewController_ && rootViewController_->isViewLoaded()) {
        rootViewController_->beginAppearanceTransition(false, false);
        rootViewController_->view()->removeFromSuperview();
        rootViewController_->endAppearanceTransition();
    }
    noteChange();
}

void Window::setRootViewController(const std::shared_ptr<ViewController>& controller) {
    if (controller == rootViewController_) {
        return;
    }
    auto old = rootViewController_;
    const bool visible = !isHidden();
    if (old && old->isViewLoaded() && old->view()->superview().get() == this) {
        if (visible) {
            old->beginAppearanceTransition(false, false);
        }
        old->view()->removeFromSuperview();
        if (visible) {
            old->endAppearanceTransition();
        }
    }
    rootViewController_ = controller;
    if (controller && visible) {
        auto root = controller->view();
        root->setFrame(bounds());
        root->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
        controller->beginAppearanceTransition(true, false);
        insertSubview(root, 0);
        layoutWindowIfNeeded();
        controller->endAppearanceTransition();
    }
    noteChange();
}

void Window::setFrame(const Rect& frame) {
    const Size old = bounds().size;
    if (frame.size == old || !rootViewController_ || !rootViewController_->isViewLoaded()) {
        View::setFrame(frame);
        return;
    }
    auto coordinator = std::make_shared<ViewControllerTransitionCoordinator>();
    rootViewController_->viewWillTransitionToSize(frame.size, coordinator);
    if (auto presented = rootViewController_->presentedViewController()) {
        presented->viewWillTransitionToSize(frame.size, coordinator);
    }
    View::setFrame(frame);
    setSafeAreaInsets(defaultSafeAreaInsets(Rect{0, 0, frame.size.width, frame.size.height}));
    layoutWindowIfNeeded();
    coordinator->runAlongside();
    coordinator->finish();
}

std::shared_ptr<View> Window::presentationContainer() {
    if (!presentationContainer_) {
        // Lets touches through where no presented view is.
        class PassThroughView : public View {
        public:
            using View::View;
            std::shared_ptr<View> hitTest(Point point, const std::shared_ptr<Event>& event) override {
                auto hit = View::hitTest(point, event);
                return hit.get() == this ? nullptr : hit;
            }
        };
        presentationContainer_ = std::make_shared<PassThroughView>(bounds());
        presentationContainer_->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    }
    if (presentationContainer_->superview().get() != this) {
        addSubview(presentationContainer_);
    } else {
        bringSubviewToFront(presentationContainer_);
    }
    return presentationContainer_;
}

void Window::layoutSubviews() {
    View::layoutSubviews();
    if (rootViewController_ && rootViewController_->isViewLoaded()) {
        auto root = rootViewController_->view();
        if (root->superview().get() == this) {
            root->setFrame(bounds());
        }
    }
    if (presentationContainer_) {
        presentationContainer_->setFrame(bounds());
    }
    noteChange();
}

std::shared_ptr<Responder> Window::firstResponder() const {
    auto responder = Responder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<View>(responder);
    return view && view->window().get() == this ? responder : nullptr;
}

void Window::layoutWindowIfNeeded() {
    layoutIfNeeded();
    noteChange();
}

void Window::sendEvent(const std::shared_ptr<Event>& event) {
    if (!event) {
        return;
    }
    auto self = window();
    layoutWindowIfNeeded();
    TouchSet began, moved, ended, cancelled;
    for (const auto& touch : event->allTouches()) {
        switch (touch->phase()) {
        case TouchPhaseBegan: {
            touch->setWindow(self);
            if (!touch->view()) {
                const Point p = touch->windowLocation();
                auto hit = hitTest(p, event);
                touch->setView(hit);
            }
            for (auto v = touch->view(); v; v = v->superview()) {
                for (const auto& recognizer : v->gestureRecognizers()) {
                    if (!recognizer->isEnabled()) {
                        continue;
                    }
                    if (auto d = recognizer->delegate();
                        d && !d->gestureRecognizerShouldReceiveTouch(*recognizer, *touch).value_or(true)) {
                        continue;
                    }
                    touch->addGestureRecognizer(recognizer);
                    if (std::find(sequenceRecognizers_.begin(), sequenceRecognizers_.end(), recognizer) ==
                        sequenceRecognizers_.end()) {
                        sequenceRecognizers_.push_back(recognizer);
                    }
                }
            }
            activeTouches_.insert(touch);
            began.insert(touch);
            break;
        }
        case TouchPhaseMoved:
        case TouchPhaseStationary:
            moved.insert(touch);
            break;
        case TouchPhaseEnded:
            ended.insert(touch);
            break;
        case TouchPhaseCancelled:
            cancelled.insert(touch);
            break;
        }
    }
    // Recognisers first.
    for (auto& [recognizer, touches] : byRecognizer(began)) {
        recognizer->deliverTouchesBegan(touches, event);
    }
    for (auto& [recognizer, touches] : byRecognizer(moved)) {
        recognizer->deliverTouchesMoved(touches, event);
    }
    for (auto& [recognizer, touches] : byRecognizer(ended)) {
        recognizer->deliverTouchesEnded(touches, event);
    }
    for (auto& [recognizer, touches] : byRecognizer(cancelled)) {
        recognizer->deliverTouchesCancelled(touches, event);
    }
    // Then the views, unless a recogniser took the touch.
    deliverToViews(event, event->allTouches());
    for (const auto& touch : ended) {
        activeTouches_.erase(touch);
    }
    for (const auto& touch : cancelled) {
        activeTouches_.erase(touch);
    }
    finishSequenceIfDone();
    layoutWindowIfNeeded();
}

void Window::deliverToViews(const std::shared_ptr<Event>& event, const TouchSet& touches) {
    // Group by view and phase so a view hears each phase once per event.
    std::vector<std::pair<std::shared_ptr<View>, TouchSet>> groups[5];
    for (const auto& touch : touches) {
        auto view = touch->view();
        if (!view || touch->isCancelledForView()) {
            continue;
        }
        TouchPhase phase = touch->phase();
        if (phase == TouchPhaseBegan) {
            // A recogniser that delays began keeps it from the view while it may still recognise.
            const auto recognizers = touch->gestureRecognizers();
            const bool delayed = std::any_of(recognizers.begin(), recognizers.end(), [](const auto& r) {
                return r->delaysTouchesBegan() && r->state() == GestureRecognizerStatePossible;
            });
            if (delayed) {
                continue;
            }
            touch->setBeganInView(true);
        } else if (!touch->hasBeganInView()) {
            if (phase == TouchPhaseCancelled) {
                continue;
            }
            // The delayed began goes first, now that no recogniser claimed the touch.
            touch->setBeganInView(true);
            auto& list = groups[TouchPhaseBegan];
            auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.first == view; });
            if (it == list.end()) {
                list.push_back({view, TouchSet{touch}});
            } else {
                it->second.insert(touch);
            }
        }
        auto& list = groups[phase];
        auto it = std::find_if(list.begin(), list.end(), [&](auto& g) { return g.first == view; });
        if (it == list.end()) {
            list.push_back({view, TouchSet{touch}});
        } else {
            it->second.insert(touch);
        }
    }
    for (auto& [view, set] : groups[TouchPhaseBegan]) {
        view->touchesBegan(set, event);
    }
    for (auto& [view, set] : groups[TouchPhaseMoved]) {
        view->touchesMoved(set, event);
    }
    for (auto& [view, set] : groups[TouchPhaseStationary]) {
        view->touchesMoved(set, event);
    }
    for (auto& [view, set] : groups[TouchPhaseEnded]) {
        view->touchesEnded(set, event);
    }
    for (auto& [view, set] : groups[TouchPhaseCancelled]) {
        view->touchesCancelled(set, event);
    }
}

void Window::finishSequenceIfDone() {
    if (!activeTouches_.empty()) {
        return;
    }
    auto recognizers = std::move(sequenceRecognizers_);
    sequenceRecognizers_.clear();
    for (const auto& recognizer : recognizers) {
        recognizer->resetIfFinished();
    }
}

} // namespace ui

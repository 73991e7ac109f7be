#include "UIKit/Controllers/PresentationController.h"

#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Core/Layer.h"

#include <algorithm>

namespace ui {

PresentationController::PresentationController(const std::shared_ptr<ViewController>& presented,
                                               const std::shared_ptr<ViewController>& presenting)
    : presented_(presented), presenting_(presenting) {}

std::shared_ptr<View> PresentationController::presentedView() const {
    auto presented = presentedViewController();
    return presented ? presented->view() : nullptr;
}

ModalPresentationStyle PresentationController::presentationStyle() const {
    auto presented = presentedViewController();
    const ModalPresentationStyle style = presented ? presented->modalPresentationStyle() : ModalPresentationFullScreen;
    return style == ModalPresentationAutomatic ? ModalPresentationPageSheet : style;
}

ModalPresentationStyle PresentationController::adaptivePresentationStyle() const {
    const ModalPresentationStyle style = presentationStyle();
    const bool compact = Device::currentDevice()->userInterfaceIdiom() != UserInterfaceIdiomPad;
    if (!compact || (style != ModalPresentationFormSheet && style != ModalPresentationPageSheet &&
                     style != ModalPresentationPopover)) {
        return style;
    }
    if (auto d = delegate()) {
        auto self = const_cast<PresentationController*>(this);
        if (auto adapted = d->adaptivePresentationStyleForPresentationController(*self, *TraitCollection::current())) {
            return *adapted == ModalPresentationNone ? style : *adapted;
        }
    }
    // A popover on a phone shows full screen; sheets stay sheets.
    return style == ModalPresentationPopover ? ModalPresentationFullScreen : style;
}

Rect PresentationController::frameOfPresentedViewInContainerView() const {
    auto container = containerView();
    const Rect bounds = container ? container->bounds() : Rect{{}, Screen::mainScreen()->bounds().size};
    switch (adaptivePresentationStyle()) {
    case ModalPresentationPageSheet:
    case ModalPresentationFormSheet: {
        if (Device::currentDevice()->userInterfaceIdiom() == UserInterfaceIdiomPad) {
            const Size size =
                adaptivePresentationStyle() == ModalPresentationFormSheet ? Size{540, 620} : Size{704, 1000};
            const double w = std::min(size.width, bounds.size.width);
            const double h = std::min(size.height, bounds.size.height);
            return {(bounds.size.width - w) / 2, (bounds.size.height - h) / 2, w, h};
        }
        // A card below the status bar, leaving a strip of the screen underneath visible.
        const double top = (container ? container->safeAreaInsets().top : 0) + 10;
        return {0, top, bounds.size.width, bounds.size.height - top};
    }
    default:
        return bounds;
    }
}

bool PresentationController::shouldRemovePresentersView() const {
    switch (adaptivePresentationStyle()) {
    case ModalPresentationFullScreen:
    case ModalPresentationCurrentContext:
        return true;
    default:
        return false;
    }
}

void PresentationController::presentationTransitionWillBegin() {
    const ModalPresentationStyle style = adaptivePresentationStyle();
    if (style == ModalPresentationPageSheet || style == ModalPresentationFormSheet ||
        style == ModalPresentationCustom) {
        if (auto container = containerView()) {
            auto dimming = dimmingView();
            dimming->setFrame(container->bounds());
            container->addSubview(dimming);
        }
    }
}

void PresentationController::dismissalTransitionWillBegin() {}

void PresentationController::dismissalTransitionDidEnd(bool completed) {
    if (completed && dimmingView_) {
        dimmingView_->removeFromSuperview();
    }
}

void PresentationController::containerViewWillLayoutSubviews() {
    if (auto view = presentedView()) {
        view->setFrame(frameOfPresentedViewInContainerView());
    }
    if (dimmingView_) {
        if (auto container = containerView()) {
            dimmingView_->setFrame(container->bounds());
        }
    }
}

std::shared_ptr<View> PresentationController::dimmingView() {
    if (!dimmingView_) {
        dimmingView_ = std::make_shared<View>();
        dimmingView_->setBackgroundColor(Color::colorWithWhite(0, 0.4));
        dimmingView_->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
        dimmingView_->setAccessibilityIdentifier("DimmingView");
    }
    return dimmingView_;
}

} // namespace ui

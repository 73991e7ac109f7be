#pragma once
// What a presentation controller asks its delegate: the style to adapt to in a compact environment and
// whether a swipe may dismiss the sheet. nullopt means the delegate does not answer.

#include "UIKit/Controllers/ViewController.h"

#include <optional>

namespace ui {

class PresentationController;

class AdaptivePresentationControllerDelegate {
public:
    virtual ~AdaptivePresentationControllerDelegate() = default;

    virtual std::optional<ModalPresentationStyle>
    adaptivePresentationStyleForPresentationController(PresentationController& controller,
                                                       const TraitCollection& traits) {
        return std::nullopt;
    }
    virtual std::optional<bool> presentationControllerShouldDismiss(PresentationController& controller) {
        return std::nullopt;
    }
    virtual void presentationControllerWillDismiss(PresentationController& controller) {}
    virtual void presentationControllerDidDismiss(PresentationController& controller) {}
    // A swipe was refused (modal in presentation, or the delegate said no).
    virtual void presentationControllerDidAttemptToDismiss(PresentationController& controller) {}
};

} // namespace ui

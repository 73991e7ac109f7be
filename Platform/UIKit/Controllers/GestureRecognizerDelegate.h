#pragma once
// What a gesture recogniser asks its delegate. nullopt means the delegate does not answer and the
// recogniser's own rule applies.

#include <optional>

namespace ui {

class GestureRecognizer;
class Touch;

class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;

    // False keeps the recogniser from leaving the possible state (it fails).
    virtual std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer& recognizer) { return std::nullopt; }
    // True lets both recognise at once; either side's delegate may allow it.
    virtual std::optional<bool> gestureRecognizerShouldRecognizeSimultaneously(GestureRecognizer& recognizer,
                                                                               GestureRecognizer& other) {
        return std::nullopt;
    }
    // False hides a touch from the recogniser.
    virtual std::optional<bool> gestureRecognizerShouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) {
        return std::nullopt;
    }
};

} // namespace ui

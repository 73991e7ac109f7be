#pragma once
// The caret at the right edge of a picker field: it turns up while the wheel is open and becomes a
// padlock while the field is locked.

#include "UIKit/Controls/ImageView.h"

class VLFormCaretView : public ui::ImageView {
public:
    VLFormCaretView();
    [[nodiscard]] std::string className() const override { return "VLFormCaretView"; }

    // The caret image's picture upside down (up) or upright, cross-dissolved in 0.3 s.
    void flipCaretUp(bool up);
    // The padlock, or the caret upright again; no animation.
    void setLockImage(bool locked);
};
